// StretchDIBits and SetDIBitsToDevice: the DIB's rows become a source of the
// layer's one block transfer.
#include "win/gdi/drawing/dib_transfers.h"

#include "win/core/gui_thread.h"
#include "win/gdi/drawing/block_transfer.h"
#include "win/gdi/objects/dib_layout.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace win {

namespace {

using namespace detail;

// Far beyond any picture of the program, as for blits.
constexpr long long kMostDibPixels = 1LL << 26;

// The DIB's pixels in picture rows (the top one first). Only the scan lines
// given are filled, and the source's clip holds only them, so that the
// others read as missing and leave the destination alone.
struct DibPicture {
    std::shared_ptr<Bitmap> bitmap;
    SourcePixels pixels;
};

std::optional<DibPicture> dibPicture(
    const DibLayout& layout, const void* bits, UINT firstScan, UINT scanCount)
{
    if (static_cast<long long>(layout.width) * layout.height > kMostDibPixels)
        return std::nullopt;
    auto bitmap = std::make_shared<Bitmap>(layout.width, layout.height, false);
    const int first = static_cast<int>(std::min<UINT>(firstScan, static_cast<UINT>(layout.height)));
    const int last = static_cast<int>(std::min<long long>(
        static_cast<long long>(firstScan) + scanCount, static_cast<long long>(layout.height)));
    const auto* bytes = static_cast<const uint8_t*>(bits);
    for (int scan = first; scan < last; ++scan) {
        const uint8_t* row = bytes + static_cast<size_t>(scan - first) * layout.stride;
        uint32_t* out = bitmap->rows().row(layout.bottomUp ? layout.height - 1 - scan : scan);
        for (int x = 0; x < layout.width; ++x)
            out[x] = readDibPixel(layout, row, x);
    }
    DrawTarget target;
    target.rows = bitmap->rows();
    const int given = std::max(0, last - first);
    target.setClip(QRegion(0, layout.bottomUp ? layout.height - first - given : first, layout.width, given));
    return DibPicture{std::move(bitmap), {std::move(target), kWhite}};
}

// The source rectangle in picture rows: y counts from the first row in
// memory, the bottom one of a bottom-up DIB. None for a rectangle whose
// corners lie beyond what a picture's coordinates can reach (the sums would
// overflow); such a rectangle holds no pixel of any DIB.
std::optional<TransferSide> dibSide(const DibLayout& layout, int x, int y, int width, int height)
{
    constexpr long long kReach = 1LL << 30;
    const auto beyond = [](long long value) { return value < -kReach || value > kReach; };
    if (beyond(x) || beyond(y) || beyond(width) || beyond(height) || beyond(1LL * x + width)
        || beyond(1LL * y + height))
        return std::nullopt;
    const int firstRow = std::min(y, y + height);
    const int rows = std::abs(height);
    TransferSide side;
    side.rect = QRect(std::min(x, x + width), layout.bottomUp ? layout.height - firstRow - rows : firstRow,
        std::abs(width), rows);
    side.reversedX = width < 0;
    side.reversedY = height < 0;
    return side;
}

// The DIB drawn by the job, with its source filled in; FALSE when the DIB is
// not taken.
bool drawDib(const DcCall& call, Transfer& job, const DibLayout& layout, const void* bits, UINT firstScan,
    UINT scanCount, const TransferSide& source)
{
    std::optional<DibPicture> picture = dibPicture(layout, bits, firstScan, scanCount);
    if (!picture)
        return failWith(ERROR_NOT_ENOUGH_MEMORY, false);
    job.source = std::move(picture->pixels);
    job.sourceSide = source;
    call.device([&] { return transferBoxes(job); });
    return transfer(call, job);
}

} // namespace

int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
    int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(
        hdc, "StretchDIBits", {xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, rop});
    if (!call)
        return 0;
    const std::optional<DibLayout> layout = dibLayout(info);
    if (!bits || !layout || usage != DIB_RGB_COLORS)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    Transfer job;
    job.destination = sideOf(call.mapping(), xDest, yDest, destWidth, destHeight);
    job.foreground = ropIndexOfRop3(rop);
    const std::optional<TransferSide> source = dibSide(*layout, xSrc, ySrc, srcWidth, srcHeight);
    if (!source)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    return drawDib(call, job, *layout, bits, 0, static_cast<UINT>(layout->height), *source)
        ? std::abs(srcHeight)
        : 0;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
    UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(
        hdc, "SetDIBitsToDevice", {xDest, yDest, width, height, xSrc, ySrc, startScan, scanLines});
    if (!call)
        return 0;
    const std::optional<DibLayout> layout = dibLayout(info);
    if (!bits || !layout || usage != DIB_RGB_COLORS || width > static_cast<DWORD>(layout->width)
        || height > static_cast<DWORD>(layout->height))
        return failWith(ERROR_INVALID_PARAMETER, 0);
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Unstretched and upright: the destination is the DIB's own size in
    // device pixels from the device point of (xDest, yDest).
    Transfer job;
    job.destination.rect = QRect(call.mapping().toDevice(xDest, yDest), QSize(w, h));
    const std::optional<TransferSide> source = dibSide(*layout, xSrc, ySrc, w, h);
    if (!source)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    return drawDib(call, job, *layout, bits, startScan, scanLines, *source) ? static_cast<int>(scanLines) : 0;
}

} // namespace win
