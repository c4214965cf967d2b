// STANDARDFOLDERDIALOG: the GUI class library's folder chooser, the window
// layer's folder dialog (BrowseForFolderA, win/dialogs/folder_dialog.h) on
// the modal road. It holds no system resource: destroying the object is all
// the clean-up there is.
#pragma once

#include "win/core/basic_types.h"

#include <string>

namespace gui {

class WINDOW;

class STANDARDFOLDERDIALOG {
public:
    // The chooser over `owner` (null: none) with its title, opening in
    // `startFolder` (one that does not exist: the current folder).
    STANDARDFOLDERDIALOG(const WINDOW* owner, std::string title, std::string startFolder = {});

    // Shows the chooser modally: true when the user chose a folder, which
    // FOLDERNAME then gives; false after a cancel.
    bool SHOW();
    // The folder chosen, absolute and without a trailing "/" (but the root);
    // "" before SHOW and after a cancel.
    const std::string& FOLDERNAME() const { return m_folder; }

private:
    win::HWND m_owner = nullptr;
    std::string m_title;
    std::string m_startFolder;
    std::string m_folder;
};

} // namespace gui
