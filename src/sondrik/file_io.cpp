#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/random.h>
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
    int release() { return std::exchange(m_fd, -1); }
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

constexpr int kNameAttempts = 100;

// Six characters for a file name, as mkstemp picks them.
bool randomSuffix(std::string& suffix)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    uint8_t bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
        return false;
    suffix.clear();
    for (const uint8_t byte : bytes)
        suffix += kLetters[byte % (sizeof kLetters - 1)];
    return true;
}

// A new hidden file beside `target`, named after it; `temporary` receives
// its path. It gets `permissions` less the umask, as any new file.
int createTemporary(const std::filesystem::path& target, mode_t permissions, std::string& temporary)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = (folder / ("." + target.filename().string() + ".")).string();
    std::string suffix;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!randomSuffix(suffix))
            return -1;
        temporary = prefix + suffix;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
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
    FileDescriptor fd(createTemporary(path, replacing ? 0600 : 0666, temporary));
    if (fd.get() < 0)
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
        if (!writeAll(fd.get(), bytes)) {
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
    if (fd.close() != 0)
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
