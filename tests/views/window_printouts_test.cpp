// The one-page printouts of windows: a view drawn by its own painting onto
// the printer (vector figures and text, no picture of the page) inside the
// drawing area of the printer's orientation, and any window printed as its
// picture (one image). Both carry the window's caption, the maker's notice
// and the shell's caption.
#include "graphics/windows/gtopappwindow.h"
#include "pdf_reader.h"
#include "printout_fixture.h"
#include "skip_or_fail.h"
#include "views/printable_view.h"
#include "views/prnfenster.h"
#include "views/prngraphik.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <gtest/gtest.h>

namespace {

using views::PRNFENSTER;
using views::PRNGRAPHIK;

// A view that draws a framed rectangle and a line of text at its own scale,
// and notes the drawing area it was given.
class FakeView : public graphics::GTOPAPPWINDOW, public views::PrintableView {
public:
    FakeView()
    {
        setCaption("Grid areas of the test");
        win::MoveWindow(HANDLE(), 50, 50, 400, 300, win::TRUE);
    }
    void PAINT() override
    {
        if (_OGRAPHICS)
            draw(*_OGRAPHICS);
    }
    void PAINT(graphics::GRAPHICS& graphics) override
    {
        ++printed;
        printOrigin = graphics.area._OORIGIN;
        printSize = graphics.area._ODIM;
        draw(graphics);
    }

    int printed = 0;
    gui::POINT printOrigin;
    gui::DIMENSION printSize;

private:
    static void draw(graphics::GRAPHICS& graphics)
    {
        // 100 world units across the area.
        const double scale = graphics.area._ODIM.width / 100.0;
        graphics.SETWORLDSYSTEM(scale, scale);
        graphics.SETWORLDORIGIN(0, 0);
        graphics.PAINTFRAMECANVAS();
        graphics.SETFILLCOLOR(4);
        graphics.PAINTRECTANGLE(10, 10, 30, 20, 1);
        graphics.SETSTRINGFONT(std::string("Arial"), 3.0, 3.0, std::nullopt, 1);
        graphics.PAINTSTRING(10, 50, "Drawn by the view");
    }
};

using WindowPrintouts = printtest::PrintoutTest;

TEST_F(WindowPrintouts, AViewPrintsThroughItsOwnPaintingAsVectorFigures)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages)");
    FakeView view;
    view.SHOW();
    view.PAINTNEW();
    const double screenScale = view._OGRAPHICS->world._FFACTORX;
    const std::string file = printInto("view.pdf");
    PRNGRAPHIK printout(view);
    ASSERT_TRUE(printout.ISVALID());
    EXPECT_TRUE(printout.START());
    printout.DESTROY();

    EXPECT_EQ(view.printed, 1);
    // Portrait: 12.5 % in, 20 % up, 75 % wide and as high.
    EXPECT_EQ(view.printOrigin, (gui::POINT{600, 1320}));
    EXPECT_EQ(view.printSize, (gui::DIMENSION{3600, 3600}));
    // The view's screen drawing keeps its own scale.
    EXPECT_EQ(view._OGRAPHICS->world._FFACTORX, screenScale);

    printtest::expectInOrder(testsupport::pdfText(file),
        {"Grid areas of the test", "Drawn by the view", "Harvik Vermlab", printtest::kShellCaption});
    // Figures and text, no picture of them.
    EXPECT_TRUE(testsupport::pdfImages(file).empty());
}

TEST_F(WindowPrintouts, ALandscapePageGivesTheViewItsOwnDrawingArea)
{
    FakeView view;
    printInto("landscape.pdf", true);
    PRNGRAPHIK printout(view);
    EXPECT_TRUE(printout.START());
    EXPECT_EQ(view.printOrigin, (gui::POINT{1452, 480}));
    EXPECT_EQ(view.printSize, (gui::DIMENSION{3696, 3696}));
}

TEST_F(WindowPrintouts, AWindowPrintsAsOnePictureOfItsWholeWindow)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages)");
    gui::TOPAPPWINDOW window;
    window.setCaption("Window to print");
    win::MoveWindow(window.HANDLE(), 40, 40, 320, 200, win::TRUE);
    window.SHOW();
    const std::string file = printInto("window.pdf");
    PRNFENSTER printout(window);
    ASSERT_TRUE(printout.ISVALID());
    EXPECT_TRUE(printout.START());
    printout.DESTROY();

    printtest::expectInOrder(
        testsupport::pdfText(file), {"Window to print", "Harvik Vermlab", printtest::kShellCaption});
    const std::vector<testsupport::PdfImage> images = testsupport::pdfImages(file);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].page, 1);
    // The whole window, frame and caption included, as the screen shows it.
    EXPECT_EQ(images[0].width, window.SIZE().width);
    EXPECT_EQ(images[0].height, window.SIZE().height);
}

TEST_F(WindowPrintouts, AWindowGoneBeforeItsPageLeavesThePageWithoutPicture)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages)");
    auto window = std::make_unique<gui::TOPAPPWINDOW>();
    window->setCaption("Closed meanwhile");
    const std::string file = printInto("gone.pdf");
    PRNFENSTER printout(*window);
    window.reset();
    EXPECT_TRUE(printout.START());
    printout.DESTROY();
    printtest::expectInOrder(testsupport::pdfText(file), {"Closed meanwhile", printtest::kShellCaption});
    EXPECT_TRUE(testsupport::pdfImages(file).empty());
}

} // namespace
