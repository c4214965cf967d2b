// Backgrounds: the drawing area or a world rectangle in the background
// colour, a frame around the drawing area, linear gradients from the
// background colour towards the gradient colour, the spot picture, and the
// return of a saved piece of the picture. None of them sets the raster
// operation.
#pragma once

#include "graphics/objects/objectshape.h"

#include <cstdint>

namespace graphics {

// GradientDirection: where a linear gradient starts; the band at that edge
// is nearest to the background colour. Values above 3 run as from the top.
inline constexpr uint16_t kGradientFromTop = 0;
inline constexpr uint16_t kGradientFromBottom = 1;
inline constexpr uint16_t kGradientFromRight = 2;
inline constexpr uint16_t kGradientFromLeft = 3;

// SpotStyle: 0 to 3 the linear gradient of that direction, 4 to 7 the spot
// picture with the background colour in one corner; above 7 as 7.
inline constexpr uint16_t kSpotUpperRight = 4;
inline constexpr uint16_t kSpotLowerRight = 5;
inline constexpr uint16_t kSpotLowerLeft = 6;
inline constexpr uint16_t kSpotUpperLeft = 7;

class OBJECTERASECANVAS : public OBJECTSHAPE {
public:
    explicit OBJECTERASECANVAS(GRAPHICS& graphics)
        : OBJECTSHAPE(graphics)
    { }
    void DRAW() override;
};

// An unfilled rectangle along the edges of the drawing area, with the
// outline pen.
class OBJECTFRAMECANVAS : public OBJECTSHAPE {
public:
    explicit OBJECTFRAMECANVAS(GRAPHICS& graphics)
        : OBJECTSHAPE(graphics)
    { }
    void DRAW() override;
};

class OBJECTERASEAREA : public OBJECTSHAPE {
public:
    OBJECTERASEAREA(GRAPHICS& graphics, double x, double y, double width, double height, AlignCode align = 0)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
        , m_width(width)
        , m_height(height)
        , m_align(align)
    { }
    void DRAW() override;

private:
    double m_x, m_y, m_width, m_height;
    AlignCode m_align;
};

// Copies the picture SETSAVEAREA kept to a world rectangle, on the window
// and into its refresh bitmap.
class OBJECTSAVEDAREA : public OBJECTSHAPE {
public:
    OBJECTSAVEDAREA(GRAPHICS& graphics, double x, double y, double width, double height, AlignCode align = 0)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
        , m_width(width)
        , m_height(height)
        , m_align(align)
    { }
    void DRAW() override;

private:
    double m_x, m_y, m_width, m_height;
    AlignCode m_align;
};

// One band of one row or column per pixel of the drawing area.
class OBJECTGRADIENTCANVAS : public OBJECTSHAPE {
public:
    explicit OBJECTGRADIENTCANVAS(GRAPHICS& graphics, double intensity = 6.0, uint16_t direction = 0)
        : OBJECTSHAPE(graphics)
        , m_direction(direction)
        , m_intensity(intensity)
    { }
    void DRAW() override;

private:
    uint16_t m_direction;
    double m_intensity;
};

// The part of the drawing area's gradient that lies under a world
// rectangle, so that neighbouring rectangles join without a step.
class OBJECTGRADIENTAREA : public OBJECTSHAPE {
public:
    OBJECTGRADIENTAREA(GRAPHICS& graphics, double x, double y, double width, double height,
        AlignCode align = 0, double intensity = 6.0, uint16_t direction = 0)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
        , m_width(width)
        , m_height(height)
        , m_intensity(intensity)
        , m_direction(direction)
        , m_align(align)
    { }
    void DRAW() override;

private:
    double m_x, m_y, m_width, m_height;
    double m_intensity;
    uint16_t m_direction;
    AlignCode m_align;
};

// The spot picture (styles 4 to 7), or the linear gradient of styles 0 to 3
// through the drawing context's PAINTGRADIENTCANVAS.
class OBJECTSPOTCANVAS : public OBJECTSHAPE {
public:
    explicit OBJECTSPOTCANVAS(GRAPHICS& graphics, double intensity = 6.0, uint16_t style = kSpotUpperLeft)
        : OBJECTSHAPE(graphics)
        , m_style(style)
        , m_intensity(intensity)
    { }
    void DRAW() override;

private:
    uint16_t m_style;
    double m_intensity;
};

} // namespace graphics
