// Finding a program as a shell would, without one: a name on PATH; and the
// folders of such search lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win {

// The folders of a colon-separated search list in an environment variable
// ($PATH, $XDG_DATA_DIRS), or of `fallback` when it is unset or empty;
// empty entries are left out.
std::vector<std::string> searchFolders(const char* variable, std::string_view fallback);

// The full path of the program: a name with a "/" is taken as a path, any
// other is looked up in the folders of $PATH (/usr/local/bin:/usr/bin:/bin
// when it is empty). Only executable ordinary files count; "" when none is
// found.
std::string findProgram(std::string_view name);

} // namespace win
