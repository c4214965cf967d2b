// Speed of the fractal drawing: the default picture on a 1000 x 1000 memory
// device against a plain loop doing the same single-precision iteration and
// writing the same colours into a QImage; and on a window, drawn with and
// without processing messages after every painted pixel (each followed by
// one round of the event loop, which shows the picture). compare.sh divides
// the drawing's times by the plain loop's and by the unpumped drawing's.
#include "application_main.h"
#include "graphics/windows/gmemory.h"
#include "graphics/windows/gtopappwindow.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

constexpr int kSide = 1000;
constexpr int kWindowSide = 600;

void kitMemory(benchmark::State& state)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, kSide, kSide, false);
    graphics::GRAPHICS& g = *device->drawingContext();
    g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0);
    for (auto _ : state)
        g.PAINTFRACTAL(0, 0, kSide, kSide);
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

// The same picture without the kit: window -1.5..0.5 by -1.1..1.1, 64
// steps, limit 4, escaped pixels red lightened by the fourth root of n / 64,
// inside pixels white.
void plainQImage(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    const float top = 1.1f, bottom = -1.1f, right = 0.5f, left = -1.5f;
    for (auto _ : state) {
        for (int row = 0; row < kSide; ++row) {
            for (int col = 0; col < kSide; ++col) {
                const float cx = left + (right - left) * float(col) / float(kSide - 1);
                const float cy = bottom + (top - bottom) * float(row) / float(kSide - 1);
                float x = cx, y = cy, xx = x * x, yy = y * y, m = xx + yy;
                int n = 1;
                while (n <= 64 && m <= 4.0f) {
                    const float nx = xx - yy + cx;
                    y = 2.0f * x * y + cy;
                    x = nx;
                    xx = x * x;
                    yy = y * y;
                    m = xx + yy;
                    ++n;
                }
                QRgb colour = qRgb(255, 255, 255);
                if (n <= 64) {
                    const int g = int(std::lround(255.0f * std::pow(float(n) / 64.0f, 0.25f)));
                    colour = qRgb(255, g, g);
                }
                image.setPixel(col, kSide - 1 - row, colour);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void kitWindow(benchmark::State& state, bool pump)
{
    auto window = std::make_unique<graphics::GTOPAPPWINDOW>();
    window->setSize({kWindowSide + 40, kWindowSide + 80});
    window->SHOW(win::SW_SHOW);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    graphics::GRAPHICS& g = *window->_OGRAPHICS;
    g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0);
    for (auto _ : state) {
        g.PAINTFRACTAL(0, 0, kWindowSide, kWindowSide, 0, nullptr, pump);
        // Both show the picture once the program is back in its loop.
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kWindowSide * kWindowSide);
    window->DESTROY();
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv, [] {
        benchmark::RegisterBenchmark("fractal/memory", kitMemory)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("fractal/plain_qimage", plainQImage)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("fractal/window", [](benchmark::State& s) {
            kitWindow(s, false);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("fractal/window_pumped", [](benchmark::State& s) {
            kitWindow(s, true);
        })->Unit(benchmark::kMillisecond);
    });
}
