// What a window shows of the library's drawing: a rectangle object drawn in
// its EXPOSE, in y-up coordinates, with its pen and brush, repainted with
// the window; and a font changed with CHANGEFONT.
#include "gui/drawing/draw_object.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "settle_painting.h"
#include "win/gdi.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using testsupport::settlePainting;

constexpr gui::COLOR kRed(255, 0, 0);
constexpr gui::COLOR kBlue(0, 0, 255);
// The colour of WHITE_BRUSH, which EXPOSE paints before the band.
constexpr win::COLORREF kBackground = win::RGB(255, 255, 255);

// A shown 300 x 200 window whose EXPOSE repaints the canvas white and then draws the optional
// band, so each repaint starts from a clean background.
class BandWindow : public gui::TOPAPPWINDOW {
public:
    BandWindow()
    {
        setSize({300, 200});
        SHOW();
    }
    void EXPOSE(gui::EXPOSEEVENT*) override
    {
        const win::RECT client{0, 0, CANVASAREA().size.width, CANVASAREA().size.height};
        const win::HDC hdc = win::GetDC(HANDLE());
        win::FillRect(hdc, &client, static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
        win::ReleaseDC(HANDLE(), hdc);
        if (band)
            DRAW(*band);
    }

    win::COLORREF pixel(int x, int yUp) const
    {
        const win::HDC hdc = win::GetDC(HANDLE());
        // Turns y-up into GDI rows counted from the top. For a canvas 150 high, yUp 0 reads row
        // 149 and yUp 44 reads row 105.
        const win::COLORREF colour = win::GetPixel(hdc, x, CANVASAREA().size.height - 1 - yUp);
        win::ReleaseDC(HANDLE(), hdc);
        return colour;
    }

    std::optional<gui::RECTANGLEOBJECT> band;
};

TEST(WindowDrawing, ARectangleObjectFillsItsYUpBoxWithItsPenAndBrush)
{
    BandWindow window;
    const win::LONG width = window.CANVASAREA().size.width;
    // A box from y 0 to 44, as wide as the canvas, with a red pen and a blue brush.
    window.band.emplace(gui::POINT{0, 0}, gui::DIMENSION{width, 45}, std::make_shared<gui::PEN>(kRed),
        std::make_shared<gui::BRUSH>(kBlue));
    window.REPAINT();
    ASSERT_TRUE(settlePainting(window.HANDLE()));

    struct Fact {
        const char* where;
        int x;
        int y;
        win::COLORREF colour;
    };
    // The red outline takes the box's outer rows and columns (y 0 and 44, x 0 and width - 1), blue
    // fills inside them, and y 45 is already outside the box.
    const Fact facts[] = {
        {"the lower-left corner is outline", 0, 0, kRed.ColorRef()},
        {"the lower-right corner too", width - 1, 0, kRed.ColorRef()},
        {"the band's top row", width / 2, 44, kRed.ColorRef()},
        {"the inside", width / 2, 22, kBlue.ColorRef()},
        {"just inside the outline", 1, 1, kBlue.ColorRef()},
        {"above the band", width / 2, 45, kBackground},
    };
    for (const Fact& each : facts)
        EXPECT_EQ(window.pixel(each.x, each.y), each.colour) << each.where;

    // Without a pen the brush fills the whole box; without a brush the inside
    // stays as the window painted it.
    window.band.emplace(
        gui::POINT{10, 20}, gui::DIMENSION{30, 10}, nullptr, std::make_shared<gui::BRUSH>(kBlue));
    window.REPAINT();
    ASSERT_TRUE(settlePainting(window.HANDLE()));
    EXPECT_EQ(window.pixel(10, 20), kBlue.ColorRef());
    EXPECT_EQ(window.pixel(39, 29), kBlue.ColorRef());
    EXPECT_EQ(window.pixel(40, 29), kBackground);
    EXPECT_EQ(window.pixel(39, 30), kBackground);
    EXPECT_EQ(window.pixel(9, 20), kBackground);

    window.band.emplace(
        gui::POINT{10, 20}, gui::DIMENSION{30, 10}, std::make_shared<gui::PEN>(kRed), nullptr);
    window.REPAINT();
    ASSERT_TRUE(settlePainting(window.HANDLE()));
    EXPECT_EQ(window.pixel(10, 20), kRed.ColorRef());
    // Without a brush the middle, at (25, 25), keeps the white that EXPOSE painted.
    EXPECT_EQ(window.pixel(25, 25), kBackground);
}

TEST(WindowDrawing, APenKeepsItsColourStyleAndWidth)
{
    const gui::PEN dashed(kRed, gui::LINEDASH, 3);
    EXPECT_NE(dashed.HANDLE(), nullptr);
    EXPECT_EQ(dashed.colour(), kRed);
    EXPECT_EQ(dashed.lineStyle(), gui::LINEDASH);
    EXPECT_EQ(dashed.width(), 3);
    // An unknown style (42) falls back to solid, and a width of 0 becomes 1.
    const gui::PEN odd(kBlue, 42, 0);
    EXPECT_EQ(odd.lineStyle(), gui::LINESOLID) << "an unknown style is solid";
    EXPECT_EQ(odd.width(), 1);
}

// How many of the text's pixels are dark.
int darkPixels(const gui::WINDOW& owner, const gui::WINDOW& control)
{
    // Reads the control's on-screen rectangle in the owner's DC. A pixel counts as dark when its
    // R, G and B add up to less than 200.
    win::RECT box;
    win::GetWindowRect(control.HANDLE(), &box);
    win::POINT topLeft{box.left, box.top};
    win::ScreenToClient(owner.HANDLE(), &topLeft);
    const win::HDC hdc = win::GetDC(owner.HANDLE());
    int dark = 0;
    for (int y = 0; y < box.bottom - box.top; ++y) {
        for (int x = 0; x < box.right - box.left; ++x) {
            const win::COLORREF colour = win::GetPixel(hdc, topLeft.x + x, topLeft.y + y);
            dark += win::GetRValue(colour) + win::GetGValue(colour) + win::GetBValue(colour) < 200;
        }
    }
    win::ReleaseDC(owner.HANDLE(), hdc);
    return dark;
}

TEST(WindowDrawing, ChangeFontShowsTheNewFontAtOnce)
{
    gui::TOPAPPWINDOW window;
    window.setSize({300, 200});
    window.SHOW();
    gui::FIXEDTEXT text(window, 100, gui::POINT{10, 100}, gui::DIMENSION{250, 50}, "Wg");
    ASSERT_TRUE(settlePainting(window.HANDLE()));
    const int before = darkPixels(window, text);

    auto big = std::make_shared<gui::FONT>(gui::FONTSWISS, 24, "Arial");
    big->setBold(true);
    // CHANGEFONT gives the control the new font, as WM_GETFONT confirms.
    text.CHANGEFONT(big);
    EXPECT_EQ(text.FONT(), big);
    EXPECT_EQ(
        reinterpret_cast<win::HFONT>(win::SendMessageA(text.HANDLE(), win::WM_GETFONT, 0, 0)), big->HANDLE());
    ASSERT_TRUE(settlePainting(window.HANDLE()));
    // A 24-point bold font must more than double the dark pixels of "Wg".
    EXPECT_GT(darkPixels(window, text), 2 * before) << "the text shows in the bigger font";

    // A window's new font measures its texts and goes to its controls.
    const gui::DIMENSION small = window.SIZETEXT("Wg");
    auto other = std::make_shared<gui::FONT>(gui::FONTSWISS, 20, "Arial");
    // Changing the window's font makes SIZETEXT measure with it, and the window passes it to the
    // FIXEDTEXT control.
    window.CHANGEFONT(other);
    EXPECT_GT(window.SIZETEXT("Wg").height, small.height);
    EXPECT_EQ(text.FONT(), other);
}

} // namespace
