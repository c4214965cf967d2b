#include "pictures/gif_writer.h"

#include "pictures/gif_code_stream.h"
#include "pictures/halftone_table.h"
#include "posix/posix_file.h"
#include "win/gdi.h"

#include <optional>
#include <span>
#include <vector>

namespace pictures {

namespace {

// The writer's one piece of state for the whole run.
bool g_gifWriterBusy = false;

constexpr uint8_t kScreenFlags = 0xF7;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kImageFlags = 0x07;
constexpr uint8_t kMinimumCodeSize = 8;
constexpr uint8_t kTerminator = 0x00;
constexpr uint8_t kTrailer = 0x3B;

// An 8-bit copy of a bitmap: its colour table and its rows of indexes,
// bottom row first, each padded to 32 bits.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    size_t stride = 0;
    BitmapInfo256 info;
    std::vector<uint8_t> indexes;

    std::span<const uint8_t> row(int line) const
    {
        return {indexes.data() + static_cast<size_t>(line) * stride, static_cast<size_t>(width)};
    }
};

void describe8Bit(BitmapInfo256& info, int width, int height)
{
    info.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biCompression = win::BI_RGB;
}

// An 8-bit bitmap's own table and indexes.
bool readOwnIndexes(win::HDC hdc, win::HBITMAP bitmap, IndexedPicture& picture)
{
    return win::GetDIBits(hdc, bitmap, 0, static_cast<win::UINT>(picture.height), picture.indexes.data(),
               picture.info.info(), win::DIB_RGB_COLORS)
        == picture.height;
}

// Any other bitmap copied into an 8-bit section of the halftone table, whose
// colour matching picks each pixel's index.
bool readHalftoneIndexes(win::HDC hdc, IndexedPicture& picture)
{
    FILLHALFTONEPAL(picture.info);
    void* bits = nullptr;
    const win::HBITMAP section
        = win::CreateDIBSection(nullptr, picture.info.info(), win::DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section)
        return false;
    const win::HDC copy = win::CreateCompatibleDC(nullptr);
    const win::HGDIOBJ previous = win::SelectObject(copy, section);
    const bool copied
        = win::BitBlt(copy, 0, 0, picture.width, picture.height, hdc, 0, 0, win::SRCCOPY) != win::FALSE;
    if (copied) {
        const auto* first = static_cast<const uint8_t*>(bits);
        picture.indexes.assign(first, first + picture.indexes.size());
    }
    win::SelectObject(copy, previous);
    win::DeleteDC(copy);
    win::DeleteObject(section);
    return copied;
}

std::optional<IndexedPicture> indexedPicture(win::HDC hdc, win::HBITMAP bitmap)
{
    win::BITMAP described;
    if (!win::GetObjectA(bitmap, sizeof described, &described))
        return std::nullopt;
    IndexedPicture picture;
    picture.width = described.bmWidth;
    picture.height = described.bmHeight;
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kMostGifPixels
        || picture.height > kMostGifPixels)
        return std::nullopt;
    picture.stride = (static_cast<size_t>(picture.width) + 3) / 4 * 4;
    picture.indexes.assign(picture.stride * static_cast<size_t>(picture.height), 0);
    describe8Bit(picture.info, picture.width, picture.height);
    const bool read = described.bmBitsPixel == 8 ? readOwnIndexes(hdc, bitmap, picture)
                                                 : readHalftoneIndexes(hdc, picture);
    if (!read)
        return std::nullopt;
    return picture;
}

void addWord(std::string& bytes, int value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

std::string gifBytes(const IndexedPicture& picture)
{
    GifCodeStream stream;
    for (int line = 0; line < picture.height; ++line)
        stream.encodeRow(picture.row(line));
    const std::string data = stream.finish();

    std::string bytes = "GIF87a";
    addWord(bytes, picture.width);
    addWord(bytes, picture.height);
    bytes += static_cast<char>(kScreenFlags);
    bytes += '\0'; // background colour index
    bytes += '\0'; // pixel aspect ratio
    for (const win::RGBQUAD& colour : picture.info.bmiColors) {
        bytes += static_cast<char>(colour.rgbRed);
        bytes += static_cast<char>(colour.rgbGreen);
        bytes += static_cast<char>(colour.rgbBlue);
    }
    bytes += static_cast<char>(kImageSeparator);
    addWord(bytes, 0);
    addWord(bytes, 0);
    addWord(bytes, picture.width);
    addWord(bytes, picture.height);
    bytes += static_cast<char>(kImageFlags);
    bytes += static_cast<char>(kMinimumCodeSize);
    bytes += data;
    bytes += static_cast<char>(kTerminator);
    bytes += static_cast<char>(kTrailer);
    return bytes;
}

} // namespace

GifWriterBusy::GifWriterBusy()
{
    if (!g_gifWriterBusy) {
        g_gifWriterBusy = true;
        m_held = true;
    }
}

GifWriterBusy::~GifWriterBusy()
{
    if (m_held)
        g_gifWriterBusy = false;
}

bool SAVEIMAGEGIF(const std::string& file, win::HDC hdc, win::HBITMAP bitmap)
{
    const GifWriterBusy busy;
    if (!busy.held())
        return false;
    const std::optional<IndexedPicture> picture = indexedPicture(hdc, bitmap);
    if (!picture)
        return false;
    return posix::replaceFile(file, gifBytes(*picture), 0);
}

} // namespace pictures
