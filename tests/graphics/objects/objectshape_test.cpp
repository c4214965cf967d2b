// The two draw passes of every family of drawing objects on a screen window
// with a refresh bitmap: the window and the bitmap get the same picture, and
// both device contexts are as they were afterwards.
#include "fake_device.h"
#include "graphics/objects/device_pixel_objects.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using graphics::GRAPHICS;
using testsupport::kitPixel;

namespace objectshape_test {

using testsupport::kBlue;
using testsupport::kRed;

// A screen window with its refresh bitmap.
struct Screen : testsupport::FakeCanvas {
    Screen(int width, int height)
        : FakeCanvas(graphics::kScreenDevice, width, height)
    { }
};

struct Family {
    std::string name;
    int width, height;
    // Draws on the screen window, and checks what only this family shows.
    std::function<void(Screen&)> paint;
    // Settings made before the device contexts' state is taken, for those
    // that change it on purpose; none when empty.
    std::function<void(GRAPHICS&)> set = {};
};

void paintShapes(Screen& s)
{
    GRAPHICS& g = *s.g;
    g.SETFILLCOLOR(12).PAINTRECTANGLE(10, 10, 30, 20, 1).PAINTELLIPSE(70, 30, 15, 10, 1);
    EXPECT_EQ(kitPixel(s.image, 20, 20), kRed);
    EXPECT_EQ(g.GETPOINTCOLOR(20, 20), kRed);
}

// The shapefile painter's figures in device pixels: one GDI call per pass,
// the same in both.
void paintDevicePixels(Screen& s)
{
    GRAPHICS& g = *s.g;
    const graphics::DevicePointBuffer triangle{{{10, 10}, {50, 10}, {30, 40}}, {}};
    // An outer square and a square hole, each closed by GDI.
    const graphics::DevicePointBuffer squareWithHole{
        {{10, 10}, {60, 10}, {60, 50}, {10, 50}, {25, 20}, {45, 20}, {45, 40}, {25, 40}}, {4, 4}};
    win::test::GdiRecorder recorder;
    recorder.attach(s.hdc);
    recorder.attach(g.surfaces._PREFRESHMEMDC);
    g.SETFILLCOLOR(12).SETFILLHATCH(130).SETLINEWIDTH(2);
    graphics::OBJECTPOLYGONGROUPDEV polygons(g, squareWithHole, 2, 1);
    s.device.DRAW(polygons);
    graphics::OBJECTLINEDEV line(g, triangle, 3);
    s.device.DRAW(line);
    const auto figures = recorder.calls("PolyPolygon");
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].hdc, s.hdc.handle());
    EXPECT_EQ(figures[1].hdc, g.surfaces._PREFRESHMEMDC);
    EXPECT_EQ(figures[0].args, figures[1].args);
    EXPECT_EQ(recorder.calls("Polyline").size(), 2u);
}

void paintLines(Screen& s)
{
    GRAPHICS& g = *s.g;
    g.SETLINECOLOR(12).SETRASTERMODE(win::R2_NOTXORPEN).SETLINEWIDTH(3).SETLINEPATTERN(win::PS_DOT);
    g.PAINTPOINT(5, 5).PAINTCROSS(10, 5).PAINTPOINTGROUP({{20, 5}, {22, 6, 9}});
    g.PAINTLINE(5, 30, 55, 35).PAINTLINEGROUP({{5, 10}, {30, 25}, {50, 10, 55, 20}});
    EXPECT_EQ(kitPixel(s.image, 10, 6), kRed);
    EXPECT_EQ(kitPixel(s.image, 22, 6), kBlue);
}

void paintCurves(Screen& s)
{
    GRAPHICS& g = *s.g;
    g.SETLINECOLOR(12)
        .SETFILLCOLOR(9)
        .SETFILLHATCH(3)
        .SETLINEPATTERN(win::PS_DOT)
        .SETRASTERMODE(win::R2_NOTXORPEN);
    g.PAINTSPLINE({{5, 10}, {30, 60}, {50, 20}, {95, 50}}, 1.0);
    g.PAINTBEZIER({{10, 70}, {40, 20}, {60, 90}, {90, 60}}, false, 1);
    g.PAINTBEZIER({{10, 5}, {30, 40}, {60, -10}, {90, 30}}, true, 0);
}

void paintMarkers(Screen& s)
{
    GRAPHICS& g = *s.g;
    g.SETLINECOLOR(12).SETFILLCOLOR(9).SETRASTERMODE(win::R2_NOTXORPEN).SETMARKERSIZE(10);
    for (const int kind : {1, 4, 6, 8, 12})
        g.SETMARKERSURFACE(kind).PAINTMARKER(kind * 7, 40);
    for (const double kind : {1, 5, 8})
        g.SETMARKERSURFACE(kind).PAINTMARKERGROUP(
            {{kind * 10, 10, 4}, {kind * 10 + 4, 20}, {kind * 10, 30, 9}});
}

// The background colour is the refresh bitmap's background colour too.
void setBackgroundColours(GRAPHICS& g)
{
    g.SETBACKGROUNDCOLOR(gui::COLOR(200, 230, 250)).SETGRADIENTCOLOR(2);
}

// A background over the whole area, then backgrounds of parts over it.
void paintBackgrounds(Screen& s)
{
    GRAPHICS& g = *s.g;
    g.PAINTSPOTCANVAS(9, 5);
    EXPECT_EQ(s.refresh(), s.image);
    g.PAINTGRADIENTAREA(10, 10, 40, 30, 14, 0, 2).PAINTERASEAREA(60, 5, 20, 20).PAINTFRAMECANVAS();
}

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

class ScreenPasses : public ::testing::TestWithParam<Family> { };

TEST_P(ScreenPasses, TheWindowAndItsRefreshBitmapGetTheSamePictureAndKeepTheirState)
{
    const Family& family = GetParam();
    Screen s(family.width, family.height);
    ASSERT_NE(s.g->surfaces._PREFRESHMEMDC, nullptr);
    if (family.set)
        family.set(*s.g);
    const testsupport::DcState windowState = testsupport::dcStateOf(s.hdc);
    const testsupport::DcState refreshState = testsupport::dcStateOf(s.g->surfaces._PREFRESHMEMDC);

    family.paint(s);

    EXPECT_EQ(s.refresh(), s.image);
    EXPECT_EQ(testsupport::dcStateOf(s.hdc), windowState);
    EXPECT_EQ(testsupport::dcStateOf(s.g->surfaces._PREFRESHMEMDC), refreshState);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ScreenPasses,
    ::testing::Values(Family{"Shapes", 100, 60, paintShapes},
        Family{"DevicePixels", 80, 60, paintDevicePixels}, Family{"Lines", 60, 40, paintLines},
        Family{"Curves", 100, 80, paintCurves}, Family{"Markers", 100, 60, paintMarkers},
        Family{"Backgrounds", 100, 60, paintBackgrounds, setBackgroundColours}),
    [](const ::testing::TestParamInfo<Family>& info) { return info.param.name; });

} // namespace objectshape_test
