// The inputs shared by sondrik_bench, proj_anchor and compare.sh: a million
// points inside a real grid, a 1000 x 1000-node NTv2 grid and two polygon
// shapefiles. They are written once into a folder and reused, so every
// program of a comparison reads exactly the same files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Options {
    std::string inputDir; // made when missing; delete it to regenerate
    std::string gsbPath; // the real grid the transformations run through
    bool prepareOnly = false;
};

// Takes --inputs=DIR, --gsb=PATH and --prepare-only out of argv so that the
// rest can go to Google Benchmark. SONDRIK_BENCH_INPUTS and SONDRIK_BENCH_GSB
// give the defaults.
Options takeOptions(int& argc, char** argv);

struct InputPaths {
    std::string gsb;
    std::string points;
    std::string conversionGrid;
    std::string singlePolygon; // .shp: one polygon of 10 000 vertices
    std::string manyPolygons; // .shp: 1 000 polygons of 64 vertices
    std::string outputDir; // converted grids go here
};

InputPaths inputPaths(const Options& options);

// Writes every input that does not exist yet. The points need the extent of
// options.gsb from Sondrik, so setdllinit() must have been called. Returns the
// reason when an input could not be made.
std::optional<std::string> prepareInputs(const InputPaths& paths);

// Degrees: longitude positive east, latitude.
struct Points {
    std::vector<double> lon;
    std::vector<double> lat;
};

std::optional<std::string> readPoints(const std::string& path, Points& points);

// Sondrik's text for its last failure.
std::string sondrikError();

} // namespace bench
