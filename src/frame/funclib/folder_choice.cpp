#include "frame/funclib/folder_choice.h"

#include "frame/funclib/file_functions.h"
#include "gui/dialogs/standard_folder_dialog.h"

#include <filesystem>

namespace frame {

std::string chooseFolder(const gui::WINDOW* owner, const std::string& caption, const std::string& start)
{
    gui::STANDARDFOLDERDIALOG dialog(owner, caption, GETPATHALONE(start));
    if (!dialog.SHOW() || dialog.FOLDERNAME().empty())
        return {};
    std::string folder = std::filesystem::absolute(dialog.FOLDERNAME()).lexically_normal().string();
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace frame
