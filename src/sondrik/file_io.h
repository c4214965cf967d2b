// Whole-file reading and atomic replacement of a file.
#pragma once

#include "byte_buffer.h"
#include "error.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sondrik {

// Reads the whole file. Fails with CannotOpen/CannotRead naming the file and
// the system's reason.
Result<ByteBuffer> readWholeFile(const std::string& path);

// Writes `bytes` to a temporary file in the folder of `path`, then renames it
// over `path`. After a failure `path` holds what it held before.
Status replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// Canonical absolute form of `path` (links resolved); for a file that does not
// exist yet, the canonical folder plus the name. Empty when neither exists.
std::string canonicalPath(const std::string& path);

} // namespace sondrik
