// Speed of the GDI layer on a memory DC against the same work done straight
// on a QImage: a million small rectangles (FillRect against QPainter's
// fillRect) and a million single pixels (SetPixelV, and SetPixelsV for all of
// them at once, against QImage::setPixel). compare.sh divides each Qt time by
// the layer's.
#include "application_main.h"
#include "memory_canvas.h"
#include "win/gdi.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 1000;
constexpr int kBox = 3;
constexpr size_t kCount = 1'000'000;

struct Spot {
    int x;
    int y;
    uint32_t rgb; // 0xRRGGBB
};

// The same scattered spots for every case, each leaving room for a box.
const std::vector<Spot>& spots()
{
    static const std::vector<Spot> all = [] {
        std::vector<Spot> made(kCount);
        uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        for (Spot& spot : made) {
            spot.x = static_cast<int>(next() % (kSide - kBox));
            spot.y = static_cast<int>(next() % (kSide - kBox));
            spot.rgb = next() & 0xFFFFFF;
        }
        return made;
    }();
    return all;
}

win::COLORREF colorRefOf(uint32_t rgb)
{
    return win::RGB(
        static_cast<win::BYTE>(rgb >> 16), static_cast<win::BYTE>(rgb >> 8), static_cast<win::BYTE>(rgb));
}

void layerFillRect(benchmark::State& state)
{
    const bench::MemoryCanvas canvas(kSide, kSide);
    const win::HBRUSH brush = win::CreateSolidBrush(win::RGB(30, 140, 200));
    for (auto _ : state) {
        for (const Spot& spot : spots()) {
            const win::RECT box{spot.x, spot.y, spot.x + kBox, spot.y + kBox};
            win::FillRect(canvas.dc(), &box, brush);
        }
        benchmark::ClobberMemory();
    }
    win::DeleteObject(brush);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

void qpainterFillRect(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QColor colour(30, 140, 200);
    for (auto _ : state) {
        QPainter painter(&image);
        for (const Spot& spot : spots())
            painter.fillRect(QRect(spot.x, spot.y, kBox, kBox), colour);
        painter.end();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

void layerSetPixelV(benchmark::State& state)
{
    const bench::MemoryCanvas canvas(kSide, kSide);
    for (auto _ : state) {
        for (const Spot& spot : spots())
            win::SetPixelV(canvas.dc(), spot.x, spot.y, colorRefOf(spot.rgb));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

// The same pixels as one group, as the kit's point groups draw them.
void layerSetPixelsV(benchmark::State& state)
{
    const bench::MemoryCanvas canvas(kSide, kSide);
    std::vector<win::POINT> points;
    std::vector<win::COLORREF> colours;
    for (const Spot& spot : spots()) {
        points.push_back({spot.x, spot.y});
        colours.push_back(colorRefOf(spot.rgb));
    }
    for (auto _ : state) {
        win::SetPixelsV(canvas.dc(), points.data(), colours.data(), static_cast<int>(points.size()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

void qimageSetPixel(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        for (const Spot& spot : spots())
            image.setPixel(spot.x, spot.y, 0xFF000000u | spot.rgb);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv, [] {
        spots();
        benchmark::RegisterBenchmark("gdi/FillRect", layerFillRect)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("qt/fillRect", qpainterFillRect)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("gdi/SetPixelV", layerSetPixelV)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("gdi/SetPixelsV", layerSetPixelsV)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("qt/setPixel", qimageSetPixel)->Unit(benchmark::kMillisecond);
    });
}
