// Opening a text file in the user's editor. The editors are tried in this
// order, and the first that starts ends the search:
// 1. the configured editor (the program the settings name), when not blank:
//    one program, blanks in its path and all;
// 2. $VISUAL, then $EDITOR: a program and arguments separated by blanks, as
//    these variables are commonly set ("emacs -nw", "code --wait");
// 3. the desktop's default application for the file (xdg-open).
// The file is the last argument. An editor that works in a terminal (vi,
// vim, nvim, nano, emacs -nw, ...: a fixed list of names, and emacs or
// emacsclient with -nw, -t or --tty) is started inside a terminal emulator,
// the first of $TERMINAL, x-terminal-emulator and xterm found on PATH, as
// "<terminal> -e <editor> <arguments> <file>"; without a terminal, or when
// the editor itself is not on PATH (the terminal would start and show
// nothing), it is passed over. Every start goes through StartProgram.
#pragma once

#include "win/shell/program_start.h"

#include <string>
#include <vector>

namespace win {

// The starts tried for the file, in order, as the environment stands now.
std::vector<ProgramStart> textEditorStarts(const std::string& file, const std::string& configuredEditor);

// TRUE when one of them started.
bool OpenTextFile(const std::string& file, const std::string& configuredEditor);

} // namespace win
