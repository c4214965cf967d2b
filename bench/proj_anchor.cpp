// The anchor for coordtrans4: the same points through PROJ's C API
// (hgridshift on the same grid), forward and inverse, as points per second.
// Also prints how far Sondrik's results are from PROJ's, as a sanity check.
//   proj_anchor [--inputs=DIR] [--gsb=PATH] [--repetitions=N]
// Output lines are "key value", for compare.sh.
#include "bench_inputs.h"
#include "sondrik.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <proj.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ContextDeleter {
    void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct OperationDeleter {
    void operator()(PJ* operation) const { proj_destroy(operation); }
};
using Context = std::unique_ptr<PJ_CONTEXT, ContextDeleter>;
using Operation = std::unique_ptr<PJ, OperationDeleter>;

struct Run {
    double pointsPerSecond = 0; // median over the repetitions
    size_t failures = 0;
    bench::Points result; // degrees
};

// hgridshift takes and gives radians.
Run runProj(PJ* operation, PJ_DIRECTION direction, const bench::Points& points, int repetitions)
{
    const size_t n = points.lon.size();
    std::vector<double> lon(n);
    std::vector<double> lat(n);
    std::vector<double> rates;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (size_t i = 0; i < n; ++i) {
            lon[i] = proj_torad(points.lon[i]);
            lat[i] = proj_torad(points.lat[i]);
        }
        const auto start = std::chrono::steady_clock::now();
        proj_trans_generic(operation, direction, lon.data(), sizeof(double), n, lat.data(), sizeof(double), n,
            nullptr, 0, 0, nullptr, 0, 0);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        rates.push_back(double(n) / elapsed.count());
    }
    std::sort(rates.begin(), rates.end());

    Run run;
    run.pointsPerSecond = rates[rates.size() / 2];
    run.result.lon.resize(n);
    run.result.lat.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (lon[i] == HUGE_VAL || lat[i] == HUGE_VAL || !std::isfinite(lon[i]) || !std::isfinite(lat[i])) {
            ++run.failures;
            run.result.lon[i] = run.result.lat[i] = NAN;
            continue;
        }
        run.result.lon[i] = proj_todeg(lon[i]);
        run.result.lat[i] = proj_todeg(lat[i]);
    }
    return run;
}

struct Difference {
    double maxDegrees = 0;
    size_t sondrikFailures = 0;
    size_t compared = 0;
};

Difference compareWithSondrik(
    const bench::Points& points, const bench::Points& proj, int16_t from, int16_t to)
{
    Difference difference;
    for (size_t i = 0; i < points.lon.size(); ++i) {
        double lon = 0;
        double lat = 0;
        if (!coordtrans4(points.lon[i], points.lat[i], 6, from, &lon, &lat, 6, to, 0)) {
            ++difference.sondrikFailures;
            continue;
        }
        if (std::isnan(proj.lon[i]))
            continue;
        ++difference.compared;
        difference.maxDegrees
            = std::max({difference.maxDegrees, std::abs(lon - proj.lon[i]), std::abs(lat - proj.lat[i])});
    }
    return difference;
}

void report(const char* direction, const Run& run, const Difference& difference)
{
    std::printf("%s_points_per_second %.6g\n", direction, run.pointsPerSecond);
    std::printf("%s_proj_failures %zu\n", direction, run.failures);
    std::printf("%s_sondrik_failures %zu\n", direction, difference.sondrikFailures);
    std::printf("%s_max_difference_degrees %.3g\n", direction, difference.maxDegrees);
    std::printf("%s_compared_points %zu\n", direction, difference.compared);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options options = bench::takeOptions(argc, argv);
    int repetitions = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--repetitions=")) {
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        } else {
            std::fprintf(stderr, "proj_anchor: unknown argument %s\n", argv[i]);
            return 2;
        }
    }

    setdllinit();
    setlanguage(2);
    const bench::InputPaths paths = bench::inputPaths(options);
    if (auto problem = bench::prepareInputs(paths)) {
        std::fprintf(stderr, "proj_anchor: %s\n", problem->c_str());
        return 1;
    }
    bench::Points points;
    if (auto problem = bench::readPoints(paths.points, points)) {
        std::fprintf(stderr, "proj_anchor: %s\n", problem->c_str());
        return 1;
    }

    const Context context(proj_context_create());
    const std::string definition = "+proj=hgridshift +grids=" + paths.gsb;
    const Operation operation(proj_create(context.get(), definition.c_str()));
    if (!operation) {
        std::fprintf(stderr, "proj_anchor: PROJ cannot create \"%s\": %s\n", definition.c_str(),
            proj_context_errno_string(context.get(), proj_context_errno(context.get())));
        return 1;
    }
    if (!setntvbinaryfile(paths.gsb.c_str()) || !setntvpolyvalid(1)) {
        std::fprintf(stderr, "proj_anchor: Sondrik cannot select %s: %s\n", paths.gsb.c_str(),
            bench::sondrikError().c_str());
        return 1;
    }

    std::printf("points %zu\n", points.lon.size());
    const Run forward = runProj(operation.get(), PJ_FWD, points, repetitions);
    report("forward", forward, compareWithSondrik(points, forward.result, 208, 209));
    const Run inverse = runProj(operation.get(), PJ_INV, points, repetitions);
    report("inverse", inverse, compareWithSondrik(points, inverse.result, 209, 208));
    setntvbinaryfile("");
    return 0;
}
