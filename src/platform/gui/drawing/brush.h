// The GUI class library's brush: owns one GDI brush (none for the stock ones).
#pragma once

#include "gui/drawing/color.h"
#include "win/core/gdi_handles.h"

namespace gui {

// The predefined brushes of the brush constructor.
inline constexpr int BRUSHBLACK = 1;
inline constexpr int BRUSHDARK = 2;
inline constexpr int BRUSHMEDIUM = 3;
inline constexpr int BRUSHLIGHT = 4;
inline constexpr int BRUSHHOLLOW = 5; // draws nothing
inline constexpr int BRUSHCLEAR = 6; // the window's own background
inline constexpr int BRUSHWHITE = 7;

class BRUSH {
public:
    // A solid brush of the colour.
    explicit BRUSH(const COLOR& colour);
    // A predefined brush (a number above); an unknown number is hollow.
    explicit BRUSH(int predefined);
    ~BRUSH();
    BRUSH(const BRUSH&) = delete;
    BRUSH& operator=(const BRUSH&) = delete;

    win::HBRUSH HANDLE() const { return m_handle; }
    // The brush's colour; black for the hollow and clear brushes.
    COLOR colour() const { return m_colour; }
    bool isHollow() const { return m_hollow; }
    void DESTROY();

private:
    win::HBRUSH m_handle = nullptr;
    COLOR m_colour;
    bool m_owned = false;
    bool m_hollow = false;
};

} // namespace gui
