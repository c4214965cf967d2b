#include "graphics/charts/chart_values.h"

#include <cmath>
#include <memory>

namespace graphics {

bool isColourValue(const rt::Usual& value)
{
    return value.isNumber() || value.isObject();
}

ColorArgument colourOf(const rt::Usual& value)
{
    if (value.isNumber())
        return ColorArgument(value.number());
    if (const auto colour = value.object().as<gui::COLOR>())
        return ColorArgument(*colour);
    return {};
}

rt::Usual colourValue(const gui::COLOR& colour)
{
    return rt::ObjectRef(std::make_shared<gui::COLOR>(colour));
}

rt::Usual colourValueOfRgb(win::DWORD rgb)
{
    return colourValue(CHANGERGB2COLOR(rgb));
}

std::optional<double> numberIn(const rt::Usual& value, double low, double high)
{
    if (!value.isNumber())
        return std::nullopt;
    const double number = value.number();
    if (!(number >= low && number <= high))
        return std::nullopt;
    return number;
}

double numberOf(const rt::Usual& value)
{
    return value.isNumber() ? value.number() : 0.0;
}

const rt::Usual* elementOf(const rt::Usual& row, std::size_t index)
{
    const rt::ArrayRef array = row.array();
    if (!array || index >= array->size())
        return nullptr;
    return &(*array)[index];
}

std::optional<int> wholeNumberOf(const rt::Usual& value, int low, int high)
{
    if (!value.isNumber())
        return std::nullopt;
    const double whole = std::trunc(value.number());
    if (!(whole >= low && whole <= high))
        return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<gui::DIMENSION> sizeOf(const rt::Usual& value, int low, int high)
{
    gui::DIMENSION size;
    if (const auto side = wholeNumberOf(value, low, high))
        size = {*side, *side};
    else if (const auto dimension = value.object().as<gui::DIMENSION>())
        size = *dimension;
    else
        return std::nullopt;
    const auto inRange = [&](win::LONG n) { return n >= low && n <= high; };
    if (!inRange(size.width) || !inRange(size.height))
        return std::nullopt;
    return size;
}

rt::Usual dimensionValue(int width, int height)
{
    return rt::ObjectRef(std::make_shared<gui::DIMENSION>(gui::DIMENSION{width, height}));
}

} // namespace graphics
