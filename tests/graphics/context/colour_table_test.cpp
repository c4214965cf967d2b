#include "graphics/context/colour_table.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <tuple>

namespace {

using namespace graphics;

// Every test starts from the built-in table and leaves it so.
class ColourTable : public ::testing::Test {
protected:
    void SetUp() override { SETCOLORARRAY(); }
    void TearDown() override { SETCOLORARRAY(); }
};

constexpr win::DWORD rgb(int r, int g, int b)
{
    return static_cast<win::DWORD>(r | (g << 8) | (b << 16));
}

TEST_F(ColourTable, BuiltInRowsKeepTheirValues)
{
    struct Case {
        int number;
        ColorRow row;
    };
    const Case cases[] = {
        {1, {0, 0, 160}}, {5, {255, 0, 255}}, {7, {192, 192, 192}}, {8, {128, 128, 128}}, {16, {0, 0, 0}},
        {17, {240, 248, 255}}, // AliceBlue
        {37, {0, 0, 238}}, // blue2
        {142, {139, 105, 20}}, // goldenrod4
        {143, {32, 32, 32}}, {144, {64, 64, 64}}, {145, {96, 96, 96}}, {146, {128, 128, 128}},
        {147, {160, 160, 160}}, {148, {192, 192, 192}}, {149, {210, 210, 210}}, {150, {240, 240, 240}},
        {151, {0, 238, 0}}, // green2
        {411, {139, 139, 0}}, // yellow4
    };
    ASSERT_EQ(g_colorTable.size(), kBuiltInColorCount);
    for (const Case& c : cases)
        EXPECT_EQ(g_colorTable[c.number - 1], c.row) << "row " << c.number;
}

TEST_F(ColourTable, NamedRowsAreDistinctAndRepeatNoBasicColour)
{
    const auto key = [](const ColorRow& row) { return std::tuple(row.red, row.green, row.blue); };
    std::set<std::tuple<int, int, int>> basic;
    for (std::size_t i = 0; i < 16; ++i)
        basic.insert(key(g_colorTable[i]));
    std::set<std::tuple<int, int, int>> named;
    for (std::size_t number = 17; number <= kBuiltInColorCount; ++number) {
        const ColorRow& row = g_colorTable[number - 1];
        EXPECT_TRUE(named.insert(key(row)).second) << "row " << number << " repeats an earlier row";
        EXPECT_TRUE(row.red >= 0 && row.red <= 255 && row.green >= 0 && row.green <= 255 && row.blue >= 0
            && row.blue <= 255)
            << "row " << number;
        // Only the grey ramp's 128 and 192 repeat basic colours 8 and 7.
        if (number != 146 && number != 148) {
            EXPECT_FALSE(basic.count(key(row))) << "row " << number << " repeats a basic colour";
        }
    }
}

TEST_F(ColourTable, SetColorArrayCutsAppendedRows)
{
    SETCOLORCODE(1, 2, 3);
    SETCOLORARRAY();
    EXPECT_EQ(g_colorTable.size(), kBuiltInColorCount);
    EXPECT_EQ(CHANGENUM2RGB(412), 0u);
}

TEST_F(ColourTable, SetColorCodeAppendsUncheckedRows)
{
    EXPECT_EQ(SETCOLORCODE(1, 2, 3), 412);
    EXPECT_EQ(CHANGENUM2RGB(412), 0x030201u);
    EXPECT_EQ(CHANGENUM2BGR(412), 0x010203u);
    // Equal colours and components out of range are appended as given.
    EXPECT_EQ(SETCOLORCODE(1, 2, 3), 413);
    EXPECT_EQ(SETCOLORCODE(300, -5, 128), 414);
    EXPECT_EQ(g_colorTable[413], (ColorRow{300, -5, 128}));
    // Converted, such a component is clamped and spills into no other channel.
    EXPECT_EQ(CHANGENUM2RGB(414), rgb(255, 0, 128));
    // The nearer of the two equal appended rows is the lower number.
    EXPECT_EQ(CHANGERGB2NUM(0x030201), 412);
}

TEST_F(ColourTable, NumbersToRgbAndBgr)
{
    struct Case {
        double number;
        win::DWORD rgb;
        win::DWORD bgr;
    };
    const Case cases[] = {
        {1, 0xA00000, 0x0000A0},
        {4, 0x0000A0, 0xA00000},
        {12, 0x0000FF, 0xFF0000},
        {15, 0xFFFFFF, 0xFFFFFF},
        {37, 0xEE0000, 0x0000EE},
        {411, 0x008B8B, 0x8B8B00},
        {12.9, 0x0000FF, 0xFF0000}, // a fraction is cut off
        {411.5, 0x008B8B, 0x8B8B00},
        // Outside the table: black.
        {0, 0, 0},
        {0.5, 0, 0},
        {-3, 0, 0},
        {412, 0, 0},
        {1e300, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CHANGENUM2RGB(c.number), c.rgb) << c.number;
        EXPECT_EQ(CHANGENUM2BGR(c.number), c.bgr) << c.number;
    }
}

TEST_F(ColourTable, AnEmptyTableGivesBlackAndNoNumber)
{
    g_colorTable.clear();
    EXPECT_EQ(CHANGENUM2RGB(1), 0u);
    EXPECT_EQ(CHANGERGB2NUM(0), 0);
    EXPECT_EQ(SETCOLORCODE(10, 20, 30), 1);
    EXPECT_EQ(CHANGENUM2RGB(1), rgb(10, 20, 30));
}

TEST(ColourConversion, ColorObjectsAndRgbValues)
{
    const gui::COLOR colour(0x12, 0x34, 0x56);
    EXPECT_EQ(CHANGECOLOR2RGB(colour), 0x563412u);
    EXPECT_EQ(CHANGECOLOR2BGR(colour), 0x123456u);

    // The top byte is dropped.
    const gui::COLOR red = CHANGERGB2COLOR(0xFF0000FF);
    EXPECT_EQ(red.RED(), 255);
    EXPECT_EQ(red.GREEN(), 0);
    EXPECT_EQ(red.BLUE(), 0);
    EXPECT_EQ(CHANGECOLOR2RGB(CHANGERGB2COLOR(0x00ABCDEF)), 0x00ABCDEFu);
    EXPECT_EQ(CHANGERGB2COLOR(0x00ABCDEF).ColorRef(), 0x00ABCDEFu);

    // Components out of range are clamped, not wrapped into the next channel.
    EXPECT_EQ(CHANGECOLOR2RGB(gui::COLOR(256, -1, 300)), 0xFF00FFu);
}

TEST(ColourConversion, Invert)
{
    EXPECT_EQ(CHANGERGB2INVERT(0x12345678), 0xCBA987u);
    EXPECT_EQ(CHANGERGB2INVERT(0), 0xFFFFFFu);
    EXPECT_EQ(CHANGERGB2INVERT(0xFFFFFF), 0u);
}

TEST(ColourConversion, Grey)
{
    struct Case {
        win::DWORD rgb;
        win::DWORD grey;
    };
    const Case cases[] = {
        {rgb(255, 0, 0), 0x8D8D8D},
        {rgb(0, 255, 0), 0xAAAAAA},
        {rgb(0, 0, 255), 0x949494},
        {rgb(255, 255, 0), 0xB8B8B8},
        {rgb(1, 0, 0), 0x7F7F7F},
        {rgb(255, 255, 254), 0xCDCDCD}, // the lightest a colour becomes
        // Greys stay as they are, whatever the top byte.
        {0, 0},
        {rgb(10, 10, 10), rgb(10, 10, 10)},
        {rgb(128, 128, 128), rgb(128, 128, 128)},
        {0xFFFFFF, 0xFFFFFF},
        {0xAB404040, 0x404040},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHANGERGB2GRAY(c.rgb), c.grey) << std::hex << c.rgb;
}

TEST_F(ColourTable, NearestNumber)
{
    struct Case {
        win::DWORD rgb;
        int number;
    };
    const Case cases[] = {
        {0x00FF00, 10}, {rgb(128, 128, 128), 8}, // not 146: the lower of equal rows
        {rgb(192, 192, 192), 7}, // not 148
        {rgb(129, 128, 128), 8}, // as near to 146, which does not win
        {rgb(254, 254, 254), 15}, {rgb(33, 33, 33), 143}, {rgb(0, 0, 238), 37},
        {0xFF000000, 16}, // the top byte is ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHANGERGB2NUM(c.rgb), c.number) << std::hex << c.rgb;
}

TEST_F(ColourTable, SetterArguments)
{
    EXPECT_EQ(ColorArgument(12).rgb(), 0x0000FFu);
    EXPECT_EQ(ColorArgument(12.0).rgb(), 0x0000FFu);
    // A number is a colour number, never an RGB value.
    EXPECT_EQ(ColorArgument(255).rgb(), CHANGENUM2RGB(255));
    EXPECT_EQ(ColorArgument(CHANGERGB2COLOR(255)).rgb(), 0x0000FFu);
    EXPECT_EQ(ColorArgument(999).rgb(), 0u);
    EXPECT_EQ(ColorArgument().rgb(), std::nullopt);
}

TEST_F(ColourTable, SettersInBlackAndWhiteMode)
{
    using Rule = BlackWhiteRule;
    struct Case {
        ColorArgument colour;
        bool blackWhite;
        Rule rule;
        std::optional<win::DWORD> stored;
    };
    const Case cases[] = {
        {12, false, Rule::StoresGrey, 0x0000FF},
        {12, false, Rule::Inactive, 0x0000FF},
        {12, true, Rule::StoresGrey, 0x8D8D8D},
        {9, true, Rule::StoresGrey, 0x949494},
        {gui::COLOR(0, 0, 255), true, Rule::StoresGrey, 0x949494},
        {12, true, Rule::Inactive, std::nullopt},
        {gui::COLOR(255, 0, 0), true, Rule::Inactive, std::nullopt},
        // No colour named: the field keeps its value in either mode.
        {{}, false, Rule::StoresGrey, std::nullopt},
        {{}, true, Rule::StoresGrey, std::nullopt},
        {{}, false, Rule::Inactive, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(colorForSetter(c.colour, c.blackWhite, c.rule), c.stored) << "case " << i;
    }
}

} // namespace
