// The text forms of the settings: placements and colours read by position,
// logical and number values with their defaults, and what is written back.
#include "frame/globals.h"
#include "frame/settings_forms.h"
#include "temp_dir.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using frame::Placement;
using frame::WindowColour;

TEST(SettingsForms, PlacementsAreReadByPositionAndWrittenInTwentyCharacters)
{
    struct Case {
        const char* text;
        Placement placement;
    };
    const Case cases[] = {
        {"00050000500079600624", {50, 50, 796, 624}},
        {"-0005000010050000500", {-5, 1, 500, 500}},
        {"0010000200", {100, 200, 0, 0}}, // missing fields read 0
        {"abcde00020xxxxx00040", {0, 20, 0, 40}}, // a field without a number reads 0
        {"00001000020000300004 and more", {1, 2, 3, 4}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(frame::placementFromText(each.text), each.placement);
    }
    EXPECT_EQ(frame::placementText({50, 50, 796, 624}), "00050000500079600624");
    EXPECT_EQ(frame::placementText({-5, 0, 100, 100}), "-0005000000010000100");
    // Values beyond five characters are written as the nearest that fits.
    EXPECT_EQ(frame::placementText({-123456, 123456, 0, 0}), "-9999999990000000000");
    EXPECT_EQ(frame::placementFromText(frame::placementText({-123456, 123456, 0, 0})),
        (Placement{-9999, 99999, 0, 0}));
}

TEST(SettingsForms, ColoursNeedFortyFiveCharacters)
{
    const std::string defaults = "220250235255225225240225255153204153222240222";
    EXPECT_EQ(frame::colourText(frame::defaultWindowColours()), defaults);
    for (const WindowColour& each : frame::defaultWindowColours())
        EXPECT_TRUE(each.isDefault);

    EXPECT_FALSE(frame::coloursFromText(""));
    EXPECT_FALSE(frame::coloursFromText(defaults.substr(0, 44)));

    // Read colours are not defaults, even with the default components.
    const auto read = frame::coloursFromText(defaults);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 5u);
    for (std::size_t i = 0; i < read->size(); ++i) {
        EXPECT_EQ((*read)[i].colour, frame::defaultWindowColours()[i].colour);
        EXPECT_FALSE((*read)[i].isDefault);
    }

    const auto garbled = frame::coloursFromText("300001002abc004005006007008009010011012013014"
                                                "9");
    ASSERT_TRUE(garbled);
    EXPECT_EQ((*garbled)[0].colour, gui::COLOR(255, 1, 2)); // above 255: 255
    EXPECT_EQ((*garbled)[1].colour, gui::COLOR(0, 4, 5)); // no number: 0
    EXPECT_EQ((*garbled)[4].colour, gui::COLOR(12, 13, 14)); // the 46th character is ignored
}

TEST(SettingsForms, LogicalAndNumberValuesHaveTheirDefaults)
{
    struct Logical {
        const char* text;
        bool value;
        bool valueUnlessF;
    };
    const Logical logicals[] = {{"", true, true}, {"T", true, true}, {"F", false, false}, {"t", false, true},
        {"X", false, true}, {"f", false, true}};
    for (const Logical& each : logicals) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(frame::logicalSetting(each.text), each.value);
        EXPECT_EQ(frame::logicalSettingUnlessF(each.text), each.valueUnlessF);
    }
    EXPECT_EQ(frame::logicalText(true), "T");
    EXPECT_EQ(frame::logicalText(false), "F");

    struct Number {
        const char* text;
        int value;
    };
    const Number numbers[] = {{"", 15}, {"007", 7}, {"20", 20}, {"abc", 0}, {"12xyz", 12}, {"-5", -5},
        {"3.9", 3}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const Number& each : numbers) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(frame::wholeNumberSetting(each.text, 15), each.value);
    }
    EXPECT_EQ(frame::threeDigitText(15), "015");
    EXPECT_EQ(frame::threeDigitText(7), "007");
    EXPECT_EQ(frame::threeDigitText(1234), "1234"); // never cut
    EXPECT_EQ(frame::threeDigitText(-5), "-005");
    EXPECT_EQ(frame::wholeNumberSetting(frame::threeDigitText(-5), 15), -5);
}

TEST(SettingsForms, FoldersMustExistAndEndWithASlash)
{
    testsupport::TempDir root;
    frame::g_root = root.path().string() + "/";
    const std::string folder = (root.path() / "data").string();
    std::filesystem::create_directory(folder);
    const std::string userData = frame::g_root + "UserData/";
    EXPECT_EQ(frame::folderSetting(folder), folder + "/");
    EXPECT_EQ(frame::folderSetting(folder + "/"), folder + "/");
    EXPECT_EQ(frame::folderSetting(""), userData);
    EXPECT_EQ(frame::folderSetting(folder + "/gone"), userData);
    frame::resetGlobals();
}

} // namespace
