// Whole-file reading and atomic replacement of a file.
#pragma once

#include "byte_buffer.h"
#include "error.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sondrik {

// A file opened for reading.
class InputFile {
public:
    // Fails with CannotOpen/CannotRead naming the file and the system's reason.
    static Result<InputFile> open(const std::string& path);
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& path() const { return m_path; }
    // A regular file has a size and can be read at offsets; a pipe, for
    // instance, can only be read whole.
    bool regular() const { return m_regular; }
    uint64_t size() const { return m_size; }

    // Exactly into.size() bytes from `offset` on; a failure (EIO when the
    // file has become shorter) is CannotRead.
    Status readAt(uint64_t offset, std::span<uint8_t> into) const;
    // Everything from the current position on: a file that grows meanwhile
    // (or has no size, like a pipe) is read on to its end.
    Result<ByteBuffer> readAll() const;

private:
    InputFile(int fd, std::string path, bool regular, uint64_t size);

    int m_fd;
    std::string m_path;
    bool m_regular;
    uint64_t m_size;
};

// Reads the whole file. Fails with CannotOpen/CannotRead naming the file and
// the system's reason.
Result<ByteBuffer> readWholeFile(const std::string& path);

// Receives the bytes of a file in order; false when they could not be
// written.
using ByteSink = std::function<bool(std::span<const uint8_t>)>;

// Writes the bytes that `produce` hands to its sink to a temporary file in
// the folder of `path`, then renames it over `path`. After a failure, of the
// writing or of `produce` (whose error is returned), `path` holds what it
// held before.
Status replaceFileAtomically(const std::string& path, const std::function<Status(const ByteSink&)>& produce);
Status replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// Canonical absolute form of `path` (links resolved); for a file that does not
// exist yet, the canonical folder plus the name. Empty when neither exists.
std::string canonicalPath(const std::string& path);

} // namespace sondrik
