#include "win/dialogs/file_dialog_widget.h"

#include "win/dialogs/dialog_parent.h"
#include "win/dialogs/message_box.h"

#include <QFile>
#include <QFileInfo>

namespace win::detail {

namespace {

QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string pathOf(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

} // namespace

QString qtPatternOf(const std::string& windowsPattern)
{
    QStringList masks;
    for (const QString& mask : QString::fromStdString(windowsPattern).split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = mask.trimmed();
        if (trimmed == QLatin1String("*.*"))
            masks.append(QStringLiteral("*"));
        else if (!trimmed.isEmpty())
            masks.append(QString(trimmed).replace(u'[', QLatin1String("[[]")));
    }
    return masks.join(u' ');
}

FileDialogWidget::FileDialogWidget(const FileRequest& request, HWND owner)
    : QFileDialog(dialogParentOf(owner))
    , m_request(request)
    , m_owner(owner)
{
    setOption(QFileDialog::DontUseNativeDialog);
    // The filter's own name shows, as on Windows, not the masks after it.
    setOption(QFileDialog::HideNameFilterDetails);
    setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    setWindowTitle(QString::fromStdString(request.caption));
    setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.flags & OFN_ALLOWMULTISELECT)
        setFileMode(QFileDialog::ExistingFiles);
    else if (!request.save && (request.flags & OFN_FILEMUSTEXIST))
        setFileMode(QFileDialog::ExistingFile);
    else
        setFileMode(QFileDialog::AnyFile);
    for (const FileFilter& filter : request.filters)
        m_qtFilters.append(QString::fromStdString(filter.name) + " (" + qtPatternOf(filter.pattern) + ")");
    setNameFilters(m_qtFilters);
    if (request.filterIndex >= 1)
        selectNameFilter(m_qtFilters.at(request.filterIndex - 1));
    setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    setDirectory(pathText(request.folder));
    if (!request.fileName.empty())
        selectFile(pathText(request.fileName));
}

ModalAnswer FileDialogWidget::answer() const
{
    if (result() != QDialog::Accepted)
        return {};
    std::vector<std::string> paths;
    for (const QString& file : selectedFiles())
        paths.push_back(pathOf(file));
    // With the masks hidden, Qt names the selected filter by its name alone.
    const QString selected = selectedNameFilter();
    int filterIndex = 1;
    for (qsizetype i = 0; i < m_qtFilters.size(); ++i) {
        if (selected == m_qtFilters.at(i)
            || selected == QString::fromStdString(m_request.filters.at(i).name)) {
            filterIndex = static_cast<int>(i) + 1;
            break;
        }
    }
    return fileChoiceAnswer(paths, filterIndex);
}

void FileDialogWidget::accept()
{
    const QStringList files = selectedFiles();
    for (const QString& file : files) {
        if (QFileInfo(file).isDir())
            return QFileDialog::accept();
    }
    for (const QString& file : files) {
        const std::string refusal = refusalOf(pathOf(file), m_request);
        if (!refusal.empty()) {
            MessageBoxA(m_owner, refusal.c_str(), m_request.caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace win::detail
