// No exception crosses the library's C boundary: an allocation that fails (or
// anything else that throws) inside any call becomes a zero result and a text.
// Every allocation of each call is made to throw in turn, up to its last.
#include "api_helpers.h"
#include "ntv2_writer.h"
#include "shapefile_writer.h"
#include "temp_dir.h"
#include "throwing_new.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace sondriktest;
using namespace testsupport;

struct Call {
    const char* name;
    std::function<int32_t()> run;
    bool allocates = true;
};

class AllocationThatThrows : public ::testing::TestWithParam<Throw> {
protected:
    void SetUp() override
    {
        resetLibrary();
        input = (dir.path() / "input.gsb").string();
        output = (dir.path() / "output.gsb").string();
        shp = (dir.path() / "areas.shp").string();
        missing = (dir.path() / "missing.gsb").string();
        Ntv2File grid;
        grid.subGrids.push_back(makeSubGrid("ONLY", "NONE", 0, 2, 0, 3, 1, 1, [](int, int) {
            return Ntv2Node{1, 2, 0.5f, 0.5f};
        }));
        writeNtv2(input, grid);
        Shapefile areas;
        areas.shapeType = shape::Polygon;
        areas.records.push_back(
            {shape::Polygon, {{{0.2, 0.2}, {0.2, 1.8}, {1.8, 1.8}, {1.8, 0.2}, {0.2, 0.2}}}});
        writeShapefile(shp, areas);
    }

    std::vector<Call> calls()
    {
        static char* text = nullptr;
        static double records[6], extent[4];
        static int16_t count = 0;
        return {
            {"getdllversion", [] { return getdllversion(&text); }},
            {"getdisclaimer", [] { return getdisclaimer(&text); }},
            {"getntvheader", [this] { return getntvheader(input.c_str(), 0, &text); }},
            {"getntvgridheader", [this] { return getntvgridheader(input.c_str(), 0, 0, &text); }},
            {"getntvgridcount", [this] { return getntvgridcount(input.c_str(), 0, &count); }},
            {"getntvgridarray",
                [this] { return getntvgridarray(input.c_str(), 0, 0, records, extent, 0, 1, &count); }},
            {"convntvbin2polyvalid",
                [this] { return convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), 2); }},
            {"setntvbinaryfile", [this] { return setntvbinaryfile(input.c_str()); }},
            {"coordtrans4",
                [] {
                    double x = 0, y = 0;
                    return coordtrans4(10.5, 0.5, 6, 208, &x, &y, 6, 209, 0); // outside: a text
                },
                false}, // a point's failure writes its text only when it is asked for
            {"a failing call", [this] { return getntvheader(missing.c_str(), 0, &text); }},
        };
    }

    TempDir dir;
    std::string input, output, shp, missing;
};

TEST_P(AllocationThatThrows, BecomesAFailureWithItsText)
{
    const std::string expected
        = GetParam() == Throw::BadAlloc ? "Out of memory." : "Internal error of the library: disk on fire.";
    for (const Call& call : calls()) {
        SCOPED_TRACE(call.name);
        ASSERT_TRUE(setntvbinaryfile(input.c_str())) << errorText();
        const int32_t unhindered = call.run();
        std::filesystem::remove(output);
        long at = 1;
        for (;; ++at) {
            int32_t result = 0;
            bool reached = false;
            {
                const ThrowingAllocation failing(at, GetParam());
                result = call.run();
                reached = failing.reached();
            }
            if (!reached) {
                EXPECT_EQ(result, unhindered);
                break;
            }
            ASSERT_EQ(result, 0) << "allocation " << at;
            ASSERT_EQ(errorText(), expected) << "allocation " << at;
            EXPECT_FALSE(std::filesystem::exists(output)) << "allocation " << at;
        }
        EXPECT_EQ(at > 1, call.allocates) << "allocations: " << at - 1;
        std::filesystem::remove(output);
        // No temporary file is left behind.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AllocationThatThrows, ::testing::Values(Throw::BadAlloc, Throw::Other),
    [](const auto& info) { return info.param == Throw::BadAlloc ? "BadAlloc" : "OtherException"; });

TEST(AllocationThatThrowsTexts, FollowTheLanguage)
{
    resetLibrary();
    setlanguage(1);
    char* text = nullptr;
    {
        const ThrowingAllocation failing(1, Throw::BadAlloc);
        EXPECT_EQ(getdisclaimer(&text), 0);
    }
    EXPECT_EQ(errorText(), "Nicht genügend Arbeitsspeicher.");
    {
        const ThrowingAllocation failing(1, Throw::Other);
        EXPECT_EQ(getdisclaimer(&text), 0);
    }
    EXPECT_EQ(errorText(), "Interner Fehler der Bibliothek: disk on fire.");
}

// A point's failure is written as text only when asked for, yet reads as it
// would have at the time: in the language of its call, naming the file, the
// same when asked again, and gone once a later call succeeds.
TEST(PointFailureText, IsTheFailuresOwnWhenAskedForLater)
{
    resetLibrary();
    TempDir dir;
    const std::string path = (dir.path() / "grid.gsb").string();
    Ntv2File grid;
    grid.subGrids.push_back(makeSubGrid("ONLY", "NONE", 0, 2, 0, 3, 1, 1, [](int, int) {
        return Ntv2Node{1, 2, 0.5f, 0.5f};
    }));
    writeNtv2(path, grid);
    ASSERT_TRUE(setntvbinaryfile(path.c_str())) << errorText();
    double x = 0;
    double y = 0;

    setlanguage(1);
    ASSERT_EQ(coordtrans4(10.5, 0.5, 6, 208, &x, &y, 6, 209, 0), 0);
    const std::string german = "Der Punkt 10.5, 0.5 liegt außerhalb aller Teilgitter von '" + path + "'.";
    EXPECT_EQ(errorText(), german);
    EXPECT_EQ(errorText(), german);

    ASSERT_EQ(coordtrans4(10.5, 0.5, 6, 208, &x, &y, 6, 209, 0), 0);
    ASSERT_TRUE(setntvbinaryfile(""));
    EXPECT_EQ(errorText(), "");
    EXPECT_EQ(coordtrans4(10.5, 0.5, 6, 208, &x, &y, 6, 209, 0), 0);
    EXPECT_EQ(errorText(), "Für die Transformation ist keine NTv2-Datei ausgewählt.");
}

} // namespace
