// The folder dialog as the program's windows use it: it opens in the folder
// of a setting and gives the chosen folder in the form the settings keep.
#pragma once

#include <string>

namespace gui {
class WINDOW;
}

namespace frame {

// Lets the user choose a folder over `owner`, starting in the folder part of
// `start` (a file name in it is dropped): the chosen folder's absolute path
// with a trailing "/", or "" after a cancel. Paths keep their case.
std::string chooseFolder(const gui::WINDOW* owner, const std::string& caption, const std::string& start);

} // namespace frame
