// The font dialog: a scripted choice written into the LOGFONTA, where it
// starts, its size limits, a cancel, bad records and scripts, and the dialog
// itself. fontconfig's own tools (fc-list, fc-match) say which faces and
// fixed-pitch families exist and what a Windows face stands for.
#include "picture_files.h"
#include "skip_or_fail.h"
#include "win/dialogs/font_dialog.h"
#include "win/dialogs/font_dialog_widget.h"
#include "win/gdi/text/device_font.h"
#include "win/test/modal_script.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace font_dialog_test {

using namespace win;
using win::test::ModalScript;

// What the class library's font chooser asks for.
constexpr DWORD kFlags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_SCRIPTSONLY | CF_LIMITSIZE;

struct Request {
    LOGFONTA logFont;
    CHOOSEFONTA record;

    explicit Request(const char* face = "Times New Roman", LONG height = -13, DWORD flags = kFlags)
    {
        std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
        logFont.lfHeight = height;
        logFont.lfWeight = FW_NORMAL;
        logFont.lfCharSet = DEFAULT_CHARSET;
        record.lStructSize = sizeof(CHOOSEFONTA);
        record.lpLogFont = &logFont;
        record.Flags = flags;
        record.nSizeMin = 4;
        record.nSizeMax = 22;
    }
};

// The details of the call that a cancelled dialog logs.
ModalCall cancelledCall(Request& request)
{
    ModalScript script;
    script.answer(0);
    EXPECT_EQ(ChooseFontA(&request.record), FALSE);
    EXPECT_EQ(script.calls().size(), 1U);
    return script.calls().empty() ? ModalCall{} : script.calls().front();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FontDialog, AChoiceIsWrittenIntoTheLogFontAndLogged)
{
    ModalScript script;
    script.chooseFont("Liberation Mono", "Bold Italic", 12);
    Request request;
    request.logFont.lfWidth = 7;
    request.logFont.lfEscapement = 900;
    request.logFont.lfUnderline = 1;
    request.logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;

    ASSERT_EQ(ChooseFontA(&request.record), TRUE);

    const LOGFONTA& chosen = request.logFont;
    EXPECT_STREQ(chosen.lfFaceName, "Liberation Mono");
    EXPECT_EQ(chosen.lfHeight, -16);
    EXPECT_EQ(chosen.lfWidth, 0) << "the face's own proportions";
    EXPECT_EQ(chosen.lfWeight, FW_BOLD);
    EXPECT_EQ(chosen.lfItalic, 1);
    EXPECT_EQ(chosen.lfPitchAndFamily, FIXED_PITCH | FF_ROMAN) << "the pitch of the face, the family kept";
    EXPECT_EQ(chosen.lfEscapement, 900) << "what the dialog does not offer stays";
    EXPECT_EQ(chosen.lfUnderline, 1);
    EXPECT_EQ(request.record.iPointSize, 120);
    EXPECT_EQ(request.record.nFontType, SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE);
    EXPECT_EQ(CommDlgExtendedError(), 0U);

    ASSERT_EQ(script.calls().size(), 1U);
    const ModalCall& call = script.calls().front();
    EXPECT_EQ(call.kind, "ChooseFontA");
    EXPECT_EQ(call.caption, "Font");
    EXPECT_EQ(call.flags, kFlags);
    EXPECT_EQ(call.details.at("face"), "Liberation Serif");
    EXPECT_EQ(call.details.at("style"), "Regular");
    EXPECT_EQ(call.details.at("size"), "10");
    EXPECT_EQ(call.details.at("sizes"), "4-22");
}

TEST(FontDialog, ACancelChangesNothing)
{
    Request request;
    request.record.iPointSize = 33;
    const LOGFONTA before = request.logFont;
    cancelledCall(request);
    EXPECT_EQ(std::memcmp(&before, &request.logFont, sizeof before), 0);
    EXPECT_EQ(request.record.iPointSize, 33);
    EXPECT_EQ(CommDlgExtendedError(), 0U);
}

// Where the dialog starts: the log font's face, style and size, brought into
// the size range.
TEST(FontDialog, StartsOnTheLogFontWithinTheSizeRange)
{
    struct Case {
        const char* face;
        LONG height;
        LONG weight;
        BYTE italic;
        BYTE pitch;
        DWORD flags;
        const char* startFace;
        const char* startStyle;
        const char* startSize;
    };
    const Case cases[] = {
        {"Liberation Sans", -16, 400, 0, 0, kFlags, "Liberation Sans", "Regular", "12"},
        {"liberation serif", -29, 700, 1, 0, kFlags, "Liberation Serif", "Bold Italic", "22"},
        {"Liberation Mono", -13, 0, 1, 0, kFlags, "Liberation Mono", "Italic", "10"},
        {"Liberation Sans", -100, 400, 0, 0, kFlags, "Liberation Sans", "Regular", "22"},
        {"Liberation Sans", -2, 400, 0, 0, kFlags, "Liberation Sans", "Regular", "4"},
        {"Liberation Sans", 0, 400, 0, 0, kFlags, "Liberation Sans", "Regular", "10"},
        {"Liberation Sans", -16, 800, 0, 0, kFlags, "Liberation Sans", "Bold", "12"},
        // A face this computer lacks: the stand-in of its pitch.
        {"No Such Face", -16, 400, 0, FIXED_PITCH, kFlags, "Liberation Mono", "Regular", "12"},
        // A face the filter leaves out: the first one offered.
        {"Liberation Sans", -16, 700, 0, 0, kFlags | CF_FIXEDPITCHONLY, "", "", "12"},
        // Without CF_INITTOLOGFONTSTRUCT the log font is not read.
        {"Liberation Mono", -29, 700, 1, 0, kFlags & ~CF_INITTOLOGFONTSTRUCT, "", "", "10"},
    };
    for (const Case& each : cases) {
        Request request(each.face, each.height, each.flags);
        request.logFont.lfWeight = each.weight;
        request.logFont.lfItalic = each.italic;
        request.logFont.lfPitchAndFamily = each.pitch;
        const ModalCall call = cancelledCall(request);
        // An empty start: the first family offered, its style nearest to what is asked.
        const std::vector<detail::FontFamily> offered = detail::offeredFontFamilies(each.flags);
        const detail::FontFamily& first = offered.front();
        const bool read = each.flags & CF_INITTOLOGFONTSTRUCT;
        const std::string firstStyle
            = detail::nearestStyle(first, read ? each.weight : FW_NORMAL, read && each.italic).name;
        EXPECT_EQ(call.details.at("face"), *each.startFace ? each.startFace : first.name) << each.face;
        EXPECT_EQ(call.details.at("style"), *each.startStyle ? each.startStyle : firstStyle) << each.face;
        EXPECT_EQ(linesOf(call.details.at("families")).front(), first.name);
        EXPECT_EQ(call.details.at("size"), each.startSize) << each.face << " " << each.height;
    }
}

// fontconfig's answer for a Windows face is where the dialog starts.
TEST(FontDialog, AWindowsFaceStartsWhereFcMatchResolvesIt)
{
    const std::optional<QString> fcMatch = picturetest::toolPath("fc-match");
    if (!fcMatch)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("fc-match (fontconfig)");
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        const picturetest::ToolRun run = picturetest::runTool(*fcMatch, {"-f", "%{family[0]}", face});
        ASSERT_EQ(run.exitCode, 0) << face;
        Request request(face);
        EXPECT_EQ(cancelledCall(request).details.at("face"), run.out.toStdString()) << face;
    }
}

// Every face fc-list knows, each with its family names, spacing and
// whether it is an outline font.
struct FontconfigFace {
    std::vector<std::string> families; // the first is the face's own
    std::string style;
    bool fixedPitch = false;
    bool outline = false;
};

std::vector<FontconfigFace> fontconfigFaces(const QString& fcList)
{
    const picturetest::ToolRun run
        = picturetest::runTool(fcList, {"--format", "%{family}\t%{style[0]}\t%{spacing}\t%{outline}\n"});
    EXPECT_EQ(run.exitCode, 0);
    std::vector<FontconfigFace> faces;
    for (const std::string& line : linesOf(run.out.toStdString())) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        fields.resize(4);
        FontconfigFace face;
        std::istringstream names(fields[0]);
        for (std::string name; std::getline(names, name, ',');)
            face.families.push_back(name);
        face.style = fields[1];
        // Spacing 100 is mono, 110 character cells; none or 90 (dual) is not fixed.
        face.fixedPitch = !fields[2].empty() && std::stoi(fields[2]) >= 100;
        face.outline = fields[3] == "True";
        if (!face.families.empty())
            faces.push_back(face);
    }
    return faces;
}

std::set<std::string> offeredNames(DWORD flags)
{
    Request request("Liberation Sans", -16, flags);
    const std::vector<std::string> lines = linesOf(cancelledCall(request).details.at("families"));
    return {lines.begin(), lines.end()};
}

TEST(FontDialog, OffersTheFacesAndFixedPitchFamiliesFcListKnows)
{
    const std::optional<QString> fcList = picturetest::toolPath("fc-list");
    if (!fcList)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("fc-list (fontconfig)");
    const std::vector<FontconfigFace> faces = fontconfigFaces(*fcList);
    ASSERT_FALSE(faces.empty());

    std::set<std::string> anyName;
    std::set<std::string> ownNames;
    std::set<std::string> ownFixed;
    for (const FontconfigFace& face : faces) {
        anyName.insert(face.families.begin(), face.families.end());
        ownNames.insert(face.families.front());
        if (face.fixedPitch)
            ownFixed.insert(face.families.front());
    }
    // A family is fixed-pitch or outline when every face that bears its name is.
    const auto everyFace = [&](const std::string& family, bool FontconfigFace::*property) {
        return std::all_of(faces.begin(), faces.end(), [&](const FontconfigFace& face) {
            return std::find(face.families.begin(), face.families.end(), family) == face.families.end()
                || face.*property;
        });
    };

    const std::set<std::string> all = offeredNames(kFlags);
    const std::set<std::string> fixed = offeredNames(kFlags | CF_FIXEDPITCHONLY);
    const std::set<std::string> outline = offeredNames(kFlags | CF_TTONLY);
    for (const std::string& family : all)
        EXPECT_TRUE(anyName.count(family)) << family << " is offered but fontconfig has no such face";
    for (const std::string& family : ownNames)
        EXPECT_TRUE(all.count(family)) << family << " exists but is not offered";
    for (const std::string& family : ownFixed)
        EXPECT_TRUE(fixed.count(family)) << family << " is fixed-pitch but not offered as such";
    for (const std::string& family : all) {
        EXPECT_EQ(fixed.count(family) == 1, everyFace(family, &FontconfigFace::fixedPitch)) << family;
        EXPECT_EQ(outline.count(family) == 1, everyFace(family, &FontconfigFace::outline)) << family;
    }
    EXPECT_FALSE(fixed.empty()) << "Liberation Mono is a dependency";

    // A face's own family offers its styles under fontconfig's names.
    for (const detail::FontFamily& family : detail::offeredFontFamilies(kFlags)) {
        if (!ownNames.count(family.name))
            continue;
        std::set<std::string> expected;
        for (const FontconfigFace& face : faces) {
            if (face.families.front() == family.name)
                expected.insert(face.style);
        }
        std::set<std::string> styles;
        for (const detail::FontStyle& style : family.styles)
            styles.insert(style.name);
        EXPECT_EQ(styles, expected) << family.name;
    }
}

// Qt lists a family of several foundries once per foundry, "C059 [urw]"
// and "C059 [UKWN]": the dialog offers it once under its own name.
TEST(FontDialog, AFamilyOfSeveralFoundriesIsOfferedOnceWithTheStylesOfAll)
{
    using Styles = std::vector<detail::FontStyle>;
    const std::vector<detail::ListedFamily> listed{
        {"Liberation Mono", true, true, false, Styles{{"Regular", 400, false}}},
        {"C059 [urw]", false, true, false,
            Styles{{"Roman", 500, false}, {"Bold", 700, false}, {"Bold Italic", 700, true}}},
        {"C059 [UKWN]", false, true, false,
            Styles{{"Roman", 400, false}, {"Italic", 400, true}, {"Bold", 700, false}}},
        {"Nimbus Mono PS [urw]", true, true, false, Styles{{"Bold", 700, false}}},
        {"Nimbus Mono PS [URW ]", true, true, false, Styles{{"Regular", 400, false}}},
        // One foundry fixed-pitch and outline, the other neither.
        {"Mixed [a]", true, true, false, Styles{{"Regular", 400, false}}},
        {"Mixed [b]", false, false, false, Styles{{"Regular", 400, false}}},
        {"Pi [a]", false, true, true, Styles{{"Regular", 400, false}}},
        {"Pi [b]", false, true, true, Styles{{"Regular", 400, false}}},
    };
    // Name, pitch and styles as one text per family.
    const auto described = [](const std::vector<detail::FontFamily>& families) {
        std::vector<std::string> texts;
        for (const detail::FontFamily& family : families) {
            std::string text = family.name + (family.fixedPitch ? " (fixed):" : ":");
            for (const detail::FontStyle& style : family.styles)
                text += " " + style.name + " " + std::to_string(style.weight) + (style.italic ? "i" : "");
            texts.push_back(text);
        }
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(described(detail::offeredFontFamilies(listed, kFlags)),
        (Texts{"C059: Italic 400i Roman 500 Bold 700 Bold Italic 700i",
            "Liberation Mono (fixed): Regular 400", "Mixed: Regular 400",
            "Nimbus Mono PS (fixed): Regular 400 Bold 700"}))
        << "a style name once, as the first foundry listed gives it";
    EXPECT_EQ(described(detail::offeredFontFamilies(listed, kFlags | CF_FIXEDPITCHONLY)),
        (Texts{"Liberation Mono (fixed): Regular 400", "Nimbus Mono PS (fixed): Regular 400 Bold 700"}));
    const std::vector<detail::FontFamily> outline = detail::offeredFontFamilies(listed, kFlags | CF_TTONLY);
    EXPECT_EQ(outline.size(), 3U) << "every foundry of Mixed must be outline";
    const std::vector<detail::FontFamily> withSymbols
        = detail::offeredFontFamilies(listed, kFlags & ~CF_SCRIPTSONLY);
    ASSERT_EQ(withSymbols.size(), 5U);
    EXPECT_EQ(withSymbols.back().name, "Pi");

    const std::pair<std::string, std::string> names[] = {
        {"C059 [urw]", "C059"},
        {"Standard Symbols PS [URW ]", "Standard Symbols PS"},
        {"Liberation Sans", "Liberation Sans"},
        {"Odd[x]", "Odd"},
        {"[x]", "[x]"},
        {"Abc [x] Def", "Abc [x] Def"},
        {"", ""},
    };
    for (const auto& [name, family] : names)
        EXPECT_EQ(detail::familyNameOf(name), family) << name;
}

// The families this computer has from several foundries, by the name the
// dialog offers.
std::set<std::string> familiesOfSeveralFoundries()
{
    std::set<std::string> names;
    for (const detail::ListedFamily& each : detail::listedFontFamilies()) {
        if (detail::familyNameOf(each.name) != each.name)
            names.insert(detail::familyNameOf(each.name));
    }
    return names;
}

// A family of several foundries, chosen under its own name, draws in the
// face chosen.
TEST(FontDialog, AFamilyOfSeveralFoundriesIsChosenAndDrawnUnderItsOwnName)
{
    const std::set<std::string> several = familiesOfSeveralFoundries();
    if (several.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("a family from several foundries (fonts-urw-base35)");
    for (const detail::FontFamily& family : detail::offeredFontFamilies(kFlags)) {
        if (!several.count(family.name))
            continue;
        if (family.name.size() >= LF_FACESIZE)
            continue; // a cut name is another matter
        for (const detail::FontStyle& style : family.styles) {
            ModalScript script;
            script.chooseFont(family.name, style.name, 12);
            Request request;
            ASSERT_EQ(ChooseFontA(&request.record), TRUE) << family.name << " " << style.name;
            EXPECT_EQ(std::string(request.logFont.lfFaceName), family.name);
            const QFontInfo drawn(detail::qtFont(request.logFont, 16));
            EXPECT_EQ(detail::familyNameOf(drawn.family().toStdString()), family.name) << style.name;
            EXPECT_EQ(drawn.styleName().toStdString(), style.name) << family.name;
        }
    }
}

TEST(FontDialog, AFaceNamesItsFamilyAlsoWhenCutToFitALogFont)
{
    // Longer than 31 bytes; the second's 31st byte would split its "é", so
    // a LOGFONTA keeps 30 of them.
    const std::string longName = "Abcdefghij Klmnopqrst Uvwxyz Abcd";
    const std::string accented = "Zbcdefghij Klmnopqrst Uvwxyz Aé Bold";
    const std::vector<detail::FontFamily> families{
        {"Liberation Sans", false, {}}, {longName, false, {}}, {accented, false, {}}};
    struct Case {
        std::string face;
        std::string family; // empty: none
    };
    const Case cases[] = {
        {"liberation sans", "Liberation Sans"}, {"Liberation", ""}, {"", ""},
        {longName.substr(0, 31), longName}, {accented.substr(0, 30), accented},
        {"Abcdefghij Klmnopqrst", ""}, // too short to have been cut
    };
    for (const Case& each : cases) {
        const detail::FontFamily* found = detail::familyOfFace(families, each.face);
        EXPECT_EQ(found ? found->name : std::string(), each.family) << each.face;
    }
}

TEST(FontDialog, AFaceNameIsCutBeforeACharacterThatDoesNotFit)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Liberation Mono", "Liberation Mono"},
        {"Abcdefghij Klmnopqrst Uvwxyz Abcd", "Abcdefghij Klmnopqrst Uvwxyz Ab"},
        {"Zbcdefghij Klmnopqrst Uvwxyz Aé Bold", "Zbcdefghij Klmnopqrst Uvwxyz A"},
        {"Zbcdefghij Klmnopqrst Uvwxyz é Bold", "Zbcdefghij Klmnopqrst Uvwxyz é"},
        {"", ""},
    };
    for (const auto& [face, kept] : cases) {
        LOGFONTA logFont;
        std::memset(logFont.lfFaceName, 'x', sizeof logFont.lfFaceName);
        detail::setFaceName(logFont, face);
        EXPECT_EQ(std::string(logFont.lfFaceName), kept) << face;
    }
}

TEST(FontDialog, StylesKnowTheirWeightAndSlant)
{
    const auto families = detail::offeredFontFamilies(kFlags);
    const auto mono = std::find_if(families.begin(), families.end(),
        [](const detail::FontFamily& f) { return f.name == "Liberation Mono"; });
    ASSERT_NE(mono, families.end());
    EXPECT_TRUE(mono->fixedPitch);
    std::vector<std::tuple<std::string, LONG, bool>> styles;
    for (const detail::FontStyle& style : mono->styles)
        styles.emplace_back(style.name, style.weight, style.italic);
    EXPECT_EQ(styles,
        (std::vector<std::tuple<std::string, LONG, bool>>{{"Regular", 400, false}, {"Italic", 400, true},
            {"Bold", 700, false}, {"Bold Italic", 700, true}}));
}

// Every size the dialog offers becomes a height that gives the same size
// back: a font chosen again starts where it was.
TEST(FontDialog, EverySizeReadsBackFromItsHeight)
{
    EXPECT_EQ(detail::heightOfPoints(4), -5);
    EXPECT_EQ(detail::heightOfPoints(5), -7) << "rounded as MulDiv rounds";
    EXPECT_EQ(detail::heightOfPoints(10), -13);
    EXPECT_EQ(detail::heightOfPoints(12), -16);
    EXPECT_EQ(detail::heightOfPoints(22), -29);
    for (int points = 1; points <= 999; ++points) {
        LOGFONTA logFont;
        logFont.lfHeight = detail::heightOfPoints(points);
        ASSERT_EQ(detail::pointsOfHeight(logFont), points);
    }
    LOGFONTA most;
    most.lfHeight = std::numeric_limits<LONG>::min();
    EXPECT_GT(detail::pointsOfHeight(most), 0) << "no overflow";
}

TEST(FontDialog, ABadRecordFailsWithoutADialog)
{
    ModalScript script;
    Request request;
    request.record.lStructSize = sizeof(CHOOSEFONTA) - 1;
    EXPECT_EQ(ChooseFontA(&request.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    EXPECT_EQ(ChooseFontA(nullptr), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);

    Request noLogFont;
    noLogFont.record.lpLogFont = nullptr;
    EXPECT_EQ(ChooseFontA(&noLogFont.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);

    Request upsideDown;
    upsideDown.record.nSizeMin = 22;
    upsideDown.record.nSizeMax = 4;
    EXPECT_EQ(ChooseFontA(&upsideDown.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CFERR_MAXLESSTHANMIN);
    EXPECT_TRUE(script.calls().empty());

    // Without CF_LIMITSIZE the limits are not read.
    script.answer(0);
    upsideDown.record.Flags &= ~CF_LIMITSIZE;
    EXPECT_EQ(ChooseFontA(&upsideDown.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), 0U);
    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().details.at("sizes"), "1-999");
}

TEST(FontDialog, ChoiceTextsReadBackAndRefuseOtherForms)
{
    const auto text = detail::fontChoiceText({"DejaVu Sans", "Bold Oblique", 14});
    EXPECT_EQ(text, "DejaVu Sans\nBold Oblique\n14");
    const auto back = detail::fontChoiceOfText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->family, "DejaVu Sans");
    EXPECT_EQ(back->style, "Bold Oblique");
    EXPECT_EQ(back->points, 14);
    for (const char* other : {"", "DejaVu Sans", "DejaVu Sans\nBook", "DejaVu Sans\nBook\n", "\nBook\n12",
             "DejaVu Sans\n\n12", "DejaVu Sans\nBook\n12pt", "DejaVu Sans\nBook\n 12", "A\nB\n99999999999"})
        EXPECT_EQ(detail::fontChoiceOfText(other), std::nullopt) << other;
}

TEST(FontDialogDeathTest, AScriptedAnswerMustNameAFontTheDialogOffers)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* family;
        const char* style;
        int points;
        DWORD flags;
    };
    const Case cases[] = {
        {"Liberation Sans", "Regular", 12, kFlags | CF_FIXEDPITCHONLY}, // filtered out
        {"Liberation Mono", "Heavy", 12, kFlags}, // no such style
        {"liberation mono", "Regular", 12, kFlags}, // not the dialog's name
        {"Liberation Mono", "Regular", 23, kFlags}, // beyond the limit
        {"Liberation Mono", "Regular", 3, kFlags},
    };
    for (const Case& each : cases) {
        EXPECT_DEATH(
            {
                ModalScript script;
                script.chooseFont(each.family, each.style, each.points);
                Request request("Arial", -13, each.flags);
                ChooseFontA(&request.record);
            },
            "ChooseFontA.*names no font the dialog offers")
            << each.family << " " << each.style << " " << each.points;
    }
}

// The dialog itself, as it runs where a user answers.
class FontDialogWidgetTest : public ::testing::Test {
protected:
    std::vector<detail::FontFamily> families = detail::offeredFontFamilies(kFlags);
    detail::FontDialogWidget dialog{families, {"Liberation Serif", "Bold Italic", 11}, 4, 22, nullptr};
};

TEST_F(FontDialogWidgetTest, StartsOnTheChoiceAndAnswers)
{
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Font");
    const detail::FontChoice start = dialog.choice();
    EXPECT_EQ(start.family, "Liberation Serif");
    EXPECT_EQ(start.style, "Bold Italic");
    EXPECT_EQ(start.points, 11);
    EXPECT_EQ(dialog.familyList()->count(), static_cast<int>(families.size()));
    EXPECT_EQ(dialog.sizeList()->currentItem()->text().toStdString(), "11");
    EXPECT_EQ(dialog.sample()->font().pixelSize(), 15);
    EXPECT_TRUE(dialog.sample()->font().bold());

    QDialog& asDialog = dialog;
    asDialog.reject();
    EXPECT_EQ(dialog.answer().result, 0) << "cancelled";
    asDialog.accept();
    EXPECT_EQ(dialog.answer().result, TRUE);
    EXPECT_EQ(dialog.answer().text, "Liberation Serif\nBold Italic\n11");
}

TEST_F(FontDialogWidgetTest, SizesStayInTheRangeAndAFamilyKeepsTheStyleName)
{
    std::vector<int> sizes;
    for (int row = 0; row < dialog.sizeList()->count(); ++row)
        sizes.push_back(dialog.sizeList()->item(row)->text().toInt());
    EXPECT_EQ(sizes, (std::vector<int>{4, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22}));
    dialog.sizeBox()->setValue(40);
    EXPECT_EQ(dialog.choice().points, 22);
    dialog.sizeBox()->setValue(1);
    EXPECT_EQ(dialog.choice().points, 4);
    dialog.sizeList()->setCurrentRow(8);
    EXPECT_EQ(dialog.choice().points, 14);

    const auto select = [&](const char* family) {
        const auto found = dialog.familyList()->findItems(family, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog.familyList()->setCurrentItem(found.front());
    };
    select("Liberation Mono");
    EXPECT_EQ(dialog.choice().style, "Bold Italic");
    // A family without the style's name: the nearest style it has.
    const auto other = std::find_if(families.begin(), families.end(), [](const detail::FontFamily& family) {
        return std::none_of(family.styles.begin(), family.styles.end(),
            [](const detail::FontStyle& style) { return style.name == "Bold Italic"; });
    });
    if (other == families.end())
        GTEST_SKIP() << "every family has a style named Bold Italic";
    select(other->name.c_str());
    EXPECT_EQ(dialog.choice().style, detail::nearestStyle(*other, FW_BOLD, true).name);
    EXPECT_EQ(dialog.styleList()->count(), static_cast<int>(other->styles.size()));
    EXPECT_EQ(dialog.sample()->font().family().toStdString(), other->name);
}

// How the dialog's sample looks in Qt's own rendering of the dialog (it is
// a Qt dialog, not a window of the layer): its dark pixels and the colour
// inside its top-left corner.
struct SampleLook {
    int dark = 0;
    QRgb corner = 0;
};

SampleLook sampleLook(detail::FontDialogWidget& dialog)
{
    dialog.show();
    const QImage picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(picture.isNull());
    if (picture.isNull())
        return {};
    const QRect sample(dialog.sample()->mapTo(&dialog, QPoint(0, 0)), dialog.sample()->size());
    SampleLook look;
    for (int y = sample.top(); y <= sample.bottom(); ++y) {
        for (int x = sample.left(); x <= sample.right(); ++x)
            look.dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
    }
    look.corner = picture.pixel(sample.left() + 1, sample.top() + 1);
    return look;
}

// font_chooser_under_xvfb.cpp takes the picture for the docs.
TEST_F(FontDialogWidgetTest, PictureShowsTheSample)
{
    // The sample's text is drawn dark on the light face of its box.
    const SampleLook look = sampleLook(dialog);
    EXPECT_GT(look.dark, 50) << "the sample shows text";
    EXPECT_GT(qGray(look.corner), 160) << "on a light face";
}

// A family of several foundries shows its own faces, under its own name.
TEST_F(FontDialogWidgetTest, AFamilyOfSeveralFoundriesShowsItsFacesInTheSample)
{
    const std::set<std::string> several = familiesOfSeveralFoundries();
    if (several.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("a family from several foundries (fonts-urw-base35)");
    for (const detail::FontFamily& family : families) {
        if (!several.count(family.name))
            continue;
        const auto found
            = dialog.familyList()->findItems(QString::fromStdString(family.name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << family.name;
        dialog.familyList()->setCurrentItem(found.front());
        ASSERT_EQ(dialog.styleList()->count(), static_cast<int>(family.styles.size())) << family.name;
        for (int row = 0; row < dialog.styleList()->count(); ++row) {
            dialog.styleList()->setCurrentRow(row);
            const QFontInfo shown(dialog.sample()->font());
            EXPECT_EQ(detail::familyNameOf(shown.family().toStdString()), family.name);
            EXPECT_EQ(shown.styleName(), dialog.styleList()->item(row)->text()) << family.name;
            EXPECT_GT(sampleLook(dialog).dark, 50) << family.name << " shows text";
        }
    }
}

} // namespace font_dialog_test
