// The colour-choice window: where its cells and box lie (facts worked out by
// colour_grid_facts.py from the layout rules alone, checked on the window's
// own pixels and on a memory bitmap decoded by bmptopnm), what a click
// chooses, the box-only repaint, the shared current colour, and painting on
// another device, too small an area or an empty colour table.
#include "graphics/context/colour_table.h"
#include "graphics/windows/gcolorwindow.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "kit_window_support.h"
#include "picture_files.h"
#include "win/paint/window_capture.h"

#include <QImage>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gcolorwindow_test {

using graphics::g_colorTable;
using graphics::g_currentColor;
using graphics::GCOLORWINDOW;
using testsupport::kitPixel;

constexpr const char* kCaption = "Color Window - Current color number is ";

win::COLORREF rgbOf(uint32_t colour)
{
    return graphics::CHANGENUM2RGB(colour);
}

// A colour window that tells its hook calls and full and box-only paints.
class ColourWindow : public GCOLORWINDOW {
public:
    using GCOLORWINDOW::_ACELLS;
    using GCOLORWINDOW::_NBOXHEIGHT;
    using GCOLORWINDOW::_NBOXTOP;
    using GCOLORWINDOW::_NBOXWIDTH;
    using GCOLORWINDOW::_NBOXX;
    using GCOLORWINDOW::Cell;
    using GCOLORWINDOW::GCOLORWINDOW;
    using GCOLORWINDOW::PAINT;

    uint32_t COLORCHANGED(uint32_t colour) override
    {
        changes.push_back(colour);
        return colour;
    }
    void PAINT() override
    {
        ++paints;
        GCOLORWINDOW::PAINT();
    }

    std::vector<uint32_t> changes;
    int paints = 0;
};

// What colour_grid_facts.py works out: cells and box as steps (x, top, w,
// h), and pixels with the colour number they must have.
struct Facts {
    struct Pixel {
        int x, y;
        uint32_t colour;
    };
    std::vector<ColourWindow::Cell> cells;
    ColourWindow::Cell box;
    std::vector<Pixel> pixels;

    // The first cell (the lowest number) whose drawn rectangle holds the
    // point; 0 for none.
    uint32_t colourAt(int x, int y) const
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const ColourWindow::Cell& c = cells[i];
            if (c.x <= x && x <= c.x + c.width && c.yTop - c.height <= y && y <= c.yTop)
                return uint32_t(i + 1);
        }
        return 0;
    }
};

std::optional<Facts> factsFor(std::size_t colours, int width, int height, uint32_t current)
{
    const QStringList arguments{
        QString::fromStdString(std::string(TSQ_KIT_COLOUR_SCRIPT_DIR) + "/colour_grid_facts.py"),
        QString::number(colours), QString::number(width), QString::number(height), QString::number(current)};
    const auto run = picturetest::runTool("python3", arguments);
    if (run.exitCode != 0)
        return std::nullopt;
    Facts facts;
    for (const QString& line : QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList part = line.split(' ');
        if (part[0] == "cell")
            facts.cells.push_back({part[2].toInt(), part[3].toInt(), part[4].toInt(), part[5].toInt()});
        else if (part[0] == "box")
            facts.box = {part[1].toInt(), part[2].toInt(), part[3].toInt(), part[4].toInt()};
        else
            facts.pixels.push_back({part[1].toInt(), part[2].toInt(), part[3].toUInt()});
    }
    return facts;
}

void expectPixelFacts(const QImage& picture, const Facts& facts)
{
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(facts.pixels.empty());
    for (const Facts::Pixel& p : facts.pixels)
        EXPECT_EQ(kitPixel(picture, p.x, p.y), rgbOf(p.colour))
            << "(" << p.x << ", " << p.y << ") colour " << p.colour;
}

// The cell table the window must hold for the facts: the drawn rectangles.
std::vector<ColourWindow::Cell> drawnCells(const Facts& facts)
{
    std::vector<ColourWindow::Cell> cells;
    for (const ColourWindow::Cell& c : facts.cells)
        cells.push_back({c.x, c.yTop, c.width + 1, c.height + 1});
    return cells;
}

// A colour number whose colour no other number of the table has, so that
// its pixels are told apart from every cell's.
uint32_t uniqueColour()
{
    for (std::size_t i = 1; i < g_colorTable.size(); ++i) {
        int same = 0;
        for (const graphics::ColorRow& row : g_colorTable)
            same += row == g_colorTable[i];
        if (same == 1 && !(g_colorTable[i] == graphics::ColorRow{0, 0, 0}))
            return uint32_t(i + 1);
    }
    return 0;
}

// Colour windows in a visible host, so that a child window is visible too;
// the colour table and the current colour are the program's own and are
// put back afterwards.
class ColourWindowTest : public ::testing::Test {
protected:
    ColourWindowTest()
    {
        graphics::SETCOLORARRAY();
        host.setSize({800, 600});
        host.SHOW(win::SW_SHOW);
    }
    ~ColourWindowTest() override
    {
        graphics::SETCOLORARRAY();
        g_currentColor = m_savedColour;
    }

    // A shown window whose drawing area is width x height, painted.
    std::unique_ptr<ColourWindow> make(int width, int height)
    {
        auto window = std::make_unique<ColourWindow>(&host);
        window->setSize({width, height});
        window->SHOW(win::SW_SHOW);
        window->UPDATE();
        return window;
    }
    static QImage picture(const ColourWindow& window) { return win::detail::captureClient(window.HANDLE()); }
    // A mouse button let go at the pixel (x, y), y upwards.
    static void release(ColourWindow& window, int x, int y, win::UINT message = win::WM_LBUTTONUP)
    {
        const int height = window.CANVASAREA().size.height;
        win::SendMessageA(window.HANDLE(), message, 0, win::MAKELPARAM(x, height - 1 - y));
    }

    gui::TOPAPPWINDOW host;

private:
    uint32_t m_savedColour = g_currentColor;
};

TEST_F(ColourWindowTest, StartsWithItsSizeAndTheCurrentColourInTheCaption)
{
    g_currentColor = 16;
    ColourWindow window(&host);
    EXPECT_EQ(window.SIZE(), (gui::DIMENSION{512, 383}));
    EXPECT_EQ(window.CAPTION(), std::string(kCaption) + "16");
}

TEST_F(ColourWindowTest, BuiltInColoursOnFiveHundredByThreeHundredFifty)
{
    g_currentColor = uniqueColour();
    ASSERT_NE(g_currentColor, 0u);
    const auto facts = factsFor(411, 500, 350, g_currentColor);
    ASSERT_TRUE(facts) << "colour_grid_facts.py failed";

    // The layout: 20 columns of 25 pixels, the last 24; 21 rows of 16, the
    // first 13 one taller and the last taking the rest.
    ASSERT_EQ(facts->cells.size(), 411u);
    for (int column = 0; column < 20; ++column) {
        EXPECT_EQ(facts->cells[column].x, 25 * column);
        EXPECT_EQ(facts->cells[column].width, column < 19 ? 25 : 24);
    }
    int top = 349;
    for (int row = 0; row < 21; ++row) {
        const ColourWindow::Cell& first = facts->cells[std::size_t(row) * 20];
        EXPECT_EQ(first.yTop, top) << "row " << row + 1;
        EXPECT_EQ(first.height, row < 13 ? 17 : 16) << "row " << row + 1;
        top -= first.height;
    }
    EXPECT_EQ(top, 0);
    // Colours 401 to 411 in the first 11 cells of the last row, the box over
    // the other 9 to the right edge.
    EXPECT_EQ(facts->cells[400].x, 0);
    EXPECT_EQ(facts->cells[410].x, 250);
    EXPECT_EQ(facts->box, (ColourWindow::Cell{275, 16, 224, 16}));

    auto window = make(500, 350);
    ASSERT_EQ(window->CANVASAREA().size, (gui::DIMENSION{500, 350}));
    expectPixelFacts(picture(*window), *facts);
    EXPECT_EQ(window->_ACELLS, drawnCells(*facts));
}

TEST_F(ColourWindowTest, FullTableLeavesNoBoxAndNoLabel)
{
    g_colorTable.resize(400);
    g_currentColor = uniqueColour();
    ASSERT_GT(g_currentColor, 0u);
    ASSERT_LE(g_currentColor, 40u) << "the check below wants it in the top rows";
    const auto facts = factsFor(400, 500, 350, g_currentColor);
    ASSERT_TRUE(facts);
    ASSERT_EQ(facts->cells.size(), 400u);
    // Width 0, its top on the bottom edge.
    EXPECT_EQ(facts->box.width, 0);
    EXPECT_EQ(facts->box.yTop, 0);

    auto window = make(500, 350);
    const QImage seen = picture(*window);
    expectPixelFacts(seen, *facts);
    EXPECT_EQ(window->_NBOXWIDTH, 0);
    EXPECT_EQ(window->_NBOXTOP, 0);
    // Nothing of the box or its label in the lowest two rows of cells.
    const int lowRows = facts->cells[360].yTop + 1;
    EXPECT_EQ(testsupport::colourCount(seen, rgbOf(g_currentColor), 0, 0, 500, lowRows), 0);
}

TEST_F(ColourWindowTest, ClickOnAColourMakesItCurrentAndRepaintsOnlyTheBox)
{
    g_currentColor = 16;
    const auto facts = factsFor(411, 500, 350, 17);
    ASSERT_TRUE(facts);
    auto window = make(500, 350);
    ASSERT_EQ(window->paints, 1);
    // Something else painted over the whole window: a full repaint would
    // bring the cells back, the box-only one leaves them covered.
    constexpr win::COLORREF kCover = 0x030201;
    kittest::fillSurface(window->HANDLE(), kCover);

    const ColourWindow::Cell cell17 = facts->cells[16];
    release(*window, cell17.x + cell17.width / 2, cell17.yTop - cell17.height / 2);

    EXPECT_EQ(g_currentColor, 17u);
    EXPECT_EQ(window->CAPTION(), std::string(kCaption) + "17");
    EXPECT_EQ(window->changes, (std::vector<uint32_t>{17}));
    EXPECT_EQ(window->paints, 2);
    const QImage seen = picture(*window);
    for (const Facts::Pixel& p : facts->pixels) {
        const bool inBox = p.y <= facts->box.yTop && p.x >= facts->box.x;
        EXPECT_EQ(kitPixel(seen, p.x, p.y), inBox ? rgbOf(17) : kCover) << p.x << ", " << p.y;
    }

    // The current colour again: nothing at all.
    release(*window, cell17.x + 2, cell17.yTop - 2);
    EXPECT_EQ(window->changes.size(), 1u);
    EXPECT_EQ(window->paints, 2);
    EXPECT_EQ(window->CAPTION(), std::string(kCaption) + "17");
}

TEST_F(ColourWindowTest, WhatAClickChooses)
{
    const auto facts = factsFor(411, 500, 350, 1);
    ASSERT_TRUE(facts);
    auto window = make(500, 350);
    const ColourWindow::Cell c17 = facts->cells[16];
    const ColourWindow::Cell box = facts->box;
    const int right = c17.x + c17.width; // the outline 17 shares with 18
    const int bottom = c17.yTop - c17.height; // the one it shares with 37
    struct Case {
        const char* what;
        int x, y;
        win::UINT message;
        uint32_t chosen; // 0: nothing
    } cases[] = {
        {"inside 17", c17.x + 3, c17.yTop - 3, win::WM_LBUTTONUP, 17},
        {"outline of 17 and 18", right, c17.yTop - 3, win::WM_LBUTTONUP, 17},
        {"outline of 17 and 37", c17.x + 3, bottom, win::WM_LBUTTONUP, 17},
        {"corner of 17, 18, 37 and 38", right, bottom, win::WM_LBUTTONUP, 17},
        {"inside 18", right + 1, c17.yTop - 3, win::WM_LBUTTONUP, 18},
        {"inside 411", facts->cells[410].x + 3, 3, win::WM_LBUTTONUP, 411},
        {"right button", c17.x + 3, c17.yTop - 3, win::WM_RBUTTONUP, 0},
        {"middle button", c17.x + 3, c17.yTop - 3, win::WM_MBUTTONUP, 0},
        {"the box", box.x + box.width / 2, box.yTop - box.height / 2, win::WM_LBUTTONUP, 0},
        {"the current colour", 3, 346, win::WM_LBUTTONUP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_currentColor = 1;
        window->changes.clear();
        release(*window, c.x, c.y, c.message);
        EXPECT_EQ(g_currentColor, c.chosen ? c.chosen : 1u);
        EXPECT_EQ(window->changes, c.chosen ? std::vector<uint32_t>{c.chosen} : std::vector<uint32_t>{});
    }
}

TEST_F(ColourWindowTest, ASecondWindowStartsWithTheChosenColour)
{
    g_currentColor = 16;
    const auto facts = factsFor(411, 500, 350, 17);
    ASSERT_TRUE(facts);
    {
        auto first = make(500, 350);
        release(*first, facts->cells[16].x + 3, facts->cells[16].yTop - 3);
        first->DESTROY();
    }
    auto second = make(500, 350);
    EXPECT_EQ(second->CAPTION(), std::string(kCaption) + "17");
    expectPixelFacts(picture(*second), *facts);
}

// A memory bitmap as another device, its picture as bmptopnm reads the BMP
// file the kit writes.
QImage savedPicture(graphics::GMEMORY& device, const std::string& name)
{
    const std::filesystem::path dir = TSQ_KIT_COLOUR_WORK_DIR;
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / name;
    std::filesystem::remove(file);
    device.GETMEMORYFILE(file.string());
    return picturetest::decodedByNetpbm("bmptopnm", file);
}

TEST_F(ColourWindowTest, PaintOnAnotherDeviceKeepsTheCellsOfTheWindow)
{
    if (!picturetest::toolPath("bmptopnm"))
        GTEST_SKIP() << "netpbm's bmptopnm is missing";
    g_currentColor = uniqueColour();
    const auto screen = factsFor(411, 500, 350, g_currentColor);
    const auto printed = factsFor(411, 300, 200, g_currentColor);
    ASSERT_TRUE(screen && printed);
    auto window = make(500, 350);

    const auto other = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 300, 200, false);
    window->PAINT(*other->drawingContext());
    expectPixelFacts(savedPicture(*other, "colour_window_on_memory.bmp"), *printed);

    // The window's table and box stay those of its own picture.
    EXPECT_EQ(window->_ACELLS, drawnCells(*screen));
    EXPECT_EQ(window->_NBOXX, screen->box.x);
    EXPECT_EQ(window->_NBOXWIDTH, screen->box.width);
    // A point whose colour differs in the two layouts picks the screen's.
    const int x = 110, y = 300;
    ASSERT_NE(screen->colourAt(x, y), printed->colourAt(x, y));
    release(*window, x, y);
    EXPECT_EQ(g_currentColor, screen->colourAt(x, y));
}

TEST_F(ColourWindowTest, MinimisedWindowPaintsNothing)
{
    if (!picturetest::toolPath("bmptopnm"))
        GTEST_SKIP() << "netpbm's bmptopnm is missing";
    // A top-level window, which can be minimised.
    ColourWindow window;
    window.SHOW(gui::SHOWMINIMIZED);
    ASSERT_TRUE(window.ISICONIC());
    const auto other = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 300, 200, false);
    window.PAINT(*other->drawingContext());
    const QImage seen = savedPicture(*other, "colour_window_minimised.bmp");
    ASSERT_FALSE(seen.isNull());
    EXPECT_EQ(testsupport::colourCount(seen, testsupport::kWhite, 0, 0, 300, 200), 300 * 200);
}

// An area with fewer pixels than the grid has columns or rows, or an empty
// colour table: nothing divides by zero and no size is negative.
TEST_F(ColourWindowTest, TooSmallAreasAndAnEmptyTable)
{
    if (!picturetest::toolPath("bmptopnm"))
        GTEST_SKIP() << "netpbm's bmptopnm is missing";
    g_currentColor = 5;
    struct Case {
        std::size_t colours;
        int width, height;
        bool boxEverywhere; // else nothing drawn
    } cases[] = {
        {411, 19, 200, false}, // fewer pixels than 20 columns
        {411, 300, 20, false}, // fewer than 21 rows
        {411, 1, 1, false},
        {0, 300, 200, true},
        {0, 1, 1, true},
    };
    auto window = make(500, 350);
    const std::vector<ColourWindow::Cell> cells = window->_ACELLS;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colours) + " colours on " + std::to_string(c.width) + " x "
            + std::to_string(c.height));
        graphics::SETCOLORARRAY();
        // Made before the table is cut: a new drawing context fills an empty one.
        const auto other = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, c.width, c.height, false);
        g_colorTable.resize(c.colours);
        window->PAINT(*other->drawingContext());
        graphics::SETCOLORARRAY();
        const QImage seen = savedPicture(*other, "colour_window_small.bmp");
        ASSERT_FALSE(seen.isNull());
        // With no colours the box and its outline cover the whole area.
        EXPECT_EQ(testsupport::colourCount(seen, testsupport::kWhite, 0, 0, c.width, c.height),
            c.boxEverywhere ? 0 : c.width * c.height);
        EXPECT_EQ(window->_ACELLS, cells);
    }

    // The window itself too small: it paints nothing and a click chooses
    // nothing.
    graphics::SETCOLORARRAY();
    window->setSize({15, 300});
    window->REPAINT();
    window->UPDATE();
    EXPECT_TRUE(window->_ACELLS.empty());
    g_currentColor = 5;
    release(*window, 2, 290);
    EXPECT_EQ(g_currentColor, 5u);
}

TEST_F(ColourWindowTest, AClickWhileHiddenStillLetsTheNextRepaintDrawTheGrid)
{
    g_currentColor = 16;
    auto window = make(500, 350);
    const ColourWindow::Cell cell17 = window->_ACELLS[16];
    window->HIDE();
    release(*window, cell17.x + 3, cell17.yTop - 3);
    ASSERT_EQ(g_currentColor, 17u);

    // A new size, so that the window paints in full on a new bitmap.
    window->setSize({400, 300});
    window->SHOW(win::SW_SHOW);
    window->UPDATE();
    const auto facts = factsFor(411, 400, 300, 17);
    ASSERT_TRUE(facts);
    expectPixelFacts(picture(*window), *facts);
}

TEST_F(ColourWindowTest, DestroyForgetsTheCells)
{
    auto window = make(500, 350);
    ASSERT_FALSE(window->_ACELLS.empty());
    window->DESTROY();
    EXPECT_TRUE(window->_ACELLS.empty());
    EXPECT_EQ(window->HANDLE(), nullptr);
}

} // namespace gcolorwindow_test
