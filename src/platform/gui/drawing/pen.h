// The GUI class library's pen: owns one GDI pen of a colour, a line style
// and a width in pixels.
#pragma once

#include "gui/drawing/color.h"
#include "win/core/gdi_handles.h"

namespace gui {

// The line styles of the pen constructor (GDI's PS_ numbers).
inline constexpr int LINESOLID = 0;
inline constexpr int LINEDASH = 1;
inline constexpr int LINEDOT = 2;
inline constexpr int LINEDASHDOT = 3;
inline constexpr int LINEDASHDOTDOT = 4;
inline constexpr int LINEINVISIBLE = 5; // draws nothing

class PEN {
public:
    // A style outside LINESOLID to LINEINVISIBLE is solid; a width below 1
    // is 1.
    explicit PEN(const COLOR& colour, int lineStyle = LINESOLID, int width = 1);
    ~PEN();
    PEN(const PEN&) = delete;
    PEN& operator=(const PEN&) = delete;

    win::HPEN HANDLE() const { return m_handle; }
    COLOR colour() const { return m_colour; }
    int lineStyle() const { return m_lineStyle; }
    int width() const { return m_width; }
    void DESTROY();

private:
    COLOR m_colour;
    int m_lineStyle;
    int m_width;
    win::HPEN m_handle = nullptr;
};

} // namespace gui
