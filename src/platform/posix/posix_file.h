// Small POSIX file helpers shared by the window layer, the runtime and the
// geodetic library: a descriptor closed on every path out, complete writes,
// and replacing a file so that a reader sees the old file or the new one,
// never a part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace posix {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Hands the descriptor on; this object no longer closes it.
    int release();
    // Closes now and reports whether closing succeeded: delayed write errors
    // show up only here.
    bool close();

private:
    int m_fd;
};

// Writes all of `bytes`, retrying after interruptions; `written` receives
// how many bytes went out before a failure (errno tells why).
bool writeAll(int fd, std::string_view bytes, std::size_t& written);
inline bool writeAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    return writeAll(fd, bytes, written);
}

// A new temporary file in the folder of `path`, named after it and hidden,
// opened for writing; its path is left in `temporary`. It gets `permissions`
// less the umask, as any new file. -1 when none can be made (errno tells why).
int createTemporaryBeside(const std::string& path, std::string& temporary, mode_t permissions = 0600);

// Writes `bytes` to a temporary file beside `path`, syncs it, gives it `mode`
// (0: what a new file gets, 0666 less the umask) and renames it over `path`.
// False, with errno set and nothing left behind, when any step fails.
bool replaceFile(const std::string& path, std::string_view bytes, mode_t mode);

} // namespace posix
