// Drawing objects that paint no figure of their own: they set up or read the
// device state the other objects rely on (clip rectangle, refresh bitmap,
// resolution, the colour of a pixel).
#pragma once

#include "graphics/objects/objectshape.h"

namespace graphics {

// Clips the device and the refresh bitmap to a rectangle; applies itself as
// it is made.
class OBJECTCLIPREGION : public OBJECTSHAPE {
public:
    // nUnit 1: world units; anything else device pixels from the device's corner.
    OBJECTCLIPREGION(GRAPHICS& graphics, KitDevice& device, double x, double y, double width, double height,
        int nUnit = 0, AlignCode align = 0);
    void DRAW() override;

private:
    KitDevice* m_device; // not owned
    double m_x, m_y, m_width, m_height;
    int m_unit;
    AlignCode m_align;
};

// Makes the refresh bitmap of a screen window: a memory context compatible
// with the window's, mapped y-up, filled with the background colour.
class OBJECTREFRESHBMPGEN : public OBJECTSHAPE {
public:
    explicit OBJECTREFRESHBMPGEN(GRAPHICS& graphics)
        : OBJECTSHAPE(graphics)
    { }
    void DRAW() override;
};

// Copies a box of the refresh bitmap to the window.
class OBJECTREFRESHBMP : public OBJECTSHAPE {
public:
    OBJECTREFRESHBMP(GRAPHICS& graphics, const gui::BOUNDINGBOX& box)
        : OBJECTSHAPE(graphics)
        , m_box(box)
    { }
    void DRAW() override;

private:
    gui::BOUNDINGBOX m_box;
};

// Reads the device's pixels per logical inch.
class OBJECTDEVICEVALUES : public OBJECTSHAPE {
public:
    explicit OBJECTDEVICEVALUES(GRAPHICS& graphics)
        : OBJECTSHAPE(graphics)
    { }
    void DRAW() override;
};

// Reads the colour of a world point: on a screen window from the refresh
// bitmap, elsewhere from the device.
class OBJECTPOINTCOLOR : public OBJECTSHAPE {
public:
    OBJECTPOINTCOLOR(GRAPHICS& graphics, double x, double y)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
    { }
    void DRAW() override;
    // 0xFFFFFFFF until a pixel was read, and when the device cannot give it.
    win::COLORREF GETCOLOR() const { return m_colour; }

private:
    double m_x, m_y;
    win::COLORREF m_colour = 0xFFFFFFFF;
};

// The mapping of every kit device context: one unit per pixel, y upwards,
// logical y 0 on the bottom row of a bitmap `height` rows high below a strip
// of `topSpace` rows.
void setKitMapping(win::HDC hdc, int32_t width, int32_t height, int32_t topSpace = 0);

} // namespace graphics
