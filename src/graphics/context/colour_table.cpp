#include "graphics/context/colour_table.h"

#include <algorithm>
#include <cstdlib>

namespace graphics {

std::vector<ColorRow> g_colorTable;

namespace {

// An appended row may hold anything; clamping keeps a channel in its byte.
win::DWORD channel(int component)
{
    return static_cast<win::DWORD>(std::clamp(component, 0, 255));
}

win::DWORD pack(win::DWORD low, win::DWORD middle, win::DWORD high)
{
    return low | (middle << 8) | (high << 16);
}

// Colour number 16 (black) stands in for a number outside the table.
ColorRow rowOf(double colour)
{
    // Negated, so that NaN falls outside as well.
    if (!(colour >= 1.0 && colour < static_cast<double>(g_colorTable.size()) + 1.0))
        return {};
    return g_colorTable[static_cast<std::size_t>(colour) - 1];
}

win::DWORD red(win::DWORD rgb)
{
    return rgb & 0xFF;
}

win::DWORD green(win::DWORD rgb)
{
    return (rgb >> 8) & 0xFF;
}

win::DWORD blue(win::DWORD rgb)
{
    return (rgb >> 16) & 0xFF;
}

} // namespace

void SETCOLORARRAY()
{
    const auto& rows = builtInColors();
    g_colorTable.assign(rows.begin(), rows.end());
}

int SETCOLORCODE(int red, int green, int blue)
{
    g_colorTable.push_back({red, green, blue});
    return static_cast<int>(g_colorTable.size());
}

win::DWORD CHANGENUM2RGB(double colour)
{
    const ColorRow row = rowOf(colour);
    return pack(channel(row.red), channel(row.green), channel(row.blue));
}

win::DWORD CHANGENUM2BGR(double colour)
{
    const ColorRow row = rowOf(colour);
    return pack(channel(row.blue), channel(row.green), channel(row.red));
}

win::DWORD CHANGECOLOR2RGB(const gui::COLOR& colour)
{
    return pack(channel(colour.RED()), channel(colour.GREEN()), channel(colour.BLUE()));
}

win::DWORD CHANGECOLOR2BGR(const gui::COLOR& colour)
{
    return pack(channel(colour.BLUE()), channel(colour.GREEN()), channel(colour.RED()));
}

gui::COLOR CHANGERGB2COLOR(win::DWORD rgb)
{
    return gui::COLOR(rgb);
}

win::DWORD CHANGERGB2INVERT(win::DWORD rgb)
{
    return ~rgb & 0xFFFFFF;
}

win::DWORD CHANGERGB2GRAY(win::DWORD rgb)
{
    const win::DWORD r = red(rgb);
    const win::DWORD g = green(rgb);
    const win::DWORD b = blue(rgb);
    if (r == g && g == b)
        return pack(r, g, b);
    // Red counts a third and blue a half, then the grey is lightened halfway
    // towards white, so that no colour turns dark on a monochrome device.
    win::DWORD level = (r / 3 + g + b / 2) / 3;
    level += (255 - level) / 2;
    return pack(level, level, level);
}

int CHANGERGB2NUM(win::DWORD rgb)
{
    const int r = static_cast<int>(red(rgb));
    const int g = static_cast<int>(green(rgb));
    const int b = static_cast<int>(blue(rgb));
    int best = 3 * 255;
    int result = 0;
    for (std::size_t i = 0; i < g_colorTable.size(); ++i) {
        const ColorRow& row = g_colorTable[i];
        const int distance = std::abs(r - static_cast<int>(channel(row.red)))
            + std::abs(g - static_cast<int>(channel(row.green)))
            + std::abs(b - static_cast<int>(channel(row.blue)));
        if (distance == 0)
            return static_cast<int>(i + 1);
        // Only a strictly nearer row wins, so equal rows keep the lower number.
        if (distance < best) {
            best = distance;
            result = static_cast<int>(i + 1);
        }
    }
    return result;
}

std::optional<win::DWORD> ColorArgument::rgb() const
{
    if (const double* number = std::get_if<double>(&m_value))
        return CHANGENUM2RGB(*number);
    if (const gui::COLOR* colour = std::get_if<gui::COLOR>(&m_value))
        return CHANGECOLOR2RGB(*colour);
    return std::nullopt;
}

std::optional<win::DWORD> colorForSetter(const ColorArgument& colour, bool blackWhite, BlackWhiteRule rule)
{
    if (blackWhite && rule == BlackWhiteRule::Inactive)
        return std::nullopt;
    const std::optional<win::DWORD> rgb = colour.rgb();
    if (rgb && blackWhite)
        return CHANGERGB2GRAY(*rgb);
    return rgb;
}

} // namespace graphics
