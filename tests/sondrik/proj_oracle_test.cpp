// Debian's real NTv2 grids read and transformed by the library, compared with
// what GDAL (gdalinfo) reads from them and what PROJ (cct) computes with them.
#include "api_helpers.h"
#include "oracle_tools.h"
#include "skip_or_fail.h"
#include "sondrik.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace sondriktest;

namespace {

constexpr std::string_view kCct = TSQ_CCT;
constexpr std::string_view kGdalinfo = TSQ_GDALINFO;
const std::filesystem::path kGridDir = "/usr/share/proj";
constexpr double kTolerance = 1e-9; // degrees
// The transformations agree more closely: cct prints twelve decimals.
constexpr double kTransformTolerance = 1e-10; // degrees

// An NTv2 file as gdalinfo reports it. GDAL's NTv2 driver makes every node
// the centre of a pixel, with the west column first and the north row on top,
// so its raster reaches half an increment beyond the nodes on every side.
struct GdalGrid {
    int width = 0;
    int height = 0;
    double originX = 0, originY = 0; // the raster's north-west corner
    double pixelX = 0, pixelY = 0; // pixelY is negative
    std::map<std::string, std::string> metadata;
    int subDatasets = 0;

    double west() const { return originX + pixelX / 2; }
    double north() const { return originY + pixelY / 2; }
    double east() const { return west() + (width - 1) * pixelX; }
    double south() const { return north() + (height - 1) * pixelY; }
};

GdalGrid parseGdalinfo(const std::string& text)
{
    GdalGrid grid;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::sscanf(line.c_str(), "Size is %d, %d", &grid.width, &grid.height);
        std::sscanf(line.c_str(), "Origin = (%lf,%lf)", &grid.originX, &grid.originY);
        std::sscanf(line.c_str(), "Pixel Size = (%lf,%lf)", &grid.pixelX, &grid.pixelY);
        const size_t equals = line.find('=');
        if (line.starts_with("  ") && equals != std::string::npos) {
            const std::string key = line.substr(2, equals - 2);
            grid.metadata[key] = line.substr(equals + 1);
            if (key.starts_with("SUBDATASET_") && key.ends_with("_NAME"))
                ++grid.subDatasets;
        }
    }
    return grid;
}

struct Point {
    double lon;
    double lat;
};

// One result per input line of cct: a point, or nothing where cct reports an
// error (a comment line followed by the reason in brackets) or infinity.
std::vector<std::optional<Point>> parseCct(const std::string& text)
{
    std::vector<std::optional<Point>> results;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '(')
            continue;
        if (line[first] == '#') {
            results.emplace_back();
            continue;
        }
        Point point{};
        if (std::sscanf(line.c_str(), "%lf %lf", &point.lon, &point.lat) == 2 && std::isfinite(point.lon)
            && std::isfinite(point.lat))
            results.emplace_back(point);
        else
            results.emplace_back();
    }
    return results;
}

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string describe(const std::optional<Point>& point)
{
    return point ? fixed(point->lon, 12) + ", " + fixed(point->lat, 12) : "fails";
}

class ProjOracle : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_path = (kGridDir / GetParam()).string();
        if (!std::filesystem::exists(m_path))
            TSQ_SKIP_OR_FAIL_WHEN_MISSING(m_path);
        if (kGdalinfo.empty())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("gdalinfo");
        const oracle::ToolRun info = oracle::runTool(kGdalinfo, oracle::shellQuoted(m_path));
        ASSERT_EQ(info.exitCode, 0) << info.err;
        m_gdal = parseGdalinfo(info.out);
        ASSERT_GT(m_gdal.width, 1) << info.out;
        ASSERT_GT(m_gdal.height, 1) << info.out;
        resetLibrary();
    }

    std::string m_path;
    GdalGrid m_gdal;
};

TEST_P(ProjOracle, HeaderCountAndExtentAgreeWithGdal)
{
    char* text = nullptr;
    ASSERT_TRUE(getntvheader(m_path.c_str(), 0, &text)) << errorText();
    const std::string header = text;
    EXPECT_FALSE(header.ends_with("\r\n"));
    const std::vector<std::string> got = lines(header);
    ASSERT_EQ(got.size(), 12u) << header;

    // Labels as in the file: eight characters, padded with blanks.
    auto line = [](std::string label, const std::string& value) {
        label.resize(8, ' ');
        return label + ": " + value;
    };
    EXPECT_EQ(got[0], line("NUM_OREC", "11"));
    EXPECT_EQ(got[1], line("NUM_SREC", "11"));
    EXPECT_EQ(got[2], line("NUM_FILE", std::to_string(m_gdal.subDatasets)));
    const char* texts[] = {"GS_TYPE", "VERSION", "SYSTEM_F", "SYSTEM_T"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(got[3 + i], line(texts[i], m_gdal.metadata[texts[i]]));
    const char* axes[] = {"MAJOR_F", "MINOR_F", "MAJOR_T", "MINOR_T"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(got[7 + i], line(axes[i], fixed(std::stod(m_gdal.metadata[axes[i]]), 3)));
    EXPECT_EQ(got[11], "Byte order: little-endian (Intel)");

    int16_t count = 0;
    ASSERT_TRUE(getntvgridcount(m_path.c_str(), 0, &count)) << errorText();
    ASSERT_EQ(count, m_gdal.subDatasets);
    ASSERT_EQ(count, 1); // GDAL's single raster describes the only sub-grid

    double record[6] = {};
    double extent[4] = {};
    int16_t delivered = 0;
    ASSERT_TRUE(getntvgridarray(m_path.c_str(), 0, 0, record, extent, 0, 1, &delivered)) << errorText();
    ASSERT_EQ(delivered, 1);
    const double expected[6]
        = {m_gdal.south(), m_gdal.north(), m_gdal.east(), m_gdal.west(), -m_gdal.pixelY, m_gdal.pixelX};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(record[i], expected[i], kTolerance) << "record value " << i;
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(extent[i], expected[i], kTolerance) << "extent value " << i;
}

// A few hundred points spread over the grid a cell inside its edges, and a
// few outside it, transformed both ways by the library and by one run of cct
// per direction.
TEST_P(ProjOracle, TransformationsAgreeWithCct)
{
    if (kCct.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("cct");
    const double south = m_gdal.south(), north = m_gdal.north(), west = m_gdal.west(), east = m_gdal.east();
    const double latInc = -m_gdal.pixelY, lonInc = m_gdal.pixelX;

    std::mt19937_64 random(20260101);
    auto uniform
        = [&](double low, double high) { return low + (high - low) * double(random() >> 11) * 0x1p-53; };
    std::vector<Point> points;
    for (int i = 0; i < 300; ++i)
        points.push_back({uniform(west + lonInc, east - lonInc), uniform(south + latInc, north - latInc)});
    const size_t insideCount = points.size();
    points.push_back({east + 1.0, (south + north) / 2});
    points.push_back({(west + east) / 2, north + 0.5});
    points.push_back({west - 0.3, south - 0.2});

    // cct converts degrees to radians for an operation that takes angles, as
    // hgridshift does, so no unitconvert steps are needed. Height and time are
    // given: cct 9.1 fills a missing height with a value hgridshift refuses.
    std::string input;
    for (const Point& p : points) {
        char text[100];
        std::snprintf(text, sizeof text, "%.17g %.17g 0 0\n", p.lon, p.lat);
        input += text;
    }
    ASSERT_TRUE(setntvbinaryfile(m_path.c_str())) << errorText();
    ASSERT_TRUE(setntvpolyvalid(1));

    struct Direction {
        const char* name;
        const char* cctOption;
        int16_t from, to;
    };
    for (const Direction& direction :
        {Direction{"forward", "", 208, 209}, Direction{"inverse", "-I ", 209, 208}}) {
        SCOPED_TRACE(direction.name);
        const oracle::ToolRun run = oracle::runTool(kCct,
            std::string("-d 12 ") + direction.cctOption
                + "+proj=hgridshift +grids=" + oracle::shellQuoted(m_path),
            input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto expected = parseCct(run.out);
        ASSERT_EQ(expected.size(), points.size()) << run.out;

        int mismatches = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            double lon = 0, lat = 0;
            const bool ok = coordtrans4(p.lon, p.lat, 6, direction.from, &lon, &lat, 6, direction.to, 0) != 0;
            const bool agrees = expected[i] ? ok && std::abs(lon - expected[i]->lon) <= kTransformTolerance
                    && std::abs(lat - expected[i]->lat) <= kTransformTolerance
                                            : !ok;
            if (!agrees && ++mismatches <= 5) {
                ADD_FAILURE() << "point " << i << " (" << describe(p) << "): cct " << describe(expected[i])
                              << "; library " << (ok ? describe(Point{lon, lat}) : errorText());
            }
            if (i < insideCount)
                EXPECT_TRUE(expected[i].has_value()) << "cct refuses inside point " << i;
            else
                EXPECT_FALSE(expected[i].has_value()) << "cct accepts outside point " << i;
        }
        EXPECT_EQ(mismatches, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DebianGrids, ProjOracle, ::testing::Values("ntf_r93.gsb", "BETA2007.gsb"), [](const auto& info) {
        std::string name = info.param;
        return name.substr(0, name.find('.'));
    });

} // namespace
