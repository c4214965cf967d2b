// The main of the benchmarks that run on the window layer: benchmark's own
// arguments first (2 for one it does not know), then a QApplication on the
// offscreen platform unless another is asked for, since no display is
// needed; then `prepare` (inputs, registrations) and the benchmarks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

inline int runInApplication(int argc, char** argv, const std::function<void()>& prepare = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
