// ChooseFolderA over Qt's folder dialog.
#include "win/dialogs/folder_dialog.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/dialogs/dialog_parent.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <cstring>

namespace win {

namespace {

QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string pathOf(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

// Where the dialog opens: the start folder when it is one, else the
// current folder; absolute and clean.
QString startOf(LPCSTR startFolder)
{
    const QFileInfo start(pathText(startFolder ? startFolder : ""));
    if (startFolder && *startFolder && start.isDir())
        return QDir::cleanPath(start.absoluteFilePath());
    return QDir::currentPath();
}

std::string withSlash(const QString& folder)
{
    const std::string text = pathOf(folder);
    return text.ends_with('/') ? text : text + "/";
}

ModalAnswer showFolderDialog(const ModalCall& call, const QString& start, HWND owner)
{
    QFileDialog dialog(detail::dialogParentOf(owner), QString::fromStdString(call.caption), start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return folderChoiceAnswer(pathOf(dialog.selectedFiles().front()));
}

} // namespace

BOOL ChooseFolderA(HWND owner, LPCSTR title, LPCSTR startFolder, LPSTR folder, DWORD size)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const QString start = startOf(startFolder);
    ModalCall call;
    call.kind = "ChooseFolderA";
    call.caption = title ? title : "";
    call.details = {{"folder", withSlash(start)}};
    // Without a user the dialog is cancelled.
    call.withoutUser.result = 0;
    const ModalAnswer answer = runModal(call, [&] { return showFolderDialog(call, start, owner); });
    if (answer.result == 0)
        return FALSE;
    const QFileInfo chosen(QDir(start), pathText(answer.text));
    if (answer.text.empty() || !chosen.isDir()) {
        answerUnanswered(
            call, "the scripted answer is none a user could give: \"" + answer.text + "\" is no folder");
        return FALSE;
    }
    const std::string path = pathOf(QDir::cleanPath(chosen.absoluteFilePath()));
    if (!folder || path.size() >= size)
        return detail::failWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
    std::memcpy(folder, path.c_str(), path.size() + 1);
    return TRUE;
}

ModalAnswer folderChoiceAnswer(const std::string& folder)
{
    return {1, folder};
}

} // namespace win
