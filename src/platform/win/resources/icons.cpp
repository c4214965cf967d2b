#include "win/resources/icons.h"

#include "win/core/gdi_handles.h"
#include "win/core/gui_thread.h"
#include "win/gdi/drawing/blits.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"
#include "win/resources/icon_table.h"

#include <QImage>
#include <vector>

namespace win {

namespace {

using detail::IconImage;

// The bits CreateBitmap takes: rows top down, padded to 16 bits when
// monochrome (1 is white), B, G, R and an unused byte otherwise.
std::vector<uint8_t> maskBits(const QImage& picture)
{
    const auto stride = static_cast<size_t>((picture.width() + 15) / 16 * 2);
    std::vector<uint8_t> bits(stride * static_cast<size_t>(picture.height()), 0);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) < 128)
                bits[static_cast<size_t>(y) * stride + static_cast<size_t>(x / 8)]
                    |= uint8_t(0x80 >> (x % 8));
        }
    }
    return bits;
}

std::vector<uint8_t> colorBits(const QImage& picture)
{
    std::vector<uint8_t> bits(
        static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()) * 4, 0);
    uint8_t* out = bits.data();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x, out += 4) {
            // Black where the mask lets the background through, so that
            // SRCINVERT leaves it as it is.
            if (qAlpha(row[x]) < 128)
                continue;
            out[0] = static_cast<uint8_t>(qBlue(row[x]));
            out[1] = static_cast<uint8_t>(qGreen(row[x]));
            out[2] = static_cast<uint8_t>(qRed(row[x]));
        }
    }
    return bits;
}

} // namespace

HICON CreateIconFromXpm(const char* const* xpm)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const QPixmap pixmap(xpm);
    if (pixmap.isNull())
        return nullptr;
    IconImage image;
    image.pixmap = pixmap;
    image.hotSpot = QPoint(pixmap.width() / 2, pixmap.height() / 2);
    return detail::iconTable().add(std::move(image));
}

BOOL DestroyIcon(HICON icon)
{
    // Icons may outlive the application in a program's last objects: then
    // there is no GUI thread, and nothing to destroy.
    if (!detail::checkGuiThread())
        return FALSE;
    return detail::iconTable().destroy(icon) ? TRUE : FALSE;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (instance || !IS_INTRESOURCE(name))
        return nullptr;
    return detail::iconTable().system(static_cast<WORD>(reinterpret_cast<uintptr_t>(name)), false);
}

BOOL GetIconInfo(HICON icon, ICONINFO* info)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const IconImage* image = detail::iconTable().find(icon);
    if (!image || image->pixmap.isNull() || !info)
        return FALSE;
    const QImage picture = image->pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const std::vector<uint8_t> mask = maskBits(picture);
    const std::vector<uint8_t> color = colorBits(picture);
    ICONINFO made;
    made.fIcon = image->cursor ? FALSE : TRUE;
    made.xHotspot = static_cast<DWORD>(image->hotSpot.x());
    made.yHotspot = static_cast<DWORD>(image->hotSpot.y());
    made.hbmMask = CreateBitmap(picture.width(), picture.height(), 1, 1, mask.data());
    made.hbmColor = CreateBitmap(picture.width(), picture.height(), 1, 32, color.data());
    if (!made.hbmMask || !made.hbmColor) {
        DeleteObject(made.hbmMask);
        DeleteObject(made.hbmColor);
        return FALSE;
    }
    *info = made;
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon)
{
    if (!detail::checkGuiThread())
        return FALSE;
    ICONINFO info;
    if (!GetIconInfo(icon, &info))
        return FALSE;
    BITMAP size;
    GetObjectA(info.hbmColor, sizeof size, &size);
    const HDC source = CreateCompatibleDC(hdc);
    BOOL drawn = FALSE;
    if (source) {
        // The mask's bits become the DC's colours: black and white keep it a mask.
        const COLORREF text = SetTextColor(hdc, RGB(0, 0, 0));
        const COLORREF back = SetBkColor(hdc, RGB(255, 255, 255));
        const HGDIOBJ held = SelectObject(source, info.hbmMask);
        drawn = BitBlt(hdc, x, y, size.bmWidth, size.bmHeight, source, 0, 0, SRCAND);
        SelectObject(source, info.hbmColor);
        drawn
            = drawn && BitBlt(hdc, x, y, size.bmWidth, size.bmHeight, source, 0, 0, SRCINVERT) ? TRUE : FALSE;
        SelectObject(source, held);
        SetTextColor(hdc, text);
        SetBkColor(hdc, back);
        DeleteDC(source);
    }
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return drawn;
}

} // namespace win
