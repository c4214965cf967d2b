// Speed of the chart layers on a 1000 x 600 memory device against the same
// pixels drawn with QPainter on a QImage: a line layer of 100 000 points
// against one drawPolyline with a pen of width 1, and a scatter layer of
// 100 000 points drawn as pixels against QImage::setPixel; and the window
// layer's LineTo and SetPixelsV of the same pixels, the floor of both.
#include "application_main.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_layers.h"
#include "graphics/charts/chart_scatter.h"
#include "graphics/windows/gmemory.h"
#include "win/gdi.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr int kPoints = 100000;

// A chart over the whole device at one pixel per world unit: the rows'
// numbers across the width, y values as pixels.
rt::ArrayRef chartDefinition(graphics::GRAPHICS& g)
{
    rt::ArrayRef definition = rt::Array::of({0, kWidth - 1, 0, kPoints - 1});
    definition->resize(graphics::kChartDefinitionSize);
    (*definition)[24] = 0;
    (*definition)[25] = kHeight - 1;
    (*definition)[26] = 0;
    (*definition)[27] = kHeight - 1;
    graphics::validateChartDefinition(g, definition);
    return definition;
}

// Data rows {x, y}: a wave with a little noise, and the device pixels they
// come to on the chart above (y counted from the top, as QImage counts).
struct Data {
    rt::ArrayRef rows = rt::Array::make();
    std::vector<QPoint> pixels;
};

const Data& data()
{
    static const Data made = [] {
        Data d;
        unsigned seed = 1;
        for (int i = 0; i < kPoints; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double x = i;
            const double y = 300 + 250 * std::sin(i / 2000.0) + double((seed >> 16) % 40);
            d.rows->push_back(rt::Array::of({x, y}));
            // As the chart's X axis maps it: (x - start) x (length / value range).
            const int px = int(std::lround(x * (double(kWidth - 1) / double(kPoints - 1))));
            const int py = int(std::lround(y));
            d.pixels.push_back({px, kHeight - 1 - py});
        }
        return d;
    }();
    return made;
}

void BM_ChartLine(benchmark::State& state)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, kWidth, kHeight, false);
    graphics::GRAPHICS& g = *device->drawingContext();
    g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0);
    const rt::ArrayRef definition = chartDefinition(g);
    for (auto _ : state)
        graphics::PAINTCHARTLINE(g, 0, 0, definition, data().rows);
}

void BM_QtPolyline(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::vector<QPoint>& pixels = data().pixels;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolyline(pixels.data(), int(pixels.size()));
    }
}

void BM_ChartScatter(benchmark::State& state)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, kWidth, kHeight, false);
    graphics::GRAPHICS& g = *device->drawingContext();
    g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0).SETMARKERSURFACE(1);
    const rt::ArrayRef definition = chartDefinition(g);
    for (auto _ : state)
        graphics::PAINTCHARTSCATTER(g, 0, 0, definition, data().rows);
}

void BM_QtSetPixel(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::vector<QPoint>& pixels = data().pixels;
    for (auto _ : state) {
        for (const QPoint& p : pixels)
            image.setPixel(p, qRgb(0, 0, 0));
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The window layer alone with the same device pixels: what any kit drawing
// of these lines and pixels costs at least.
// On the memory device's own DC, whose mapping counts y upwards.
std::vector<win::POINT> kitPoints()
{
    std::vector<win::POINT> points;
    for (const QPoint& p : data().pixels)
        points.push_back({p.x(), kHeight - 1 - p.y()});
    return points;
}

void BM_WinLineTo(benchmark::State& state)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, kWidth, kHeight, false);
    const win::HDC dc = device->GETMEMORYDC();
    const std::vector<win::POINT> points = kitPoints();
    for (auto _ : state) {
        win::MoveToEx(dc, points.front().x, points.front().y, nullptr);
        for (const win::POINT& p : points)
            win::LineTo(dc, p.x, p.y);
    }
}

void BM_WinSetPixelsV(benchmark::State& state)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, kWidth, kHeight, false);
    const std::vector<win::POINT> points = kitPoints();
    const std::vector<win::COLORREF> colours(points.size(), 0);
    for (auto _ : state)
        win::SetPixelsV(device->GETMEMORYDC(), points.data(), colours.data(), int(points.size()));
}

BENCHMARK(BM_ChartLine)->Name("charts/line")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPolyline)->Name("qt/polyline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartScatter)->Name("charts/scatter")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtSetPixel)->Name("qt/setPixel")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinLineTo)->Name("win/LineTo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinSetPixelsV)->Name("win/SetPixelsV")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv, [] { data(); });
}
