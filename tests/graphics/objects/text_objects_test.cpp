// Text objects: placement by alignment code, measuring, the shadow pair,
// the state of the device context afterwards, and the ring text.
#include "graphics/context/whole.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using graphics::GMEMORY;
using graphics::GRAPHICS;

namespace text_objects_test {

struct Memory : testsupport::MemoryCanvas {
    explicit Memory(int width = 640, int height = 480)
        : MemoryCanvas(width, height)
    {
        g.SETSTRINGFONT(std::string("Arial"), 20.0, 20.0, 0u, 2u);
    }
    win::SIZE extent(const std::string& text) const
    {
        const win::HGDIOBJ old = win::SelectObject(hdc(), g.font._PFONT);
        win::SIZE size{};
        win::GetTextExtentPoint32A(hdc(), text.c_str(), int(text.size()), &size);
        win::SelectObject(hdc(), old);
        return size;
    }
};

TEST(TextObjects, MeasuresInWorldUnits)
{
    Memory m;
    const win::SIZE size = m.extent("Tessaric");
    ASSERT_GT(size.cx, 0);
    m.g.SETWORLDSYSTEM(2.0, 4.0);
    EXPECT_DOUBLE_EQ(m.g.GETSTRINGWIDTH("Tessaric"), size.cx / 2.0);
    EXPECT_DOUBLE_EQ(m.g.GETSTRINGHEIGHT("Tessaric"), size.cy / 4.0);
    // Turned by 90 degrees the width runs along y and the height along x.
    m.g.font._FFONTANGLE = 90;
    EXPECT_NEAR(m.g.GETSTRINGWIDTH("Tessaric"), size.cx / 4.0, 1e-9);
    EXPECT_NEAR(m.g.GETSTRINGHEIGHT("Tessaric"), size.cy / 2.0, 1e-9);
}

TEST(TextObjects, AlignmentCodesPlaceTheTextBox)
{
    Memory m;
    const win::SIZE size = m.extent("Box");
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTSTRING(300, 200, "Box", 0).PAINTSTRING(300, 200, "Box", 10);
    const auto calls = recorder.calls("TextOutA");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0], 300);
    EXPECT_EQ(calls[0].args[1], 200);
    EXPECT_EQ(calls[1].args[0], 300 - graphics::whole(size.cx / 2.0));
    EXPECT_EQ(calls[1].args[1], 200 - graphics::whole(size.cy / 2.0));
}

TEST(TextObjects, ShadowLiesHalfTheDistanceAwayOnItsSide)
{
    Memory m;
    m.g.SETSTRINGSHADOW(6, 16, 7);
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTSTRINGSHADOW(100, 100, "Title");
    const auto calls = recorder.calls("TextOutA");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0], 103); // shadow: right and below
    EXPECT_EQ(calls[0].args[1], 97);
    EXPECT_EQ(calls[1].args[0], 97); // text: left and above
    EXPECT_EQ(calls[1].args[1], 103);

    // A negative distance is a percentage of the font height.
    m.g.SETSTRINGFONT(std::nullopt, 30.0, 30.0);
    m.g.SETSTRINGSHADOW(-20, 16, 7);
    recorder.clear();
    m.g.PAINTSTRINGSHADOW(100, 100, "Title");
    EXPECT_EQ(recorder.calls("TextOutA").front().args[0], 103);
}

TEST(TextObjects, TheContextIsAsItWasAndTheBackgroundFollowsTheCode)
{
    Memory m;
    const testsupport::DcState before = testsupport::dcStateOf(m.hdc());
    m.g.SETSTRINGCOLOR(12).SETBACKGROUNDCOLOR(9);
    m.g.PAINTSTRING(10, 10, "opaque", 0, 0).PAINTSTRING(10, 100, "clear", 0, 10);
    EXPECT_EQ(testsupport::dcStateOf(m.hdc()), before);
}

TEST(TextObjects, ARingDrawsAtMostTwoHundredCharacters)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc());
    m.g.SETSTRINGFONT(std::nullopt, 4.0, 4.0);
    m.g.PAINTSTRINGRING(320, 240, 200, 0, 0, 3, std::string(250, 'x'));
    EXPECT_EQ(recorder.calls("TextOutA").size(), 200u);

    // A character wider than the radius: nothing at all.
    recorder.clear();
    m.g.SETSTRINGFONT(std::nullopt, 40.0, 40.0);
    m.g.PAINTSTRINGRING(320, 240, 5, 0, 0, 3, "WW");
    EXPECT_TRUE(recorder.calls("TextOutA").empty());
}

TEST(TextObjects, TheFirstRingCharacterStandsBelowTheCentreForAngleZero)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTSTRINGRING(320, 240, 100, 0, 0, 3, "I");
    const auto calls = recorder.calls("TextOutA");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], 320); // phi - h = -90 degrees: straight below
    EXPECT_EQ(calls[0].args[1], 140);
}

} // namespace text_objects_test

namespace text_objects_test {

constexpr win::COLORREF kDarkBlue = win::RGB(0, 0, 160); // colour 1

// Where an alignment code puts the anchor in a text's box of width w and
// height h, from the box's lower-left corner along and across the baseline.
std::pair<double, double> anchorInBox(int align, double w, double h)
{
    switch (align) {
    case 1:
        return {0, h / 2}; // left, middle
    case 2:
        return {0, h}; // upper left
    case 3:
        return {w / 2, h}; // top, centre
    case 4:
        return {w, h}; // upper right
    case 5:
        return {w, h / 2}; // right, middle
    case 6:
        return {w, 0}; // lower right
    case 7:
        return {w / 2, 0}; // bottom, centre
    case 10:
        return {w / 2, h / 2}; // centre
    default:
        return {0, 0}; // lower left
    }
}

// The text pixels in one cell of the picture against the text's box: the
// measured extent placed by the alignment code at the anchor and turned
// about it clockwise on the screen by the angle. Every text pixel lies in
// the box (to within rounding), and the text fills it from end to end.
void expectTextInItsBox(const QImage& picture, win::COLORREF textColour, const QRect& cell, double anchorX,
    double anchorY, win::SIZE extent, int align, double angle)
{
    const double turn = angle * 3.141592653589793 / 180.0;
    const auto [anchorU, anchorV] = anchorInBox(align, extent.cx, extent.cy);
    // The placed point is rounded to whole pixels; a box turned off the
    // pixel grid cuts pixels diagonally, which costs up to one more.
    const double slack = std::fmod(angle, 90.0) == 0.0 ? 1.5 : 2.5;
    int pixels = 0, nearStart = 0, nearEnd = 0, outside = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (testsupport::kitPixel(picture, x, y) != textColour)
                continue;
            // Back along and across the baseline, from the box's corner.
            const double ex = x - anchorX, ey = y - anchorY;
            const double u = ex * std::cos(turn) - ey * std::sin(turn) + anchorU;
            const double v = ex * std::sin(turn) + ey * std::cos(turn) + anchorV;
            ++pixels;
            nearStart += u < extent.cx / 3.0;
            nearEnd += u > extent.cx * 2.0 / 3.0;
            outside += u < -slack || u > extent.cx + slack || v < -slack || v > extent.cy + slack;
        }
    }
    const std::string where = "align " + std::to_string(align) + ", angle " + std::to_string(int(angle));
    EXPECT_GT(pixels, 40) << where;
    EXPECT_EQ(outside, 0) << where;
    EXPECT_GT(nearStart, 5) << where;
    EXPECT_GT(nearEnd, 5) << where;
}

// Texts at every alignment code and the angles 0, 45, 90 and 180, each with
// a cross on its anchor, compared pixel for pixel with a reference picture;
// each text lies in its box.
TEST(TextObjects, AlignmentsAndAnglesMatchTheReference)
{
    const int aligns[] = {0, 1, 2, 3, 4, 5, 6, 7, 10};
    const double angles[] = {0, 45, 90, 180};
    const auto device
        = GMEMORY::make(graphics::kNewMemoryBitmap, 4 * 200, int(std::size(aligns)) * 70, false);
    GRAPHICS& g = *device->drawingContext();
    const win::HDC hdc = device->GETMEMORYDC();
    struct Placed {
        QRect cell;
        double x, y;
        win::SIZE extent;
        int align;
        double angle;
    };
    std::vector<Placed> texts;
    for (size_t a = 0; a < std::size(angles); ++a) {
        g.SETSTRINGFONT(std::string("Arial"), 9.0, 14.0, 0u, 2u, angles[a]);
        for (size_t k = 0; k < std::size(aligns); ++k) {
            const double x = double(a) * 200 + 100;
            const double y = double(k) * 70 + 35;
            const std::string text = "Tq" + std::to_string(aligns[k]);
            g.SETLINECOLOR(12).PAINTCROSS(x, y);
            g.SETSTRINGCOLOR(1).PAINTSTRING(x, y, text, aligns[k]);
            const win::HGDIOBJ old = win::SelectObject(hdc, g.font._PFONT);
            win::SIZE extent{};
            win::GetTextExtentPoint32A(hdc, text.c_str(), int(text.size()), &extent);
            win::SelectObject(hdc, old);
            texts.push_back({QRect(int(a) * 200, int(k) * 70, 200, 70), x, y, extent, aligns[k], angles[a]});
        }
    }
    const QImage picture = testsupport::pictureOf(hdc);
    testsupport::expectMatchesReference(picture, "text_alignments.png", testsupport::PictureText::shown);
    for (const Placed& t : texts)
        expectTextInItsBox(picture, kDarkBlue, t.cell, t.x, t.y, t.extent, t.align, t.angle);
}

} // namespace text_objects_test
