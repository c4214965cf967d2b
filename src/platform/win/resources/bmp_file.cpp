#include "win/resources/bmp_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>

namespace win::detail {

namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitfields = 3;

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kLargestHeaderSize = 124;
constexpr uint32_t kOpaque = 0xFF000000;

uint16_t u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t u32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
        | static_cast<uint32_t>(p[3]) << 24;
}

int32_t s32(const uint8_t* p)
{
    return static_cast<int32_t>(u32(p));
}

// The info header sizes of Windows' BMP versions: 40, the two with masks
// (52, 56), V4 and V5.
bool knownInfoHeaderSize(uint32_t size)
{
    return size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == kLargestHeaderSize;
}

// One colour of a bit field: a run of set bits within the pixel's bits,
// scaled to 8 bits (rounded down, as netpbm reads it). An empty mask gives
// 0.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t largest = 0;

    uint32_t of(uint32_t pixel) const
    {
        if (!largest)
            return 0;
        const uint64_t value = (pixel & mask) >> shift;
        return static_cast<uint32_t>(value * 255 / largest);
    }
};

std::optional<Channel> channelOf(uint32_t mask, int bitCount)
{
    Channel channel;
    if (!mask)
        return channel;
    if (bitCount < 32 && (mask >> bitCount) != 0)
        return std::nullopt;
    while (!((mask >> channel.shift) & 1))
        ++channel.shift;
    const uint32_t value = mask >> channel.shift;
    if (value & (value + 1)) // not one run of bits
        return std::nullopt;
    channel.mask = mask;
    channel.largest = value;
    return channel;
}

struct Layout {
    int64_t width = 0;
    int64_t height = 0;
    bool bottomUp = true;
    int bitCount = 0;
    uint32_t compression = kRgb;
    uint32_t sizeImage = 0;
    bool core = false;
    std::array<uint32_t, 3> masks{};
    bool masksInHeader = false;
    uint64_t tableStart = 0;
    uint64_t tableEntries = 0;
    uint64_t pixelOffset = 0;
    uint64_t stride = 0;
};

bool validDepth(const Layout& layout)
{
    switch (layout.compression) {
    case kRgb:
        if (layout.core)
            return layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8
                || layout.bitCount == 24;
        return layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8 || layout.bitCount == 16
            || layout.bitCount == 24 || layout.bitCount == 32;
    case kRle8:
        return layout.bitCount == 8 && layout.bottomUp;
    case kRle4:
        return layout.bitCount == 4 && layout.bottomUp;
    case kBitfields:
        return layout.bitCount == 16 || layout.bitCount == 32;
    default:
        return false;
    }
}

// The headers, checked against the caps and the file's size.
std::optional<Layout> layoutOf(BmpReader& reader)
{
    const uint64_t fileSize = reader.size();
    std::array<uint8_t, kFileHeaderSize + 4> start{};
    if (!reader.read(0, start) || start[0] != 'B' || start[1] != 'M')
        return std::nullopt;
    Layout layout;
    layout.pixelOffset = u32(&start[10]);
    const uint32_t headerSize = u32(&start[14]);
    layout.core = headerSize == kCoreHeaderSize;
    if (!layout.core && !knownInfoHeaderSize(headerSize))
        return std::nullopt;
    std::array<uint8_t, kLargestHeaderSize> header{};
    if (!reader.read(kFileHeaderSize, std::span(header).first(headerSize)))
        return std::nullopt;
    int planes = 0;
    uint32_t colorsUsed = 0;
    if (layout.core) {
        layout.width = u16(&header[4]);
        layout.height = u16(&header[6]);
        planes = u16(&header[8]);
        layout.bitCount = u16(&header[10]);
    } else {
        layout.width = s32(&header[4]);
        layout.height = s32(&header[8]);
        planes = u16(&header[12]);
        layout.bitCount = u16(&header[14]);
        layout.compression = u32(&header[16]);
        layout.sizeImage = u32(&header[20]);
        colorsUsed = u32(&header[32]);
        layout.masksInHeader = headerSize > kInfoHeaderSize;
        if (layout.masksInHeader)
            layout.masks = {u32(&header[40]), u32(&header[44]), u32(&header[48])};
    }
    // A negative height stores the rows top-down.
    layout.bottomUp = layout.height > 0;
    if (layout.height < 0)
        layout.height = -layout.height;
    if (planes != 1 || layout.width <= 0 || layout.height == 0 || layout.width > kBmpLargestSide
        || layout.height > kBmpLargestSide || layout.width * layout.height > kBmpMostPixels
        || !validDepth(layout))
        return std::nullopt;

    layout.tableStart = kFileHeaderSize + headerSize;
    if (layout.compression == kBitfields && !layout.masksInHeader) {
        std::array<uint8_t, 12> masks{};
        if (!reader.read(layout.tableStart, masks))
            return std::nullopt;
        layout.masks = {u32(&masks[0]), u32(&masks[4]), u32(&masks[8])};
        layout.tableStart += masks.size();
    } else if (layout.compression == kRgb && layout.bitCount == 16) {
        layout.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (layout.compression == kRgb && layout.bitCount == 32) {
        layout.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }

    // Up to 8 bits the table holds the colours (all of them unless the
    // header says fewer); above, an optional table that is only skipped.
    const uint64_t largestTable = layout.bitCount <= 8 ? uint64_t{1} << layout.bitCount : 0;
    if (layout.core)
        layout.tableEntries = largestTable;
    else if (layout.bitCount <= 8)
        layout.tableEntries = colorsUsed ? colorsUsed : largestTable;
    else
        layout.tableEntries = colorsUsed;
    if (layout.bitCount <= 8 && layout.tableEntries > largestTable)
        return std::nullopt;
    const uint64_t tableEnd = layout.tableStart + layout.tableEntries * (layout.core ? 3 : 4);
    if (tableEnd > layout.pixelOffset || layout.pixelOffset >= fileSize)
        return std::nullopt;

    layout.stride
        = (static_cast<uint64_t>(layout.width) * static_cast<uint64_t>(layout.bitCount) + 31) / 32 * 4;
    if (layout.compression == kRle8 || layout.compression == kRle4) {
        if (layout.sizeImage > fileSize - layout.pixelOffset)
            return std::nullopt;
    } else if (layout.pixelOffset + layout.stride * static_cast<uint64_t>(layout.height) > fileSize) {
        return std::nullopt;
    }
    return layout;
}

std::optional<std::vector<uint32_t>> colourTableOf(BmpReader& reader, const Layout& layout)
{
    std::vector<uint32_t> colours;
    if (layout.bitCount > 8)
        return colours;
    const size_t entrySize = layout.core ? 3 : 4;
    std::vector<uint8_t> bytes(static_cast<size_t>(layout.tableEntries) * entrySize);
    if (!reader.read(layout.tableStart, bytes))
        return std::nullopt;
    for (size_t i = 0; i < layout.tableEntries; ++i) {
        const uint8_t* entry = &bytes[i * entrySize];
        colours.push_back(kOpaque | static_cast<uint32_t>(entry[2]) << 16
            | static_cast<uint32_t>(entry[1]) << 8 | entry[0]);
    }
    return colours;
}

// An index beyond a short table is black, as GDI draws it.
uint32_t colourAt(const std::vector<uint32_t>& colours, uint32_t index)
{
    return index < colours.size() ? colours[index] : kOpaque;
}

bool readRows(
    BmpReader& reader, const Layout& layout, const std::vector<uint32_t>& colours, DecodedBmp& picture)
{
    std::array<Channel, 3> channels;
    if (layout.bitCount == 16 || layout.bitCount == 32) {
        for (size_t i = 0; i < channels.size(); ++i) {
            const std::optional<Channel> channel = channelOf(layout.masks[i], layout.bitCount);
            if (!channel)
                return false;
            channels[i] = *channel;
        }
        if ((layout.masks[0] & layout.masks[1]) || (layout.masks[0] & layout.masks[2])
            || (layout.masks[1] & layout.masks[2]))
            return false;
    }
    std::vector<uint8_t> row(static_cast<size_t>(layout.stride));
    const int width = picture.width;
    for (int line = 0; line < picture.height; ++line) {
        if (!reader.read(layout.pixelOffset + static_cast<uint64_t>(line) * layout.stride, row))
            return false;
        const int y = layout.bottomUp ? picture.height - 1 - line : line;
        uint32_t* out = &picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(width)];
        for (int x = 0; x < width; ++x) {
            switch (layout.bitCount) {
            case 1:
                out[x] = colourAt(colours, (row[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                out[x] = colourAt(colours, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
                break;
            case 8:
                out[x] = colourAt(colours, row[x]);
                break;
            case 24: {
                const uint8_t* p = &row[3 * static_cast<size_t>(x)];
                out[x]
                    = kOpaque | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
                break;
            }
            default: {
                const uint32_t value = layout.bitCount == 16 ? u16(&row[2 * static_cast<size_t>(x)])
                                                             : u32(&row[4 * static_cast<size_t>(x)]);
                out[x] = kOpaque | channels[0].of(value) << 16 | channels[1].of(value) << 8
                    | channels[2].of(value);
                break;
            }
            }
        }
    }
    return true;
}

// Run-length rows, always bottom-up. Every run, literal and jump must stay
// within its row and the picture; data that ends before the end mark and
// before the last row is a truncated file. Pixels no run reaches keep the
// table's first colour.
bool readRunLengths(
    BmpReader& reader, const Layout& layout, const std::vector<uint32_t>& colours, DecodedBmp& picture)
{
    const bool four = layout.compression == kRle4;
    const uint64_t available = layout.sizeImage ? layout.sizeImage : reader.size() - layout.pixelOffset;
    // Single-pixel runs and a line end per row are the most an encoder
    // writes; the data is read no further.
    const uint64_t most = 2 * static_cast<uint64_t>(layout.width * layout.height) + 4 * layout.height + 16;
    std::vector<uint8_t> data(static_cast<size_t>(std::min(available, most)));
    if (!reader.read(layout.pixelOffset, data))
        return false;
    const int64_t width = layout.width;
    const int64_t height = layout.height;
    std::fill(picture.pixels.begin(), picture.pixels.end(), colourAt(colours, 0));
    auto put = [&](int64_t x, int64_t row, uint32_t index) {
        picture.pixels[static_cast<size_t>((height - 1 - row) * width + x)] = colourAt(colours, index);
    };
    int64_t x = 0;
    int64_t row = 0;
    size_t at = 0;
    while (at + 2 <= data.size()) {
        const uint8_t count = data[at];
        const uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            if (row >= height || x + count > width)
                return false;
            for (int i = 0; i < count; ++i)
                put(x + i, row, four ? (i % 2 ? value & 0x0F : value >> 4) : value);
            x += count;
        } else if (value == 0) {
            x = 0;
            if (++row > height)
                return false;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 2 > data.size())
                return false;
            x += data[at];
            row += data[at + 1];
            at += 2;
            if (x > width || row >= height)
                return false;
        } else {
            const size_t bytes = four ? (value + 1u) / 2 : value;
            if (row >= height || x + value > width || at + bytes > data.size())
                return false;
            for (int i = 0; i < value; ++i) {
                const uint8_t byte = data[at + static_cast<size_t>(four ? i / 2 : i)];
                put(x + i, row, four ? (i % 2 ? byte & 0x0F : byte >> 4) : byte);
            }
            x += value;
            at += (bytes + 1) / 2 * 2;
        }
    }
    // Without an end mark the picture is whole only when every row ended.
    return row >= height;
}

class FileBmpReader : public BmpReader {
public:
    FileBmpReader(std::FILE* file, uint64_t size)
        : m_file(file)
        , m_size(size)
    { }
    uint64_t size() const override { return m_size; }
    bool read(uint64_t offset, std::span<uint8_t> out) override
    {
        if (offset > m_size || out.size() > m_size - offset)
            return false;
        if (out.empty())
            return true;
        return fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) == 0
            && std::fread(out.data(), 1, out.size(), m_file) == out.size();
    }

private:
    std::FILE* m_file;
    uint64_t m_size;
};

} // namespace

bool MemoryBmpReader::read(uint64_t offset, std::span<uint8_t> out)
{
    if (offset > m_bytes.size() || out.size() > m_bytes.size() - offset)
        return false;
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
}

std::optional<DecodedBmp> decodeBmp(BmpReader& reader)
{
    try {
        const std::optional<Layout> layout = layoutOf(reader);
        if (!layout)
            return std::nullopt;
        const std::optional<std::vector<uint32_t>> colours = colourTableOf(reader, *layout);
        if (!colours)
            return std::nullopt;
        DecodedBmp picture;
        picture.width = static_cast<int>(layout->width);
        picture.height = static_cast<int>(layout->height);
        picture.pixels.resize(static_cast<size_t>(layout->width * layout->height));
        const bool read = layout->compression == kRle8 || layout->compression == kRle4
            ? readRunLengths(reader, *layout, *colours, picture)
            : readRows(reader, *layout, *colours, picture);
        if (!read)
            return std::nullopt;
        return picture;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<DecodedBmp> decodeBmpFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    FileBmpReader reader(file.get(), size);
    return decodeBmp(reader);
}

} // namespace win::detail
