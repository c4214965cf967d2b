// Text objects: placement by alignment code, measuring, the shadow pair,
// the state of the device context afterwards, and the ring text.
#include "graphics/context/whole.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <gtest/gtest.h>

using graphics::GMEMORY;
using graphics::GRAPHICS;

namespace {

struct Memory {
    explicit Memory(int width = 640, int height = 480)
        : device(width, height)
        , g(*device.drawingContext())
        , hdc(device.GETMEMORYDC())
    {
        g.SETSTRINGFONT(std::string("Arial"), 20.0, 20.0, 0u, 2u);
    }
    win::SIZE extent(const std::string& text) const
    {
        const win::HGDIOBJ old = win::SelectObject(hdc, g._PFONT);
        win::SIZE size{};
        win::GetTextExtentPoint32A(hdc, text.c_str(), int(text.size()), &size);
        win::SelectObject(hdc, old);
        return size;
    }
    GMEMORY device;
    GRAPHICS& g;
    win::HDC hdc;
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
    m.g._FFONTANGLE = 90;
    EXPECT_NEAR(m.g.GETSTRINGWIDTH("Tessaric"), size.cx / 4.0, 1e-9);
    EXPECT_NEAR(m.g.GETSTRINGHEIGHT("Tessaric"), size.cy / 2.0, 1e-9);
}

TEST(TextObjects, AlignmentCodesPlaceTheTextBox)
{
    Memory m;
    const win::SIZE size = m.extent("Box");
    win::test::GdiRecorder recorder(m.hdc);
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
    win::test::GdiRecorder recorder(m.hdc);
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
    const win::HGDIOBJ font = win::GetCurrentObject(m.hdc, win::OBJ_FONT);
    const win::COLORREF colour = win::GetTextColor(m.hdc);
    const win::UINT align = win::GetTextAlign(m.hdc);
    const int mode = win::GetBkMode(m.hdc);
    const int rop = win::GetROP2(m.hdc);
    m.g.SETSTRINGCOLOR(12).SETBACKGROUNDCOLOR(9);
    m.g.PAINTSTRING(10, 10, "opaque", 0, 0).PAINTSTRING(10, 100, "clear", 0, 10);
    EXPECT_EQ(win::GetCurrentObject(m.hdc, win::OBJ_FONT), font);
    EXPECT_EQ(win::GetTextColor(m.hdc), colour);
    EXPECT_EQ(win::GetTextAlign(m.hdc), align);
    EXPECT_EQ(win::GetBkMode(m.hdc), mode);
    EXPECT_EQ(win::GetROP2(m.hdc), rop);
}

TEST(TextObjects, ARingDrawsAtMostTwoHundredCharacters)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc);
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
    win::test::GdiRecorder recorder(m.hdc);
    m.g.PAINTSTRINGRING(320, 240, 100, 0, 0, 3, "I");
    const auto calls = recorder.calls("TextOutA");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], 320); // phi - h = -90 degrees: straight below
    EXPECT_EQ(calls[0].args[1], 140);
}

} // namespace

namespace {

// Texts at every alignment code and the angles 0, 45, 90 and 180, each with
// a cross on its anchor, compared pixel for pixel with a reference picture.
// Set TSQ_UPDATE_REFERENCES=1 to write the picture after a deliberate change.
TEST(TextObjects, AlignmentsAndAnglesMatchTheReference)
{
    const int aligns[] = {0, 1, 2, 3, 4, 5, 6, 7, 10};
    const double angles[] = {0, 45, 90, 180};
    GMEMORY device(4 * 200, int(std::size(aligns)) * 70);
    GRAPHICS& g = *device.drawingContext();
    for (size_t a = 0; a < std::size(angles); ++a) {
        g.SETSTRINGFONT(std::string("Arial"), 9.0, 14.0, 0u, 2u, angles[a]);
        for (size_t k = 0; k < std::size(aligns); ++k) {
            const double x = double(a) * 200 + 100;
            const double y = double(k) * 70 + 35;
            g.SETLINECOLOR(12).PAINTCROSS(x, y);
            g.SETSTRINGCOLOR(1).PAINTSTRING(x, y, "Tq" + std::to_string(aligns[k]), aligns[k]);
        }
    }
    const QImage picture = testsupport::pictureOf(device.GETMEMORYDC());
    testsupport::expectMatchesReference(picture, "text_alignments.png", testsupport::PictureText::shown);
}

} // namespace
