// Pixels, crosses, point groups, lines and line groups: their pixels in a
// memory device, their GDI calls, the two draw passes of a screen window and
// the device context's state after each object.
#include "fake_device.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <gtest/gtest.h>

using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::pictureOf;

namespace line_objects_test {

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kGreen;
using testsupport::kRed;
using testsupport::kWhite;

// A memory canvas of 60 by 40 pixels unless given other sizes; each test makes its own, so nothing
// drawn in one carries into the next.
struct Memory : testsupport::MemoryCanvas {
    explicit Memory(int width = 60, int height = 40)
        : MemoryCanvas(width, height)
    { }
};

// The pixels of a picture in a colour other than white, as "x,y" texts.
std::vector<std::string> paintedPixels(const QImage& picture)
{
    // Scans row by row and, within a row, left to right, so the texts come in y-then-x order: in
    // the cross test "10,9" comes before "9,10".
    std::vector<std::string> painted;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (kitPixel(picture, x, y) != kWhite)
                painted.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    }
    return painted;
}

TEST(Points, ACrossIsThePixelAndItsFourNeighboursInThatOrder)
{
    Memory m;
    m.g.SETLINECOLOR(12);
    // The recorder starts after SETLINECOLOR, so it lists only the calls PAINTCROSS makes on the
    // device context.
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTCROSS(10, 10);
    const std::string red = std::to_string(kRed);
    // The raster mode is set to 13 before the five pixels and again after them; colour 12 draws as
    // kRed, and the order is centre, left, right, above, below.
    EXPECT_EQ(recorder.texts(),
        (std::vector<std::string>{"SetROP2(13)", "SetPixelV(10,10," + red + ")",
            "SetPixelV(9,10," + red + ")", "SetPixelV(11,10," + red + ")", "SetPixelV(10,9," + red + ")",
            "SetPixelV(10,11," + red + ")", "SetROP2(13)"}));
    EXPECT_EQ(
        paintedPixels(m.picture()), (std::vector<std::string>{"10,9", "9,10", "10,10", "11,10", "10,11"}));
}

TEST(Points, APointIsOnePixelAtTheScaledAndShiftedPosition)
{
    Memory m;
    m.g.SETWORLDSYSTEM(2, 3).SETWORLDORIGIN(5, 7);
    m.g.PAINTPOINT(10.2, 4.9); // 20.4 -> 20, 14.7 -> 15
    // With the rounded 20 and 15, the origin is added afterwards: 20 + 5 = 25 and 15 + 7 = 22;
    // with no line colour set, the pixel is black.
    EXPECT_EQ(paintedPixels(m.picture()), std::vector<std::string>{"25,22"});
    EXPECT_EQ(kitPixel(m.picture(), 25, 22), kBlack);
}

TEST(Points, AGroupRowWithAColourColoursItAndTheRowsAfterIt)
{
    const gui::COLOR blue = graphics::CHANGERGB2COLOR(kBlue);
    struct Case {
        graphics::ColouredPointArray rows;
        std::vector<win::COLORREF> expected; // at x = 10, 11, 12
    };
    const Case cases[] = {
        {{{0, 0, 12}, {1, 1}, {2, 2, blue}}, {kRed, kRed, kBlue}},
        {{{0, 0}, {1, 1, 12}, {2, 2}}, {kGreen, kRed, kRed}},
        {{{0, 0}, {1, 1}, {2, 2}}, {kGreen, kGreen, kGreen}},
        // A colour argument that names no colour keeps the current colour.
        {{{0, 0, 12}, {1, 1, graphics::ColorArgument()}, {2, 2}}, {kRed, kRed, kRed}},
    };
    for (const Case& c : cases) {
        Memory m;
        m.g.SETLINECOLOR(10); // green, the colour of rows before any coloured row
        // Row (i, i) is shifted by (10, 0) and then placed from the origin (0, 20), so row 2 lands
        // on pixel (12, 22).
        m.g.SETWORLDORIGIN(0, 20).PAINTPOINTGROUP(c.rows, 10, 0);
        const QImage p = m.picture();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kitPixel(p, 10 + i, 20 + i), c.expected[size_t(i)]) << "row " << i;
        // Exactly three painted pixels: a colour on a row adds no pixel of its own.
        EXPECT_EQ(paintedPixels(p).size(), 3u);
    }
}

TEST(Points, AnEmptyGroupDrawsNothingAtAll)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTPOINTGROUP({}).PAINTLINEGROUP({});
    // Neither an empty point group nor an empty line group reaches the device: not even the raster
    // mode or a pen is set.
    EXPECT_TRUE(recorder.calls().empty());
}

TEST(Lines, ALineLeavesOutItsLastPixel)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTLINE(10, 20, 40, 20).PAINTLINE(5, 5, 5, 15);
    EXPECT_EQ(recorder.texts({"MoveToEx", "LineTo"}),
        (std::vector<std::string>{"MoveToEx(10,20)", "LineTo(40,20)", "MoveToEx(5,5)", "LineTo(5,15)"}));
    const QImage p = m.picture();
    // LineTo(40,20) paints x 10 to 39 and leaves 40 white; the vertical line likewise ends at y
    // 14, not 15.
    for (int x = 10; x < 40; ++x)
        EXPECT_EQ(kitPixel(p, x, 20), kBlack) << x;
    EXPECT_EQ(kitPixel(p, 40, 20), kWhite);
    EXPECT_EQ(kitPixel(p, 9, 20), kWhite);
    EXPECT_EQ(kitPixel(p, 5, 5), kBlack);
    EXPECT_EQ(kitPixel(p, 5, 14), kBlack);
    EXPECT_EQ(kitPixel(p, 5, 15), kWhite);
}

TEST(Lines, GroupRowsBecomeMovesAndLines)
{
    struct Case {
        graphics::PointArray rows;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}}, {"MoveToEx(0,0)", "LineTo(10,0)", "LineTo(10,10)"}},
        // A segment, then a line on from its end.
        {{{0, 0, 10, 0}, {10, 10}}, {"MoveToEx(0,0)", "LineTo(10,0)", "LineTo(10,10)"}},
        // Three elements are a point; elements beyond the fourth are ignored.
        {{{1, 2, 99}, {3, 4, 5, 6, 7}, {8, 9}},
            {"MoveToEx(1,2)", "MoveToEx(3,4)", "LineTo(5,6)", "LineTo(8,9)"}},
        {{{4, 4}}, {"MoveToEx(4,4)"}},
    };
    for (const Case& c : cases) {
        Memory m;
        win::test::GdiRecorder recorder(m.hdc());
        m.g.PAINTLINEGROUP(c.rows);
        EXPECT_EQ(recorder.texts({"MoveToEx", "LineTo"}), c.calls);
    }

    Memory shifted;
    win::test::GdiRecorder recorder(shifted.hdc());
    // Shifts are added before the scale: (0+1, 0+3) × 2 = (2, 6), (1+1, 1+3) × 2 = (4, 8) and
    // (2+1, 0+3) × 2 = (6, 6).
    shifted.g.SETWORLDSYSTEM(2, 2).PAINTLINEGROUP({{0, 0, 1, 1}, {2, 0}}, 1, 3);
    EXPECT_EQ(recorder.texts({"MoveToEx", "LineTo"}),
        (std::vector<std::string>{"MoveToEx(2,6)", "LineTo(4,8)", "LineTo(6,6)"}));
}

TEST(Lines, TheGapsOfADashedLineKeepWhatLiesBelow)
{
    Memory m;
    // Colour 9 fills the whole area blue, so the gaps of the dash show as blue.
    m.g.SETFILLCOLOR(9).PAINTRECTANGLE(0, 0, 60, 40, 1);
    // An opaque background in the device context must not fill the gaps.
    win::SetBkMode(m.hdc(), win::OPAQUE);
    win::SetBkColor(m.hdc(), kGreen);
    m.g.SETLINECOLOR(12).SETLINEPATTERN(win::PS_DASH);
    m.g.PAINTLINE(2, 20, 58, 20).PAINTLINEGROUP({{2, 10}, {58, 10}});
    const QImage p = m.picture();
    for (int y : {10, 20}) {
        int red = 0, blue = 0;
        for (int x = 2; x < 58; ++x) {
            const win::COLORREF pixel = kitPixel(p, x, y);
            red += pixel == kRed;
            blue += pixel == kBlue;
        }
        EXPECT_GT(red, 0) << y;
        EXPECT_GT(blue, 0) << y;
        // Every pixel from x 2 to 57, 56 in all, is either the red dash or the blue ground, so the
        // green background colour never appears, on the single line and the group alike.
        EXPECT_EQ(red + blue, 56) << y;
    }
    // Drawing leaves the background mode the test set as it was.
    EXPECT_EQ(win::GetBkMode(m.hdc()), win::OPAQUE);
}

TEST(Lines, TheRasterOperationCombinesTheLineWithThePicture)
{
    Memory m;
    m.g.SETFILLCOLOR(12).PAINTRECTANGLE(0, 0, 30, 40, 1);
    m.g.SETLINECOLOR(15).SETRASTERMODE(win::R2_XORPEN).PAINTLINE(10, 20, 50, 20);
    const QImage p = m.picture();
    // x 20 lies in the red rectangle over x 0 to 29, x 40 on the white ground outside it.
    EXPECT_EQ(kitPixel(p, 20, 20), 0xFFFF00u); // red XOR white
    EXPECT_EQ(kitPixel(p, 40, 20), kBlack); // white XOR white
}

} // namespace line_objects_test
