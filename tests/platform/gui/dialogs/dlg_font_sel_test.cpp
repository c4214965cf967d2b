// The font chooser of the class library: where it starts from a face, a
// style or a FontText, its filters, what it hands back after a confirmed or
// a cancelled dialog, and that every height it makes comes back through
// its FontText.
#include "gui/dialogs/dlg_font_sel.h"
#include "gui/drawing/font.h"
#include "gui/windows/app_window.h"
#include "win/test/modal_script.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace {

using gui::DLGFONTSEL;
using win::test::ModalScript;

// The starting values read back from the chooser's LOGFONTA, so the cases compare only face,
// height, width, weight and slant.
struct Start {
    std::string face;
    win::LONG height;
    win::LONG width;
    win::LONG weight;
    bool italic;
};

Start startOf(const DLGFONTSEL& chooser)
{
    // Needs the chooser to still hold its blocks: after AXIT, logFontBlock is null.
    const win::LOGFONTA& font = *chooser.logFontBlock();
    // lfFaceName is copied up to its terminator, and any non-zero lfItalic counts as italic.
    return {font.lfFaceName, font.lfHeight, font.lfWidth, font.lfWeight, font.lfItalic != 0};
}

// A new chooser's request block points at its own LOGFONTA and carries the owner's handle. It
// allows sizes 4 to 22 and has no point size before any dialog.
TEST(DlgFontSel, TheBlocksAskForScreenFontsOfFourToTwentyTwoPoints)
{
    gui::TOPAPPWINDOW owner;
    const DLGFONTSEL chooser(&owner);
    const win::CHOOSEFONTA& request = *chooser.chooseFontBlock();
    EXPECT_EQ(request.lStructSize, sizeof(win::CHOOSEFONTA));
    EXPECT_EQ(request.hwndOwner, owner.HANDLE());
    EXPECT_EQ(request.lpLogFont, chooser.logFontBlock());
    EXPECT_EQ(request.Flags, 0x2441U);
    EXPECT_EQ(request.nSizeMin, 4);
    EXPECT_EQ(request.nSizeMax, 22);
    EXPECT_EQ(request.iPointSize, 0);
    const win::LOGFONTA& font = *chooser.logFontBlock();
    EXPECT_EQ(font.lfCharSet, win::DEFAULT_CHARSET);
    EXPECT_EQ(font.lfPitchAndFamily, 0);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfUnderline, 0);
}

TEST(DlgFontSel, StartsOnTheFaceStyleOrFontTextGiven)
{
    struct Case {
        std::string font;
        std::optional<int> style;
        Start start;
    };
    const std::string longFace = "Abcdefghijklmnopqrstuvwxyz Abcdefghijklmn";
    // Without a face the start is Times New Roman at -13 and weight 400. Style 1 gives 300, 2
    // gives 700, and adding 10 makes it italic; other styles such as 3 and 9 change nothing. A
    // FontText reads four digits each for weight, height and width, then T or F, then the face:
    // "0400-0160008F…" gives 400, -16 and 8. "12" alone gives weight 12, height 0 and no face. A
    // 41-byte face keeps 31 bytes, and in the last case the "é" would take bytes 31 and 32, so 30
    // are kept.
    const Case cases[] = {
        {"", std::nullopt, {"Times New Roman", -13, 0, 400, false}},
        {"Arial", std::nullopt, {"Arial", -13, 0, 400, false}},
        {"Arial", 1, {"Arial", -13, 0, 300, false}},
        {"Arial", 2, {"Arial", -13, 0, 700, false}},
        {"Arial", 10, {"Arial", -13, 0, 400, true}},
        {"Arial", 11, {"Arial", -13, 0, 300, true}},
        {"Arial", 12, {"Arial", -13, 0, 700, true}},
        {"Arial", 3, {"Arial", -13, 0, 400, false}},
        {"Arial", 9, {"Arial", -13, 0, 400, false}},
        {"", 12, {"Times New Roman", -13, 0, 700, true}},
        // A FontText: the style has no effect.
        {"040000160000FArial", 12, {"Arial", 16, 0, 400, false}},
        {"070000160000TArial", 1, {"Arial", 16, 0, 700, true}},
        {"0400-0160008FLiberation Mono", std::nullopt, {"Liberation Mono", -16, 8, 400, false}},
        // With a thirteenth digit the slant is that digit and the face what follows it.
        {"0700001600000TArial", std::nullopt, {"TArial", 16, 0, 700, false}},
        // A short text reads what is there.
        {"12", std::nullopt, {"", 0, 0, 12, false}},
        {longFace, std::nullopt, {longFace.substr(0, 31), -13, 0, 400, false}},
        // Never half a character.
        {"Zbcdefghij Klmnopqrst Uvwxyz Aé Bold", std::nullopt,
            {"Zbcdefghij Klmnopqrst Uvwxyz A", -13, 0, 400, false}},
    };
    // Every case is built without an owner. The font text is streamed with each failure to name
    // the case.
    for (const Case& each : cases) {
        const DLGFONTSEL chooser(nullptr, each.font, each.style);
        const Start start = startOf(chooser);
        EXPECT_EQ(start.face, each.start.face) << each.font;
        EXPECT_EQ(start.height, each.start.height) << each.font;
        EXPECT_EQ(start.width, each.start.width) << each.font;
        EXPECT_EQ(start.weight, each.start.weight) << each.font;
        EXPECT_EQ(start.italic, each.start.italic) << each.font;
    }
}

TEST(DlgFontSel, FontTextsAreThirteenCharactersAndTheFace)
{
    struct Case {
        win::LONG weight, height, width;
        bool italic;
        const char* face;
        const char* text;
    };
    // Each number takes four characters; a negative one is "-" and three digits, so -29 becomes
    // "-029". Trailing blanks of the face are dropped, and weight 1000 fills all four digits.
    const Case cases[] = {
        {400, 16, 0, false, "Arial", "040000160000FArial"},
        {700, 16, 0, true, "Arial", "070000160000TArial"},
        {700, -29, 0, true, "Liberation Serif", "0700-0290000TLiberation Serif"},
        {300, -5, 0, false, "DejaVu Sans  ", "0300-0050000FDejaVu Sans"},
        {1000, 16, 0, false, "", "100000160000F"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(
            gui::detail::fontText(each.weight, each.height, each.width, each.italic, each.face), each.text);
}

TEST(DlgFontSel, FiltersSetTheirFlagsAndPitchBits)
{
    DLGFONTSEL chooser(nullptr, "Arial");
    // Each filter returns the chooser, so they chain. After both pitch filters the pitch value is
    // 3, and only CF_FIXEDPITCHONLY is added to the flags.
    EXPECT_EQ(&chooser.VARIABLEPITCHFONTS().FIXEDPITCHFONTS(), &chooser);
    EXPECT_EQ(chooser.logFontBlock()->lfPitchAndFamily, 3);
    EXPECT_EQ(chooser.chooseFontBlock()->Flags, 0x2441U | win::CF_FIXEDPITCHONLY);
    chooser.TRUETYPEFONTS();
    EXPECT_EQ(chooser.chooseFontBlock()->Flags, 0x2441U | win::CF_FIXEDPITCHONLY | win::CF_TTONLY);

    ModalScript script;
    // A 0 answer cancels, so SHOW returns false. The recorded details still list the offered
    // families, one per line, and the face the dialog opened on is the first line.
    script.answer(0);
    EXPECT_FALSE(chooser.SHOW());
    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().details.at("families").find("Liberation Sans"), std::string::npos)
        << "only fixed-pitch families";
    const std::string& families = script.calls().front().details.at("families");
    EXPECT_EQ(script.calls().front().details.at("face"), families.substr(0, families.find('\n')))
        << "the first of them";
}

// The state with no choice: before any confirmed dialog, after a cancel and after AXIT. FONT then
// gives null.
void expectNothingChosen(DLGFONTSEL& chooser)
{
    EXPECT_EQ(chooser.WEIGHT(), 0);
    EXPECT_EQ(chooser.HEIGHT(), 0);
    EXPECT_EQ(chooser.WIDTH(), 0);
    EXPECT_FALSE(chooser.ITALIC());
    EXPECT_EQ(chooser.FONTNAME(), "");
    EXPECT_EQ(chooser.FONTTOSTRING(), "");
    EXPECT_EQ(chooser.FONT(), nullptr);
}

TEST(DlgFontSel, AConfirmedChoiceComesBackAsValuesTextAndFonts)
{
    ModalScript script;
    // One confirmed choice of 12 points, then a cancel for the next dialog. Starting from Arial
    // with style 1 (weight 300), the dialog opens on "Regular", and 12 points comes back as height
    // -16.
    script.chooseFont("Liberation Sans", "Bold Italic", 12).answer(0);
    DLGFONTSEL chooser(nullptr, "Arial", 1);
    expectNothingChosen(chooser);

    ASSERT_TRUE(chooser.SHOW());
    EXPECT_EQ(script.calls().front().details.at("face"), "Liberation Sans");
    EXPECT_EQ(script.calls().front().details.at("style"), "Regular") << "nearest to weight 300";
    EXPECT_EQ(chooser.WEIGHT(), 700);
    EXPECT_EQ(chooser.HEIGHT(), -16);
    EXPECT_EQ(chooser.WIDTH(), 0);
    EXPECT_TRUE(chooser.ITALIC());
    EXPECT_EQ(chooser.FONTNAME(), "Liberation Sans");
    EXPECT_EQ(chooser.FONTTOSTRING(), "0700-0160000TLiberation Sans");

    // Each FONT call makes a new object, but both are built from the same LOGFONTA byte for byte.
    const std::shared_ptr<gui::FONT> first = chooser.FONT();
    const std::shared_ptr<gui::FONT> second = chooser.FONT();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "a new FONT each time";
    EXPECT_EQ(first->HEIGHT2(), -16);
    EXPECT_EQ(first->WIDTH2(), 0);
    const win::LOGFONTA a = first->GETLOGFONTSTRUCT();
    const win::LOGFONTA b = second->GETLOGFONTSTRUCT();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(a.lfWeight, 700);
    EXPECT_EQ(a.lfItalic, 1);
    EXPECT_STREQ(a.lfFaceName, "Liberation Sans");

    // A second dialog starts on the first choice; its cancel forgets it.
    EXPECT_FALSE(chooser.SHOW());
    // The second dialog opened on the first choice's style and size, and its cancel cleared every
    // value.
    ASSERT_EQ(script.calls().size(), 2U);
    EXPECT_EQ(script.calls()[1].details.at("style"), "Bold Italic");
    EXPECT_EQ(script.calls()[1].details.at("size"), "12");
    expectNothingChosen(chooser);
}

// A light, a normal and a bold style, where this computer has them.
TEST(DlgFontSel, TheFontsWeightIsLightNormalOrBold)
{
    // Maps each weight class (300 and below light, 700 and above bold, the rest 400) to the first
    // family and style found in it; try_emplace keeps the first one.
    std::map<win::LONG, std::pair<std::string, std::string>> styleOfClass;
    for (const win::detail::FontFamily& family : win::detail::offeredFontFamilies(0x2441)) {
        for (const win::detail::FontStyle& style : family.styles) {
            const win::LONG fontWeight = style.weight <= 300 ? 300 : style.weight >= 700 ? 700 : 400;
            styleOfClass.try_emplace(fontWeight, family.name, style.name);
        }
    }
    // Only the normal and bold classes must exist; a light class is checked only where this
    // computer offers one.
    EXPECT_EQ(styleOfClass.count(400) + styleOfClass.count(700), 2U) << "the Liberation faces have both";
    for (const auto& [fontWeight, choice] : styleOfClass) {
        ModalScript script;
        script.chooseFont(choice.first, choice.second, 10);
        DLGFONTSEL chooser(nullptr);
        ASSERT_TRUE(chooser.SHOW());
        EXPECT_EQ(chooser.FONT()->GETLOGFONTSTRUCT().lfWeight, fontWeight)
            << choice.first << " " << choice.second << " " << chooser.WEIGHT();
    }
}

// Every size the chooser offers gives a height that its FontText carries to
// a new chooser unchanged, which starts on the same size and gives the same
// height back.
TEST(DlgFontSel, EveryHeightTheChooserMakesReadsBackThroughItsFontText)
{
    // For each size in the chooser's range, the FontText is 13 characters plus the face's bytes.
    // Read back, it starts a new chooser on the same height, width, weight and slant.
    for (int points = 4; points <= 22; ++points) {
        ModalScript script;
        script.chooseFont("Liberation Serif", "Italic", points);
        DLGFONTSEL chooser(nullptr);
        ASSERT_TRUE(chooser.SHOW());
        const std::string text = chooser.FONTTOSTRING();
        ASSERT_EQ(text.size(), 13 + std::strlen("Liberation Serif")) << text;

        DLGFONTSEL again(nullptr, text);
        const Start start = startOf(again);
        EXPECT_EQ(start.height, chooser.HEIGHT()) << text;
        EXPECT_EQ(start.width, chooser.WIDTH()) << text;
        EXPECT_EQ(start.weight, chooser.WEIGHT()) << text;
        EXPECT_TRUE(start.italic) << text;
        EXPECT_EQ(start.face, "Liberation Serif") << text;

        script.chooseFont("Liberation Serif", "Italic", points);
        ASSERT_TRUE(again.SHOW());
        // The reopened dialog shows the same point size, so this size and the stored height turn
        // into each other without loss.
        EXPECT_EQ(script.calls().back().details.at("size"), std::to_string(points));
        EXPECT_EQ(again.HEIGHT(), chooser.HEIGHT()) << text;
        EXPECT_EQ(again.FONTTOSTRING(), text);
    }
}

TEST(DlgFontSel, AfterAxitNothingIsShownOrChosen)
{
    ModalScript script;
    script.chooseFont("Liberation Mono", "Regular", 10);
    DLGFONTSEL chooser(nullptr);
    ASSERT_TRUE(chooser.SHOW());
    // AXIT returns the chooser and frees both blocks. The filters still chain afterwards, and SHOW
    // returns false without opening a dialog, so the script keeps one call.
    EXPECT_EQ(&chooser.AXIT(), &chooser);
    EXPECT_EQ(chooser.logFontBlock(), nullptr);
    EXPECT_EQ(chooser.chooseFontBlock(), nullptr);
    expectNothingChosen(chooser);
    chooser.FIXEDPITCHFONTS().TRUETYPEFONTS().VARIABLEPITCHFONTS();
    EXPECT_FALSE(chooser.SHOW());
    EXPECT_EQ(script.calls().size(), 1U) << "no dialog without its blocks";
    chooser.AXIT();
}

} // namespace
