#include "win/test/wmf_builder.h"

#include "win/metafile/wmf_records.h"

#include <algorithm>

namespace wintest {

namespace wmf = win::detail::wmf;

namespace {

void put16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    if (bytes.size() < offset + 2)
        bytes.resize(offset + 2);
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    put16(bytes, offset, static_cast<uint16_t>(value));
    put16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

uint16_t low(uint32_t value)
{
    return static_cast<uint16_t>(value);
}

uint16_t high(uint32_t value)
{
    return static_cast<uint16_t>(value >> 16);
}

uint16_t word(int16_t value)
{
    return static_cast<uint16_t>(value);
}

// Bytes packed into words, padded with a zero to a whole word.
void appendBytes(std::vector<uint16_t>& words, const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : uint8_t{0};
        words.push_back(static_cast<uint16_t>(first | second << 8));
    }
}

} // namespace

WmfBuilder::WmfBuilder(int16_t width, int16_t height, uint16_t inch, uint16_t objects)
    : m_placeable(wmf::kPlaceableSize, 0)
    , m_objects(objects)
{
    put32(m_placeable, 0, wmf::kPlaceableKey);
    box(0, 0, width, height);
    put16(m_placeable, wmf::placeable::kInch, inch);
}

WmfBuilder& WmfBuilder::box(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    put16(m_placeable, wmf::placeable::kBox, word(left));
    put16(m_placeable, wmf::placeable::kBox + 2, word(top));
    put16(m_placeable, wmf::placeable::kBox + 4, word(right));
    put16(m_placeable, wmf::placeable::kBox + 6, word(bottom));
    return *this;
}

WmfBuilder& WmfBuilder::record(uint16_t function, std::initializer_list<uint16_t> words)
{
    return record(function, std::vector<uint16_t>(words));
}

WmfBuilder& WmfBuilder::record(uint16_t function, const std::vector<uint16_t>& words)
{
    const auto size = static_cast<uint32_t>(3 + words.size());
    const size_t at = m_records.size();
    put32(m_records, at, size);
    put16(m_records, at + 4, function);
    for (size_t i = 0; i < words.size(); ++i)
        put16(m_records, at + 6 + i * 2, words[i]);
    m_largest = std::max(m_largest, size);
    return *this;
}

WmfBuilder& WmfBuilder::mapMode(uint16_t mode)
{
    return record(wmf::META_SETMAPMODE, {mode});
}

WmfBuilder& WmfBuilder::window(int16_t x, int16_t y, int16_t cx, int16_t cy)
{
    record(wmf::META_SETWINDOWORG, {word(y), word(x)});
    return record(wmf::META_SETWINDOWEXT, {word(cy), word(cx)});
}

WmfBuilder& WmfBuilder::pen(uint16_t style, int16_t width, uint32_t colour)
{
    return record(wmf::META_CREATEPENINDIRECT, {style, word(width), 0, low(colour), high(colour)});
}

WmfBuilder& WmfBuilder::brush(uint16_t style, uint32_t colour, uint16_t hatch)
{
    return record(wmf::META_CREATEBRUSHINDIRECT, {style, low(colour), high(colour), hatch});
}

WmfBuilder& WmfBuilder::font(int16_t height, const std::string& face, int16_t weight, int16_t escapement)
{
    // Height, width, escapement, orientation, weight, then italic,
    // underline, strike-out, character set, precisions, quality and pitch
    // as bytes, then the face with its zero.
    std::vector<uint16_t> words
        = {word(height), 0, word(escapement), word(escapement), word(weight), 0, 0, 0, 0};
    appendBytes(words, face + std::string(1, '\0'));
    return record(wmf::META_CREATEFONTINDIRECT, words);
}

WmfBuilder& WmfBuilder::select(uint16_t index)
{
    return record(wmf::META_SELECTOBJECT, {index});
}

WmfBuilder& WmfBuilder::remove(uint16_t index)
{
    return record(wmf::META_DELETEOBJECT, {index});
}

WmfBuilder& WmfBuilder::rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return record(wmf::META_RECTANGLE, {word(bottom), word(right), word(top), word(left)});
}

WmfBuilder& WmfBuilder::ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return record(wmf::META_ELLIPSE, {word(bottom), word(right), word(top), word(left)});
}

WmfBuilder& WmfBuilder::polygon(const std::vector<std::pair<int16_t, int16_t>>& points)
{
    std::vector<uint16_t> words = {static_cast<uint16_t>(points.size())};
    for (const auto& [x, y] : points) {
        words.push_back(word(x));
        words.push_back(word(y));
    }
    return record(wmf::META_POLYGON, words);
}

WmfBuilder& WmfBuilder::polyline(const std::vector<std::pair<int16_t, int16_t>>& points)
{
    std::vector<uint16_t> words = {static_cast<uint16_t>(points.size())};
    for (const auto& [x, y] : points) {
        words.push_back(word(x));
        words.push_back(word(y));
    }
    return record(wmf::META_POLYLINE, words);
}

WmfBuilder& WmfBuilder::textOut(int16_t x, int16_t y, const std::string& text)
{
    std::vector<uint16_t> words = {static_cast<uint16_t>(text.size())};
    appendBytes(words, text);
    words.push_back(word(y));
    words.push_back(word(x));
    return record(wmf::META_TEXTOUT, words);
}

WmfBuilder& WmfBuilder::stretchDib(int16_t x, int16_t y, int16_t cx, int16_t cy, int16_t width,
    int16_t height, const std::vector<uint32_t>& pixels)
{
    constexpr uint32_t kSrcCopy = 0x00CC0020;
    // Raster operation, colour use, source height, width, y, x, destination
    // height, width, y, x; then the DIB: a 40-byte header of a top-down
    // 32-bit picture and its pixels.
    std::vector<uint16_t> words = {low(kSrcCopy), high(kSrcCopy), 0, word(height), word(width), 0, 0,
        word(cy), word(cx), word(y), word(x)};
    const uint32_t header[] = {40, static_cast<uint32_t>(width), static_cast<uint32_t>(-int32_t{height}),
        1 | 32u << 16, 0, 0, 0, 0, 0, 0};
    for (const uint32_t field : header) {
        words.push_back(low(field));
        words.push_back(high(field));
    }
    for (const uint32_t pixel : pixels) {
        words.push_back(low(pixel));
        words.push_back(high(pixel));
    }
    return record(wmf::META_STRETCHDIB, words);
}

size_t WmfBuilder::size() const
{
    return wmf::kPlaceableSize + wmf::kHeaderSize + m_records.size();
}

std::vector<uint8_t> WmfBuilder::bytes(bool withEof) const
{
    std::vector<uint8_t> placeable = m_placeable;
    uint16_t checksum = 0;
    for (size_t at = 0; at < wmf::placeable::kChecksum; at += 2)
        checksum ^= static_cast<uint16_t>(placeable[at] | placeable[at + 1] << 8);
    put16(placeable, wmf::placeable::kChecksum, checksum);

    std::vector<uint8_t> records = m_records;
    if (withEof) {
        const size_t at = records.size();
        put32(records, at, 3);
        put16(records, at + 4, wmf::META_EOF);
    }
    std::vector<uint8_t> header(wmf::kHeaderSize, 0);
    put16(header, wmf::header::kType, 1);
    put16(header, wmf::header::kHeaderWords, wmf::kHeaderSize / 2);
    put16(header, wmf::header::kVersion, 0x0300);
    put32(header, 6, static_cast<uint32_t>((wmf::kHeaderSize + records.size()) / 2));
    put16(header, wmf::header::kObjects, m_objects);
    put32(header, 12, m_largest);

    std::vector<uint8_t> file = placeable;
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), records.begin(), records.end());
    return file;
}

} // namespace wintest
