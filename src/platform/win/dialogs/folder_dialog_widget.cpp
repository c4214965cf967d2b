#include "win/dialogs/folder_dialog_widget.h"

#include "win/window/qt_bridge.h"

#include <QFile>

namespace win::detail {

FolderDialogWidget::FolderDialogWidget(const std::string& title, const std::string& start, HWND owner)
    : QFileDialog(dialogParentOf(owner))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setWindowTitle(QString::fromStdString(title));
    setDirectory(QFile::decodeName(QByteArray::fromStdString(start)));
}

ModalAnswer FolderDialogWidget::answer() const
{
    if (result() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    return folderChoiceAnswer(QFile::encodeName(selectedFiles().front()).toStdString());
}

} // namespace win::detail
