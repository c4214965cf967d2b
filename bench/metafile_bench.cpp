// Speed of recording into an enhanced metafile against drawing the same
// rectangles on a memory bitmap: 100 000 rectangles recorded on a metafile
// DC and the metafile closed (in memory, and written to a file), beside the
// same Rectangle calls on a memory DC. The goal: the metafile within twice
// the memory bitmap's time.
#include "application_main.h"
#include "memory_canvas.h"
#include "win/gdi.h"
#include "win/metafile/metafile_dc.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSide = 1000;
constexpr size_t kCount = 100'000;

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// The same scattered boxes for every case.
const std::vector<Box>& boxes()
{
    static const std::vector<Box> all = [] {
        std::vector<Box> made(kCount);
        uint32_t seed = 4711;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>(seed >> 8);
        };
        for (Box& box : made) {
            box.left = next() % (kSide - 20);
            box.top = next() % (kSide - 20);
            box.right = box.left + 3 + next() % 17;
            box.bottom = box.top + 3 + next() % 17;
        }
        return made;
    }();
    return all;
}

void drawBoxes(win::HDC dc)
{
    const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, win::RGB(20, 40, 160));
    const win::HBRUSH brush = win::CreateSolidBrush(win::RGB(30, 140, 200));
    const win::HGDIOBJ oldPen = win::SelectObject(dc, pen);
    const win::HGDIOBJ oldBrush = win::SelectObject(dc, brush);
    for (const Box& box : boxes())
        win::Rectangle(dc, box.left, box.top, box.right, box.bottom);
    win::SelectObject(dc, oldPen);
    win::SelectObject(dc, oldBrush);
    win::DeleteObject(pen);
    win::DeleteObject(brush);
}

void memoryBitmap(benchmark::State& state)
{
    const bench::MemoryCanvas canvas(kSide, kSide);
    for (auto _ : state) {
        drawBoxes(canvas.dc());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

// Recording and closing; `file` empty: a metafile in memory only.
void metafile(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        const win::HDC dc
            = win::CreateEnhMetaFileA(nullptr, file.empty() ? nullptr : file.c_str(), nullptr, nullptr);
        drawBoxes(dc);
        const win::HENHMETAFILE closed = win::CloseEnhMetaFile(dc);
        if (!closed)
            state.SkipWithError("the metafile was not written");
        win::DeleteEnhMetaFile(closed);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}

} // namespace

int main(int argc, char** argv)
{
    const char* temporary = std::getenv("TMPDIR");
    const std::string file = std::string(temporary && *temporary ? temporary : "/tmp") + "/metafile_bench_"
        + std::to_string(getpid()) + ".emf";
    const int result = bench::runInApplication(argc, argv, [&] {
        boxes();
        benchmark::RegisterBenchmark("gdi/Rectangle on a memory bitmap", memoryBitmap)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("metafile/Rectangle and close, memory", metafile, std::string())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("metafile/Rectangle and close, file", metafile, file)
            ->Unit(benchmark::kMillisecond);
    });
    std::remove(file.c_str());
    return result;
}
