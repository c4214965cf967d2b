#include "graphics/objects/source_bitmap_objects.h"

#include "graphics/objects/busy_pointer.h"
#include "pictures/memory_bitmap.h"
#include "win/gdi.h"

#include <memory>
#include <utility>

namespace graphics {

namespace {

// A picture being worked on: a bitmap in a memory DC of its own, its rows
// top first as the picture is seen until it is turned upside down for the
// device (a copy onto the kit's y-up device context puts the source's first
// row at the bottom).
using Picture = std::unique_ptr<pictures::MemoryBitmap>;

// Null when the size is empty or the bitmap cannot be had (too big).
Picture newPicture(win::HDC like, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto picture = std::make_unique<pictures::MemoryBitmap>(like, width, height);
    if (!*picture)
        return nullptr;
    return picture;
}

// A monochrome bitmap in a memory DC of its own.
class MaskPicture : public pictures::MemoryBitmap {
public:
    MaskPicture(int width, int height)
        : MemoryBitmap(Monochrome{}, width, height)
    { }
};

// The source's bitmap copied into a picture of its own, so that neither a
// bitmap object's bitmap nor a loaded one is ever drawn on.
Picture copyOf(const SourceBitmap& source, win::HDC like)
{
    Picture copy = newPicture(like, source.width(), source.height());
    if (!copy)
        return nullptr;
    const win::HDC from = win::CreateCompatibleDC(like);
    if (!from)
        return nullptr;
    const win::HGDIOBJ previous = win::SelectObject(from, source.handle());
    if (previous) {
        win::BitBlt(copy->dc(), 0, 0, source.width(), source.height(), from, 0, 0, win::SRCCOPY);
        win::SelectObject(from, previous);
    }
    win::DeleteDC(from);
    return previous ? std::move(copy) : nullptr;
}

// The picture turned, mirrored and inverted by the transform code; w and h
// become the new size.
Picture transformed(const pictures::MemoryBitmap& from, int& w, int& h, int transform, win::HDC like)
{
    const win::DWORD rop = transform >= 10 ? win::NOTSRCCOPY : win::SRCCOPY;
    const int geometry = transform % 10;
    const bool turned = geometry == 1 || geometry == 3;
    Picture to = newPicture(like, turned ? h : w, turned ? w : h);
    if (!to)
        return nullptr;
    const win::HDC s = from.dc();
    const win::HDC d = to->dc();
    switch (geometry) {
    case 1: // clockwise: (i, j) to (h - 1 - j, i)
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i)
                win::BitBlt(d, h - 1 - j, i, 1, 1, s, i, j, rop);
        }
        break;
    case 3: // counter-clockwise: (i, j) to (j, w - 1 - i)
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i)
                win::BitBlt(d, j, w - 1 - i, 1, 1, s, i, j, rop);
        }
        break;
    case 2: // half a turn: both extents run backwards
        win::StretchBlt(d, w, h, -w, -h, s, 0, 0, w, h, rop);
        break;
    case 4: // top to bottom, a row at a time
        for (int j = 0; j < h; ++j)
            win::BitBlt(d, 0, h - 1 - j, w, 1, s, 0, j, rop);
        break;
    case 5: // left to right, a column at a time
        for (int i = 0; i < w; ++i)
            win::BitBlt(d, w - 1 - i, 0, 1, h, s, i, 0, rop);
        break;
    default:
        win::BitBlt(d, 0, 0, w, h, s, 0, 0, rop);
        break;
    }
    if (turned)
        std::swap(w, h);
    return to;
}

enum class Fill { once, stretched, tiled };

// The picture of w x h brought to dw x dh by the fill mode.
Picture filled(Picture picture, int w, int h, int dw, int dh, Fill fill, win::HDC like)
{
    if (fill == Fill::once)
        return picture;
    Picture to = newPicture(like, dw, dh);
    if (!to)
        return nullptr;
    if (fill == Fill::stretched) {
        const int previous = win::SetStretchBltMode(to->dc(), win::COLORONCOLOR);
        win::StretchBlt(to->dc(), 0, 0, dw, dh, picture->dc(), 0, 0, w, h, win::SRCCOPY);
        win::SetStretchBltMode(to->dc(), previous);
        return to;
    }
    // Both ends included, so that the cut tiles at the far edges are there.
    // A row of tiles is made once and copied down the area: the same tiles
    // as one copy per tile, in a number of copies that grows with the sides
    // of the area, not with its surface.
    const Picture row = newPicture(like, dw, h);
    if (!row)
        return nullptr;
    for (int i = 0; i <= dw / w; ++i)
        win::BitBlt(row->dc(), i * w, 0, w, h, picture->dc(), 0, 0, win::SRCCOPY);
    for (int j = 0; j <= dh / h; ++j)
        win::BitBlt(to->dc(), 0, j * h, dw, h, row->dc(), 0, 0, win::SRCCOPY);
    return to;
}

// The picture with its rows in the other order, a row at a time.
Picture upsideDown(const pictures::MemoryBitmap& from, int w, int h, win::HDC like)
{
    Picture to = newPicture(like, w, h);
    if (!to)
        return nullptr;
    for (int j = 0; j < h; ++j)
        win::BitBlt(to->dc(), 0, h - 1 - j, w, 1, from.dc(), 0, j, win::SRCCOPY);
    return to;
}

// The picture over what the refresh bitmap holds at the box, leaving out
// the mask's 1 pixels, copied to both the device and the refresh bitmap, so
// that both show the same pixels.
void composeOverRefresh(win::HDC hdc, win::HDC refresh, int dx, int dy, int dw, int dh,
    const pictures::MemoryBitmap& picture, const MaskPicture& mask)
{
    const MaskPicture inverted(dw, dh);
    const Picture background = newPicture(hdc, dw, dh);
    const Picture cut = newPicture(hdc, dw, dh);
    if (!inverted || !background || !cut)
        return;
    win::BitBlt(inverted.dc(), 0, 0, dw, dh, mask.dc(), 0, 0, win::NOTSRCCOPY);
    // Monochrome onto colour: 0 black, 1 white (the default text and
    // background colours of a new DC).
    win::BitBlt(background->dc(), 0, 0, dw, dh, refresh, dx, dy - 1, win::SRCCOPY);
    win::BitBlt(background->dc(), 0, 0, dw, dh, mask.dc(), 0, 0, win::SRCAND);
    win::BitBlt(cut->dc(), 0, 0, dw, dh, picture.dc(), 0, 0, win::SRCCOPY);
    win::BitBlt(cut->dc(), 0, 0, dw, dh, inverted.dc(), 0, 0, win::SRCAND);
    win::BitBlt(background->dc(), 0, 0, dw, dh, cut->dc(), 0, 0, win::SRCINVERT);
    win::BitBlt(hdc, dx, dy - 1, dw, dh, background->dc(), 0, 0, win::SRCCOPY);
    win::BitBlt(refresh, dx, dy - 1, dw, dh, background->dc(), 0, 0, win::SRCCOPY);
}

} // namespace

void OBJECTSOURCEBMP::DRAW()
{
    const GRAPHICS& g = graphics();
    const BusyPointer busy(g);
    const win::HDC hdc = SELECTDRAWDC(1);
    if (!hdc)
        return;
    Picture picture;
    int w = 0;
    int h = 0;
    {
        const SourceBitmap source = loadSourceBitmap(m_source, hdc);
        if (!source)
            return;
        w = source.width();
        h = source.height();
        picture = copyOf(source, hdc);
    }
    if (!picture)
        return;
    if (m_transform != 0) {
        picture = transformed(*picture, w, h, m_transform, hdc);
        if (!picture)
            return;
    }

    int dw = w;
    int dh = h;
    Fill fill = Fill::once;
    const bool overArea = m_align == kBitmapOwnSize || m_align == kBitmapTiled || m_align == kBitmapCanvas;
    if (m_align == kBitmapTiled || m_align == kBitmapCanvas) {
        dw = g.area._ODIM.width;
        dh = g.area._ODIM.height;
        fill = m_align == kBitmapTiled ? Fill::tiled : Fill::stretched;
    } else if (!overArea && m_w != 0.0 && m_h != 0.0) {
        dw = g.deviceWidth(m_w);
        dh = g.deviceHeight(m_h);
        fill = Fill::stretched;
    }
    int32_t dx = g.world._NOFFSETX;
    int32_t dy = g.world._NOFFSETY;
    if (!overArea) {
        dx = g.deviceX(m_x);
        dy = g.deviceY(m_y);
        if (m_align > 0)
            g.GETORIGINPOINT(dx, dy, dw, dh, m_align);
    }
    // The top-left pixel of the turned picture, before any stretching.
    const win::COLORREF key
        = m_transparentColour == kTopLeftColour ? win::GetPixel(picture->dc(), 0, 0) : m_transparentColour;

    picture = filled(std::move(picture), w, h, dw, dh, fill, hdc);
    if (picture)
        picture = upsideDown(*picture, dw, dh, hdc);
    if (!picture)
        return;

    if (!m_transparent) {
        win::BitBlt(hdc, dx, dy - 1, dw, dh, picture->dc(), 0, 0, win::SRCCOPY);
        if (const win::HDC refresh = SELECTDRAWDC(2))
            win::BitBlt(refresh, dx, dy - 1, dw, dh, picture->dc(), 0, 0, win::SRCCOPY);
        return;
    }
    // The mask: 1 where the picture has the transparent colour.
    const MaskPicture mask(dw, dh);
    if (!mask)
        return;
    const win::COLORREF previousBackground = win::SetBkColor(picture->dc(), key);
    win::BitBlt(mask.dc(), 0, 0, dw, dh, picture->dc(), 0, 0, win::SRCCOPY);
    win::SetBkColor(picture->dc(), previousBackground);
    if (const win::HDC refresh = g.surfaces._PREFRESHMEMDC) {
        composeOverRefresh(hdc, refresh, dx, dy, dw, dh, *picture, mask);
        return;
    }
    // SRCCOPY where the mask is 0; where it is 1 the black brush inverts
    // nothing, so the device stays as it is.
    const win::HGDIOBJ previousBrush = win::SelectObject(hdc, win::GetStockObject(win::BLACK_BRUSH));
    win::MaskBlt(hdc, dx, dy - 1, dw, dh, picture->dc(), 0, 0, mask.bitmap(), 0, 0,
        win::MAKEROP4(win::PATINVERT, win::SRCCOPY));
    win::SelectObject(hdc, previousBrush);
}

} // namespace graphics
