#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace sondrik {

namespace {

std::string systemText(int error)
{
    return std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now and reports the result; a failed close can mean lost data.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool writeAll(int fd, std::span<const uint8_t> bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

} // namespace

Result<ByteBuffer> readWholeFile(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return makeError(MessageId::CannotOpen, {path, systemText(errno)});
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        return makeError(MessageId::CannotRead, {path, systemText(errno)});
    if (S_ISDIR(info.st_mode))
        return makeError(MessageId::CannotOpen, {path, systemText(EISDIR)});

    // Read straight into a buffer of the file's size; a file that grows
    // meanwhile (or has no size, like a pipe) is read on to its end.
    auto buffer = ByteBuffer::allocate(S_ISREG(info.st_mode) ? size_t(info.st_size) : 0);
    if (!buffer)
        return makeError(MessageId::CannotRead, {path, systemText(ENOMEM)});
    size_t filled = 0;
    auto readSome = [&](uint8_t* into, size_t room) {
        ssize_t n;
        do
            n = ::read(fd.get(), into, room);
        while (n < 0 && errno == EINTR);
        return n;
    };
    for (;;) {
        if (filled < buffer->size()) {
            const ssize_t n = readSome(buffer->data() + filled, buffer->size() - filled);
            if (n < 0)
                return makeError(MessageId::CannotRead, {path, systemText(errno)});
            if (n == 0)
                break;
            filled += size_t(n);
            continue;
        }
        // Full: only a file that is longer than it said needs a larger buffer.
        uint8_t probe[4096];
        const ssize_t n = readSome(probe, sizeof probe);
        if (n < 0)
            return makeError(MessageId::CannotRead, {path, systemText(errno)});
        if (n == 0)
            break;
        auto larger = ByteBuffer::allocate(2 * buffer->size() + sizeof probe);
        if (!larger)
            return makeError(MessageId::CannotRead, {path, systemText(ENOMEM)});
        if (filled > 0)
            std::memcpy(larger->data(), buffer->data(), filled);
        std::memcpy(larger->data() + filled, probe, size_t(n));
        filled += size_t(n);
        buffer = std::move(larger);
    }
    buffer->truncate(filled);
    return std::move(*buffer);
}

Status replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return makeError(MessageId::OutputIsFolder, {path});

    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0)
        return makeError(MessageId::CannotCreateTemp, {path, systemText(errno)});
    const std::string temporary = pattern;

    auto fail = [&](MessageId id, int error) -> Status {
        ::unlink(temporary.c_str());
        return makeError(id, {path, systemText(error)});
    };

    // The new file gets the mode the old one had, or the mode a newly
    // created file would get.
    struct stat old { };
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    if (::fchmod(fd.get(), mode) != 0)
        return fail(MessageId::WriteFailed, errno);
    if (!writeAll(fd.get(), bytes))
        return fail(MessageId::WriteFailed, errno);
    if (::fsync(fd.get()) != 0)
        return fail(MessageId::WriteFailed, errno);
    if (fd.close() != 0)
        return fail(MessageId::WriteFailed, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(MessageId::ReplaceFailed, errno);
    return success();
}

std::string canonicalPath(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path canonical = fs::canonical(path, ec);
    if (!ec)
        return canonical.string();
    const fs::path p(path);
    const fs::path folder = fs::canonical(p.has_parent_path() ? p.parent_path() : fs::path("."), ec);
    if (ec)
        return {};
    return (folder / p.filename()).string();
}

} // namespace sondrik
