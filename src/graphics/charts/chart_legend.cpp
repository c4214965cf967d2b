#include "graphics/charts/chart_legend.h"

#include "graphics/charts/chart_state.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/font_handle_guard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace graphics {

namespace {

rt::Usual& entryOf(rt::Array& legend, LegendEntry which)
{
    return legend[static_cast<std::size_t>(which) - 1];
}

// A whole number in [low, high], or the fallback written into the entry.
int wholeEntry(rt::Usual& slot, int low, int high, int fallback)
{
    if (const auto value = wholeNumberOf(slot, low, high))
        return *value;
    slot = fallback;
    return fallback;
}

void colourEntry(rt::Usual& slot, win::DWORD fallbackRgb)
{
    if (!isColourValue(slot))
        slot = colourValueOfRgb(fallbackRgb);
}

struct LegendRow {
    std::string text;
    ColorArgument colour;
    std::optional<int> pattern;
};

// The rows that can be drawn: arrays of at least a text and a colour. A
// label that is not a text is drawn empty; a pattern that is not a whole
// number leaves the pattern in force.
std::vector<LegendRow> rowsOf(const rt::ArrayRef& entries)
{
    std::vector<LegendRow> rows;
    if (!entries)
        return rows;
    for (const rt::Usual& entry : *entries) {
        const rt::ArrayRef row = entry.array();
        if (!row || row->size() < 2)
            continue;
        LegendRow drawn{(*row)[0].isText() ? (*row)[0].text() : std::string(), colourOf((*row)[1]), {}};
        if (row->size() > 2)
            drawn.pattern
                = wholeNumberOf((*row)[2], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        rows.push_back(std::move(drawn));
    }
    return rows;
}

} // namespace

GRAPHICS& PAINTCHARTLEGEND(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& legend,
    const rt::ArrayRef& entries, const rt::Usual& anchor)
{
    const rt::ArrayRef definition = legend ? legend : rt::Array::make(kLegendDefinitionSize);
    rt::Array& def = *definition;
    if (def.size() < kLegendDefinitionSize)
        def.resize(kLegendDefinitionSize);
    const int thickness = wholeEntry(entryOf(def, LegendEntry::LineThickness), 1, 10, 5);
    rt::Usual& fontSize = entryOf(def, LegendEntry::FontSize);
    if (!sizeOf(fontSize))
        fontSize = dimensionValue(6, 9);
    const gui::DIMENSION font = *sizeOf(fontSize);
    const int frameWidth = wholeEntry(entryOf(def, LegendEntry::FrameWidth), 0, 50, 1);
    colourEntry(entryOf(def, LegendEntry::FrameColour), g.colours._NLINECOLOR);
    const bool framed = wholeEntry(entryOf(def, LegendEntry::Frame), 0, 1, 0) == 1;
    colourEntry(entryOf(def, LegendEntry::BackgroundColour), g.colours._NFILLCOLOR);
    const bool filled = wholeEntry(entryOf(def, LegendEntry::Background), 0, 1, 0) == 1;
    const ColorArgument frameColour = colourOf(entryOf(def, LegendEntry::FrameColour));
    const ColorArgument backgroundColour = colourOf(entryOf(def, LegendEntry::BackgroundColour));

    ChartStateKept kept(g);
    FontHandleGuard fontKept(g.font);
    const std::vector<LegendRow> rows = rowsOf(entries);
    // A legend without rows has nothing to measure or show.
    if (rows.empty() || !std::isfinite(nX) || !std::isfinite(nY))
        return g;
    g.SETSTRINGFONT(32, double(font.width), double(font.height), 0u, 4u, 0.0);

    // Every row takes h, with a gap g between rows; the sample line is 8 g
    // long and the label starts g after it; a frame adds a margin of g.
    double widest = 0.0;
    for (const LegendRow& row : rows)
        widest = std::max(widest, g.GETSTRINGWIDTH(row.text));
    const double h = 0.75 * g.GETSTRINGHEIGHT("A");
    const double gap = h / 2.0;
    const double n = double(rows.size());
    const double width = (framed ? 11.0 : 9.0) * gap + widest;
    const double height = (framed ? 2.0 * gap : 0.0) + (n - 1.0) * gap + n * h;

    double x0 = nX;
    double y0 = nY;
    // Codes beyond those named leave the point, as 0 does.
    if (const auto align = wholeNumberOf(anchor, 1, std::numeric_limits<int>::max()))
        g.GETORIGINPOINT(x0, y0, width, height, *align);
    const double x1 = framed ? x0 + gap : x0;
    const double y1 = framed ? y0 + gap : y0;

    if (framed || filled) {
        if (framed) {
            g.SETLINEWIDTH(frameWidth);
            g.SETLINECOLOR(frameColour);
        }
        if (filled) {
            // Without a frame the outline disappears into the background.
            if (!framed)
                g.SETLINECOLOR(backgroundColour);
            g.SETFILLCOLOR(backgroundColour);
        }
        g.PAINTRECTANGLE(x0, y0, width, height, filled ? 1 : 0);
        g.attributes._NLINEWIDTH = kept.lineWidth();
        g.colours._NLINECOLOR = kept.colours()._NLINECOLOR;
        g.colours._NFILLCOLOR = kept.colours()._NFILLCOLOR;
    }

    // The sample lines are as thick as the given tenths of a row, in device
    // pixels; the labels are always black.
    g.SETLINEWIDTH(std::max(thickness / 10.0 * h * g.world._FFACTORY, 1.0));
    g.SETSTRINGCOLOR(gui::COLOR(0));
    // The last row at the bottom; a row without a pattern keeps the one in
    // force, that of the row drawn before it.
    double y = y1 + gap;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        g.SETLINECOLOR(row->colour);
        if (row->pattern)
            g.attributes._NLINEPATTERN = *row->pattern;
        g.PAINTLINE(x1, y, x1 + 8.0 * gap, y);
        g.PAINTSTRING(x1 + 9.0 * gap, y, row->text, 1);
        y += 3.0 * gap;
    }
    return g;
}

} // namespace graphics
