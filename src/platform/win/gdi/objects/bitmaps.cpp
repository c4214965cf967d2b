// Device-dependent bitmaps, DIB sections and copying DIB pixels in and out.
#include "win/gdi/objects/bitmaps.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/objects/dib_layout.h"
#include "win/gdi/objects/nearest_colour.h"
#include "win/gdi/raster/raster_ops.h"
#include "win/gdi/state/gdi_call.h"

#include <algorithm>
#include <new>
#include <vector>

namespace win {

namespace {

using namespace detail;

constexpr RopIndex kSourceCopy = 0xCC;

// Far beyond any bitmap of the program (256 MB of pixels).
constexpr long long kMostPixels = 1LL << 26;

// ERROR_INVALID_PARAMETER for a negative size, ERROR_NOT_ENOUGH_MEMORY for
// one beyond the limit.
bool acceptableSize(int width, int height)
{
    if (width < 0 || height < 0)
        return failWith(ERROR_INVALID_PARAMETER, false);
    return static_cast<long long>(width) * height <= kMostPixels || failWith(ERROR_NOT_ENOUGH_MEMORY, false);
}

HBITMAP addBitmap(std::shared_ptr<Bitmap> bitmap)
{
    return static_cast<HBITMAP>(gdiState().addObject({BitmapRef(std::move(bitmap))}));
}

// Null, with ERROR_NOT_ENOUGH_MEMORY, when the memory for the pixels cannot
// be had: a size within the limit may still be more than the machine holds.
std::shared_ptr<Bitmap> makeBitmap(int width, int height, bool monochrome)
{
    try {
        // An empty size gives a 1 x 1 monochrome bitmap, as on Windows.
        if (width == 0 || height == 0)
            return std::make_shared<Bitmap>(1, 1, true);
        return std::make_shared<Bitmap>(width, height, monochrome);
    } catch (const std::bad_alloc&) {
        return failWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
    }
}

Bitmap* bitmapOf(HBITMAP handle)
{
    BitmapRef* found = objectAs<BitmapRef>(gdiState(), handle);
    return found ? found->get() : failWith(ERROR_INVALID_HANDLE, nullptr);
}

// Bitmap row y of DIB scan line `line` (0 is the DIB's first row in memory).
int bitmapRowOf(const DibLayout& layout, int bitmapHeight, int line)
{
    return layout.bottomUp ? bitmapHeight - 1 - line : line;
}

// The entries an 8-bit colour table may have.
constexpr int kMostColours = 256;

std::vector<uint32_t> colourTableOf(const DibLayout& layout)
{
    std::vector<uint32_t> table;
    for (int i = 0; i < layout.colorCount; ++i) {
        const RGBQUAD& colour = layout.colors[i];
        table.push_back(pixelOf(RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue)));
    }
    return table;
}

// The colour table an 8-bit copy of the bitmap gets: an 8-bit section's own,
// else the colours of the palette selected into the DC. The caller's table
// has room for `count` entries; those beyond the colours are black.
std::vector<uint32_t> fillColourTable(const Bitmap& bitmap, const DcState& state, RGBQUAD* table, int count)
{
    std::vector<uint32_t> colours = bitmap.indexed() ? bitmap.colourTable() : state.palette.object->colours();
    if (colours.size() > static_cast<size_t>(count))
        colours.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel
            = static_cast<size_t>(i) < colours.size() ? colours[static_cast<size_t>(i)] : kBlack;
        table[i]
            = {static_cast<BYTE>(pixel), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel >> 16), 0};
    }
    return colours;
}

// One row of an 8-bit copy: an 8-bit section's own indexes, else each
// pixel's nearest colour of the table.
void writeIndexRow(const Bitmap& bitmap, int y, int width, NearestColour& nearest, uint8_t* out)
{
    if (bitmap.indexed()) {
        std::copy_n(bitmap.indexRow(y), width, out);
        return;
    }
    const uint32_t* source = bitmap.rows().row(y);
    for (int x = 0; x < width; ++x)
        out[x] = static_cast<uint8_t>(nearest.indexOf(source[x]));
}

} // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (planes != 1 || (bitCount != 1 && bitCount != 32))
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    if (!acceptableSize(width, height))
        return nullptr;
    std::shared_ptr<Bitmap> bitmap = makeBitmap(width, height, bitCount == 1);
    if (!bitmap)
        return nullptr;
    if (bits && width > 0 && height > 0) {
        const auto* bytes = static_cast<const uint8_t*>(bits);
        // Device-dependent rows run top down, padded to 16 bits.
        const size_t stride
            = bitCount == 1 ? (static_cast<size_t>(width) + 15) / 16 * 2 : static_cast<size_t>(width) * 4;
        std::vector<uint32_t> pixels(static_cast<size_t>(width));
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = bytes + static_cast<size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                if (bitCount == 1) {
                    pixels[static_cast<size_t>(x)] = ((row[x / 8] >> (7 - x % 8)) & 1) ? kWhite : kBlack;
                } else {
                    const uint8_t* pixel = row + 4 * x;
                    pixels[static_cast<size_t>(x)] = kOpaque | static_cast<uint32_t>(pixel[2]) << 16
                        | static_cast<uint32_t>(pixel[1]) << 8 | pixel[0];
                }
            }
            applyRopSpan(bitmap->rows().row(y), pixels.data(), nullptr, nullptr, width, kSourceCopy);
        }
    }
    return addBitmap(std::move(bitmap));
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const DcCall call(hdc, "CreateCompatibleBitmap", {width, height});
    if (!call || !acceptableSize(width, height))
        return nullptr;
    const Bitmap* held = call.state().bitmap.object.get();
    const bool monochrome = call.dc().kind == DcKind::Memory && held && held->monochrome();
    std::shared_ptr<Bitmap> bitmap = makeBitmap(width, height, monochrome);
    return bitmap ? addBitmap(std::move(bitmap)) : nullptr;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (bits)
        *bits = nullptr;
    const std::optional<DibLayout> layout = dibLayout(info);
    if (!layout || (layout->bitCount != 32 && layout->bitCount != 8) || usage != DIB_RGB_COLORS || section
        || offset || layout->colorCount > kMostColours)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    if (!acceptableSize(layout->width, layout->height))
        return nullptr;
    std::shared_ptr<Bitmap> bitmap = makeBitmap(layout->width, layout->height, false);
    if (!bitmap)
        return nullptr;
    try {
        if (layout->bitCount == 8)
            bitmap->makeIndexedSection(layout->bottomUp, colourTableOf(*layout));
        else
            bitmap->makeDibSection(layout->bottomUp);
    } catch (const std::bad_alloc&) {
        return failWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
    }
    if (bits)
        *bits = bitmap->dibBits();
    return addBitmap(std::move(bitmap));
}

int GetDIBits(HDC hdc, HBITMAP handle, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "GetDIBits", {argOf(handle), start, lines});
    Bitmap* bitmap = call ? bitmapOf(handle) : nullptr;
    if (!call || !bitmap)
        return 0;
    if (!info || usage != DIB_RGB_COLORS)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    BITMAPINFOHEADER& header = info->bmiHeader;
    // Asked for the header alone, the caller may have no room for a colour
    // table: none is written.
    const bool headerOnly = !bits && header.biBitCount == 0;
    if (headerOnly) {
        header.biWidth = bitmap->width();
        header.biHeight = bitmap->height();
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bitmap->bitsPerPixel());
        header.biCompression = BI_RGB;
    }
    const std::optional<DibLayout> layout = dibLayout(info);
    if (!layout || !(canWriteDib(layout->bitCount) || layout->bitCount == 8)
        || layout->colorCount > kMostColours)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    header.biSizeImage = static_cast<DWORD>(layout->stride * static_cast<size_t>(bitmap->height()));
    if (headerOnly)
        return bitmap->height();
    if (layout->bitCount == 1) {
        info->bmiColors[0] = {0, 0, 0, 0};
        (&info->bmiColors[0])[1] = {255, 255, 255, 0};
    }
    std::vector<uint32_t> colours;
    if (layout->bitCount == 8)
        colours = fillColourTable(*bitmap, call.state(), info->bmiColors, layout->colorCount);
    if (!bits)
        return bitmap->height();
    bitmap->readIndexes();
    const int first = static_cast<int>(std::min<UINT>(start, static_cast<UINT>(bitmap->height())));
    const int last = static_cast<int>(std::min<UINT>(start + lines, static_cast<UINT>(bitmap->height())));
    const int width = std::min(layout->width, bitmap->width());
    NearestColour nearest(colours);
    auto* out = static_cast<uint8_t*>(bits);
    for (int line = first; line < last; ++line) {
        uint8_t* row = out + static_cast<size_t>(line - first) * layout->stride;
        const int y = bitmapRowOf(*layout, bitmap->height(), line);
        if (layout->bitCount == 8) {
            writeIndexRow(*bitmap, y, width, nearest, row);
            continue;
        }
        const uint32_t* source = bitmap->rows().row(y);
        for (int x = 0; x < width; ++x)
            writeDibPixel(
                *layout, row, x, layout->bitCount == 1 ? pixelOf(colorOf(source[x]), true) : source[x]);
    }
    return last - first;
}

int SetDIBits(
    HDC hdc, HBITMAP handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "SetDIBits", {argOf(handle), start, lines});
    Bitmap* bitmap = call ? bitmapOf(handle) : nullptr;
    if (!call || !bitmap)
        return 0;
    const std::optional<DibLayout> layout = dibLayout(info);
    if (!bits || !layout || usage != DIB_RGB_COLORS)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    const int first = static_cast<int>(std::min<UINT>(start, static_cast<UINT>(bitmap->height())));
    const int last = static_cast<int>(std::min<UINT>(start + lines, static_cast<UINT>(bitmap->height())));
    const int width = std::min(layout->width, bitmap->width());
    const auto* in = static_cast<const uint8_t*>(bits);
    std::vector<uint32_t> pixels(static_cast<size_t>(std::max(width, 0)));
    for (int line = first; line < last; ++line) {
        const uint8_t* row = in + static_cast<size_t>(line - first) * layout->stride;
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = readDibPixel(*layout, row, x);
            pixels[static_cast<size_t>(x)] = bitmap->monochrome() ? pixelOf(colorOf(pixel), true) : pixel;
        }
        applyRopSpan(bitmap->rows().row(bitmapRowOf(*layout, bitmap->height(), line)), pixels.data(), nullptr,
            nullptr, width, kSourceCopy);
    }
    // The rows written, in the bitmap's own rows.
    const int top = bitmapRowOf(*layout, bitmap->height(), layout->bottomUp ? last - 1 : first);
    bitmap->matchIndexes(QRect(0, top, width, last - first));
    return last - first;
}

} // namespace win
