// The font's LOGFONT height and width: what HEIGHT2 and WIDTH2 give is what
// GETLOGFONTSTRUCT describes, however the font was made or changed.
#include "gui/drawing/font.h"

#include <gtest/gtest.h>

namespace {

// Each way of building a font must report through HEIGHT2 and WIDTH2 the height and width
// GETLOGFONTSTRUCT puts in lfHeight and lfWidth.
TEST(Font, HeightTwoAndWidthTwoAreTheLogFontsValues)
{
    struct Case {
        const char* how;
        gui::FONT font;
        win::LONG height;
        win::LONG width;
    };
    // 10 points come out as -13, a negative LOGFONT height meaning a character height; a positive
    // 19 is a cell height, and 0 leaves the size to the font mapper.
    Case cases[] = {
        {"10 points", gui::FONT(gui::FONTSWISS, 10, "Arial"), -13, 0},
        {"no size", gui::FONT(), 0, 0},
        {"a character height", gui::FONT(1, gui::DIMENSION{0, -16}, "Liberation Sans"), -16, 0},
        {"a cell and a width", gui::FONT(1, gui::DIMENSION{7, 19}, "Liberation Mono"), 19, 7},
    };
    for (Case& each : cases) {
        EXPECT_EQ(each.font.HEIGHT2(), each.height) << each.how;
        EXPECT_EQ(each.font.WIDTH2(), each.width) << each.how;
        const win::LOGFONTA description = each.font.GETLOGFONTSTRUCT();
        EXPECT_EQ(description.lfHeight, each.height) << each.how;
        EXPECT_EQ(description.lfWidth, each.width) << each.how;
    }
    gui::FONT changed(gui::FONTSWISS, 10, "Arial");
    changed.setHeight(-2000);
    // -2000 and 70000 both lie outside 16 bits and must come back whole.
    changed.setWidth(70000);
    EXPECT_EQ(changed.HEIGHT2(), -2000) << "32 bits, whatever size it is";
    EXPECT_EQ(changed.WIDTH2(), 70000);
}

TEST(Font, ADimensionKeepsTheFamilysPitchAndFamilyByte)
{
    // Built from a DIMENSION, the font still carries FF_ROMAN from FONTROMAN and the face name.
    const gui::FONT roman(gui::FONTROMAN, gui::DIMENSION{0, -16}, "Liberation Serif");
    EXPECT_EQ(roman.GETLOGFONTSTRUCT().lfPitchAndFamily, win::FF_ROMAN);
    EXPECT_STREQ(roman.GETLOGFONTSTRUCT().lfFaceName, "Liberation Serif");
}

} // namespace
