#include "rt/files.h"

#include "posix/posix_file.h"
#include "rt/paths.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rt {

namespace {

// The last file error, per thread like errno; the runtime keeps one such
// code for its callers to ask after a failure.
thread_local int t_lastError = 0;

template<typename T> T succeed(T result)
{
    t_lastError = 0;
    return result;
}

template<typename T> T failWithErrno(T result)
{
    // EPIPE has the number of FE_SHARING_VIOLATION, which must keep one meaning.
    t_lastError = errno != 0 && errno != EPIPE ? errno : EIO;
    return result;
}

// The flock operation that holds a share mode; 0 for an undefined mode.
int shareLock(unsigned mode)
{
    switch (mode & 0x70) {
    case FO_COMPAT:
    case FO_DENYNONE:
        return LOCK_SH;
    case FO_EXCLUSIVE:
    case FO_DENYWRITE:
    case FO_DENYREAD:
        return LOCK_EX;
    default:
        return 0;
    }
}

// Takes the lock without waiting; false with errno set when it is not free.
bool lockNow(int fd, int lock)
{
    int result = 0;
    do
        result = ::flock(fd, lock | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

using DescriptorGuard = posix::FileDescriptor;

// Opens with `flags` and takes the share lock without waiting; a lock held
// against it fails with FE_SHARING_VIOLATION.
FileHandle openLocked(const std::string& path, int flags, int lock)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return failWithErrno(F_ERROR);
    if (!lockNow(fd, lock)) {
        const int error = errno == EWOULDBLOCK ? FE_SHARING_VIOLATION : errno;
        ::close(fd);
        setFError(error);
        return F_ERROR;
    }
    return succeed(fd);
}

} // namespace

FileHandle FCreate(const std::string& path, unsigned attributes)
{
    const mode_t permissions = (attributes & FC_READONLY) ? 0444 : 0666;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, permissions);
    return fd < 0 ? failWithErrno(F_ERROR) : succeed(fd);
}

FileHandle FOpen(const std::string& path, unsigned mode)
{
    const int lock = shareLock(mode);
    if (lock == 0) {
        errno = EINVAL;
        return failWithErrno(F_ERROR);
    }
    int flags = O_RDONLY;
    switch (mode & 0x03) {
    case FO_WRITE:
        flags = O_WRONLY;
        break;
    case FO_READWRITE:
        flags = O_RDWR;
        break;
    default:
        break;
    }
    return openLocked(path, flags, lock);
}

FileHandle FAppend(const std::string& path)
{
    return openLocked(path, O_WRONLY | O_APPEND | O_CREAT, LOCK_SH);
}

bool FWriteAccess(const std::string& path)
{
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return failWithErrno(false);
    }
    struct stat info { };
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            errno = EISDIR;
        else if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return failWithErrno(false);
        else if (!(info.st_mode & S_IWUSR))
            errno = EACCES;
        else
            return succeed(true);
        return failWithErrno(false);
    }
    if (errno != ENOENT)
        return failWithErrno(false);
    // A missing file: the name must be one, and its folder must take it.
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.empty()) {
        errno = EINVAL;
        return failWithErrno(false);
    }
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (::stat(folder.c_str(), &info) != 0)
        return failWithErrno(false);
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return failWithErrno(false);
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return failWithErrno(false);
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax)) {
        errno = ENAMETOOLONG;
        return failWithErrno(false);
    }
    return succeed(true);
}

bool FCreateMissing(const std::string& path)
{
    DescriptorGuard created(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (created.valid())
        return created.close() ? succeed(true) : failWithErrno(false);
    if (errno != EEXIST)
        return failWithErrno(false);
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return failWithErrno(false);
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return failWithErrno(false);
    }
    return succeed(true);
}

bool FClose(FileHandle handle)
{
    if (handle < 0) {
        errno = EBADF;
        return failWithErrno(false);
    }
    return ::close(handle) == 0 ? succeed(true) : failWithErrno(false);
}

std::size_t FRead(FileHandle handle, void* buffer, std::size_t count)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(handle, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno(done);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return succeed(done);
}

std::string FReadStr(FileHandle handle, std::size_t count)
{
    std::string text(count, '\0');
    text.resize(FRead(handle, text.data(), count));
    return text;
}

std::size_t FWrite(FileHandle handle, std::string_view data)
{
    std::size_t written = 0;
    if (!posix::writeAll(handle, data, written))
        return failWithErrno(written);
    return succeed(written);
}

int64_t FSeek(FileHandle handle, int64_t offset, int origin)
{
    int whence = SEEK_SET;
    if (origin == FS_RELATIVE)
        whence = SEEK_CUR;
    else if (origin == FS_END)
        whence = SEEK_END;
    const off_t position = ::lseek(handle, static_cast<off_t>(offset), whence);
    return position < 0 ? failWithErrno(int64_t{-1}) : succeed(static_cast<int64_t>(position));
}

bool FRewind(FileHandle handle)
{
    return FSeek(handle, 0, FS_SET) == 0;
}

bool FEof(FileHandle handle)
{
    struct stat info { };
    const off_t position = ::lseek(handle, 0, SEEK_CUR);
    if (position < 0 || ::fstat(handle, &info) != 0)
        return failWithErrno(true);
    return succeed(position >= info.st_size);
}

bool FCommit(FileHandle handle)
{
    return ::fsync(handle) == 0 ? succeed(true) : failWithErrno(false);
}

std::string FGetS(FileHandle handle, std::size_t maxLength)
{
    const off_t start = ::lseek(handle, 0, SEEK_CUR);
    if (start < 0)
        return failWithErrno(std::string());
    std::string line;
    char chunk[512];
    off_t consumed = 0;
    bool ended = false;
    while (!ended) {
        const ssize_t n = ::read(handle, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno(std::string());
        }
        if (n == 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            ++consumed;
            if (chunk[i] == '\n') {
                ended = true;
                break;
            }
            // The rest of an overlong line is read past but not kept.
            if (line.size() < maxLength + 1)
                line += chunk[i];
        }
    }
    if (!line.empty() && line.back() == '\r' && ended)
        line.pop_back();
    if (line.size() > maxLength)
        line.resize(maxLength);
    // Leave the position just after the line end.
    if (::lseek(handle, start + consumed, SEEK_SET) < 0)
        return failWithErrno(std::string());
    return succeed(line);
}

std::size_t FPutS(FileHandle handle, std::string_view line)
{
    std::string text(line);
    text += "\r\n";
    std::size_t written = 0;
    if (!posix::writeAll(handle, text, written))
        return failWithErrno(std::min(written, line.size()));
    return succeed(line.size());
}

int FError()
{
    return t_lastError;
}

std::string FErrorText()
{
    return FErrorText(t_lastError);
}

std::string FErrorText(int code)
{
    if (code == FE_SHARING_VIOLATION)
        return "The file is open elsewhere in a share mode that forbids this access";
    return std::generic_category().message(code);
}

std::string FErrorMessage(const std::string& path)
{
    return FErrorMessage(path, t_lastError);
}

std::string FErrorMessage(const std::string& path, int code)
{
    return path + ": " + FErrorText(code);
}

void setFError(int code)
{
    t_lastError = code;
}

bool FErase(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 ? succeed(true) : failWithErrno(false);
}

bool FRename(const std::string& from, const std::string& to)
{
    // As on Windows, an existing target is not replaced.
    struct stat info { };
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return failWithErrno(false);
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? succeed(true) : failWithErrno(false);
}

bool FCopy(const std::string& from, const std::string& to)
{
    DescriptorGuard source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info { };
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0)
        return failWithErrno(false);
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return failWithErrno(false);
    }

    std::string temporary;
    DescriptorGuard target(posix::createTemporaryBeside(to, temporary));
    if (target.get() < 0)
        return failWithErrno(false);

    bool ok = true;
    char buffer[64 * 1024];
    while (ok) {
        const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        std::size_t written = 0;
        ok = posix::writeAll(target.get(), std::string_view(buffer, static_cast<std::size_t>(n)), written);
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ok = ok && ::fchmod(target.get(), info.st_mode & 07777) == 0 && ::futimens(target.get(), times) == 0;
    ok = target.close() && ok;
    ok = ok && ::rename(temporary.c_str(), to.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return failWithErrno(false);
    }
    return succeed(true);
}

bool FReplace(const std::string& path, std::string_view data)
{
    std::string target = path;
    struct stat info { };
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode)) {
            errno = EISDIR;
            return failWithErrno(false);
        }
        target = CanonicalPath(path);
    }
    if (!posix::replaceFile(target, data, exists ? info.st_mode & 07777 : 0))
        return failWithErrno(false);
    return succeed(true);
}

Date FileDate(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return failWithErrno(Date());
    return succeed(Date::fromTime(info.st_mtime));
}

std::string FileTime(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return failWithErrno(std::string());
    return succeed(TimeText(info.st_mtime));
}

} // namespace rt
