// The graphics kit's colours: the program-wide colour table, whose row n is
// colour number n, and the conversions between colour numbers, COLOR objects,
// RGB values (R + 256·G + 65536·B) and BGR values (B + 256·G + 65536·R, the
// layout of 32-bit bitmap pixels).
#pragma once

#include "gui/drawing/color.h"
#include "win/core/basic_types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace graphics {

// One row of the table. An appended row holds what SETCOLORCODE was given,
// unchecked; a component outside 0 to 255 is clamped when it is converted.
struct ColorRow {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(const ColorRow&, const ColorRow&) = default;
};

// Rows 1 to 16 the basic colours, 17 to 411 the named ones.
inline constexpr std::size_t kBuiltInColorCount = 411;

// Shared by every drawing context, so that a colour appended by one is known
// to all; index 0 is colour number 1. Empty until the first drawing context
// fills it, afterwards only appended to. The one thread that draws owns it.
extern std::vector<ColorRow> g_colorTable;

// The rows SETCOLORARRAY fills (generated from X11's rgb.txt).
const std::array<ColorRow, kBuiltInColorCount>& builtInColors();

// Cuts the table to the 411 built-in rows and fills them.
void SETCOLORARRAY();

// Appends a row and returns its colour number, the table's new length.
int SETCOLORCODE(int red, int green, int blue);

// A number below 1 or beyond the table gives black (colour number 16); a
// fractional number selects the colour of its integer part.
win::DWORD CHANGENUM2RGB(double colour);
win::DWORD CHANGENUM2BGR(double colour);

win::DWORD CHANGECOLOR2RGB(const gui::COLOR& colour);
win::DWORD CHANGECOLOR2BGR(const gui::COLOR& colour);

// The top byte of `rgb` is ignored.
gui::COLOR CHANGERGB2COLOR(win::DWORD rgb);

// Each channel c becomes 255 - c.
win::DWORD CHANGERGB2INVERT(win::DWORD rgb);

// The grey that stands for a colour in black-and-white mode: greys stay as
// they are, every other colour becomes a light grey from 127 to 205.
win::DWORD CHANGERGB2GRAY(win::DWORD rgb);

// The colour number nearest to `rgb` by the sum of the channel differences;
// of equally near rows the lower number; 0 on an empty table.
int CHANGERGB2NUM(win::DWORD rgb);

// Whole and floating-point numbers are colour numbers; a logical is not.
template<typename T>
concept ColorNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// The argument of a colour setter: a colour number, a COLOR or anything else
// (also no argument at all), which names no colour.
class ColorArgument {
public:
    ColorArgument() = default;
    // Implicit, so that a setter takes 12 as well as a COLOR.
    template<ColorNumber Number>
    ColorArgument(Number colourNumber)
        : m_value(static_cast<double>(colourNumber))
    { }
    ColorArgument(const gui::COLOR& colour)
        : m_value(colour)
    { }

    // The RGB value: a number through CHANGENUM2RGB, a COLOR through
    // CHANGECOLOR2RGB; nothing for anything else.
    std::optional<win::DWORD> rgb() const;
    // Names no colour: rgb() is empty. Inline, for the groups' rows.
    bool empty() const { return std::holds_alternative<std::monostate>(m_value); }

private:
    std::variant<std::monostate, double, gui::COLOR> m_value;
};

// What a colour setter does while its drawing context is in black-and-white
// mode.
enum class BlackWhiteRule {
    StoresGrey, // background, fill and gradient colour
    Inactive, // line, text and hatch colour
};

// The value a colour setter stores in its field, or nothing when the field
// keeps its value: in black-and-white mode an inactive setter, and in either
// mode an argument that names no colour.
std::optional<win::DWORD> colorForSetter(const ColorArgument& colour, bool blackWhite, BlackWhiteRule rule);

} // namespace graphics
