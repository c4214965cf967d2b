// OBJECTSHAPE: the base of every one-shot drawing object. A painting method
// of GRAPHICS makes an object, hands it to its device's DRAW, which makes
// its device context available (HANDLE()) and calls the object's DRAW; then
// the object is gone. Construction stands for INIT, destruction for DESTROY.
#pragma once

#include "graphics/context/graphics.h"
#include "win/core/gdi_handles.h"

#include <array>
#include <cstdint>

namespace graphics {

// FillChoice's style of a solid brush.
inline constexpr int kSolidFillStyle = 32;

// The brush and background a filling object uses, from FillCode.
struct FillChoice {
    bool fill = false; // false: the hollow brush
    int style = kSolidFillStyle; // 32 solid, 64 pattern, 0-5 hatch
    bool opaque = false; // background in _NFILLCOLOR
};

class OBJECTSHAPE {
public:
    explicit OBJECTSHAPE(GRAPHICS& graphics)
        : _OGRAPHICS(&graphics)
    { }
    virtual ~OBJECTSHAPE() = default;
    OBJECTSHAPE(const OBJECTSHAPE&) = delete;
    OBJECTSHAPE& operator=(const OBJECTSHAPE&) = delete;

    // Paints the primitive in both draw passes.
    virtual void DRAW() = 0;

    // The device context that the device supplies while its DRAW runs.
    win::HDC HANDLE() const { return m_handle; }
    void setHandle(win::HDC hdc) { m_handle = hdc; }

    // The device context of draw pass 1 (the device) or 2 (the refresh
    // bitmap of a screen window); null when the pass has none.
    win::HDC SELECTDRAWDC(int pass) const;

    // The brush of FillCode 64: an 8 x 8 bottom-up 32-bit pattern.
    static win::HBRUSH CREATEBMPBRUSH(const std::array<uint32_t, 64>& pattern);

protected:
    GRAPHICS& graphics() const { return *_OGRAPHICS; }
    // The fill of an object whose fill flag is `fillFlag`; objects that read
    // FillCode 160 as "no fill" say so.
    FillChoice fillChoice(int fillFlag, bool noFillFor160) const;

    GRAPHICS* _OGRAPHICS; // the drawing context; not owned

private:
    win::HDC m_handle = nullptr;
};

// One pass of a shape object: selects the fill brush (or the hollow one) and
// the outline pen, sets the background and the raster operation, and puts
// everything back, deleting what it made, when it goes out of scope.
class ShapePass {
public:
    ShapePass(win::HDC hdc, const GRAPHICS& graphics, const FillChoice& fill);
    ~ShapePass();
    ShapePass(const ShapePass&) = delete;
    ShapePass& operator=(const ShapePass&) = delete;

private:
    win::HDC m_hdc;
    win::HGDIOBJ m_brush = nullptr; // made here; null for the stock hollow brush
    win::HGDIOBJ m_oldBrush = nullptr;
    win::HGDIOBJ m_pen = nullptr;
    win::HGDIOBJ m_oldPen = nullptr;
    int m_oldBkMode = 0;
    bool m_bkColourSet = false;
    win::COLORREF m_oldBkColour = 0;
    int m_oldRop = 0;
};

// One pass of a line object: the geometric line pen, a transparent
// background and the raster operation, put back when it goes out of scope.
class LinePass {
public:
    LinePass(win::HDC hdc, const GRAPHICS& graphics);
    ~LinePass();
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;

private:
    win::HDC m_hdc;
    win::HGDIOBJ m_pen = nullptr;
    win::HGDIOBJ m_oldPen = nullptr;
    int m_oldBkMode = 0;
    int m_oldRop = 0;
};

// The raster operation alone, for pixel objects.
class RasterPass {
public:
    RasterPass(win::HDC hdc, const GRAPHICS& graphics);
    ~RasterPass();
    RasterPass(const RasterPass&) = delete;
    RasterPass& operator=(const RasterPass&) = delete;

private:
    win::HDC m_hdc;
    int m_oldRop = 0;
};

} // namespace graphics
