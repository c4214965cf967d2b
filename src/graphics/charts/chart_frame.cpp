/*
 * Draws the empty chart from a definition that is completed first. PAINTCHARTEMPTY keeps the
 * caller's drawing state and font handle, fills the background over the box spanned by both axes,
 * runs one AxisPass per axis that is not hidden (X before Y), and finally outlines the frame. Each
 * AxisPass reads its axis's entries once when it is built, gets tick positions and values from
 * chartTicks, and then paints grid, axis line, arrow, tick marks, labels and title in a fixed
 * order. That order matters because paintTitle moves the title clear of the labels using the
 * extent that paintLabels records. Colours changed for one element are put back from the kept
 * colours afterwards.
 */
#include "graphics/charts/chart_frame.h"

#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_state.h"
#include "graphics/charts/chart_ticks.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/font_handle_guard.h"
#include "graphics/context/kit_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace graphics {

namespace {

constexpr int kFontFamily = 32; // the kit's default family
// Grid lines through the reference point are left out; tick positions
// nearer than this count as lying on it.
constexpr double kOnReference = 1e-06;

// GINTEG reduces a finite number to a whole one; a non-number, NaN or infinity gives 0.
int wholeOf(const rt::Usual& value)
{
    return value.isNumber() && std::isfinite(value.number()) ? static_cast<int>(GINTEG(value.number())) : 0;
}

// The text a label block gives for a tick value; a block that returns
// anything but a string gives an empty label.
std::string labelText(const rt::Usual& block, double value)
{
    if (!block.isBlock())
        return {};
    // The block is evaluated with the tick value as its only argument.
    const rt::Usual text = block.block().Eval({rt::Usual(value)});
    return text.isText() ? text.text() : std::string();
}

// The side of the labels (0 none, 1 above or left, 2 below or right) from
// the tick side and the label entry.
int labelSideOf(ChartAxisKind kind, int tickSide, int labels)
{
    // Example: tick side 1 or 2 moves the labels to that side, whatever the label entry asks,
    // unless the entry is 0. With ticks on no side or both sides, label entry 3 puts X labels
    // below (2) and Y labels to the left (1). Any other value is used as it stands.
    if (labels == 0)
        return 0;
    if (tickSide == 1 || tickSide == 2)
        return tickSide;
    if (labels == 3)
        return kind == ChartAxisKind::X ? 2 : 1;
    return labels;
}

// The world box spanned by both axes, from their starts to their ends.
struct AxesBox {
    // x1, y1 are the axis starts and x2, y2 the ends, so they are not ordered. With s = -1, x2 is
    // less than x1.
    double x1, y1, x2, y2;
};

// Draws one axis. Coordinates are "along" the axis and "across" it; a point
// of the X axis is (along, across), one of the Y axis (across, along).
class AxisPass {
public:
    // m_ref runs along the axis and m_across gives where the axis line lies. m_saved refers to the
    // caller's kept colours, which must outlive the pass.
    AxisPass(GRAPHICS& g, rt::Array& definition, ChartAxisKind kind, double nX, double nY, const AxesBox& box,
        const Colours& saved)
        : m_g(g)
        , m_def(definition)
        , m_kind(kind)
        , m_isX(kind == ChartAxisKind::X)
        , m_ref(m_isX ? nX : nY)
        , m_across(m_isX ? nY : nX)
        , m_axis(ChartAxis::of(definition, kind))
        , m_box(box)
        , m_saved(saved)
        , m_t(numberOf(at(AxisEntry::TickSize)))
        , m_tickSide(wholeOf(at(AxisEntry::TickSide)))
        , m_labelSide(labelSideOf(kind, m_tickSide, wholeOf(at(AxisEntry::LabelSide))))
        , m_orientation(wholeOf(at(AxisEntry::LabelOrientation)))
    { }

    void run()
    {
        // Alignment 2 counts ticks from the axis start; other values count from the reference
        // point.
        m_ticks = chartTicks(
            m_axis, m_ref, numberOf(at(AxisEntry::TickStep)), wholeOf(at(AxisEntry::TickAlignment)) == 2);
        // The list is appended before anything is painted. Passes run X then Y, so entry 55
        // receives the X list first.
        appendTickList();
        paintGrid();
        paintAxisLine();
        paintArrow();
        paintTickMarks();
        paintLabels();
        paintTitle();
    }

private:
    const rt::Usual& at(AxisEntry which) const { return entry(m_def, m_kind, which); }
    const rt::Usual& at(ChartEntry which) const { return entry(m_def, which); }

    // +1 when side 1 (above the X axis, left of the Y axis) lies toward
    // larger coordinates across the axis.
    double sideSign(int side) const
    {
        // Example: on the X axis side 1 gives +1 and side 2 gives -1. On the Y axis side 1 (left)
        // gives -1, toward smaller x.
        const double above = m_isX ? 1.0 : -1.0;
        return side == 1 ? above : -above;
    }

    void line(double along1, double across1, double along2, double across2)
    {
        // Swaps the pair for the Y axis, so callers work in along and across coordinates only.
        if (m_isX)
            m_g.PAINTLINE(along1, across1, along2, across2);
        else
            m_g.PAINTLINE(across1, along1, across2, along2);
    }
    std::vector<double> point(double along, double across) const
    {
        return m_isX ? std::vector<double>{along, across} : std::vector<double>{across, along};
    }

    void appendTickList()
    {
        // Kind 1 stores each tick's offset from the reference point; any other nonzero kind stores
        // the tick value. Nothing is appended when entry 55 is not an array.
        const int kind = wholeOf(at(ChartEntry::TickListKind));
        const rt::Usual& lists = at(ChartEntry::TickLists);
        if (kind == 0 || !lists.isArray() || !lists.array())
            return;
        auto list = rt::Array::make(m_ticks.positions.size());
        for (std::size_t i = 0; i < m_ticks.positions.size(); ++i) {
            const double item = kind == 1 ? m_ticks.positions[i] - m_ref : m_ticks.values[i];
            (*list)[i] = item;
        }
        lists.array()->push_back(rt::Usual(list));
    }

    void paintGrid()
    {
        const int grid = wholeOf(at(ChartEntry::Grid));
        if (grid == 0)
            return;
        // The grid colour is set before the axis check, so it is also set on a pass that draws no
        // grid lines. paintAxisLine then sets its own colour.
        m_g.SETLINECOLOR(colourOf(at(ChartEntry::GridColour)));
        // Grid 1 draws in the X pass, 2 in the Y pass, and 3 in both.
        if (grid != (m_isX ? 1 : 2) && grid != 3)
            return;
        // Lines across this axis run from the other axis's start to its end.
        const double from = m_isX ? m_box.y1 : m_box.x1;
        const double to = m_isX ? m_box.y2 : m_box.x2;
        for (const double p : m_ticks.positions) {
            // At p equal to the reference, the grid line would fall on the other axis's line.
            if (std::fabs(p - m_ref) >= kOnReference)
                line(p, from, p, to);
        }
    }

    void paintAxisLine()
    {
        m_g.SETLINECOLOR(colourOf(at(AxisEntry::AxisColour)));
        // The axis line always spans from start to end at the cross position, with or without
        // ticks.
        line(m_axis.start(m_ref), m_across, m_axis.end(m_ref), m_across);
    }

    void paintArrow()
    {
        int mode = wholeOf(at(AxisEntry::Arrow));
        if (mode == 0)
            return;
        // Mode 1 resolves by direction: s > 0 takes the larger-coordinate end (2), s < 0 the
        // smaller (3).
        if (mode == 1)
            mode = m_axis.s > 0 ? 2 : 3;
        const double low = std::min(m_axis.start(m_ref), m_axis.end(m_ref));
        const double high = std::max(m_axis.start(m_ref), m_axis.end(m_ref));
        // Example with t = 4: the base is at the chosen end and spans 3 units to each side across
        // the axis. The tip lies 6 units beyond the end, pointing outward (g = +1 or -1).
        const double base = mode == 2 ? high : low;
        const double g = mode == 2 ? 1.0 : -1.0;
        m_g.SETFILLCOLOR(colourOf(at(AxisEntry::ArrowFill)));
        m_g.PAINTPOLYGON({point(base, m_across - 0.75 * m_t), point(base, m_across + 0.75 * m_t),
                             point(base + 1.5 * g * m_t, m_across)},
            1);
        // Only the fill colour changed here.
        m_g.colours._NFILLCOLOR = m_saved._NFILLCOLOR;
    }

    void paintTickMarks()
    {
        if (m_tickSide == 0)
            return;
        const bool skipReference = wholeOf(at(AxisEntry::TickAlignment)) == 1;
        // Side 1 draws from the axis line to t toward side 1, side 2 from the line to t toward
        // side 2, and side 3 spans both, 2 t in all.
        const double one = m_across + (m_tickSide == 2 ? 0.0 : sideSign(1) * m_t);
        const double two = m_across + (m_tickSide == 1 ? 0.0 : sideSign(2) * m_t);
        for (const double p : m_ticks.positions) {
            // This tolerance is one world unit, far wider than the grid's kOnReference.
            if (skipReference && std::fabs(p - m_ref) < 1.0)
                continue;
            line(p, one, p, two);
        }
    }

    void paintLabels()
    {
        if (m_labelSide == 0 || m_ticks.positions.empty())
            return;
        const auto size = sizeOf(at(AxisEntry::LabelSize)).value_or(gui::DIMENSION{6, 9});
        const bool across = m_orientation == 1;
        // Example: X labels along the axis get 0 degrees and across it 270. Y labels along the
        // axis get 270 and across it 0.
        const double angle = (m_isX == across) ? 270.0 : 0.0;
        m_g.SETSTRINGFONT(kFontFamily, double(size.width), double(size.height), 0u,
            static_cast<uint32_t>(wholeOf(at(ChartEntry::LabelSizeMode))), angle);
        m_g.SETSTRINGCOLOR(colourOf(at(AxisEntry::LabelColour)));

        static constexpr AlignCode kAlign[2][2][2] = {
            // [X or Y][side 1 or 2][orientation 0 or 1]
            {{7, 1}, {3, 5}},
            {{7, 5}, {3, 1}},
        };
        // m_labelSide is 1 or 2 here, because 0 returned above.
        const AlignCode align = kAlign[m_isX ? 0 : 1][m_labelSide - 1][across ? 1 : 0];
        // Labels sit a tick size away from the axis line, on their resolved side.
        const double labelAt = m_across + sideSign(m_labelSide) * m_t;
        const double distance = std::fabs(numberOf(at(AxisEntry::LabelDistance)));
        const rt::Usual& block = at(AxisEntry::LabelBlock);
        double widest = 0.0;
        for (std::size_t i = 0; i < m_ticks.positions.size(); ++i) {
            const double p = m_ticks.positions[i];
            // A distance of 0 labels every tick. A tick with no label text is still painted, as an
            // empty string.
            if (distance > 0.0 && std::fabs(p - m_ref) < distance)
                continue;
            const std::string text = labelText(block, m_ticks.values[i]);
            const auto xy = point(p, labelAt);
            m_g.PAINTSTRING(xy[0], xy[1], text, align);
            if (across)
                widest = std::max(widest, m_g.GETSTRINGWIDTH(text));
        }
        // Labels across the axis extend by their widest width, labels along it by one text height.
        // paintTitle uses this extent. m_labelsDrawn is set even when the distance skipped every
        // tick.
        m_labelExtent = across ? widest : m_g.GETSTRINGHEIGHT("A");
        m_labelsDrawn = true;
        m_g.colours._NTEXTCOLOR = m_saved._NTEXTCOLOR;
    }

    void paintTitle()
    {
        int side = wholeOf(at(AxisEntry::TitleSide));
        int position = wholeOf(at(AxisEntry::TitlePosition));
        if (side == 0 || position == 0)
            return;
        const bool marks = m_tickSide != 0 && !m_ticks.positions.empty();
        double offset = marks ? m_t : 0.0;
        // Side 4 follows the labels, or falls back to below for X and left for Y when there are no
        // labels.
        if (side == 4)
            side = m_labelSide != 0 ? m_labelSide : (m_isX ? 2 : 1);
        // A title opposite the labels clears only tick marks reaching its side (tick side 3).
        // Otherwise it clears the ticks and the labels. Example: t = 4, labels along the axis,
        // text height 10, title on the label side: offset 14.
        if ((side == 1 && m_labelSide == 2) || (side == 2 && m_labelSide == 1))
            offset = m_tickSide == 3 ? m_t : 0.0;
        else if (m_labelsDrawn)
            offset = m_t + m_labelExtent;

        const auto size = sizeOf(at(AxisEntry::TitleSize)).value_or(gui::DIMENSION{8, 12});
        m_g.SETSTRINGFONT(kFontFamily, double(size.width), double(size.height), 0u,
            static_cast<uint32_t>(wholeOf(at(ChartEntry::TitleSizeMode))), m_isX ? 0.0 : 270.0);
        // The gap is measured after SETSTRINGFONT, so it is a quarter of the title font's height.
        offset += m_g.GETSTRINGHEIGHT("A") / 4.0;

        // Position 4 is the end at which the axis ends.
        if (position == 4)
            position = (m_axis.s > 0) == m_isX ? 2 : 1;
        const double low = std::min(m_axis.start(m_ref), m_axis.end(m_ref));
        const double high = std::max(m_axis.start(m_ref), m_axis.end(m_ref));
        // Position 3 places the title in the middle.
        double along = (low + high) / 2.0;
        if (position == 1)
            along = m_isX ? low : high;
        else if (position == 2)
            along = m_isX ? high : low;
        static constexpr AlignCode kAlign[2][3][2] = {
            // [X or Y][position 1 to 3][side 1 or 2]
            {{0, 2}, {6, 4}, {7, 3}},
            {{6, 4}, {0, 2}, {7, 3}},
        };
        // As resolved above, position is 1 to 3 and side is 1 or 2.
        const AlignCode align = kAlign[m_isX ? 0 : 1][position - 1][side - 1];
        const auto xy = point(along, m_across + sideSign(side) * offset);
        m_g.SETSTRINGCOLOR(colourOf(at(AxisEntry::TitleColour)));
        const rt::Usual& title = at(AxisEntry::Title);
        // A title that is not text is painted as an empty string.
        m_g.PAINTSTRING(xy[0], xy[1], title.isText() ? title.text() : std::string(), align);
        m_g.colours._NTEXTCOLOR = m_saved._NTEXTCOLOR;
    }

    GRAPHICS& m_g;
    rt::Array& m_def;
    ChartAxisKind m_kind;
    bool m_isX;
    // Set by paintLabels and read by paintTitle.
    double m_ref; // the reference coordinate along the axis
    double m_across; // where the axis line lies across it
    ChartAxis m_axis;
    AxesBox m_box;
    const Colours& m_saved;
    double m_t; // tick size
    int m_tickSide;
    int m_labelSide; // resolved: 0 none, 1 or 2
    int m_orientation;
    ChartTicks m_ticks;
    bool m_labelsDrawn = false;
    double m_labelExtent = 0.0;
};

} // namespace

GRAPHICS& PAINTCHARTEMPTY(GRAPHICS& g, double nX, double nY, rt::ArrayRef& definition)
{
    // This must come first: ChartAxis::of and entry read the definition without checks. A null
    // definition becomes a new array here, and def refers to it.
    validateChartDefinition(g, definition);
    rt::Array& def = *definition;
    // Both restore the caller's colours, line width and font handle on return.
    ChartStateKept kept(g);
    FontHandleGuard font(g.font);

    const ChartAxis xAxis = ChartAxis::of(def, ChartAxisKind::X);
    const ChartAxis yAxis = ChartAxis::of(def, ChartAxisKind::Y);
    // Example: nX = 100 and X offsets 0 to 200 with s = +1 give x1 = 100 and x2 = 300. nY = 100
    // and Y offsets 0 to 150 with s = -1 give y1 = 100 and y2 = -50.
    const AxesBox box{xAxis.start(nX), yAxis.start(nY), xAxis.end(nX), yAxis.end(nY)};

    if (wholeOf(entry(def, ChartEntry::BackgroundOn)) == 1) {
        const ColorArgument colour = colourOf(entry(def, ChartEntry::BackgroundColour));
        g.SETLINECOLOR(colour);
        g.SETFILLCOLOR(colour);
        g.PAINTRECTANGLEALIGNED(box.x1, box.y1, box.x2, box.y2, 1);
        g.colours._NFILLCOLOR = kept.colours()._NFILLCOLOR;
        g.colours._NLINECOLOR = kept.colours()._NLINECOLOR;
    }

    for (const auto kind : {ChartAxisKind::X, ChartAxisKind::Y}) {
        // A hidden axis is skipped whole, so it adds no tick list to entry 55.
        if (wholeOf(entry(def, kind, AxisEntry::Hidden)) == 1)
            continue;
        AxisPass(g, def, kind, nX, nY, box, kept.colours()).run();
    }

    if (wholeOf(entry(def, ChartEntry::FrameOn)) == 1) {
        // Width and colour stay set until kept restores them on return.
        g.SETLINEWIDTH(wholeOf(entry(def, ChartEntry::FrameWidth)));
        g.SETLINECOLOR(colourOf(entry(def, ChartEntry::FrameColour)));
        g.PAINTRECTANGLEALIGNED(box.x1, box.y1, box.x2, box.y2, 0);
    }
    return g;
}

} // namespace graphics
