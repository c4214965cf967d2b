// What the tests of the chart layers share: a chart canvas whose drawing
// calls are recorded, definitions completed by the validation, and the
// rectangles and lines that reached the device context, in device pixels.
#pragma once

#include "chart_canvas.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/context/colour_table.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace chartstest {

// Entries of a definition by number (from 1) and their values.
using Entries = std::vector<std::pair<std::size_t, rt::Usual>>;

// A runtime array of data rows, written as nested lists.
inline rt::ArrayRef rows(std::initializer_list<rt::Usual> items)
{
    return rt::Array::of(items);
}

// A definition of 59 empty entries with the given ones set (numbered from
// 1), completed as the frame completes it.
inline rt::ArrayRef definitionWith(graphics::GRAPHICS& g, const Entries& entries = {})
{
    rt::ArrayRef definition = rt::Array::make(graphics::kChartDefinitionSize);
    for (const auto& [number, value] : entries)
        (*definition)[number - 1] = value;
    graphics::validateChartDefinition(g, definition);
    return definition;
}

// A device rectangle as a shape covers it: both corner columns and rows.
struct DeviceBox {
    long long left, right, bottom, top;
    bool operator==(const DeviceBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DeviceBox& box)
{
    return out << "[" << box.left << ".." << box.right << " x " << box.bottom << ".." << box.top << "]";
}

// The kit draws a box from (l, b) to (r, t) as Rectangle(l, b - 1, r + 1, t).
inline std::vector<DeviceBox> recordedBoxes(const win::test::GdiRecorder& recorder)
{
    std::vector<DeviceBox> boxes;
    for (const win::test::GdiCallRecord& call : recorder.calls("Rectangle"))
        boxes.push_back({call.args[0], call.args[2] - 1, call.args[1] + 1, call.args[3]});
    return boxes;
}

// The kit's pixel of a world coordinate at one pixel per world unit.
inline long long pixelOf(double world)
{
    return std::lround(world);
}

// The box a layer should draw between two world corners.
inline DeviceBox boxOf(double x1, double y1, double x2, double y2)
{
    return {pixelOf(std::min(x1, x2)), pixelOf(std::max(x1, x2)), pixelOf(std::min(y1, y2)),
        pixelOf(std::max(y1, y2))};
}

// A chart canvas with a recorder on its device context.
struct RecordedCanvas {
    RecordedCanvas(int width = 400, int height = 300)
        : canvas(width, height)
        , g(canvas.g)
        , recorder(canvas.device.GETMEMORYDC())
    { }
    QImage picture() const { return testsupport::pictureOf(canvas.device.GETMEMORYDC()); }

    ChartCanvas canvas;
    graphics::GRAPHICS& g;
    win::test::GdiRecorder recorder;
};

// The RGB of a colour number, also before the first drawing context has
// filled the colour table.
inline win::DWORD rgbOfNumber(int colour)
{
    if (graphics::g_colorTable.empty())
        graphics::SETCOLORARRAY();
    return graphics::CHANGENUM2RGB(colour);
}

} // namespace chartstest

namespace chartstest {

// A chart for the reference pictures: 280 x 240 pixels, the X axis 200
// units long for the values 0 to 100 and the Y axis 160 units for 0 to 80,
// both from (40, 40), with a frame of plain lines and ticks every 10 values.
// A value v lies 2v units from the reference point on either axis.
struct PictureChart {
    static constexpr double nX = 40;
    static constexpr double nY = 40;

    PictureChart()
        : canvas(280, 240)
        , g(canvas.g)
        , definition(definitionWith(
              g, {{1, 0}, {2, 200}, {3, 0}, {4, 100}, {25, 0}, {26, 160}, {27, 0}, {28, 80}, {12, 16}}))
    {
        g.SETLINECOLOR(16);
        g.PAINTLINE(nX, nY, nX + 200, nY).PAINTLINE(nX, nY, nX, nY + 160);
        for (double t = 20; t <= 200; t += 20)
            g.PAINTLINE(nX + t, nY, nX + t, nY - 5);
        for (double t = 20; t <= 160; t += 20)
            g.PAINTLINE(nX, nY + t, nX - 5, nY + t);
    }
    QImage picture() const { return testsupport::pictureOf(canvas.device.GETMEMORYDC()); }
    // The world point of the data point (x, y).
    static double worldX(double x) { return nX + 2 * x; }
    static double worldY(double y) { return nY + 2 * y; }

    ChartCanvas canvas;
    graphics::GRAPHICS& g;
    rt::ArrayRef definition;
};

} // namespace chartstest
