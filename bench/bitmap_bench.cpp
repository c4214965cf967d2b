// Speed of the bitmap painters on a 600 x 400 memory device: a 300 x 200
// picture at its own size, turned (one copy per pixel), mirrored (one per
// row), stretched over the area, tiled and with a transparent colour.
#include "graphics/windows/gmemory.h"
#include "gui/drawing/bitmap.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const gui::BITMAP* g_picture = nullptr;

void paint(benchmark::State& state, int transform, bool transparent, int align)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 600, 400, false);
    graphics::GRAPHICS& g = *device->drawingContext();
    for (auto _ : state) {
        if (align > 100)
            g.PAINTBMPSTRETCHED(0, 0, 0, 0, g_picture, align, transparent, 9999, transform);
        else
            g.PAINTBMPORIGINAL(10, 10, g_picture, align, transparent, 9999, transform);
    }
}

void BM_OwnSize(benchmark::State& state)
{
    paint(state, 0, false, 0);
}
void BM_Turned(benchmark::State& state)
{
    paint(state, 1, false, 0);
}
void BM_Mirrored(benchmark::State& state)
{
    paint(state, 4, false, 0);
}
void BM_Canvas(benchmark::State& state)
{
    paint(state, 0, false, 103);
}
void BM_Tiled(benchmark::State& state)
{
    paint(state, 0, false, 102);
}
void BM_Transparent(benchmark::State& state)
{
    paint(state, 0, true, 0);
}

BENCHMARK(BM_OwnSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Turned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirrored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Transparent)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    const gui::BITMAP bitmap(win::bitmapFromImage(picture));
    g_picture = &bitmap;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
