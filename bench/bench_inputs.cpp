#include "bench_inputs.h"

#include "byte_sink.h"
#include "ntv2_writer.h"
#include "shapefile_writer.h"
#include "sondrik.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string_view>

namespace bench {

namespace fs = std::filesystem;
using testsupport::Endian;
using Ring = std::vector<testsupport::ShpPoint>;

namespace {

constexpr size_t pointCount = 1'000'000;
constexpr uint64_t pointSeed = 20240611;
// Kept away from the grid's edges so the inverse, whose input lies in the
// target datum, stays inside the grid as well.
constexpr double pointMarginDegrees = 0.05;

constexpr int32_t conversionNodes = 1000;
constexpr double conversionIncrementSeconds = 30;
constexpr double conversionSouth = 40.0;
constexpr double conversionWest = -5.0; // east-positive
constexpr double conversionSpan = (conversionNodes - 1) * conversionIncrementSeconds / 3600.0;

std::string environmentOr(const char* name, std::string fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

// Uniform in [0, 1) from the top 53 bits, the same on every standard library.
double unit(std::mt19937_64& generator)
{
    return double(generator() >> 11) * 0x1.0p-53;
}

std::optional<std::string> writePoints(const std::string& gsb, const std::string& path)
{
    int16_t count = 0;
    if (!getntvgridcount(gsb.c_str(), 0, &count) || count < 1)
        return "cannot read the sub-grids of " + gsb + ": " + sondrikError();
    std::vector<double> records(size_t(count) * 6);
    double extent[4] = {};
    int16_t delivered = 0;
    if (!getntvgridarray(gsb.c_str(), 0, 0, records.data(), extent, 0, count, &delivered))
        return "cannot read the extent of " + gsb + ": " + sondrikError();
    const double south = extent[0] + pointMarginDegrees;
    const double north = extent[1] - pointMarginDegrees;
    // East and west are the grid's edges, east-positive: west is the lower.
    const double east = extent[2] - pointMarginDegrees;
    const double west = extent[3] + pointMarginDegrees;
    if (!(south < north && west < east))
        return "the extent of " + gsb + " is too small for the points";

    std::mt19937_64 generator(pointSeed);
    testsupport::ByteSink sink;
    sink.i32(static_cast<int32_t>(pointCount), Endian::Little);
    for (size_t i = 0; i < pointCount; ++i) {
        sink.f64(west + (east - west) * unit(generator), Endian::Little);
        sink.f64(south + (north - south) * unit(generator), Endian::Little);
    }
    testsupport::writeFile(path, sink.take());
    return std::nullopt;
}

// Clockwise (as shapefiles want outer rings), closed, star-shaped around the
// centre and therefore simple; the wobble makes rows of cells cross many edges.
Ring wobblyStar(double centreX, double centreY, double radius, size_t vertices)
{
    Ring ring;
    ring.reserve(vertices + 1);
    for (size_t i = 0; i < vertices; ++i) {
        const double angle = -2 * std::numbers::pi * double(i) / double(vertices);
        const double r = radius * (0.8 + 0.12 * std::sin(23 * angle) + 0.06 * std::sin(157 * angle + 1));
        ring.push_back({centreX + r * std::cos(angle), centreY + r * std::sin(angle)});
    }
    ring.push_back(ring.front());
    return ring;
}

std::vector<Ring> spreadCircles(size_t columns, size_t rows, size_t vertices)
{
    struct Vertex {
        double x;
        double y;
    };
    std::mt19937_64 generator(pointSeed + 1);
    const double dx = conversionSpan / double(columns);
    const double dy = conversionSpan / double(rows);
    const double radius = 0.35 * std::min(dx, dy);
    std::vector<Ring> rings;
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const Vertex centre{conversionWest + (double(column) + 0.4 + 0.2 * unit(generator)) * dx,
                conversionSouth + (double(row) + 0.4 + 0.2 * unit(generator)) * dy};
            const double r = radius * (0.8 + 0.2 * unit(generator));
            Ring ring;
            for (size_t i = 0; i < vertices; ++i) {
                const double angle = -2 * std::numbers::pi * double(i) / double(vertices);
                ring.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
            }
            ring.push_back(ring.front());
            rings.push_back(std::move(ring));
        }
    }
    return rings;
}

void writeConversionGrid(const std::string& path)
{
    // Built in seconds rather than through makeSubGrid's degrees, so the
    // header holds exact values.
    testsupport::Ntv2SubGrid grid;
    grid.name = "BENCH";
    grid.southSec = conversionSouth * 3600;
    grid.northSec = grid.southSec + (conversionNodes - 1) * conversionIncrementSeconds;
    grid.westSec = -conversionWest * 3600; // positive west
    grid.eastSec = grid.westSec - (conversionNodes - 1) * conversionIncrementSeconds;
    grid.latIncSec = grid.lonIncSec = conversionIncrementSeconds;
    // Smooth shifts and positive accuracies: no NaN, so a validity area may
    // be written into the file. Rows run south to north, columns east to west.
    grid.nodes.reserve(size_t(conversionNodes) * conversionNodes);
    for (int row = 0; row < conversionNodes; ++row) {
        for (int column = 0; column < conversionNodes; ++column) {
            const double u = double(column) / conversionNodes;
            const double v = double(row) / conversionNodes;
            grid.nodes.push_back({static_cast<float>(1.2 + 0.4 * std::sin(3 * u + 1) * std::cos(2 * v)),
                static_cast<float>(-2.5 + 0.6 * std::cos(2 * u) * std::sin(4 * v + 0.5)),
                static_cast<float>(0.01 + 0.005 * u), static_cast<float>(0.02 + 0.005 * v)});
        }
    }
    testsupport::Ntv2File file;
    file.version = "BENCH";
    file.subGrids.push_back(std::move(grid));
    testsupport::writeNtv2(path, file);
}

// One record per ring, each with an ID column.
void writePolygons(const std::string& path, const std::vector<Ring>& rings)
{
    testsupport::Shapefile file;
    file.shapeType = testsupport::shape::Polygon;
    file.fields = {{"ID", 10}};
    for (const Ring& ring : rings) {
        file.records.push_back({testsupport::shape::Polygon, {ring}});
        file.rows.push_back({std::to_string(file.records.size())});
    }
    testsupport::writeShapefile(path, file);
}

} // namespace

Options takeOptions(int& argc, char** argv)
{
    Options options;
    options.inputDir = environmentOr(
        "SONDRIK_BENCH_INPUTS", (fs::temp_directory_path() / "sondrik-bench-inputs").string());
    options.gsbPath = environmentOr("SONDRIK_BENCH_GSB", "/usr/share/proj/ntf_r93.gsb");

    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--inputs="))
            options.inputDir = std::string(argument.substr(9));
        else if (argument.starts_with("--gsb="))
            options.gsbPath = std::string(argument.substr(6));
        else if (argument == "--prepare-only")
            options.prepareOnly = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

InputPaths inputPaths(const Options& options)
{
    const fs::path dir = options.inputDir;
    InputPaths paths;
    paths.gsb = options.gsbPath;
    // Named after the grid so that points of another grid are never reused.
    paths.points = (dir / ("points_" + fs::path(options.gsbPath).stem().string() + ".bin")).string();
    paths.conversionGrid = (dir / "grid1000.gsb").string();
    paths.singlePolygon = (dir / "single_10000.shp").string();
    paths.manyPolygons = (dir / "many_1000x64.shp").string();
    paths.outputDir = (dir / "out").string();
    return paths;
}

std::optional<std::string> prepareInputs(const InputPaths& paths)
{
    std::error_code error;
    fs::create_directories(paths.outputDir, error);
    if (error)
        return "cannot create " + paths.outputDir + ": " + error.message();

    // The writers come from the tests, where failing loudly is right; here
    // their exceptions become the reason.
    try {
        if (!fs::exists(paths.points)) {
            if (auto problem = writePoints(paths.gsb, paths.points))
                return problem;
        }
        if (!fs::exists(paths.conversionGrid))
            writeConversionGrid(paths.conversionGrid);
        if (!fs::exists(paths.singlePolygon)) {
            writePolygons(paths.singlePolygon,
                {wobblyStar(conversionWest + conversionSpan / 2, conversionSouth + conversionSpan / 2,
                    0.5 * conversionSpan, 10'000)});
        }
        if (!fs::exists(paths.manyPolygons))
            writePolygons(paths.manyPolygons, spreadCircles(40, 25, 64));
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return std::nullopt;
}

std::optional<std::string> readPoints(const std::string& path, Points& points)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return "cannot open " + path + ": " + std::strerror(errno);
    std::vector<char> bytes(static_cast<size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return "cannot read " + path;
    const auto readAt = [&bytes]<typename T>(size_t offset, T) {
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    // Written little-endian; the benchmarks run on little-endian hosts only.
    static_assert(std::endian::native == std::endian::little);
    if (bytes.size() < 4)
        return path + " is too short";
    const auto count = readAt(0, int32_t{});
    if (count < 0 || bytes.size() != 4 + size_t(count) * 16)
        return path + " does not hold the number of points its header says";
    points.lon.resize(size_t(count));
    points.lat.resize(size_t(count));
    for (size_t i = 0; i < size_t(count); ++i) {
        points.lon[i] = readAt(4 + 16 * i, double{});
        points.lat[i] = readAt(12 + 16 * i, double{});
    }
    return std::nullopt;
}

std::string sondrikError()
{
    char* text = nullptr;
    geterrorcode(&text);
    return text ? std::string(text) : std::string("(no error text)");
}

} // namespace bench
