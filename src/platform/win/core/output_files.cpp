#include "win/core/output_files.h"

#include "posix/posix_file.h"
#include "win/core/last_error.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace win::detail {

bool outputWritable(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return failWith(ERROR_PATH_NOT_FOUND, false);
    struct stat status = {};
    if (::stat(path.c_str(), &status) == 0) {
        // A file without its owner's write bit is read-only, even for root.
        if (S_ISDIR(status.st_mode) || (status.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0)
            return failWith(ERROR_ACCESS_DENIED, false);
    }
    std::string probe;
    posix::FileDescriptor file(posix::createTemporaryBeside(path, probe));
    if (!file.valid())
        return failWith(errorOfErrno(errno), false);
    file.close();
    ::unlink(probe.c_str());
    return true;
}

mode_t modeOf(const std::string& path)
{
    struct stat status = {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace win::detail
