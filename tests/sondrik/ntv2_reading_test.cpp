// Reading NTv2 files through the C interface: header texts, sub-grid records
// and the checks that refuse damaged files.
#include "api_helpers.h"
#include "ntv2_writer.h"
#include "temp_dir.h"

#include <bit>
#include <cstring>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sondriktest;
using namespace testsupport;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

Ntv2Node smoothNode(int row, int col)
{
    return {float(0.5 + 0.01 * row), float(-1.25 + 0.02 * col), 0.03f, 0.04f};
}

// Three sub-grids: a parent, its child and a second top-level grid.
Ntv2File threeSubGrids(Endian endian)
{
    Ntv2File file;
    file.endian = endian;
    file.subGrids.push_back(makeSubGrid("PARENT", "NONE", 47.0, 49.0, 7.0, 10.0, 0.25, 0.5, smoothNode));
    file.subGrids.push_back(makeSubGrid("CHILD", "PARENT", 47.5, 48.0, 8.0, 8.5, 0.125, 0.125, smoothNode));
    file.subGrids.push_back(makeSubGrid("EAST", "NONE", 46.0, 47.0, 11.0, 12.0, 0.5, 0.5, smoothNode));
    return file;
}

class Ntv2Reading : public ::testing::TestWithParam<Endian> {
protected:
    void SetUp() override { resetLibrary(); }
    TempDir dir;
};

TEST_P(Ntv2Reading, GridArrayGivesDegreesEastPositiveAndTheOverallExtent)
{
    const std::string path = (dir.path() / "grid.gsb").string();
    writeNtv2(path, threeSubGrids(GetParam()));

    const auto array = gridArray(path);
    ASSERT_TRUE(array) << errorText();
    EXPECT_THAT(array->records,
        ElementsAre(47.0, 49.0, 10.0, 7.0, 0.25, 0.5, //
            47.5, 48.0, 8.5, 8.0, 0.125, 0.125, //
            46.0, 47.0, 12.0, 11.0, 0.5, 0.5));
    EXPECT_THAT(array->extent, ElementsAre(46.0, 49.0, 12.0, 7.0));

    // One sub-grid on its own, and a buffer too small for all of them.
    double record[6] = {};
    double extent[4] = {};
    int16_t delivered = -1;
    ASSERT_TRUE(getntvgridarray(path.c_str(), 0, 2, record, extent, 0, 1, &delivered));
    EXPECT_EQ(delivered, 1);
    EXPECT_THAT(record, ElementsAre(47.5, 48.0, 8.5, 8.0, 0.125, 0.125));
    ASSERT_TRUE(getntvgridarray(path.c_str(), 0, 0, record, extent, 0, 1, &delivered));
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(record[0], 47.0);
}

TEST_P(Ntv2Reading, OverviewHeaderListsEveryRecordAndTheByteOrder)
{
    const std::string path = (dir.path() / "grid.gsb").string();
    writeNtv2(path, threeSubGrids(GetParam()));

    const auto text = overviewHeader(path);
    ASSERT_TRUE(text) << errorText();
    const bool little = GetParam() == Endian::Little;
    EXPECT_THAT(lines(*text),
        ElementsAre("NUM_OREC: 11", "NUM_SREC: 11", "NUM_FILE: 3", "GS_TYPE : SECONDS", "VERSION : NTv2.0",
            "SYSTEM_F: ETRS89", "SYSTEM_T: TESSDAT", "MAJOR_F : 6378137.000", "MINOR_F : 6356752.314",
            "MAJOR_T : 6378388.000", "MINOR_T : 6356911.946",
            little ? "Byte order: little-endian (Intel)" : "Byte order: big-endian (Motorola)"));
}

TEST_P(Ntv2Reading, SubGridHeaderGivesOneBlockOrAllBlocks)
{
    const std::string path = (dir.path() / "grid.gsb").string();
    writeNtv2(path, threeSubGrids(GetParam()));

    const auto child = subGridHeader(path, 2);
    ASSERT_TRUE(child) << errorText();
    EXPECT_THAT(lines(*child),
        ElementsAre("SUB_NAME: CHILD", "PARENT  : PARENT", "CREATED : 20260101", "UPDATED : 20260101",
            "S_LAT   : 171000.000000 (47.500000000)", "N_LAT   : 172800.000000 (48.000000000)",
            "E_LONG  : -30600.000000 (-8.500000000)", "W_LONG  : -28800.000000 (-8.000000000)",
            "LAT_INC : 450.000000 (0.125000000)", "LONG_INC: 450.000000 (0.125000000)", "GS_COUNT: 25",
            "Validity areas: none"));

    const auto all = subGridHeader(path, 0);
    ASSERT_TRUE(all);
    const auto allLines = lines(*all);
    ASSERT_EQ(allLines.size(), 3u * 12 + 2);
    EXPECT_EQ(allLines[12], "");
    EXPECT_EQ(allLines[13], "SUB_NAME: CHILD");
    EXPECT_EQ(allLines[26], "SUB_NAME: EAST");
    EXPECT_NE(all->back(), '\n');

    EXPECT_FALSE(subGridHeader(path, 4));
    EXPECT_THAT(errorText(), HasSubstr("has 3 sub-grids; there is no sub-grid 4"));
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, Ntv2Reading, ::testing::Values(Endian::Little, Endian::Big),
    [](const auto& info) { return info.param == Endian::Little ? "Little" : "Big"; });

TEST(LibraryTexts, FollowTheLanguage)
{
    resetLibrary();
    TempDir dir;
    const std::string path = (dir.path() / "grid.gsb").string();
    writeNtv2(path, threeSubGrids(Endian::Little));
    setlanguage(1);
    EXPECT_THAT(lines(*overviewHeader(path)).back(), "Byte-Reihenfolge: Little-Endian (Intel)");
    EXPECT_FALSE(overviewHeader((dir.path() / "missing.gsb").string()));
    EXPECT_THAT(errorText(), HasSubstr("kann nicht geöffnet werden"));

    // Version and notice: one line, and several lines separated by CR LF.
    char* german = nullptr;
    ASSERT_TRUE(getdisclaimer(&german));
    const std::string germanNotice = german;
    setlanguage(2);
    char* english = nullptr;
    ASSERT_TRUE(getdisclaimer(&english));
    EXPECT_GE(lines(english).size(), 2u);
    EXPECT_NE(germanNotice, english);
    char* version = nullptr;
    ASSERT_TRUE(getdllversion(&version));
    EXPECT_THAT(version, HasSubstr("Sondrik"));
    EXPECT_EQ(std::string(version).find('\n'), std::string::npos);
}

// A damaged file: how it is made from a sound one, and what the error says.
struct DamageCase {
    const char* name;
    std::function<void(Ntv2File&)> editModel;
    std::function<void(const Ntv2File&, std::vector<uint8_t>&)> editBytes;
    const char* expected;
};

void putDouble(std::vector<uint8_t>& bytes, size_t offset, double value)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    std::memcpy(bytes.data() + offset, &bits, 8); // little-endian files only
}

class DamagedNtv2 : public ::testing::TestWithParam<DamageCase> { };

TEST_P(DamagedNtv2, IsRefusedWithATextNamingFileAndFault)
{
    resetLibrary();
    TempDir dir;
    const std::string path = (dir.path() / "damaged.gsb").string();
    Ntv2File model = threeSubGrids(Endian::Little);
    if (GetParam().editModel)
        GetParam().editModel(model);
    std::vector<uint8_t> bytes = encodeNtv2(model);
    if (GetParam().editBytes)
        GetParam().editBytes(model, bytes);
    writeBytes(path, bytes);

    int16_t count = 0;
    EXPECT_FALSE(getntvgridcount(path.c_str(), 0, &count));
    EXPECT_THAT(errorText(), HasSubstr(path));
    EXPECT_THAT(errorText(), HasSubstr(GetParam().expected));
    EXPECT_FALSE(overviewHeader(path));
    EXPECT_FALSE(setntvbinaryfile(path.c_str()));
    EXPECT_THAT(errorText(), HasSubstr(GetParam().expected));
}

const DamageCase kDamageCases[] = {
    {"Empty", nullptr, [](const Ntv2File&, std::vector<uint8_t>& b) { b.clear(); },
        "too short for the overview header"},
    {"TruncatedOverview", nullptr, [](const Ntv2File&, std::vector<uint8_t>& b) { b.resize(100); },
        "too short for the overview header"},
    {"TruncatedNodes", nullptr,
        [](const Ntv2File& f, std::vector<uint8_t>& b) { b.resize(endRecordOffset(f) - 3); },
        "sub-grid 3 (EAST): the file ends before the last of its 9 nodes"},
    {"WrongNumOrec", [](Ntv2File& f) { f.numOrec = 12; }, nullptr, "is not an NTv2 file"},
    {"WrongNumSrec", [](Ntv2File& f) { f.numSrec = 10; }, nullptr, "NUM_SREC is 10, expected 11"},
    {"NoSubGrids", [](Ntv2File& f) { f.numFile = 0; }, nullptr, "NUM_FILE is 0"},
    {"NumFileLargerThanPresent", [](Ntv2File& f) { f.numFile = 4; }, nullptr,
        "NUM_FILE names 4 sub-grids, but the file ends before the header of sub-grid 4"},
    {"GsCountOffByOne", [](Ntv2File& f) { f.subGrids[1].gsCount = 24; }, nullptr,
        "sub-grid 2 (CHILD): GS_COUNT is 24, expected 25 (5 columns × 5 rows)"},
    {"GsTypeMinutes", [](Ntv2File& f) { f.gsType = "MINUTES"; }, nullptr,
        "GS_TYPE is 'MINUTES'; only SECONDS is supported"},
    {"EastWestSwapped", [](Ntv2File& f) { std::swap(f.subGrids[0].eastSec, f.subGrids[0].westSec); }, nullptr,
        "sub-grid 1 (PARENT): E_LONG -25200 is not less than W_LONG -36000"},
    {"SouthNotBelowNorth", [](Ntv2File& f) { f.subGrids[2].northSec = f.subGrids[2].southSec; }, nullptr,
        "sub-grid 3 (EAST): S_LAT 165600 is not south of N_LAT 165600"},
    {"ZeroIncrement", nullptr,
        [](const Ntv2File& f, std::vector<uint8_t>& b) {
            putDouble(b, subGridRecordOffset(f, 0, Ntv2SubGridRecord::LongInc) + kNtv2Label, 0.0);
        },
        "the increments LAT_INC 900 and LONG_INC 0 must be positive"},
    {"NotFiniteLatitude", nullptr,
        [](const Ntv2File& f, std::vector<uint8_t>& b) {
            putDouble(b, subGridRecordOffset(f, 1, Ntv2SubGridRecord::SLat) + kNtv2Label, std::nan(""));
        },
        "sub-grid 2 (CHILD): S_LAT is not a finite number"},
    {"SingleRow",
        [](Ntv2File& f) {
            Ntv2SubGrid& g = f.subGrids[2];
            g.northSec = g.southSec + 0.1 * g.latIncSec;
            g.nodes.resize(size_t(g.columns()));
        },
        nullptr, "3 columns and 1 rows; at least 2 of each are needed"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedNtv2, ::testing::ValuesIn(kDamageCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ntv2ReadingLenience, MissingEndRecordAndTrailingBytesAreAccepted)
{
    resetLibrary();
    TempDir dir;
    const std::string path = (dir.path() / "grid.gsb").string();
    Ntv2File model = threeSubGrids(Endian::Big);
    model.endRecord = false;
    writeNtv2(path, model);
    EXPECT_TRUE(gridArray(path)) << errorText();

    model.endRecord = true;
    std::vector<uint8_t> bytes = encodeNtv2(model);
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
    writeBytes(path, bytes);
    EXPECT_TRUE(gridArray(path)) << errorText();
}

TEST(Ntv2ReadingArguments, ReservedArgumentsAndMissingBuffersAreRefused)
{
    resetLibrary();
    TempDir dir;
    const std::string path = (dir.path() / "grid.gsb").string();
    writeNtv2(path, threeSubGrids(Endian::Little));
    int16_t count = 0;
    char* text = nullptr;
    EXPECT_FALSE(getntvgridcount(path.c_str(), 1, &count));
    EXPECT_THAT(errorText(), HasSubstr("must be 0"));
    EXPECT_FALSE(getntvgridcount(path.c_str(), 0, nullptr));
    EXPECT_FALSE(getntvheader(nullptr, 0, &text));
    EXPECT_FALSE(getntvheader("", 0, &text));
    EXPECT_THAT(errorText(), HasSubstr("No file name"));
    EXPECT_FALSE(getntvheader(dir.path().c_str(), 0, &text)); // a folder
}

} // namespace
