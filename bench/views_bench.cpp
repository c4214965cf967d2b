// Speed of the validity view: painting a grid of 240 000 cells (600 x 400,
// made here with the tests' NTv2 writer and converted by the library with a
// polygon over part of it) in the view, beside the same work done plainly:
// the library's test of every cell centre and QPainter filling the accepted
// cells' rectangles on a QImage of the view's size. compare.sh divides the
// view's time by the plain one's.
#include "frame/globals.h"
#include "frame/main_window.h"
#include "gui/windows/app.h"
#include "ntv2_writer.h"
#include "shapefile_writer.h"
#include "sondrik.h"
#include "stand_in_data_window.h"
#include "views/dtapolyguelt.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kColumns = 600; // cells
constexpr int kRows = 400;
constexpr double kIncrement = 0.01; // degrees
constexpr double kWest = 5.0;
constexpr double kSouth = 45.0;

// The main data window as the view reads it: only the output slot is set.
class OutputOnly : public testsupport::StandInDataWindow {
public:
    explicit OutputOnly(std::string path)
    {
        output = std::move(path);
        m_icon.SHOW();
    }
    gui::WINDOW& window() override { return m_icon; }
    gui::WINDOW& iconButton() override { return m_icon; }

private:
    gui::TOPAPPWINDOW m_icon;
};

// Writes the grid and the polygon (a diamond over the middle) into `folder`
// and converts them; the output's path, or "" when the library refused.
std::string makeOutput(const std::filesystem::path& folder)
{
    testsupport::Ntv2File grid;
    grid.subGrids.push_back(testsupport::makeSubGrid("BENCH", "NONE", kSouth, kSouth + kRows * kIncrement,
        kWest, kWest + kColumns * kIncrement, kIncrement, kIncrement, [](int, int) {
            return testsupport::Ntv2Node{0.1f, 0.1f, 0.01f, 0.01f};
        }));
    const std::string input = (folder / "grid.gsb").string();
    testsupport::writeNtv2(input, grid);
    const double cx = kWest + kColumns * kIncrement / 2;
    const double cy = kSouth + kRows * kIncrement / 2;
    testsupport::Shapefile shp;
    shp.shapeType = testsupport::shape::Polygon;
    shp.records.push_back({testsupport::shape::Polygon,
        {{{cx - 2.5, cy}, {cx, cy + 1.8}, {cx + 2.5, cy}, {cx, cy - 1.8}, {cx - 2.5, cy}}}});
    const std::string shapefile = (folder / "diamond.shp").string();
    testsupport::writeShapefile(shapefile, shp);
    const std::string output = (folder / "output.gsb").string();
    if (!convntvbin2polyvalid(input.c_str(), output.c_str(), shapefile.c_str(), 1))
        return {};
    return output;
}

std::vector<frame::SubGridRecord> recordsOf(const std::string& path)
{
    double record[6] = {};
    double extent[4] = {};
    int16_t delivered = 0;
    if (!getntvgridarray(path.c_str(), 0, 0, record, extent, 0, 1, &delivered) || delivered != 1)
        return {};
    return {{extent[0], extent[1], extent[2], extent[3], 0, 0},
        {record[0], record[1], record[2], record[3], record[4], record[5]}};
}

views::DTAPOLYGUELT* g_view = nullptr;

void viewPaint(benchmark::State& state)
{
    for (auto _ : state)
        g_view->PAINTNEW();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColumns * kRows);
}

void plainPaint(benchmark::State& state)
{
    // The view's drawing area and mapping, the same cells in the same order.
    const views::ViewMapping mapping = *g_view->screenMapping();
    const int width = g_view->CANVASAREA().size.width;
    const int height = g_view->CANVASAREA().size.height;
    const frame::SubGridRecord row = frame::g_boxOut[1];
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        setntvbinaryfile(frame::g_mainWin->_CDATEIPOLY().c_str());
        setntvpolyvalid(1);
        QPainter painter(&image);
        image.fill(Qt::white);
        const QColor fill(0, 235, 255);
        for (int col = 1; col <= kColumns; ++col) {
            const double x = row.west + col * row.lonInc - 0.5 * row.lonInc;
            for (int r = 1; r <= kRows; ++r) {
                const double y = row.south + r * row.latInc - 0.5 * row.latInc;
                double xOut = 0, yOut = 0;
                if (!coordtrans4(x, y, 6, 208, &xOut, &yOut, 6, 209, 0))
                    continue;
                const int left
                    = static_cast<int>((x - 0.5 * row.lonInc - mapping.extent.west) * mapping.factorX);
                const int right
                    = static_cast<int>((x + 0.5 * row.lonInc - mapping.extent.west) * mapping.factorX);
                const int bottom
                    = static_cast<int>((y - 0.5 * row.latInc - mapping.extent.south) * mapping.factorY)
                    + mapping.headHeight;
                const int top
                    = static_cast<int>((y + 0.5 * row.latInc - mapping.extent.south) * mapping.factorY)
                    + mapping.headHeight;
                painter.fillRect(QRect(left, height - top, right - left, top - bottom), fill);
            }
        }
        painter.end();
        setntvbinaryfile("");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColumns * kRows);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!setdllinit())
        return 1;
    char folderName[] = "/tmp/views_bench.XXXXXX";
    if (!mkdtemp(folderName))
        return 1;
    const std::filesystem::path folder(folderName);
    // The view keeps its placement in the settings file of g_root.
    frame::g_root = folder.string() + "/";
    const std::string output = makeOutput(folder);
    int exitCode = 1;
    if (!output.empty()) {
        OutputOnly main(output);
        frame::g_mainWin = &main;
        frame::g_boxOut = recordsOf(output);
        {
            views::DTAPOLYGUELT view;
            view.SHOW();
            view.setSize({800, 600});
            // The first painting comes with the window; the benchmarks repaint.
            while (!view.screenMapping())
                gui::APP::ProcessPendingEvents();
            g_view = &view;
            benchmark::RegisterBenchmark("views/validity", viewPaint)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("qt/validity", plainPaint)->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks();
            g_view = nullptr;
        }
        frame::g_mainWin = nullptr;
        exitCode = 0;
    }
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return exitCode;
}
