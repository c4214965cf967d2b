// Where a shapefile's bytes come from: a file opened read-only, or a buffer
// (tests and fuzzing). Reads are positioned; a read at or behind the end
// returns fewer bytes, never more than are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace graphics {

class ShapeSource {
public:
    virtual ~ShapeSource() = default;

    // The real size in bytes; allocations for a record are bounded by it.
    virtual uint64_t size() = 0;
    // Reads up to bytes.size() bytes from the offset; the number read.
    virtual size_t readAt(uint64_t offset, std::span<uint8_t> bytes) = 0;

    // Null when the file cannot be opened for reading.
    static std::unique_ptr<ShapeSource> openFile(const std::string& path);
    static std::unique_ptr<ShapeSource> fromBytes(std::vector<uint8_t> bytes);
};

} // namespace graphics
