// OBJECTFRACTAL: an escape-time fractal in a rectangle of the device. Every
// pixel gets a point of a window of the complex plane, the point is
// iterated in single precision, and the pixel is painted in the colour that
// the iteration's end gives it. The 22-entry parameter array drives it and
// is completed in place. On a screen window the drawing can process the
// pending window messages after each painted pixel.
#pragma once

#include "graphics/objects/objectshape.h"
#include "rt/usual.h"

#include <cstdint>
#include <memory>

namespace graphics {

class OBJECTFRACTAL : public OBJECTSHAPE {
public:
    // `params` null: a new array of 22 nil entries; a shorter array is grown
    // to 22 in place. Message pumping holds only on a screen window.
    OBJECTFRACTAL(GRAPHICS& graphics, double x, double y, double width, double height, AlignCode align = 0,
        rt::ArrayRef params = nullptr, bool pumpMessages = false);
    // DESTROY: lets go of the parameter array (the caller's array stays).
    ~OBJECTFRACTAL() override;

    void DRAW() override;

    // The array the drawing completes: the caller's own, or its new one.
    const rt::ArrayRef& parameters() const { return _APARAMS; }
    bool pumpsMessages() const { return _LPUMP; }

    // TRUE asks a running drawing to stop after the pixel in hand; set by a
    // newer drawing in the same window or by code that runs in its pump.
    // Shared so that the registry of running drawings can hold it weakly.
    const std::shared_ptr<bool> _LSTOP = std::make_shared<bool>(false);

private:
    float _FX;
    float _FY;
    float _FWIDTH;
    float _FHEIGHT;
    uint16_t _NALIGN;
    rt::ArrayRef _APARAMS;
    bool _LPUMP;
};

} // namespace graphics
