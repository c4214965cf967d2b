// An NTv2 file checked from its headers, with its nodes read on demand: at
// offsets from a regular file, so that a header text or a copy never holds
// the whole file; from memory for a file that can only be read whole (a
// pipe).
#pragma once

#include "file_io.h"
#include "ntv2_file.h"

#include <cstdint>
#include <span>
#include <string>

namespace sondrik {

// Nodes are read, checked and written this many at a time (1 MiB).
inline constexpr int64_t kPieceNodes = int64_t(1) << 16;
inline constexpr uint64_t kPieceBytes = uint64_t(kPieceNodes) * kNodeSize;

class Ntv2Source {
public:
    // Fails as Ntv2File::read does.
    static Result<Ntv2Source> open(const std::string& path);

    // The checked headers; the nodes of a regular file read as zeros here.
    const Ntv2File& file() const { return m_file; }
    // Exactly into.size() bytes of the file from `offset` on.
    Status read(uint64_t offset, std::span<uint8_t> into) const;

private:
    Ntv2Source(InputFile input, Ntv2File file);

    InputFile m_input;
    Ntv2File m_file;
};

} // namespace sondrik
