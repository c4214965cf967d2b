#include "graphics/charts/chart_definition.h"

#include "graphics/charts/chart_values.h"
#include "graphics/context/graphics.h"
#include "rt/numbers.h"
#include "rt/strings.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

constexpr std::size_t kAxisEntries = 24;
constexpr double kOffsetLimit = 1e9;

std::size_t indexOf(ChartAxisKind axis, AxisEntry which)
{
    return (axis == ChartAxisKind::Y ? kAxisEntries : 0) + static_cast<std::size_t>(which) - 1;
}

// Tick labels without a block of the caller's: the value as a whole number.
rt::CodeBlock wholeNumberLabels()
{
    return rt::CodeBlock([](const std::vector<rt::Usual>& arguments) -> rt::Usual {
        const double value = arguments.empty() ? 0.0 : arguments.front().number();
        return rt::LTrim(rt::Str(value, 10, 0));
    });
}

// Checks entries of one kind and writes the default into a wrong one; each
// returns the value the entry now holds.
struct EntryCheck {
    double number(rt::Usual& slot, double low, double high, double fallback) const
    {
        if (const auto value = numberIn(slot, low, high))
            return *value;
        slot = fallback;
        return fallback;
    }
    int whole(rt::Usual& slot, int low, int high, int fallback) const
    {
        if (const auto value = wholeNumberOf(slot, low, high))
            return *value;
        slot = fallback;
        return fallback;
    }
    void colour(rt::Usual& slot, const rt::Usual& fallback) const
    {
        if (!isColourValue(slot))
            slot = fallback;
    }
    void size(rt::Usual& slot, int width, int height) const
    {
        if (!sizeOf(slot))
            slot = dimensionValue(width, height);
    }
};

void validateAxis(const GRAPHICS& graphics, rt::Array& definition, ChartAxisKind axis)
{
    const EntryCheck check;
    const auto at = [&](AxisEntry which) -> rt::Usual& { return entry(definition, axis, which); };
    const bool isX = axis == ChartAxisKind::X;

    const double first = check.number(at(AxisEntry::FirstOffset), -kOffsetLimit, kOffsetLimit, -100.0);
    const double second
        = check.number(at(AxisEntry::SecondOffset), -kOffsetLimit, kOffsetLimit, first + 200.0);
    const bool negative = first > second;
    const double lo = std::min(first, second);
    const double hi = std::max(first, second);
    const double startValue = check.number(at(AxisEntry::StartValue), -kOffsetLimit, kOffsetLimit, lo);
    const double endValue = check.number(at(AxisEntry::EndValue), -kOffsetLimit, kOffsetLimit, hi);
    const double span = std::fabs(endValue - startValue);
    check.number(at(AxisEntry::TickStep), span / 1000.0, span, span / 10.0);
    check.whole(at(AxisEntry::TickSide), 0, 3, isX ? 2 : 1);
    check.number(at(AxisEntry::TickSize), 0.0, 1000.0, 10.0);
    check.whole(at(AxisEntry::TickAlignment), 0, 2, 0);
    check.whole(at(AxisEntry::LabelSide), 0, 3, 3);
    check.whole(at(AxisEntry::LabelOrientation), 0, 1, 0);
    if (!at(AxisEntry::LabelBlock).isBlock())
        at(AxisEntry::LabelBlock) = wholeNumberLabels();
    check.colour(at(AxisEntry::LabelColour), colourValueOfRgb(graphics.colours._NTEXTCOLOR));
    check.size(at(AxisEntry::LabelSize), 6, 9);
    check.number(at(AxisEntry::LabelDistance), -kOffsetLimit, kOffsetLimit, 0.0);
    if (!at(AxisEntry::Title).isText())
        at(AxisEntry::Title) = std::string();

    // A title is drawn only with both a side and a position.
    const int automatic = at(AxisEntry::Title).text().empty() ? 0 : 4;
    int side = check.whole(at(AxisEntry::TitleSide), 0, 4, automatic);
    if (side == 3)
        at(AxisEntry::TitleSide) = side = automatic;
    const int position = check.whole(at(AxisEntry::TitlePosition), 0, 4, automatic);
    if (side == 0 || position == 0) {
        at(AxisEntry::TitleSide) = 0;
        at(AxisEntry::TitlePosition) = 0;
    }

    check.colour(at(AxisEntry::TitleColour), colourValueOfRgb(graphics.colours._NTEXTCOLOR));
    check.size(at(AxisEntry::TitleSize), 8, 12);
    check.whole(at(AxisEntry::Hidden), 0, 1, 0);
    at(AxisEntry::Direction) = negative ? 1 : 0;
    check.colour(at(AxisEntry::AxisColour), colourValueOfRgb(graphics.colours._NLINECOLOR));
    check.whole(at(AxisEntry::Arrow), 0, 3, 0);
    check.colour(at(AxisEntry::ArrowFill), 2);
}

void validateGeneral(const GRAPHICS& graphics, rt::Array& definition)
{
    const EntryCheck check;
    const auto at = [&](ChartEntry which) -> rt::Usual& { return entry(definition, which); };
    const rt::Usual lineColour = colourValueOfRgb(graphics.colours._NLINECOLOR);

    check.whole(at(ChartEntry::FrameWidth), 0, 50, 1);
    check.colour(at(ChartEntry::FrameColour), lineColour);
    check.whole(at(ChartEntry::FrameOn), 0, 1, 0);
    check.whole(at(ChartEntry::Grid), 0, 3, 0);
    check.colour(at(ChartEntry::BackgroundColour), colourValueOfRgb(graphics.colours._NFILLCOLOR));
    check.whole(at(ChartEntry::BackgroundOn), 0, 1, 0);
    at(ChartEntry::TickLists) = rt::Array::make();
    check.whole(at(ChartEntry::TickListKind), 0, 2, 0);
    check.colour(at(ChartEntry::GridColour), colourValueOfRgb(graphics.colours._NLINECOLOR));
    check.whole(at(ChartEntry::LabelSizeMode), 4, 5, 4);
    check.whole(at(ChartEntry::TitleSizeMode), 4, 5, 4);
}

} // namespace

rt::Usual& entry(rt::Array& definition, ChartAxisKind axis, AxisEntry which)
{
    return definition[indexOf(axis, which)];
}

const rt::Usual& entry(const rt::Array& definition, ChartAxisKind axis, AxisEntry which)
{
    return definition[indexOf(axis, which)];
}

rt::Usual& entry(rt::Array& definition, ChartEntry which)
{
    return definition[static_cast<std::size_t>(which) - 1];
}

const rt::Usual& entry(const rt::Array& definition, ChartEntry which)
{
    return definition[static_cast<std::size_t>(which) - 1];
}

void validateChartDefinition(GRAPHICS& graphics, rt::ArrayRef& definition)
{
    if (!definition)
        definition = rt::Array::make(kChartDefinitionSize);
    if (definition->size() < kChartDefinitionSize)
        definition->resize(kChartDefinitionSize);
    validateAxis(graphics, *definition, ChartAxisKind::X);
    validateAxis(graphics, *definition, ChartAxisKind::Y);
    validateGeneral(graphics, *definition);
}

ChartAxis ChartAxis::of(const rt::Array& definition, ChartAxisKind axis)
{
    const auto read = [&](AxisEntry which) { return entry(definition, axis, which).number(); };
    const double first = read(AxisEntry::FirstOffset);
    const double second = read(AxisEntry::SecondOffset);
    ChartAxis result;
    result.lo = std::min(first, second);
    result.hi = std::max(first, second);
    result.s = read(AxisEntry::Direction) == 1 ? -1.0 : 1.0;
    result.startValue = read(AxisEntry::StartValue);
    result.endValue = read(AxisEntry::EndValue);
    if (result.endValue != result.startValue)
        result.scale = (result.hi - result.lo) / (result.endValue - result.startValue);
    return result;
}

double ChartAxis::value(double ref, double p) const
{
    if (!hasScale())
        return startValue;
    return startValue + (s * (p - ref) - lo) / scale;
}

} // namespace graphics
