#include "rt/system.h"

#include "posix/program_file.h"

#include <sys/utsname.h>

namespace rt {

std::string OS()
{
    struct utsname names { };
    if (::uname(&names) != 0)
        return {};
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

std::string WorkDir()
{
    const std::string program = posix::programFilePath();
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

} // namespace rt
