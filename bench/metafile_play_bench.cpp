// Playing a metafile of 100 000 rectangles into a memory bitmap, beside
// drawing the same rectangles straight onto it. The player checks, maps and
// hands on every record; the goal is to stay within three times the direct
// drawing.
//
// And a drawing program's picture of some 3000 records (pens, brushes and
// fonts made, selected and deleted around polygons, rectangles, ellipses,
// lines and text), as a Windows and as an enhanced metafile of 1000 x 1000
// pixels at 96 per inch, through the platform's picture loader: read and
// checked (LoadPictureFile), and loaded and played into a bitmap
// (LOADIMAGEOLE).
//
// And a Windows metafile whose table of 65 535 places palettes fill, with
// 40 000 creations more that find no place, beside a file of as many records
// that only set the background mode: a creation must cost about what any
// record costs, however full the table (goal: the ratio under 2).
#include "application_main.h"
#include "memory_canvas.h"
#include "pictures/image_loaders.h"
#include "win/gdi.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/wmf_player.h"
#include "win/metafile/wmf_records.h"
#include "win/resources/picture_loading.h"
#include "win/test/emf_builder.h"
#include "win/test/wmf_builder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <string>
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

// The drawing program's picture: each figure with its own pen and brush,
// made, selected and deleted around it, a text every 25 figures.
constexpr int kPictureSize = 1000;
constexpr int kFigures = 420;

struct Figure {
    int kind; // 0 polygon, 1 rectangle, 2 ellipse, 3 polyline
    std::vector<std::pair<int16_t, int16_t>> points; // two corners for rectangles and ellipses
    win::COLORREF pen, brush;
};

const std::vector<Figure>& figures()
{
    static const std::vector<Figure> all = [] {
        std::vector<Figure> made;
        uint32_t seed = 54321;
        const auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int16_t>((seed >> 8) % static_cast<uint32_t>(range));
        };
        for (int i = 0; i < kFigures; ++i) {
            Figure figure{i % 4, {}, colourOf(i % kBrushes), colourOf((i + 5) % kBrushes)};
            const int16_t x = next(kPictureSize - 100), y = next(kPictureSize - 100);
            const int count = figure.kind == 0 || figure.kind == 3 ? 12 : 2;
            for (int p = 0; p < count; ++p)
                figure.points.emplace_back(
                    static_cast<int16_t>(x + next(100)), static_cast<int16_t>(y + next(100)));
            made.push_back(std::move(figure));
        }
        return made;
    }();
    return all;
}

std::vector<uint8_t> drawingAsWmf()
{
    wintest::WmfBuilder file(kPictureSize, kPictureSize, 96, 4);
    for (size_t i = 0; i < figures().size(); ++i) {
        const Figure& f = figures()[i];
        file.pen(0, 2, f.pen).solidBrush(f.brush).select(0).select(1);
        const auto [x0, y0] = f.points[0];
        const auto [x1, y1] = f.points[1];
        if (f.kind == 0)
            file.polygon(f.points);
        else if (f.kind == 1)
            file.rectangle(x0, y0, x1, y1);
        else if (f.kind == 2)
            file.ellipse(x0, y0, x1, y1);
        else
            file.polyline(f.points);
        file.remove(0).remove(1);
        if (i % 25 == 0)
            file.font(-24, "Arial").select(0).textOut(x0, y0, "Drawing").remove(0);
    }
    return file.bytes();
}

std::vector<uint8_t> drawingAsEmf()
{
    namespace emf = win::detail::emf;
    wintest::EmfBuilder file(kPictureSize, kPictureSize, 4);
    // A reference device of 96 pixels per inch, the frame 1000 of its pixels.
    file.device(9600, 9600, 2540, 2540).frame(0, 0, 26458, 26458);
    std::vector<uint32_t> font{3, static_cast<uint32_t>(-24), 0, 0, 0, 400, 0, 0};
    font.insert(font.end(), {'A' | 'r' << 16, 'i' | 'a' << 16, 'l'});
    font.resize(24, 0);
    for (size_t i = 0; i < figures().size(); ++i) {
        const Figure& f = figures()[i];
        file.pen(1, 0, 2, f.pen).solidBrush(2, f.brush).select(1).select(2);
        const auto [x0, y0] = f.points[0];
        const auto [x1, y1] = f.points[1];
        if (f.kind == 0 || f.kind == 3) {
            std::vector<uint32_t> words{0, 0, 0, 0, static_cast<uint32_t>(f.points.size())};
            for (const auto& [x, y] : f.points)
                words.push_back(wintest::pointWord(x, y));
            file.record(f.kind == 0 ? emf::EMR_POLYGON16 : emf::EMR_POLYLINE16, words);
        } else if (f.kind == 1) {
            file.rectangle(x0, y0, x1, y1);
        } else {
            file.record(emf::EMR_ELLIPSE,
                {static_cast<uint32_t>(x0), static_cast<uint32_t>(y0), static_cast<uint32_t>(x1),
                    static_cast<uint32_t>(y1)});
        }
        file.record(emf::EMR_DELETEOBJECT, {1}).record(emf::EMR_DELETEOBJECT, {2});
        if (i % 25 == 0) {
            file.record(emf::EMR_EXTCREATEFONTINDIRECTW, font).select(3).text(x0, y0, u"Drawing");
            file.record(emf::EMR_DELETEOBJECT, {3});
        }
    }
    return file.bytes();
}

// The two files, written once into a folder that lasts the run.
struct DrawingFiles {
    QTemporaryDir folder;
    std::string wmf = write("drawing.wmf", drawingAsWmf());
    std::string emf = write("drawing.emf", drawingAsEmf());

    std::string write(const char* name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = folder.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

const DrawingFiles& drawingFiles()
{
    static const DrawingFiles files;
    return files;
}

void loadPicture(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        const std::optional<win::LoadedPicture> picture = win::LoadPictureFile(file.c_str());
        if (!picture || !picture->metafile)
            state.SkipWithError("the picture did not load");
        benchmark::DoNotOptimize(picture);
    }
}

void loadAndPlayPicture(benchmark::State& state, const std::string& file)
{
    const win::HDC screen = win::GetDC(nullptr);
    for (auto _ : state) {
        int width = 0, height = 0;
        const win::HBITMAP bitmap = pictures::LOADIMAGEOLE(file, width, height, screen);
        if (!bitmap || width != kPictureSize)
            state.SkipWithError("the picture did not load");
        win::DeleteObject(bitmap);
    }
    win::ReleaseDC(nullptr, screen);
}

// The table's places, and the records after them that find none.
constexpr int kPlaces = 65535;
constexpr int kRecords = kPlaces + 40000;

std::vector<uint8_t> wmfOf(uint16_t function, std::initializer_list<uint16_t> words)
{
    wintest::WmfBuilder file(100, 100, 96, kPlaces);
    for (int i = 0; i < kRecords; ++i)
        file.record(function, words);
    return file.bytes();
}

void playWmf(benchmark::State& state, const std::vector<uint8_t>& file)
{
    const bench::MemoryCanvas target(100, 100);
    const win::RECT rect{0, 0, 100, 100};
    for (auto _ : state) {
        if (!win::detail::wmf::play(target.dc(), file, rect))
            state.SkipWithError("the metafile did not play");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecords));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv, [] {
        metafileBytes();
        benchmark::RegisterBenchmark("metafile/PlayEnhMetaFile", playMetafile)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("metafile/DrawnDirectly", drawDirectly)->Unit(benchmark::kMillisecond);
        const DrawingFiles& files = drawingFiles();
        benchmark::RegisterBenchmark("pictures/LoadPictureFile WMF", loadPicture, files.wmf)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("pictures/LoadPictureFile EMF", loadPicture, files.emf)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("pictures/LOADIMAGEOLE WMF", loadAndPlayPicture, files.wmf)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("pictures/LOADIMAGEOLE EMF", loadAndPlayPicture, files.emf)
            ->Unit(benchmark::kMillisecond);
        namespace wmf = win::detail::wmf;
        benchmark::RegisterBenchmark("wmf/full object table", playWmf, wmfOf(wmf::META_CREATEPALETTE, {}))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("wmf/as many background modes", playWmf, wmfOf(wmf::META_SETBKMODE, {1}))
            ->Unit(benchmark::kMillisecond);
    });
}
