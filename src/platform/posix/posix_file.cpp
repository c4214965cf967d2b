/*
 * Replaces files whole or not at all: replaceFile writes a randomly named temporary file beside
 * the target, syncs it and renames it over the target, so readers see the old contents or the new
 * ones. FileDescriptor closes the descriptor it holds when it goes, unless release or close took
 * it first; both leave -1 behind so it is closed once.
 */
#include "posix/posix_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace posix {

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileDescriptor::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool FileDescriptor::close()
{
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

// A short write continues where it stopped and EINTR retries; on any other error `written` holds
// the bytes that got through and errno tells why.
bool writeAll(int fd, std::string_view bytes, std::size_t& written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

constexpr int kNameAttempts = 100;

// Six characters for a file name, as mkstemp picks them.
bool randomSuffix(std::string& suffix)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return false;
    suffix.clear();
    for (const unsigned char byte : bytes)
        suffix += kLetters[byte % (sizeof kLetters - 1)];
    return true;
}

} // namespace

int createTemporaryBeside(const std::string& path, std::string& temporary, mode_t permissions)
{
    // For "/a/b.txt" the folder is "/a/", the name "b.txt", and a temporary like
    // "/a/.b.txt.Xy3k9Q"; a path without a slash is taken in the current directory.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string suffix;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!randomSuffix(suffix))
            return -1;
        temporary = folder + "." + name + "." + suffix;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        // O_EXCL makes a taken name fail with EEXIST, which draws another; any other error returns
        // at once.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // All 100 names were taken.
    errno = EEXIST;
    return -1;
}

bool replaceFile(const std::string& path, std::string_view bytes, mode_t mode)
{
    // A new file is created with 0666 and the kernel takes the umask off; a
    // replaced file starts private and gets its old mode once written.
    std::string temporary;
    FileDescriptor fd(createTemporaryBeside(path, temporary, mode == 0 ? 0666 : 0600));
    if (!fd.valid())
        return false;
    const bool written
        = writeAll(fd.get(), bytes) && (mode == 0 || ::fchmod(fd.get(), mode) == 0) && ::fsync(fd.get()) == 0;
    // Closing is checked before the rename, since close can report a failed write; on any failure
    // the temporary is removed, and errno from the failing step is kept across unlink.
    if (fd.close() && written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

} // namespace posix
