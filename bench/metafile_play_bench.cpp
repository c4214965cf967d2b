// Playing a metafile of 100 000 rectangles into a memory bitmap, beside
// drawing the same rectangles straight onto it. The player checks, maps and
// hands on every record; the goal is to stay within three times the direct
// drawing.
#include "application_main.h"
#include "memory_canvas.h"
#include "win/gdi.h"
#include "win/test/emf_builder.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSize = 512;
constexpr int kCount = 100000;
constexpr int kBrushes = 16;

struct Box {
    int left, top, right, bottom;
};

// The same boxes every run, spread over the bitmap.
const std::vector<Box>& boxes()
{
    static const std::vector<Box> all = [] {
        std::vector<Box> made;
        uint32_t seed = 12345;
        const auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
        };
        for (int i = 0; i < kCount; ++i) {
            const int x = next(kSize - 20), y = next(kSize - 20);
            made.push_back({x, y, x + 4 + next(16), y + 4 + next(16)});
        }
        return made;
    }();
    return all;
}

win::COLORREF colourOf(int brush)
{
    return win::RGB(static_cast<win::BYTE>(brush * 15), static_cast<win::BYTE>(255 - brush * 15), 128);
}

// The metafile: the brushes, then each box with its brush selected first.
const std::vector<uint8_t>& metafileBytes()
{
    static const std::vector<uint8_t> bytes = [] {
        wintest::EmfBuilder file(kSize, kSize, kBrushes + 1);
        for (int b = 0; b < kBrushes; ++b)
            file.solidBrush(static_cast<uint32_t>(b + 1), colourOf(b));
        for (size_t i = 0; i < boxes().size(); ++i) {
            const Box& box = boxes()[i];
            file.select(static_cast<uint32_t>(i % kBrushes + 1))
                .rectangle(box.left, box.top, box.right, box.bottom);
        }
        return file.bytes();
    }();
    return bytes;
}

void playMetafile(benchmark::State& state)
{
    const bench::MemoryCanvas target(kSize, kSize);
    const win::HENHMETAFILE metafile = wintest::EmfBuilder::handle(metafileBytes());
    const win::RECT rect{0, 0, kSize, kSize};
    for (auto _ : state) {
        if (!win::PlayEnhMetaFile(target.dc(), metafile, &rect))
            state.SkipWithError("the metafile did not play");
    }
    win::DeleteEnhMetaFile(metafile);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

void drawDirectly(benchmark::State& state)
{
    const bench::MemoryCanvas target(kSize, kSize);
    std::vector<win::HBRUSH> brushes;
    for (int b = 0; b < kBrushes; ++b)
        brushes.push_back(win::CreateSolidBrush(colourOf(b)));
    for (auto _ : state) {
        const win::HGDIOBJ previous = win::GetCurrentObject(target.dc(), win::OBJ_BRUSH);
        for (size_t i = 0; i < boxes().size(); ++i) {
            const Box& box = boxes()[i];
            win::SelectObject(target.dc(), brushes[i % kBrushes]);
            win::Rectangle(target.dc(), box.left, box.top, box.right, box.bottom);
        }
        win::SelectObject(target.dc(), previous);
    }
    for (const win::HBRUSH brush : brushes)
        win::DeleteObject(brush);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv, [] {
        metafileBytes();
        benchmark::RegisterBenchmark("metafile/PlayEnhMetaFile", playMetafile)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("metafile/DrawnDirectly", drawDirectly)->Unit(benchmark::kMillisecond);
    });
}
