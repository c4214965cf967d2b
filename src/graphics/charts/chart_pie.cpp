#include "graphics/charts/chart_pie.h"

#include "graphics/charts/chart_state.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/colour_table.h"
#include "graphics/context/font_handle_guard.h"
#include "graphics/context/kit_functions.h"
#include "rt/numbers.h"
#include "rt/strings.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace graphics {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr std::size_t kSliceSize = 4;

enum class LabelMode { None, Percent, Value };

// One slice that takes part, with its row and its share of the pie.
struct Slice {
    rt::ArrayRef row;
    double value = 0.0;
    double start = 0.0; // whole degrees, 0 along +y, clockwise
    double end = 0.0;
    double percent = 0.0;
};

bool contains(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

// Completes a slice row in place, as the caller will find it afterwards.
void completeRow(const GRAPHICS& g, rt::Array& row)
{
    if (row.size() < kSliceSize)
        row.resize(kSliceSize);
    if (!row[1].isText())
        row[1] = std::string();
    if (!isColourValue(row[2]))
        row[2] = colourValueOfRgb(g.colours._NFILLCOLOR);
    if (!row[3].isLogic())
        row[3] = false;
}

// The direction of a slice's middle angle on the device, in radians: the
// angle the middle has once the drawing area's proportions stretch the
// world. An area without width or height has no proportions, so the angle
// stays as it is rather than dividing by zero.
double sliceDirection(const GRAPHICS& g, double middleDegrees)
{
    const double m = middleDegrees / kDegreesPerRadian;
    const double width = g.area._NMAXWIDTH;
    const double height = g.area._NMAXHEIGHT;
    if (width <= 0.0 || height <= 0.0)
        return m;
    return GATAN2(std::sin(m) / width, std::cos(m) / height);
}

} // namespace

GRAPHICS& PAINTCHARTPIE(GRAPHICS& g, double nX, double nY, double radius, const rt::ArrayRef& slices,
    const rt::Usual& border, const rt::Usual& labelColour)
{
    ChartStateKept kept(g);
    FontHandleGuard font(g.font);
    if (!slices || !std::isfinite(nX) || !std::isfinite(nY) || !std::isfinite(radius))
        return g;

    // The rows are completed in order; the first label with a placeholder
    // chooses what the placeholders show.
    std::vector<Slice> pie;
    LabelMode mode = LabelMode::None;
    double total = 0.0;
    for (std::size_t i = 0; i < slices->size(); ++i) {
        const rt::ArrayRef row = (*slices)[i].array();
        if (!row)
            continue;
        completeRow(g, *row);
        const rt::Usual& value = (*row)[0];
        if (!value.isNumber() || !std::isfinite(value.number()))
            continue;
        const std::string& label = (*row)[1].text();
        if (mode == LabelMode::None && (contains(label, '%') || contains(label, '#')))
            mode = contains(label, '%') ? LabelMode::Percent : LabelMode::Value;
        pie.push_back({row, value.number()});
        total += value.number();
    }
    if (pie.empty() || total == 0.0 || !std::isfinite(total))
        return g;

    // Whole degrees, cumulative; rounding may leave a gap or an overlap at
    // the end, so the last slice always closes the circle.
    double start = 0.0;
    for (Slice& slice : pie) {
        slice.start = start;
        slice.end = start + rt::Round(slice.value / total * 360.0, 0);
        start = slice.end;
    }
    pie.back().end = 360.0;
    // The percentages always add up to 100: the last one takes the rest,
    // even when that is negative.
    if (mode == LabelMode::Percent) {
        double others = 0.0;
        for (std::size_t i = 0; i + 1 < pie.size(); ++i) {
            pie[i].percent = rt::Round(pie[i].value / total * 100.0, 0);
            others += pie[i].percent;
        }
        pie.back().percent = 100.0 - others;
    }

    const double fontWidth = radius / 20.0;
    const double fontHeight = fontWidth * 1.5;
    const bool outlineInLineColour = border.isNumber() && border.number() > 0.0 && border.number() <= 1.0;
    const std::optional<win::DWORD> labelRgb = colourOf(labelColour).rgb();
    if (labelRgb)
        g.colours._NTEXTCOLOR = *labelRgb;

    for (const Slice& slice : pie) {
        // An empty or negative share draws nothing; the slices after it
        // start where it ended.
        if (!(slice.start < slice.end) || !std::isfinite(slice.end - slice.start))
            continue;
        const rt::Array& row = *slice.row;
        const ColorArgument colour = colourOf(row[2]);
        g.SETFILLCOLOR(colour);
        if (!outlineInLineColour)
            g.SETLINECOLOR(colour);

        const std::string label = row[1].text();
        const bool exploded = row[3].logic();
        const double middle = (slice.start + slice.end) / 2.0;
        const double theta = exploded || !label.empty() ? sliceDirection(g, middle) : 0.0;
        double x = nX;
        double y = nY;
        if (exploded) {
            x += radius / 5.0 * std::sin(theta);
            y += radius / 5.0 * std::cos(theta);
        }
        g.PAINTELLIPSESECTOR(x, y, radius, radius, slice.start, slice.end, 1, 10);
        if (label.empty())
            continue;

        // A lone placeholder stands level in the middle of the slice; any
        // other label runs along the radius, turned so that it never reads
        // upside down, and ends near the rim.
        const bool placeholderOnly
            = (mode == LabelMode::Percent && label == "%") || (mode == LabelMode::Value && label == "#");
        double angle = 0.0;
        AlignCode align = 10;
        double distance = radius / 1.25;
        if (!placeholderOnly) {
            distance = radius / 1.05;
            angle = middle - 90.0;
            if (angle < 0.0)
                angle += 360.0;
            if (angle > 90.0 && angle < 270.0) {
                angle = std::fmod(angle + 180.0, 360.0);
                align = 1;
            } else {
                align = 5;
            }
        }
        std::string text = label;
        if (mode == LabelMode::Percent && contains(label, '%'))
            text = rt::StrTran(label, "%", rt::LTrim(rt::Str(slice.percent, 3, 0)) + "%");
        else if (mode == LabelMode::Value && contains(label, '#'))
            text = rt::StrTran(label, "#", rt::LTrim(rt::Str(slice.value)));
        if (!labelRgb)
            g.colours._NTEXTCOLOR = CHANGERGB2INVERT(g.colours._NFILLCOLOR);
        // A negative angle turns the text by exactly that much.
        g.SETSTRINGFONT(32, fontWidth, fontHeight, 0u, 1u, -angle);
        g.PAINTSTRING(x + distance * std::sin(theta), y + distance * std::cos(theta), text, align);
    }
    return g;
}

} // namespace graphics
