// The empty file that choosing the output makes: it reserves the name until
// the run writes it, and goes again when it would only be left behind (a run
// refused or failed, another output, the end of the program), but only while
// it is the file this program made and still empty.
#include "data_window_fixture.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

using insertiontest::DataWindowTest;
using insertiontest::kFrenchGrid;
using insertiontest::readFile;
namespace fs = std::filesystem;

class OutputPlaceholder : public DataWindowTest {
protected:
    // A window with the French grid, a shapefile (inside the grid or beside
    // it) and a missing output chosen, which the choice made empty.
    void chooseMissingOutput(bool overlapping = true)
    {
        makeDataWindow();
        shape = writePolygons("areas.shp",
            {overlapping ? std::vector<double>{1, 45, 2, 46} : std::vector<double>{-9, 45, -7, 46}});
        output = file("out.gsb");
        fillSlots(kFrenchGrid, shape, output);
        ASSERT_EQ(data->_CDATEIPOLY(), output);
        ASSERT_TRUE(fs::is_regular_file(output));
        ASSERT_EQ(fs::file_size(output), 0u);
    }
};

struct Leaving {
    const char* what;
    bool overlapping;
    // Does what lets the placeholder go; what the user meets is checked too.
    std::function<void(OutputPlaceholder&)> act;
};

TEST_F(OutputPlaceholder, ItGoesWhenOnlyItWouldBeLeftBehind)
{
    const Leaving cases[] = {
        {"a run refused: no overlap", false,
            [](OutputPlaceholder& t) {
                t.data->BUTBERECHNEN();
                EXPECT_EQ(t.errorShown(), "The NTv2 input file and the shapefile do not overlap.");
                // The slot keeps the output: the next run writes it.
                EXPECT_EQ(t.data->_CDATEIPOLY(), t.output);
            }},
        {"a run refused: a free slot", true,
            [](OutputPlaceholder& t) {
                t.script.answer(gui::BOXREPLYYES);
                std::ofstream(t.file("damaged.shp"), std::ios::binary) << "not a shapefile";
                t.choose(t.file("damaged.shp"));
                t.data->BUTLESENSHAPE();
                ASSERT_EQ(t.data->_CDATEISHAPE(), "");
                t.data->BUTBERECHNEN();
                EXPECT_EQ(t.errorShown(),
                    "Please choose the NTv2 input file, the shapefile and the NTv2 output file first.");
            }},
        {"a conversion that fails", true,
            [](OutputPlaceholder& t) {
                std::ofstream(t.shape, std::ios::binary | std::ios::trunc) << "no longer a shapefile";
                t.data->BUTBERECHNEN();
                EXPECT_TRUE(t.errorShown().starts_with("Sondrik: ")) << t.errorShown();
            }},
        {"another output chosen", true,
            [](OutputPlaceholder& t) {
                const std::string other = t.file("other.gsb");
                t.script.answer(gui::BOXREPLYYES);
                t.choose(other);
                t.data->BUTERZEUGENPOLY();
                EXPECT_EQ(t.data->_CDATEIPOLY(), other);
                EXPECT_EQ(fs::file_size(other), 0u);
            }},
        {"another output refused", true,
            [](OutputPlaceholder& t) {
                t.script.answer(gui::BOXREPLYYES);
                t.choose(kFrenchGrid);
                t.data->BUTERZEUGENPOLY();
                EXPECT_EQ(t.data->_CDATEIPOLY(), "");
            }},
        {"a finished file read into the output slot", true,
            [](OutputPlaceholder& t) {
                const std::string finished = t.file("finished.gsb");
                ASSERT_NE(convntvbin2polyvalid(kFrenchGrid.c_str(), finished.c_str(), t.shape.c_str(), 1), 0);
                t.script.answer(gui::BOXREPLYYES);
                t.choose(finished);
                t.data->BUTLESENPOLY(false);
                EXPECT_EQ(t.data->_CDATEIPOLY(), finished);
            }},
        {"the three files cleared", true,
            [](OutputPlaceholder& t) {
                t.script.answer(gui::BOXREPLYYES);
                t.data->BUTSTANDARD();
            }},
        {"the window ends", true, [](OutputPlaceholder& t) { t.data.reset(); }},
    };
    for (const Leaving& each : cases) {
        SCOPED_TRACE(each.what);
        chooseMissingOutput(each.overlapping);
        each.act(*this);
        EXPECT_FALSE(fs::exists(output));
        EXPECT_FALSE(frame::g_busy);
        data.reset();
        dialogs::g_msg->HIDEFEHLER();
        fs::remove(file("other.gsb"));
    }
}

struct Staying {
    const char* what;
    // Whether the shapefile lies inside the grid, so that the run writes.
    bool overlapping;
    // Prepares the output file before the choice; false: it is missing.
    std::function<bool(OutputPlaceholder&)> before;
    // Acts after the choice.
    std::function<void(OutputPlaceholder&)> after;
    // The file's contents in the end.
    std::function<std::string(OutputPlaceholder&)> contents;
};

TEST_F(OutputPlaceholder, AFileItDidNotMakeOrThatIsNoLongerEmptyStays)
{
    const auto empty = [](OutputPlaceholder&) { return std::string(); };
    const Staying cases[] = {
        {"an empty file that was there before the choice", false,
            [](OutputPlaceholder& t) {
                std::ofstream(t.file("out.gsb"));
                return true;
            },
            [](OutputPlaceholder& t) { t.data->BUTBERECHNEN(); }, empty},
        {"a placeholder filled meanwhile", false, [](OutputPlaceholder&) { return false; },
            [](OutputPlaceholder& t) {
                std::ofstream(t.output) << "another program's data";
                t.data->BUTBERECHNEN();
            },
            [](OutputPlaceholder&) { return std::string("another program's data"); }},
        {"an empty file put in the placeholder's place", false, [](OutputPlaceholder&) { return false; },
            [](OutputPlaceholder& t) {
                fs::remove(t.output);
                std::ofstream(t.output);
                fs::last_write_time(t.output, fs::last_write_time(t.output) - std::chrono::hours(1));
                t.data->BUTBERECHNEN();
            },
            empty},
        {"the output the run wrote", true, [](OutputPlaceholder&) { return false; },
            [](OutputPlaceholder& t) { EXPECT_TRUE(t.data->runWithoutViews()) << t.errorShown(); },
            [](OutputPlaceholder& t) {
                const std::string direct = t.file("direct.gsb");
                EXPECT_NE(convntvbin2polyvalid(kFrenchGrid.c_str(), direct.c_str(), t.shape.c_str(), 1), 0);
                return readFile(direct);
            }},
    };
    for (const Staying& each : cases) {
        SCOPED_TRACE(each.what);
        makeDataWindow();
        output = file("out.gsb");
        shape = writePolygons("areas.shp",
            {each.overlapping ? std::vector<double>{1, 45, 2, 46} : std::vector<double>{-9, 45, -7, 46}});
        const bool existed = each.before(*this);
        ASSERT_EQ(fs::exists(output), existed);
        fillSlots(kFrenchGrid, shape, output);
        ASSERT_EQ(data->_CDATEIPOLY(), output);
        each.after(*this);
        data.reset();
        ASSERT_TRUE(fs::exists(output));
        EXPECT_EQ(readFile(output), each.contents(*this));
        fs::remove(output);
        dialogs::g_msg->HIDEFEHLER();
    }
}

TEST_F(OutputPlaceholder, ChoosingItAgainOrSwitchingTheLanguageKeepsItReserved)
{
    chooseMissingOutput();
    script.answer(gui::BOXREPLYYES);
    choose(output);
    data->BUTERZEUGENPOLY();
    EXPECT_EQ(data->_CDATEIPOLY(), output);
    frame::g_language = "ger";
    data->SPRACHE();
    EXPECT_EQ(data->_CDATEIPOLY(), output);
    EXPECT_TRUE(fs::exists(output));
    // Still this program's own: it goes with the window.
    data.reset();
    EXPECT_FALSE(fs::exists(output));
}

} // namespace
