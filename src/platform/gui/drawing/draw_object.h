// The GUI class library's draw objects: shapes in a window's canvas, in the
// library's y-up coordinates, that the window draws with its DRAW (mostly
// from its EXPOSE, so that they are repainted with the window).
#pragma once

#include "gui/drawing/brush.h"
#include "gui/drawing/geometry.h"
#include "gui/drawing/pen.h"
#include "win/core/gdi_handles.h"

#include <memory>

namespace gui {

class DRAWOBJECT {
public:
    DRAWOBJECT(const POINT& origin, const DIMENSION& size)
        : m_origin(origin)
        , m_size(size)
    { }
    virtual ~DRAWOBJECT() = default;

    // The lower-left corner and the size, in canvas pixels.
    POINT ORIGIN() const { return m_origin; }
    void setOrigin(const POINT& origin) { m_origin = origin; }
    DIMENSION SIZE() const { return m_size; }
    void setSize(const DIMENSION& size) { m_size = size; }

    // Draws on the DC of a canvas `canvasHeight` pixels high.
    virtual void draw(win::HDC hdc, win::LONG canvasHeight) const = 0;

protected:
    // The object's box in the DC's y-down pixels.
    win::RECT deviceBox(win::LONG canvasHeight) const;

private:
    POINT m_origin;
    DIMENSION m_size;
};

// A rectangle filling its box: outlined with its pen (centred on the box's
// edge, as GDI draws, so a pen one pixel wide takes the box's outermost
// pixels) and filled with its brush. Without a pen the brush fills the whole
// box; without a brush the inside is left as it is.
class RECTANGLEOBJECT : public DRAWOBJECT {
public:
    RECTANGLEOBJECT(const POINT& origin, const DIMENSION& size, std::shared_ptr<gui::PEN> pen = {},
        std::shared_ptr<gui::BRUSH> brush = {});

    gui::PEN* PEN() const { return m_pen.get(); }
    void setPen(std::shared_ptr<gui::PEN> pen) { m_pen = std::move(pen); }
    gui::BRUSH* BRUSH() const { return m_brush.get(); }
    void setBrush(std::shared_ptr<gui::BRUSH> brush) { m_brush = std::move(brush); }

    void draw(win::HDC hdc, win::LONG canvasHeight) const override;

private:
    std::shared_ptr<gui::PEN> m_pen;
    std::shared_ptr<gui::BRUSH> m_brush;
};

} // namespace gui
