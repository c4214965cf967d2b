// A scroll window whose picture tells each pixel where it comes from: PAINT
// colours the area's pixel (x, y) (y upwards) with coded(x, y), so a pixel
// read from the window names the area pixel it shows.
#pragma once

#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gscrollwindow.h"
#include "win/gdi.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace kittest {

// Up to 4096 x 4096: the low bytes of x and y in red and green, their high
// nibbles in blue.
inline win::COLORREF coded(int x, int y)
{
    return win::RGB(
        win::BYTE(x & 0xff), win::BYTE(y & 0xff), win::BYTE(((x >> 8) & 0xf) | (((y >> 8) & 0xf) << 4)));
}

struct AreaPixel {
    int x = 0;
    int y = 0;
    bool operator==(const AreaPixel&) const = default;
};

inline AreaPixel decoded(win::COLORREF colour)
{
    const int blue = win::GetBValue(colour);
    return {win::GetRValue(colour) | ((blue & 0xf) << 8), win::GetGValue(colour) | ((blue >> 4) << 8)};
}

class CodedScrollWindow : public graphics::GSCROLLWINDOW {
public:
    using GSCROLLWINDOW::GSCROLLWINDOW;

    // Paints the whole area into the refresh bitmap and, as a painting pass
    // does, the part the canvas shows unscrolled onto the window.
    void PAINT() override
    {
        ++paints;
        graphics::GRAPHICS& g = *_OGRAPHICS;
        const win::HDC refresh = g.surfaces._PREFRESHMEMDC;
        std::vector<win::POINT> row(static_cast<size_t>(areaWidth()));
        std::vector<win::COLORREF> colours(row.size());
        for (int y = 0; y < areaHeight(); ++y) {
            for (int x = 0; x < areaWidth(); ++x) {
                row[size_t(x)] = {x, y};
                colours[size_t(x)] = coded(x, y);
            }
            win::SetPixelsV(refresh, row.data(), colours.data(), areaWidth());
        }
        const gui::DIMENSION canvas = CANVASAREA().size;
        const win::HDC window = win::GetDC(HANDLE());
        graphics::setKitMapping(window, canvas.width, canvas.height);
        for (int y = 0; y < std::min(canvas.height, areaHeight()); ++y)
            for (int x = 0; x < std::min(canvas.width, areaWidth()); ++x)
                win::SetPixelV(window, x, y, coded(x, y));
        win::ReleaseDC(HANDLE(), window);
    }

    int paints = 0;
};

} // namespace kittest
