// The states of a memory DC that a quick way of drawing must honour as the
// general way does: mappings, clips, a raster operation, a monochrome bitmap.
// Tests that set a quick way against the general one run over all of them.
#pragma once

#include "gdi_test_support.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace gditest {

struct DcState {
    std::string name;
    bool monochrome = false;
    std::function<void(HDC)> setUp;
};

// The states for a bitmap of width x height pixels; the clips cut through it.
inline std::vector<DcState> dcStates(int width, int height)
{
    const auto clipTo = [](std::vector<RECT> boxes) {
        return [boxes](HDC hdc) {
            const HRGN clip = CreateRectRgn(0, 0, 0, 0);
            for (const RECT& box : boxes) {
                const HRGN more = CreateRectRgn(box.left, box.top, box.right, box.bottom);
                CombineRgn(clip, clip, more, RGN_OR);
                DeleteObject(more);
            }
            SelectClipRgn(hdc, clip);
            DeleteObject(clip);
        };
    };
    return {
        {"plain", false, [](HDC) {}},
        {"y-up mapping", false, [width, height](HDC hdc) { setYUp(hdc, width, height); }},
        {"moved origins", false,
            [](HDC hdc) {
                SetWindowOrgEx(hdc, 2, -1, nullptr);
                SetViewportOrgEx(hdc, -1, 2, nullptr);
            }},
        {"scaled mapping", false,
            [](HDC hdc) {
                SetMapMode(hdc, MM_ANISOTROPIC);
                SetWindowExtEx(hdc, 1, 2, nullptr);
                SetViewportExtEx(hdc, 2, 3, nullptr);
            }},
        {"extents alike", false,
            [](HDC hdc) {
                SetMapMode(hdc, MM_ANISOTROPIC);
                SetWindowExtEx(hdc, 3, -2, nullptr);
                SetViewportExtEx(hdc, 3, -2, nullptr);
            }},
        {"clip of two boxes", false,
            clipTo({{0, 0, width / 3, height}, {width / 2, height / 4, width * 5 / 6, height * 5 / 8}})},
        {"clip of one box", false, clipTo({{width / 10, height / 8, width * 3 / 4, height * 3 / 4}})},
        {"xor pen", false, [](HDC hdc) { SetROP2(hdc, R2_XORPEN); }},
        {"monochrome", true, [](HDC) {}},
    };
}

// What `draw` leaves on a new memory DC in `state`, over a bitmap of
// width x height pixels first painted with `fill` (WHITENESS or BLACKNESS).
inline QImage drawnIn(
    const DcState& state, int width, int height, DWORD fill, const std::function<void(HDC)>& draw)
{
    const HDC hdc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(width, height, 1, state.monochrome ? 1 : 32, nullptr);
    const HGDIOBJ previous = SelectObject(hdc, bitmap);
    PatBlt(hdc, 0, 0, width, height, fill);
    state.setUp(hdc);
    draw(hdc);
    SelectObject(hdc, previous);
    DeleteDC(hdc);
    QImage picture = imageFromBitmap(bitmap);
    DeleteObject(bitmap);
    return picture;
}

} // namespace gditest
