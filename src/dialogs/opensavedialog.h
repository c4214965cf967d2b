// OPENSAVEDIALOG: the one file dialog of the program, for every file picked
// to read or to write. It fills the file-name request itself: a name buffer
// of 4096 bytes, the explorer style, a resizable frame, an existing path,
// and for an open dialog an existing file; it splits a multiple selection
// into full paths. The caption, filters, initial folder, styles and the
// chosen name are the base class's.
//
// There is no hook procedure: the file dialogs of the window layer send a
// hook nothing (their help button never shows), so nothing would reach the
// object through one, and the flags read back hold no OFN_ENABLEHOOK.
#pragma once

#include "gui/dialogs/standard_file_dialog.h"

#include <string>

namespace dialogs {

class OPENSAVEDIALOG : public gui::STANDARDFILEDIALOG {
public:
    // The name buffer's size, its zero byte included.
    static constexpr std::size_t kNameBufferSize = 4096;

    // `initialFile`: a folder with a mask ("/data/*.gsb") or a file name
    // to propose; `open`: an open dialog, else a save dialog.
    OPENSAVEDIALOG(const gui::WINDOW* owner, const std::string& initialFile, bool open = true);

    // Runs the dialog modally. TRUE when a file was chosen; FALSE when the
    // user cancelled or the dialog failed (a choice too long for the
    // buffer), and FILENAME is then "".
    bool SHOW();

private:
    bool m_open = true;
};

} // namespace dialogs
