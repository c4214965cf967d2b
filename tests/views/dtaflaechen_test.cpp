// The grid-areas view: its picture for a real grid and a test shapefile (the
// sub-grid hatched inside its rectangle, the figures' outlines), the
// read-out, the notice when nothing is loaded, a hidden view, printing
// through the same painting, and its place in the register, the menu and
// the settings.
#include "frame/funclib/settings_file.h"
#include "frame/settings_profile.h"
#include "graphics/windows/gprinter.h"
#include "gui/windows/statusbar.h"
#include "pdf_reader.h"
#include "skip_or_fail.h"
#include "views/dtaflaechen.h"
#include "views_fixture.h"
#include "win/window/window_geometry.h"

#include <QCursor>
#include <QWidget>
#include <filesystem>

namespace {

using namespace viewtest;
using views::DTAFLAECHEN;

constexpr const char* kGrid = "/usr/share/proj/ntf_r93.gsb";
constexpr QRgb kDarkRed = 0xA00000;
constexpr QRgb kDarkBlue = 0x0000A0;
// The first sub-grid's hatch colour.
constexpr QRgb kFirstHatch = 0xFFC3C3;

class GridAreasView : public ViewTest {
protected:
    // The grid as input and a square polygon over the middle of France.
    void loadGridAndShapefile()
    {
        main->ntv2 = kGrid;
        frame::g_boxNTv2 = extentsOf(subGridsOf(kGrid));
        main->shapefile = writeShapefile("square.shp", {{{0, 45}, {0, 49}, {5, 49}, {5, 45}}});
    }
};

// Pixels of the colour inside and outside a box of the picture.
struct Count {
    int inside = 0;
    int outside = 0;
};
Count countColour(const QImage& picture, QRgb colour, QRect box)
{
    Count count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) == colour)
                ++(box.contains(x, y) ? count.inside : count.outside);
        }
    }
    return count;
}

TEST_F(GridAreasView, TheSubGridIsHatchedInsideItsRectangleUnderTheFigures)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    loadGridAndShapefile();
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    ASSERT_TRUE(view.screenMapping());
    const QImage picture = surfaceOf(view);
    expectMatchesReference(picture, "grid_areas_ntf_r93.png");

    const frame::ExtentRow grid = frame::g_boxNTv2[1];
    const QRect rectangle(pixelOf(view, grid.west, grid.north), pixelOf(view, grid.east, grid.south));
    const Count hatch = countColour(picture, kFirstHatch, rectangle);
    EXPECT_GT(hatch.inside, rectangle.width() * rectangle.height() / 20) << "a hatch covers the sub-grid";
    EXPECT_EQ(hatch.outside, 0) << "and nothing outside it";
    // The rectangle's outline in dark red, a little inside the margins.
    EXPECT_TRUE(colourNear(picture, pixelOf(view, grid.west, 46.5), kDarkRed));
    EXPECT_TRUE(colourNear(picture, pixelOf(view, 2.0, grid.north), kDarkRed));
    // The square's outline in dark blue over the hatch, and no fill in it.
    EXPECT_TRUE(colourNear(picture, pixelOf(view, 0.0, 47.0), kDarkBlue));
    EXPECT_TRUE(colourNear(picture, pixelOf(view, 2.5, 49.0), kDarkBlue));
    EXPECT_FALSE(colourNear(picture, pixelOf(view, 2.5, 47.0), kDarkBlue, 5));
    // The extent is the grid's with margins: the grid's west edge lies 1.5 %
    // of the width in from the left.
    EXPECT_NEAR(pixelOf(view, grid.west, 46.0).x(), 0.015 / 1.03 * 640, 2);
}

TEST_F(GridAreasView, ThePointerShowsLongitudeAndLatitude)
{
    main->shapefile = writeShapefile("small.shp", {{{7, 50}, {7, 52}, {9, 52}, {9, 50}}});
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    EXPECT_EQ(view.readoutLabel().CAPTION(), "0.0 / 0.0") << "before the pointer moved";
    const int height = view.CANVASAREA().size.height;
    const auto moveTo = [&](int x, int yUp) {
        win::SendMessageA(view.HANDLE(), win::WM_MOUSEMOVE, 0, win::MAKELPARAM(x, height - 1 - yUp));
        return view.readoutLabel().CAPTION();
    };
    // Only a shapefile: the whole earth with margins; the lower-left corner
    // of the drawing area, above the bar.
    EXPECT_EQ(moveTo(0, 22), "-185.40 / -92.70");
    const views::ViewMapping& mapping = *view.screenMapping();
    const int x = static_cast<int>(185.4 * mapping.factorX + 0.5);
    const int y = 22 + static_cast<int>(92.7 * mapping.factorY + 0.5);
    const std::string middle = moveTo(x, y);
    EXPECT_TRUE(middle.starts_with("0.") || middle.starts_with("-0.")) << middle;
    EXPECT_NE(middle.find(" / "), std::string::npos);
    EXPECT_LT(std::abs(std::stod(middle.substr(middle.find('/') + 1))), 0.5) << middle;
}

TEST_F(GridAreasView, NothingLoadedShowsTheNoticeAndOnlyTheBackground)
{
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    dialogs::WAITBOX* notice = dialogs::g_msg->noticeBox();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ISVISIBLE());
    EXPECT_EQ(oneLine(notice->label()->CAPTION()), "Neither an NTv2 file nor a shapefile has been read yet.");
    EXPECT_FALSE(frame::g_busy);
    EXPECT_FALSE(view.screenMapping());
}

TEST_F(GridAreasView, AHiddenViewPaintsItsBackgroundOnly)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    loadGridAndShapefile();
    DTAFLAECHEN view;
    view.setSize({640, 480});
    // Hidden: the painting stops after the background, with no notice.
    view.PAINT();
    EXPECT_FALSE(view.screenMapping());
    EXPECT_FALSE(dialogs::g_msg->noticeBox()->ISVISIBLE());
    EXPECT_FALSE(frame::g_busy);
}

TEST_F(GridAreasView, ABusyProgramPaintsNothing)
{
    loadGridAndShapefile();
    DTAFLAECHEN view;
    frame::g_busy = true;
    ASSERT_TRUE(showAndSettle(view));
    EXPECT_FALSE(view.screenMapping());
    EXPECT_TRUE(frame::g_busy) << "left to whoever set it";
}

// A one-page job that prints a view through its PAINT.
class ViewJob : public graphics::GPRINTER {
public:
    ViewJob(const gui::PRINTINGDEVICE& device, views::ResultView& view)
        : GPRINTER("View", &device, 10, 10, 80, -1)
        , m_view(view)
    { }
    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT&) override
    {
        PAINTNEW();
        return false;
    }
    void PAINT() override { m_view.PAINT(*_ODEVGRAPHICS); }

private:
    views::ResultView& m_view;
};

TEST_F(GridAreasView, APrintoutPaintsTheSamePictureOnWhiteAndLeavesTheScreenMappingAlone)
{
    if (!std::filesystem::exists(kGrid))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(kGrid);
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages, pdftoppm)");
    loadGridAndShapefile();
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    const views::ViewMapping screen = *view.screenMapping();

    const std::string pdf = file("view.pdf").string();
    gui::PRINTINGDEVICE device("PDF,PDF," + pdf);
    device.PAPERWIDTH(2032);
    device.PAPERHEIGHT(2794);
    ViewJob job(device, view);
    ASSERT_TRUE(job.START());
    job.DESTROY();

    EXPECT_EQ(view.screenMapping()->factorX, screen.factorX);
    EXPECT_EQ(view.screenMapping()->factorY, screen.factorY);
    EXPECT_TRUE(testsupport::pdfImages(pdf).empty()) << "vector figures, no picture of the page";
    const QImage page = testsupport::pdfPage(pdf, 100, 1);
    ASSERT_FALSE(page.isNull());
    int hatch = 0, blue = 0, white = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y) & 0xFFFFFF;
            hatch += pixel == kFirstHatch;
            blue += pixel == kDarkBlue;
            white += pixel == 0xFFFFFF;
        }
    }
    EXPECT_GT(hatch, 100);
    EXPECT_GT(blue, 20);
    EXPECT_GT(white, page.width() * page.height() / 2) << "a white background";
}

TEST_F(GridAreasView, TheBarTakesItsTextsFollowsTheRightEdgeAndTheTooltipSetting)
{
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    EXPECT_EQ(view.exitButton().CAPTION(), "Close");
    EXPECT_EQ(view.exitButton().HYPERLABEL()->DESCRIPTION, "Close this view.");
    EXPECT_EQ(view.helpButton().CAPTION(), "Help");
    EXPECT_TRUE(view.exitButton().USEHLFORTOOLTIP());

    view.setSize({700, 520});
    ASSERT_TRUE(testsupport::settlePainting(view.HANDLE()));
    const win::LONG width = view.CANVASAREA().size.width;
    EXPECT_EQ(view.exitButton().ORIGIN(), (gui::POINT{width - 84, 2}));
    EXPECT_EQ(view.helpButton().ORIGIN(), (gui::POINT{width - 148, 2}));
    EXPECT_EQ(view.readoutLabel().ORIGIN(), (gui::POINT{4, 2}));

    frame::g_tooltips = false;
    view.TOOLTIPNEU();
    EXPECT_FALSE(view.exitButton().USEHLFORTOOLTIP());
    EXPECT_FALSE(view.helpButton().USEHLFORTOOLTIP());
}

TEST_F(GridAreasView, ANotificationFromAnotherControlShowsTheHelpOfTheControlUnderTheMouse)
{
    shell.window().setStatusBar(std::make_unique<gui::STATUSBAR>(shell.window()));
    gui::STATUSBAR& bar = *shell.window().STATUSBAR();
    bar.DISPLAYMESSAGE();
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    QWidget* button = win::widgetOf(view.exitButton().HANDLE());
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    if (win::WindowFromPoint([] {
            win::POINT at{};
            win::GetCursorPos(&at);
            return at;
        }())
        != view.exitButton().HANDLE())
        GTEST_SKIP() << "the platform does not move the mouse";

    win::SendMessageA(view.HANDLE(), win::WM_NOTIFY, 123, 0);
    EXPECT_EQ(bar.CONTROLTEXT(), std::optional<std::string>("Close this view."));
    bar.setControlText(std::string("other"));
    win::SendMessageA(view.HANDLE(), win::WM_NOTIFY, 123, 0);
    EXPECT_EQ(bar.CONTROLTEXT(), std::optional<std::string>("other")) << "the same control as the last time";
    win::SendMessageA(view.HANDLE(), win::WM_NOTIFY, 124, 0);
    EXPECT_EQ(bar.CONTROLTEXT(), std::optional<std::string>("Close this view."));
}

TEST_F(GridAreasView, TooLowAWindowSpringsBackToTheLeastHeight)
{
    DTAFLAECHEN view;
    ASSERT_TRUE(showAndSettle(view));
    view.setSize({640, 150});
    testsupport::settlePainting(view.HANDLE());
    EXPECT_EQ(view.SIZE().height, 300);
    view.setSize({120, 400});
    testsupport::settlePainting(view.HANDLE());
    EXPECT_EQ(view.SIZE().width, view.SIZE().width - view.CANVASAREA().size.width + 248);
}

} // namespace
