// Speed of Sondrik's transformation and validity-area conversion, and the
// conversion's floor: the reading and writing it cannot avoid. The inputs
// are shared with proj_anchor and compare.sh (see bench_inputs.h):
//   sondrik_bench [--inputs=DIR] [--gsb=PATH] [--prepare-only] [benchmark flags]
#include "bench_inputs.h"
#include "sondrik.h"

#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int16_t geographicDegrees = 6;
constexpr int16_t sourceDatum = 208;
constexpr int16_t targetDatum = 209;

void transform(benchmark::State& state, const bench::InputPaths& paths, const bench::Points& points,
    int16_t from, int16_t to)
{
    // Selected here, not once in main(), so no other benchmark can change it.
    if (!setntvbinaryfile(paths.gsb.c_str()) || !setntvpolyvalid(1)) {
        state.SkipWithError(bench::sondrikError().c_str());
        return;
    }
    const size_t n = points.lon.size();
    std::vector<double> lon(n);
    std::vector<double> lat(n);
    size_t failures = 0;
    for (auto _ : state) {
        failures = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!coordtrans4(points.lon[i], points.lat[i], geographicDegrees, from, &lon[i], &lat[i],
                    geographicDegrees, to, 0))
                ++failures;
        }
        benchmark::DoNotOptimize(lon.data());
        benchmark::DoNotOptimize(lat.data());
        benchmark::ClobberMemory();
    }
    setntvbinaryfile("");
    if (failures) {
        const std::string message = std::to_string(failures) + " points failed: " + bench::sondrikError();
        state.SkipWithError(message.c_str());
        return;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

void convert(
    benchmark::State& state, const bench::InputPaths& paths, const std::string& shapefile, int16_t polyTyp)
{
    const std::string output = (std::filesystem::path(paths.outputDir) / "converted.gsb").string();
    // One untimed run first: the few timed iterations should not include
    // reading the inputs into the page cache or creating the output.
    if (!convntvbin2polyvalid(paths.conversionGrid.c_str(), output.c_str(), shapefile.c_str(), polyTyp)) {
        state.SkipWithError(bench::sondrikError().c_str());
        return;
    }
    for (auto _ : state) {
        if (!convntvbin2polyvalid(paths.conversionGrid.c_str(), output.c_str(), shapefile.c_str(), polyTyp)) {
            state.SkipWithError(bench::sondrikError().c_str());
            return;
        }
    }
}

// What every conversion must do at the least, done plainly: read the input
// grid whole, write a file of its size beside the conversion's output, sync
// it and rename it over its target, as the conversion replaces its output.
// Returns the reason of a failure.
std::optional<std::string> readWriteSync(const std::string& input, const std::string& temporary,
    const std::string& target, std::vector<char>& buffer)
{
    auto systemFailure = [](const std::string& what) { return what + ": " + std::strerror(errno); };
    const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return systemFailure("cannot open " + input);
    struct stat info { };
    if (::fstat(in, &info) != 0) {
        ::close(in);
        return systemFailure("cannot size " + input);
    }
    buffer.resize(size_t(info.st_size));
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t n = ::read(in, buffer.data() + filled, buffer.size() - filled);
        if (n <= 0) {
            ::close(in);
            return systemFailure("cannot read " + input);
        }
        filled += size_t(n);
    }
    ::close(in);

    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0)
        return systemFailure("cannot create " + temporary);
    size_t written = 0;
    while (written < buffer.size()) {
        const ssize_t n = ::write(out, buffer.data() + written, buffer.size() - written);
        if (n <= 0) {
            ::close(out);
            ::unlink(temporary.c_str());
            return systemFailure("cannot write " + temporary);
        }
        written += size_t(n);
    }
    const bool synced = ::fsync(out) == 0;
    const bool closed = ::close(out) == 0;
    if (!synced || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return systemFailure("cannot sync and rename " + temporary);
    }
    return std::nullopt;
}

void conversionFloor(benchmark::State& state, const bench::InputPaths& paths)
{
    const std::filesystem::path folder(paths.outputDir);
    const std::string temporary = (folder / ".floor.gsb.tmp").string();
    const std::string target = (folder / "floor.gsb").string();
    // Kept across iterations: a buffer that stays mapped is the cheapest there is.
    std::vector<char> buffer;
    // One untimed run first, as for the conversions: inputs in the page
    // cache, and a target that each timed run replaces.
    if (auto problem = readWriteSync(paths.conversionGrid, temporary, target, buffer)) {
        state.SkipWithError(problem->c_str());
        return;
    }
    for (auto _ : state) {
        if (auto problem = readWriteSync(paths.conversionGrid, temporary, target, buffer)) {
            state.SkipWithError(problem->c_str());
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

    setdllinit();
    setlanguage(2);
    const bench::InputPaths paths = bench::inputPaths(options);
    if (auto problem = bench::prepareInputs(paths)) {
        std::fprintf(stderr, "sondrik_bench: %s\n", problem->c_str());
        return 1;
    }
    if (options.prepareOnly)
        return 0;

    bench::Points points;
    if (auto problem = bench::readPoints(paths.points, points)) {
        std::fprintf(stderr, "sondrik_bench: %s\n", problem->c_str());
        return 1;
    }

    benchmark::RegisterBenchmark(
        "coordtrans4/forward", transform, std::cref(paths), std::cref(points), sourceDatum, targetDatum)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "coordtrans4/inverse", transform, std::cref(paths), std::cref(points), targetDatum, sourceDatum)
        ->Unit(benchmark::kMillisecond);
    // The floor of the conversions, with their iteration count, run beside them.
    benchmark::RegisterBenchmark("floor/read_write_fsync", conversionFloor, std::cref(paths))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    const struct {
        const char* name;
        const std::string& shapefile;
    } polygonSets[] = {{"single_10000", paths.singlePolygon}, {"many_1000x64", paths.manyPolygons}};
    for (const auto& set : polygonSets) {
        for (const int16_t polyTyp : {int16_t{1}, int16_t{2}}) {
            const std::string name
                = "convntvbin2polyvalid/" + std::string(set.name) + "/polytyp" + std::to_string(polyTyp);
            // Few iterations: each writes a 16 MB file, and many would pile up dirty pages
            // until the kernel throttles the writer, which measures the disk, not us.
            benchmark::RegisterBenchmark(name.c_str(), convert, std::cref(paths), set.shapefile, polyTyp)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        }
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
