// The validity view: its picture for a real grid converted with a test
// shapefile (a cell inside the polygon filled in its sub-grid's colour, one
// outside not), the nesting shortcut, the busy state of the painting undone
// on every way out (also when the view or the shell goes during a pump),
// the blinking icon, and the output dialog asked for once.
#include "ntv2_writer.h"
#include "skip_or_fail.h"
#include "views/dtapolyguelt.h"
#include "views_fixture.h"
#include "win/message/post_message.h"
#include "win/message/timers.h"
#include "win/window.h"

#include <filesystem>

namespace dtapolyguelt_test {

using namespace viewtest;
using views::DTAPOLYGUELT;

constexpr const char* kGrid = "/usr/share/proj/ntf_r93.gsb";
constexpr QRgb kFirstFill = 0x00EBFF; // (0, 235, 255)
constexpr QRgb kSecondFill = 0x00D7FF; // (0, 215, 255)
constexpr QRgb kDarkRed = 0xA00000;
constexpr QRgb kDarkBlue = 0x0000A0;

class ValidityView : public ViewTest {
protected:
    // The grid converted with a square over the middle of France.
    bool loadFrance()
    {
        main->shapefile = writeShapefile("square.shp", {{{0, 45}, {0, 49}, {5, 49}, {5, 45}}});
        return loadOutput(kGrid, main->shapefile);
    }

    // A grid of two sub-grids, the second inside the first (0 to 4 degrees
    // with 1-degree cells, 0 to 2 with quarter-degree cells), converted with
    // a square reaching from 0.25 to `east` degrees.
    bool loadNested(double east)
    {
        testsupport::Ntv2File grid;
        const auto node = [](int, int) { return testsupport::Ntv2Node{0.1f, 0.1f, 0.01f, 0.01f}; };
        grid.subGrids.push_back(testsupport::makeSubGrid("PARENT", "NONE", 0, 4, 0, 4, 1, 1, node));
        grid.subGrids.push_back(testsupport::makeSubGrid("CHILD", "PARENT", 0, 2, 0, 2, 0.25, 0.25, node));
        const std::string input = file("nested.gsb").string();
        testsupport::writeNtv2(input, grid);
        main->shapefile
            = writeShapefile("nested.shp", {{{0.25, 0.25}, {0.25, 3.75}, {east, 3.75}, {east, 0.25}}});
        return loadOutput(input, main->shapefile);
    }
};

TEST_F(ValidityView, CellsInsideThePolygonAreFilledInTheirSubGridsColour)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    ASSERT_TRUE(loadFrance());
    // Cells of about 4.2 pixels, outlined darker, and of 2.5 pixels, filled
    // as runs of valid cells without grid lines.
    for (const gui::DIMENSION size : {gui::DIMENSION{680, 520}, gui::DIMENSION{420, 330}}) {
        log.clear();
        DTAPOLYGUELT view;
        ASSERT_TRUE(showAndSettle(view, size));
        ASSERT_TRUE(view.screenMapping());
        const QImage picture = surfaceOf(view);
        const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
        expectMatchesReference(picture, "validity_ntf_r93_" + std::to_string(size.width) + ".png");

        EXPECT_EQ(rgbAt(picture, pixelOf(view, 2.55, 47.05)), kFirstFill) << "inside the square, " << at;
        EXPECT_EQ(rgbAt(picture, pixelOf(view, 1.05, 45.55)), kFirstFill) << at;
        EXPECT_EQ(rgbAt(picture, pixelOf(view, 4.95, 48.95)), kFirstFill) << at;
        EXPECT_NE(rgbAt(picture, pixelOf(view, 8.05, 43.05)), kFirstFill) << "outside the square, " << at;
        EXPECT_NE(rgbAt(picture, pixelOf(view, -2.95, 48.05)), kFirstFill) << at;
        EXPECT_NE(rgbAt(picture, pixelOf(view, 2.55, 49.45)), kFirstFill) << "north of the square, " << at;
        // The figures over the cells, the sub-grid's outline over everything.
        EXPECT_TRUE(colourNear(picture, pixelOf(view, 2.5, 49.0), kDarkBlue)) << at;
        const frame::SubGridRecord& grid = frame::g_boxOut[1];
        EXPECT_TRUE(colourNear(picture, pixelOf(view, grid.west, 43.0), kDarkRed)) << at;

        EXPECT_FALSE(frame::g_busy);
        EXPECT_EQ(log, (Log{"check MENUE1_3_2", "main controls off", "main controls on"})) << at;
        EXPECT_TRUE(view.ISENABLED());
        EXPECT_TRUE(view.style() & win::WS_SYSMENU);
        EXPECT_FALSE(win::KillTimer(view.HANDLE(), DTAPOLYGUELT::kBlinkTimer)) << "the blink timer is gone";
        double x = 0, y = 0;
        EXPECT_EQ(coordtrans4(2.5, 47, 6, 208, &x, &y, 6, 209, 0), 0) << "the output is no longer selected";
    }
}

TEST_F(ValidityView, ANestedSubGridIsFilledWholeWhileNoCellWasRejected)
{
    struct Case {
        double east;
        QRgb edgeOfChild; // the child's westmost quarter degree
        const char* what;
    };
    const Case cases[] = {
        {3.75, kSecondFill, "every parent cell valid: the child filled at once"},
        {3.4, kFirstFill, "a parent cell rejected: the child tested cell by cell"},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(loadNested(each.east)) << each.what;
        DTAPOLYGUELT view;
        ASSERT_TRUE(showAndSettle(view, {500, 522}));
        const QImage picture = surfaceOf(view);
        EXPECT_EQ(rgbAt(picture, pixelOf(view, 0.1, 1.1)), each.edgeOfChild) << each.what;
        EXPECT_EQ(rgbAt(picture, pixelOf(view, 1.1, 1.1)), kSecondFill) << each.what;
        EXPECT_EQ(rgbAt(picture, pixelOf(view, 2.1, 3.1)), kFirstFill) << each.what;
        view.DESTROY();
    }
}

// Runs `action` from the message loop, the next time events are processed.
class Trigger : public gui::TOPAPPWINDOW {
public:
    static constexpr win::UINT kFire = win::WM_USER + 77;
    void arm(std::function<void()> action)
    {
        m_action = std::move(action);
        win::PostMessageA(HANDLE(), kFire, 0, 0);
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == kFire && m_action) {
            fired = true;
            std::exchange(m_action, nullptr)();
        }
        return TOPAPPWINDOW::DISPATCH(event);
    }
    bool fired = false;

private:
    std::function<void()> m_action;
};

TEST_F(ValidityView, TheBusyStateIsUndoneWhenTheViewOrTheShellGoesDuringAPump)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    ASSERT_TRUE(loadFrance());
    for (const bool viewGoes : {true, false}) {
        frame::g_shell = &shell;
        DTAPOLYGUELT view;
        ASSERT_TRUE(showAndSettle(view));
        log.clear();
        Trigger trigger;
        main->whenControlsOff = [&] {
            trigger.arm([&] {
                if (viewGoes)
                    view.DESTROY();
                else
                    frame::g_shell = nullptr;
            });
        };
        view.PAINTNEW();
        main->whenControlsOff = nullptr;

        EXPECT_TRUE(trigger.fired);
        EXPECT_FALSE(frame::g_busy);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "main controls on");
        EXPECT_TRUE(main->icon.ISVISIBLE());
        double x = 0, y = 0;
        EXPECT_EQ(coordtrans4(2.5, 47, 6, 208, &x, &y, 6, 209, 0), 0) << "the output is no longer selected";
        if (viewGoes) {
            EXPECT_EQ(view.HANDLE(), nullptr);
        } else {
            EXPECT_TRUE(view.ISENABLED());
            EXPECT_TRUE(view.style() & win::WS_SYSMENU);
            EXPECT_FALSE(win::KillTimer(view.HANDLE(), DTAPOLYGUELT::kBlinkTimer));
        }
    }
}

TEST_F(ValidityView, AViewResizedDuringItsPaintingIsPaintedAnewAtItsNewSize)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    ASSERT_TRUE(loadFrance());
    DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    Trigger trigger;
    main->whenControlsOff = [&] { trigger.arm([&] { view.setSize({500, 400}); }); };
    view.PAINTNEW();
    main->whenControlsOff = nullptr;
    ASSERT_TRUE(trigger.fired);
    ASSERT_TRUE(testsupport::settlePainting(view.HANDLE()));

    ASSERT_TRUE(view.screenMapping());
    EXPECT_EQ(view.screenMapping()->width, view.CANVASAREA().size.width);
    const QImage picture = surfaceOf(view);
    EXPECT_EQ(rgbAt(picture, pixelOf(view, 4.95, 48.95)), kFirstFill);
    EXPECT_EQ(rgbAt(picture, pixelOf(view, 0.05, 45.05)), kFirstFill);
    EXPECT_NE(rgbAt(picture, pixelOf(view, 5.15, 48.95)), kFirstFill);
    EXPECT_FALSE(frame::g_busy);
}

TEST_F(ValidityView, TheTimerBlinksTheDataWindowsIconButton)
{
    DTAPOLYGUELT view;
    ASSERT_TRUE(main->icon.ISVISIBLE());
    win::SendMessageA(view.HANDLE(), win::WM_TIMER, DTAPOLYGUELT::kBlinkTimer, 0);
    EXPECT_FALSE(main->icon.ISVISIBLE());
    win::SendMessageA(view.HANDLE(), win::WM_TIMER, DTAPOLYGUELT::kBlinkTimer, 0);
    EXPECT_TRUE(main->icon.ISVISIBLE());
    win::SendMessageA(view.HANDLE(), win::WM_TIMER, DTAPOLYGUELT::kBlinkTimer, 0);
    EXPECT_FALSE(main->icon.ISVISIBLE());
}

TEST_F(ValidityView, WithoutOutputTheDataWindowAsksOnceThenTheNoticeShows)
{
    DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    view.PAINTNEW();
    EXPECT_EQ(std::count(log.begin(), log.end(), "main asks for an output"), 1) << "only once after opening";
    EXPECT_TRUE(dialogs::g_msg->noticeBox()->ISVISIBLE());
    EXPECT_EQ(oneLine(dialogs::g_msg->noticeBox()->label()->CAPTION()),
        "No NTv2 file with polygonal validity areas is loaded.");
    EXPECT_FALSE(frame::g_busy);
}

TEST_F(ValidityView, AnOutputChosenInTheDataWindowsDialogIsPainted)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    main->whenAsked = [&] { ASSERT_TRUE(loadFrance()); };
    DTAPOLYGUELT view;
    ASSERT_TRUE(showAndSettle(view));
    ASSERT_TRUE(view.screenMapping());
    EXPECT_EQ(rgbAt(surfaceOf(view), pixelOf(view, 2.55, 47.05)), kFirstFill);
    EXPECT_FALSE(dialogs::g_msg->noticeBox()->ISVISIBLE());
}

} // namespace dtapolyguelt_test
