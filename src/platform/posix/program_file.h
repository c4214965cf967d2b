// Where the running program's file lies: the runtime's program folder.
#pragma once

#include <string>

namespace posix {

// The program file's full path, from /proc/self/exe; empty when it cannot be
// had (errno tells why).
std::string programFilePath();

} // namespace posix
