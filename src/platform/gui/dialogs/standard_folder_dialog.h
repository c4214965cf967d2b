// STANDARDFOLDERDIALOG: the folder dialog over its owner window, with a
// caption, opening in a start folder (see win/dialogs/folder_dialog.h).
// SHOW runs it on the modal road; FOLDERNAME is the chosen folder's full path,
// "" before SHOW and after a cancel. It holds no system resource.
#pragma once

#include <string>

namespace gui {

class WINDOW;

class STANDARDFOLDERDIALOG {
public:
    STANDARDFOLDERDIALOG(const WINDOW* owner, std::string caption, std::string startFolder = {});

    // True when a folder was chosen.
    bool SHOW();
    const std::string& FOLDERNAME() const { return m_result; }

private:
    const WINDOW* m_owner;
    std::string m_caption;
    std::string m_startFolder;
    std::string m_result;
};

} // namespace gui
