// Decoding BMP files: the file and info headers (core, 40-byte, V4, V5),
// 1, 4, 8, 16, 24 and 32 bits per pixel, BI_RGB, BI_RLE8, BI_RLE4 and
// BI_BITFIELDS, rows bottom-up or top-down. Pure: no GDI, so that damaged
// files can be tried cheaply.
//
// A file is read through a bounded reader. The headers come first; every
// size, offset and count is then checked against the caps below and the
// file's size, in 64 bits, before anything is allocated; only then the
// pixel data, never more of the file than the picture needs. A header that
// disagrees with its file gives nothing, never a read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace win::detail {

// The largest side and the most pixels of a decoded picture: those the
// layer's bitmaps take.
inline constexpr int64_t kBmpLargestSide = 65535;
inline constexpr int64_t kBmpMostPixels = int64_t{1} << 26;

// Random access to a file's bytes.
class BmpReader {
public:
    virtual ~BmpReader() = default;
    virtual uint64_t size() const = 0;
    // All of `out` from `offset`; false when the file has fewer bytes there.
    virtual bool read(uint64_t offset, std::span<uint8_t> out) = 0;
};

class MemoryBmpReader : public BmpReader {
public:
    explicit MemoryBmpReader(std::span<const uint8_t> bytes)
        : m_bytes(bytes)
    { }
    uint64_t size() const override { return m_bytes.size(); }
    bool read(uint64_t offset, std::span<uint8_t> out) override;

private:
    std::span<const uint8_t> m_bytes;
};

struct DecodedBmp {
    int width = 0;
    int height = 0;
    // 0xFFRRGGBB, the top row first.
    std::vector<uint32_t> pixels;
};

std::optional<DecodedBmp> decodeBmp(BmpReader& reader);
// The file at `path`; nothing for a file that is missing, unreadable or no
// BMP the decoder takes.
std::optional<DecodedBmp> decodeBmpFile(const std::string& path);

} // namespace win::detail
