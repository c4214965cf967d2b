// The validity view's cells: the sub-grid colours, what counts as nested,
// and the window events processed before every column and whenever the
// longest stretch without them has passed within one, measured on a clock
// the test drives.
#include "views/dtapolyguelt.h"
#include "views/validity_cells.h"
#include "views_fixture.h"

#include <chrono>

namespace {

using namespace viewtest;
using views::subGridColours;

TEST(ValidityCells, SubGridColoursRunFromLightCyanTowardsBlueAndAgainWithTheEighth)
{
    const int fills[] = {235, 215, 195, 175, 155, 135, 115, 235};
    for (std::size_t i = 0; i < std::size(fills); ++i) {
        EXPECT_EQ(subGridColours(i).fillGreen, fills[i]) << "sub-grid " << i + 1;
        EXPECT_EQ(subGridColours(i).outlineGreen, fills[i] - 20) << "sub-grid " << i + 1;
    }
}

TEST(ValidityCells, TouchingOrEqualEdgesCountAsInside)
{
    const frame::SubGridRecord outer{0, 4, 4, 0, 1, 1};
    EXPECT_TRUE(views::liesInside(outer, outer));
    EXPECT_TRUE(views::liesInside({0, 2, 2, 0, 0.25, 0.25}, outer));
    EXPECT_TRUE(views::liesInside({1, 2, 3, 2, 0.25, 0.25}, outer));
    EXPECT_FALSE(views::liesInside({-0.1, 2, 2, 0, 0.25, 0.25}, outer));
    EXPECT_FALSE(views::liesInside({0, 2, 4.1, 3, 0.25, 0.25}, outer));
}

class CellPumps : public ViewTest { };

TEST_F(CellPumps, EventsComeBeforeEveryColumnAndAtLeastEvery50msWithinOne)
{
    views::DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    graphics::GRAPHICS& graphics = *view._OGRAPHICS;
    graphics.SETWORLDSYSTEM(10, 10);
    // Two columns of 3200 cells; no file is selected, so every cell is
    // rejected, which costs the same library call.
    const std::vector<frame::SubGridRecord> rows{{0, 32, 2, 0, 0, 0}, {0, 32, 2, 0, 0.01, 1}};
    std::chrono::steady_clock::time_point clock{};
    int pumps = 0;
    int looks = 0;
    views::CellPainting painting{[&] {
                                     ++pumps;
                                     return true;
                                 },
        std::chrono::milliseconds(50),
        [&] {
            ++looks;
            return clock += std::chrono::milliseconds(10);
        }};
    ASSERT_TRUE(views::paintValidCells(graphics, rows, painting));
    // 10 ms a look, a look every 64 cells: a pump every fifth look at the
    // latest, 3200 / 64 / 5 = 10 per column, besides the one before it.
    EXPECT_GE(pumps, 2 * 10);
    EXPECT_LE(pumps, 2 * 11 + 2);

    // A pump that says stop ends the painting at once.
    pumps = 0;
    painting.pump = [&] { return ++pumps < 3; };
    EXPECT_FALSE(views::paintValidCells(graphics, rows, painting));
    EXPECT_EQ(pumps, 3);
}

TEST_F(CellPumps, ASubGridWithoutIncrementIsNotDrawn)
{
    views::DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    int pumps = 0;
    const views::CellPainting painting{[&] {
        ++pumps;
        return true;
    }};
    for (const frame::SubGridRecord& row : {frame::SubGridRecord{0, 1, 1, 0, 0, 0.1},
             frame::SubGridRecord{0, 1, 1, 0, 0.1, 0}, frame::SubGridRecord{0, 1, 1, 0, -0.1, 0.1}}) {
        EXPECT_TRUE(views::paintValidCells(*view._OGRAPHICS, {{0, 1, 1, 0, 0, 0}, row}, painting));
    }
    EXPECT_EQ(pumps, 0) << "no column was begun";
}

TEST_F(CellPumps, AnOutputExtentOfNoWidthPaintsNothingAndEndsTheBusyState)
{
    main->output = file("missing.gsb").string();
    frame::g_boxOut = {{45, 45, 5, 5, 0, 0}, {45, 45, 5, 5, 0.1, 0.1}};
    views::DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    EXPECT_FALSE(view.screenMapping());
    EXPECT_FALSE(frame::g_busy);
    EXPECT_EQ(log.back(), "main controls on");
}

TEST_F(CellPumps, AnOutputTheLibraryCannotSelectIsSaidOnceNotShownAsInvalidCells)
{
    main->output = file("missing.gsb").string();
    frame::g_boxOut = {{45, 46, 6, 5, 0, 0}, {45, 46, 6, 5, 0.1, 0.1}};
    views::DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    ASSERT_TRUE(view.screenMapping());
    char* text = nullptr;
    ASSERT_EQ(setntvbinaryfile(main->output.c_str()), 0);
    geterrorcode(&text);
    setntvbinaryfile("");
    dialogs::WAITBOX* notice = dialogs::g_msg->noticeBox();
    EXPECT_TRUE(notice->ISVISIBLE());
    EXPECT_EQ(oneLine(notice->label()->CAPTION()), oneLine(text));
    EXPECT_FALSE(frame::g_busy);
}

} // namespace
