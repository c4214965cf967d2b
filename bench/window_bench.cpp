// The insertion run through the main data window beside the same conversion
// called directly, on the shared 1000 x 1000-node grid and the polygon of
// 10 000 vertices. The window's run adds its busy phase (the event hook
// pumping the window layer, the blink timer, the controls switched off and
// on) and reads the output's header texts and sub-grids back, so the direct
// conversion is also measured with the same read-back; compare.sh prints the
// ratios of the medians. The run ends by repainting the two result views it
// opened the first time: measured apart (run/window_and_views), since
// painting the validity of a million cells is the view's own work, which
// views_bench measures against plain QPainter. run/read_back times the
// read-back alone.
#include "bench_inputs.h"
#include "frame/globals.h"
#include "gui/windows/app_window.h"
#include "insertion/dtacalcpoly.h"
#include "insertion/ntv2_library.h"
#include "sondrik.h"
#include "stand_in_shell.h"
#include "views/result_views.h"
#include "win/message/message_loop.h"
#include "win/test/modal_script.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// The shell's register, which keeps the views the first run opens.
class BenchShell : public testsupport::StandInShell {
public:
    BenchShell() { m_window.setSize({800, 600}); }
    gui::WINDOW& window() override { return m_window; }

private:
    gui::TOPAPPWINDOW m_window;
};

void direct(benchmark::State& state, const bench::InputPaths& paths, const std::string& output)
{
    for (auto _ : state) {
        if (!convntvbin2polyvalid(
                paths.conversionGrid.c_str(), output.c_str(), paths.singlePolygon.c_str(), 1)) {
            state.SkipWithError(bench::sondrikError().c_str());
            return;
        }
    }
}

// The conversion and the four calls with which the window's run reads the
// output back for its pane and g_boxOut: what the window adds beyond them is
// its busy phase and the event hook's pumping.
void directAndReadBack(benchmark::State& state, const bench::InputPaths& paths, const std::string& output)
{
    for (auto _ : state) {
        insertion::GridRecords records;
        std::string error;
        if (!convntvbin2polyvalid(
                paths.conversionGrid.c_str(), output.c_str(), paths.singlePolygon.c_str(), 1)
            || !insertion::overviewHeader(output).ok || !insertion::subGridHeaders(output).ok
            || !insertion::readGridRecords(output, records, error)) {
            state.SkipWithError(bench::sondrikError().c_str());
            return;
        }
    }
}

// The read-back alone, on the direct conversion's output: the part of the
// window's run that grows with the grid beside the conversion.
void readBack(benchmark::State& state, const std::string& output)
{
    for (auto _ : state) {
        insertion::GridRecords records;
        std::string error;
        if (!insertion::overviewHeader(output).ok || !insertion::subGridHeaders(output).ok
            || !insertion::readGridRecords(output, records, error)) {
            state.SkipWithError(bench::sondrikError().c_str());
            return;
        }
    }
}

// Times one way of running the window's run; `run` is false when it failed.
void throughWindow(benchmark::State& state, const std::function<bool()>& run)
{
    for (auto _ : state) {
        if (!run()) {
            state.SkipWithError("the run through the window failed");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options options = bench::takeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);

    setdllinit();
    setlanguage(2);
    seteventhook(&win::ProcessPendingEvents);
    const bench::InputPaths paths = bench::inputPaths(options);
    if (auto problem = bench::prepareInputs(paths)) {
        std::fprintf(stderr, "window_bench: %s\n", problem->c_str());
        return 1;
    }
    const std::filesystem::path outputs(paths.outputDir);
    const std::string directOutput = (outputs / "direct.gsb").string();
    const std::string windowOutput = (outputs / "window.gsb").string();
    frame::g_dirProto = paths.outputDir + "/";

    // The window with a shell whose register keeps the views, as the
    // program's does, so that later runs repaint the views of the first; its
    // three files chosen as a user chooses them; one untimed run of each
    // first, as sondrik_bench does.
    BenchShell shell;
    shell.WININIT();
    frame::g_shell = &shell;
    auto window = std::make_unique<insertion::DTACALCPOLY>(nullptr);
    {
        win::test::ModalScript script;
        script.chooseFiles({paths.conversionGrid});
        window->BUTLESENNTV2();
        script.chooseFiles({paths.singlePolygon});
        window->BUTLESENSHAPE();
        script.chooseFiles({windowOutput});
        window->BUTERZEUGENPOLY();
    }
    window->BUTBERECHNEN();
    if (window->outputOrigin() != insertion::DTACALCPOLY::OutputOrigin::Written
        || !convntvbin2polyvalid(
            paths.conversionGrid.c_str(), directOutput.c_str(), paths.singlePolygon.c_str(), 1)) {
        std::fprintf(stderr, "window_bench: the first runs failed\n");
        return 1;
    }

    // Few iterations: each writes a 16 MB file (see sondrik_bench).
    benchmark::RegisterBenchmark("run/direct", direct, std::cref(paths), directOutput)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("run/direct_read_back", directAndReadBack, std::cref(paths), directOutput)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    // Reads only, so as many iterations as Google Benchmark likes.
    benchmark::RegisterBenchmark("run/read_back", readBack, directOutput)->Unit(benchmark::kMillisecond);
    insertion::DTACALCPOLY& data = *window;
    benchmark::RegisterBenchmark(
        "run/window", throughWindow, std::function<bool()>([&data] { return data.runWithoutViews(); }))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("run/window_and_views", throughWindow, std::function<bool()>([&data] {
        data.BUTBERECHNEN();
        return data.outputOrigin() == insertion::DTACALCPOLY::OutputOrigin::Written;
    }))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    // The views close before the register they are in.
    views::toggleGridAreasView();
    views::toggleValidityView();
    win::ProcessPendingEvents();
    frame::g_shell = nullptr;
    return 0;
}
