// The device-pixel polygons and polylines of the shapefile painter: the
// caller's points go to GDI unchanged in one call per pass, fills follow the
// fill flag, and counts the buffer cannot hold are never read past.
#include "fake_device.h"
#include "graphics/objects/device_pixel_objects.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <gtest/gtest.h>

using graphics::DevicePointBuffer;
using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::pictureOf;

namespace device_pixel_objects_test {

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

// An 80 x 60 memory canvas on which each shape object is built over the canvas's drawing context.
struct Memory : testsupport::MemoryCanvas {
    Memory()
        : MemoryCanvas(80, 60)
    { }
    // Hands the object to the device as the shapefile painter does.
    template<typename Object, typename... Arguments> void draw(Arguments&&... arguments)
    {
        // The drawing context comes first and the test's arguments are forwarded after it. The
        // object is a local, so it lives only for the one DRAW call.
        Object object(g, std::forward<Arguments>(arguments)...);
        device.DRAW(object);
    }
};

// Three points with an empty part list. The single-shape objects take their point count as a
// separate argument instead.
const DevicePointBuffer kTriangle{{{10, 10}, {50, 10}, {30, 40}}, {}};
// An outer square and a square hole, each closed by GDI.
const DevicePointBuffer kSquareWithHole{
    {{10, 10}, {60, 10}, {60, 50}, {10, 50}, {25, 20}, {45, 20}, {45, 40}, {25, 40}}, {4, 4}};

TEST(DevicePixels, ThePointsGoToGdiAsTheyAreAndThePolygonIsClosedByIt)
{
    Memory m;
    m.g.SETWORLDSYSTEM(3, 3).SETWORLDORIGIN(7, 7); // plays no part
    win::test::GdiRecorder recorder(m.hdc());
    // Each object makes exactly one GDI call with the coordinates unchanged by the world system.
    // The group calls list the part counts 4, 4 ahead of the points.
    m.draw<graphics::OBJECTPOLYGONDEV>(kTriangle, 3);
    m.draw<graphics::OBJECTLINEDEV>(kTriangle, 3);
    // For the groups the count is of parts, here 2. Each part takes as many points as its entry in
    // the part list.
    m.draw<graphics::OBJECTPOLYGONGROUPDEV>(kSquareWithHole, 2);
    // The line group takes its part count unsigned, as the cast in the cut-off test shows too.
    m.draw<graphics::OBJECTLINEGROUPDEV>(kSquareWithHole, 2u);
    EXPECT_EQ(recorder.texts({"Polygon", "Polyline", "PolyPolygon", "PolyPolyline"}),
        (std::vector<std::string>{"Polygon(10,10,50,10,30,40)", "Polyline(10,10,50,10,30,40)",
            "PolyPolygon(4,4,10,10,60,10,60,50,10,50,25,20,45,20,45,40,25,40)",
            "PolyPolyline(4,4,10,10,60,10,60,50,10,50,25,20,45,20,45,40,25,40)"}));

    Memory outline;
    outline.draw<graphics::OBJECTPOLYGONDEV>(kTriangle, 3);
    EXPECT_EQ(kitPixel(outline.picture(), 30, 10), kBlack); // the closing edge
    // (30, 20) lies inside the triangle, so white there means the default settings fill nothing.
    EXPECT_EQ(kitPixel(outline.picture(), 30, 20), kWhite);
}

TEST(DevicePixels, FillCode160FillsSolidWithTheFillFlagAndOutlinesWithout)
{
    for (uint16_t fill : {0, 1, 2}) {
        Memory triangle, squares;
        for (Memory* m : {&triangle, &squares})
            m->g.SETFILLCOLOR(12).SETFILLHATCH(160);
        triangle.draw<graphics::OBJECTPOLYGONDEV>(kTriangle, 3, fill);
        squares.draw<graphics::OBJECTPOLYGONGROUPDEV>(kSquareWithHole, 2, fill);
        // Only flag 1 fills. Flag 2, though non-zero, leaves the interior white just as 0 does.
        const win::COLORREF inside = fill == 1 ? kRed : kWhite;
        EXPECT_EQ(kitPixel(triangle.picture(), 30, 15), inside) << "triangle, fill flag " << fill;
        EXPECT_EQ(kitPixel(squares.picture(), 55, 30), inside) << "square, fill flag " << fill;
        // The hole stays open under the default alternate fill mode.
        EXPECT_EQ(kitPixel(squares.picture(), 35, 30), kWhite) << "hole, fill flag " << fill;
        // (10, 30) is on the outer square's left edge, drawn black whatever the flag.
        EXPECT_EQ(kitPixel(squares.picture(), 10, 30), kBlack) << "outline, fill flag " << fill;
    }
}

TEST(DevicePixels, TheLastArgumentOfTheLinesChangesNothing)
{
    Memory a, b;
    for (Memory* m : {&a, &b})
        m->g.SETLINEPATTERN(win::PS_DASH).SETLINECOLOR(9);
    // Pictures made with the trailing values 0 against 7, and 0 against 1, must come out
    // identical.
    a.draw<graphics::OBJECTLINEDEV>(kTriangle, 3, uint16_t(0));
    b.draw<graphics::OBJECTLINEDEV>(kTriangle, 3, uint16_t(7));
    a.draw<graphics::OBJECTLINEGROUPDEV>(kSquareWithHole, 2u, uint16_t(0));
    b.draw<graphics::OBJECTLINEGROUPDEV>(kSquareWithHole, 2u, uint16_t(1));
    EXPECT_EQ(a.picture(), b.picture());
    // Dashed: the bottom edge has gaps.
    int blue = 0;
    // The columns 10 to 49 give 40 pixels. A count between 5 and 40 means the dashed edge is
    // neither missing nor solid.
    for (int x = 10; x < 50; ++x)
        blue += kitPixel(a.picture(), x, 10) == kBlue;
    EXPECT_GT(blue, 5);
    EXPECT_LT(blue, 40);
}

TEST(DevicePixels, CountsTheBufferCannotHoldAreCutOff)
{
    struct Case {
        DevicePointBuffer buffer;
        int32_t count; // points, or parts for the groups
        std::vector<std::string> calls;
    };
    // A count of 99 is clamped to the buffer's 3 points and 2 takes just the first two. A count of
    // −1 still makes the call, only with no points.
    const Case single[] = {
        {kTriangle, 99, {"Polygon(10,10,50,10,30,40)", "Polyline(10,10,50,10,30,40)"}},
        {kTriangle, 2, {"Polygon(10,10,50,10)", "Polyline(10,10,50,10)"}},
        {kTriangle, -1, {"Polygon()", "Polyline()"}},
    };
    for (const Case& c : single) {
        Memory m;
        win::test::GdiRecorder recorder(m.hdc());
        m.draw<graphics::OBJECTPOLYGONDEV>(c.buffer, c.count);
        m.draw<graphics::OBJECTLINEDEV>(c.buffer, c.count);
        EXPECT_EQ(recorder.texts({"Polygon", "Polyline"}), c.calls) << c.count;
    }
    // The parts 3 and 3 need 6 points but only 5 are held, so the second part is dropped whole.
    const DevicePointBuffer partsTooLong{{{1, 1}, {5, 1}, {5, 5}, {9, 9}, {9, 1}}, {3, 3}};
    // A negative part count drops that part, leaving the first.
    const DevicePointBuffer negative{{{1, 1}, {5, 1}, {5, 5}, {9, 9}}, {3, -1}};
    // A count of 5 is clamped to the 2 parts held, and 1 keeps only the outer square.
    const Case groups[] = {
        {partsTooLong, 2, {"PolyPolygon(3,1,1,5,1,5,5)", "PolyPolyline(3,1,1,5,1,5,5)"}},
        {negative, 2, {"PolyPolygon(3,1,1,5,1,5,5)", "PolyPolyline(3,1,1,5,1,5,5)"}},
        {kSquareWithHole, 5,
            {"PolyPolygon(4,4,10,10,60,10,60,50,10,50,25,20,45,20,45,40,25,40)",
                "PolyPolyline(4,4,10,10,60,10,60,50,10,50,25,20,45,20,45,40,25,40)"}},
        {kSquareWithHole, 1,
            {"PolyPolygon(4,10,10,60,10,60,50,10,50)", "PolyPolyline(4,10,10,60,10,60,50,10,50)"}},
    };
    for (const Case& c : groups) {
        Memory m;
        win::test::GdiRecorder recorder(m.hdc());
        m.draw<graphics::OBJECTPOLYGONGROUPDEV>(c.buffer, c.count);
        m.draw<graphics::OBJECTLINEGROUPDEV>(c.buffer, uint32_t(c.count));
        EXPECT_EQ(recorder.texts({"PolyPolygon", "PolyPolyline"}), c.calls) << c.count;
    }
}

TEST(DevicePixels, TheDeviceContextIsAsItWasAfterEveryObject)
{
    Memory m;
    const win::HDC hdc = m.hdc();
    const testsupport::DcState before = testsupport::dcStateOf(hdc);
    // A non-default hatch and raster mode are set, so the objects have pen, brush and mode to
    // change. After all four objects, the state read back must equal the one taken before.
    m.g.SETFILLHATCH(3).SETRASTERMODE(win::R2_MASKPEN);
    m.draw<graphics::OBJECTPOLYGONDEV>(kTriangle, 3, 1);
    m.draw<graphics::OBJECTPOLYGONGROUPDEV>(kSquareWithHole, 2, 1);
    m.draw<graphics::OBJECTLINEDEV>(kTriangle, 3);
    m.draw<graphics::OBJECTLINEGROUPDEV>(kSquareWithHole, 2u);
    EXPECT_EQ(testsupport::dcStateOf(hdc), before);
}

} // namespace device_pixel_objects_test
