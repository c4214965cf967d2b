// What the runtime tells of the computer and the program: the operating
// system and the program's folder.
#pragma once

#include <string>

namespace rt {

// The operating system as uname names it: its name, release and machine,
// separated by single blanks ("Linux 6.1.0-18-amd64 x86_64"); empty when
// uname fails.
std::string OS();

// The folder of the program file, ending in "/"; empty when it cannot be
// had.
std::string WorkDir();

} // namespace rt
