// The values the chart methods find in their arrays: colours, sizes and
// whole numbers as the runtime holds them, and what they mean for drawing.
#pragma once

#include "graphics/context/colour_table.h"
#include "gui/drawing/color.h"
#include "gui/drawing/geometry.h"
#include "rt/usual.h"

#include <cstddef>
#include <optional>

namespace graphics {

// A colour is a colour number or any object; only an object that holds a
// COLOR names a colour, any other object leaves the colour setters alone.
bool isColourValue(const rt::Usual& value);
ColorArgument colourOf(const rt::Usual& value);
// A new COLOR object, and one made from an RGB value.
rt::Usual colourValue(const gui::COLOR& colour);
rt::Usual colourValueOfRgb(win::DWORD rgb);

// A size is a number n (n by n, truncated to whole numbers) or a DIMENSION
// object; it is valid when width and height both lie in [low, high].
std::optional<gui::DIMENSION> sizeOf(const rt::Usual& value, int low = 2, int high = 50);
rt::Usual dimensionValue(int width, int height);

// A whole number: a number truncated toward zero, valid when it lies in
// [low, high]; nothing for any other value, NaN included.
std::optional<int> wholeNumberOf(const rt::Usual& value, int low, int high);
// A number in [low, high]; nothing for NaN or any other value.
std::optional<double> numberIn(const rt::Usual& value, double low, double high);
// A number as the tables store it: 0 for any other value.
double numberOf(const rt::Usual& value);
// Element `index` of a row, when the row is an array that long.
const rt::Usual* elementOf(const rt::Usual& row, std::size_t index);

} // namespace graphics
