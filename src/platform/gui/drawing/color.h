// The GUI class library's colour: red, green and blue of 0 to 255. A value
// type, copied freely; nothing is ever freed twice.
#pragma once

#include "win/core/basic_types.h"

#include <algorithm>

namespace gui {

class COLOR {
public:
    constexpr COLOR() = default; // black

    // A component outside 0 to 255 is clamped, so it cannot spill into the
    // next channel.
    constexpr COLOR(int red, int green, int blue) noexcept
        : m_red(clamped(red))
        , m_green(clamped(green))
        , m_blue(clamped(blue))
    { }

    // From an RGB value R + 256·G + 65536·B; the top byte is ignored.
    constexpr explicit COLOR(win::DWORD rgb) noexcept
        : m_red(static_cast<win::BYTE>(rgb & 0xFF))
        , m_green(static_cast<win::BYTE>((rgb >> 8) & 0xFF))
        , m_blue(static_cast<win::BYTE>((rgb >> 16) & 0xFF))
    { }

    constexpr int RED() const noexcept { return m_red; }
    constexpr int GREEN() const noexcept { return m_green; }
    constexpr int BLUE() const noexcept { return m_blue; }

    // The RGB value, the layout of a Windows COLORREF.
    constexpr win::DWORD ColorRef() const noexcept
    {
        return win::DWORD{m_red} | (win::DWORD{m_green} << 8) | (win::DWORD{m_blue} << 16);
    }
    constexpr win::DWORD Value() const noexcept { return ColorRef(); }

    friend constexpr bool operator==(const COLOR&, const COLOR&) = default;

private:
    static constexpr win::BYTE clamped(int component) noexcept
    {
        return static_cast<win::BYTE>(std::clamp(component, 0, 255));
    }

    win::BYTE m_red = 0;
    win::BYTE m_green = 0;
    win::BYTE m_blue = 0;
};

} // namespace gui
