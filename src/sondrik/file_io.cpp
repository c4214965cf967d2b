#include "file_io.h"

#include "posix/posix_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sondrik {

namespace {

std::string systemText(int error)
{
    // GNU strerror_r: safe on the threads that count valid cells.
    char buffer[256];
    return ::strerror_r(error, buffer, sizeof buffer);
}

// The bytes of a span as the POSIX helpers take them.
std::string_view asChars(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

InputFile::InputFile(int fd, std::string path, bool regular, uint64_t size)
    : m_fd(fd)
    , m_path(std::move(path))
    , m_regular(regular)
    , m_size(size)
{ }

InputFile::~InputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InputFile::InputFile(InputFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
    , m_regular(other.m_regular)
    , m_size(other.m_size)
{ }

Result<InputFile> InputFile::open(const std::string& path)
{
    posix::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return makeError(MessageId::CannotOpen, {path, systemText(errno)});
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        return makeError(MessageId::CannotRead, {path, systemText(errno)});
    if (S_ISDIR(info.st_mode))
        return makeError(MessageId::CannotOpen, {path, systemText(EISDIR)});
    const bool regular = S_ISREG(info.st_mode);
    return InputFile(fd.release(), path, regular, regular ? uint64_t(info.st_size) : 0);
}

Status InputFile::readAt(uint64_t offset, std::span<uint8_t> into) const
{
    size_t filled = 0;
    while (filled < into.size()) {
        const ssize_t n = ::pread(m_fd, into.data() + filled, into.size() - filled, off_t(offset + filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return makeError(MessageId::CannotRead, {m_path, systemText(n < 0 ? errno : EIO)});
        filled += size_t(n);
    }
    return success();
}

Result<ByteBuffer> InputFile::readAll() const
{
    // Read straight into a buffer of the file's size; a file that grows
    // meanwhile (or has no size, like a pipe) is read on to its end.
    auto buffer = ByteBuffer::allocate(size_t(m_size));
    if (!buffer)
        return makeError(MessageId::CannotRead, {m_path, systemText(ENOMEM)});
    size_t filled = 0;
    auto readSome = [&](uint8_t* into, size_t room) {
        ssize_t n;
        do
            n = ::read(m_fd, into, room);
        while (n < 0 && errno == EINTR);
        return n;
    };
    for (;;) {
        if (filled < buffer->size()) {
            const ssize_t n = readSome(buffer->data() + filled, buffer->size() - filled);
            if (n < 0)
                return makeError(MessageId::CannotRead, {m_path, systemText(errno)});
            if (n == 0)
                break;
            filled += size_t(n);
            continue;
        }
        // Full: only a file that is longer than it said needs a larger buffer.
        uint8_t probe[4096];
        const ssize_t n = readSome(probe, sizeof probe);
        if (n < 0)
            return makeError(MessageId::CannotRead, {m_path, systemText(errno)});
        if (n == 0)
            break;
        auto larger = ByteBuffer::allocate(2 * buffer->size() + sizeof probe);
        if (!larger)
            return makeError(MessageId::CannotRead, {m_path, systemText(ENOMEM)});
        if (filled > 0)
            std::memcpy(larger->data(), buffer->data(), filled);
        std::memcpy(larger->data() + filled, probe, size_t(n));
        filled += size_t(n);
        buffer = std::move(larger);
    }
    buffer->truncate(filled);
    return std::move(*buffer);
}

Result<ByteBuffer> readWholeFile(const std::string& path)
{
    auto file = InputFile::open(path);
    if (!file)
        return file.error();
    return file.value().readAll();
}

Status replaceFileAtomically(const std::string& path, const std::function<Status(const ByteSink&)>& produce)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return makeError(MessageId::OutputIsFolder, {path});

    // A replaced file keeps its mode: the temporary starts private and is
    // given that mode. A new one is created with 0666 and the kernel takes
    // the umask off.
    struct stat old { };
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    std::string temporary;
    posix::FileDescriptor fd(posix::createTemporaryBeside(path, temporary, replacing ? 0600 : 0666));
    if (!fd.valid())
        return makeError(MessageId::CannotCreateTemp, {path, systemText(errno)});
    // Removed on every way out but the rename, an exception from `produce`
    // included.
    struct Removal {
        const std::string& path;
        bool done = false;
        ~Removal()
        {
            if (!done)
                ::unlink(path.c_str());
        }
    } removal{temporary};

    auto fail = [&](MessageId id, int error) -> Status { return makeError(id, {path, systemText(error)}); };

    if (replacing && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return fail(MessageId::WriteFailed, errno);

    // Every MiB written is handed to the disk at once, without waiting for
    // it (a failed write-back shows in the fsync): the disk then writes while
    // the rest is still being made, and the fsync finds little left to do.
    constexpr uint64_t kWriteBackPiece = uint64_t(1) << 20;
    uint64_t written = 0;
    uint64_t handedToDisk = 0;
    int writeError = 0;
    const ByteSink sink = [&](std::span<const uint8_t> bytes) {
        if (!posix::writeAll(fd.get(), asChars(bytes))) {
            writeError = errno;
            return false;
        }
        written += bytes.size();
        if (written - handedToDisk >= kWriteBackPiece) {
            ::sync_file_range(
                fd.get(), off_t(handedToDisk), off_t(written - handedToDisk), SYNC_FILE_RANGE_WRITE);
            handedToDisk = written;
        }
        return true;
    };
    const Status produced = produce(sink);
    if (writeError != 0)
        return fail(MessageId::WriteFailed, writeError);
    if (!produced)
        return produced;
    if (::fsync(fd.get()) != 0)
        return fail(MessageId::WriteFailed, errno);
    if (!fd.close())
        return fail(MessageId::WriteFailed, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(MessageId::ReplaceFailed, errno);
    removal.done = true;
    return success();
}

Status replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes)
{
    return replaceFileAtomically(path, [&](const ByteSink& sink) -> Status {
        // In pieces, so that the disk starts on the first while the next is copied.
        constexpr size_t kPiece = size_t(1) << 20;
        for (size_t offset = 0; offset < bytes.size(); offset += kPiece) {
            if (!sink(bytes.subspan(offset, std::min(kPiece, bytes.size() - offset))))
                return makeError(MessageId::WriteFailed);
        }
        return success();
    });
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
