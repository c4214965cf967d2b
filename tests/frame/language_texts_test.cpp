// Looking texts up in small language files: the fallback to English, the gap
// that ends the numbered texts, the markup, the cut, the code pages each text
// is converted from, and the rows of controls and menus.
#include "frame/globals.h"
#include "frame/language_table.h"
#include "frame/language_texts.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"
#include "language_folder.h"
#include "reacting_window.h"
#include "win/message/post_message.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace frame {

void PrintTo(const ControlTexts& row, std::ostream* out)
{
    *out << "{" << row.caption << ", " << row.description << "}";
}

void PrintTo(const MenuTexts& row, std::ostream* out)
{
    *out << "{" << row.caption << (row.description ? ", " + *row.description : std::string()) << "}";
}

} // namespace frame

namespace {

using frame::ControlTexts;
using frame::GETSPRACHFILECONTROL;
using frame::GETSPRACHFILEMENUE;
using frame::GETSPRACHFILETEXT;
using frame::MenuTexts;

class LanguageTextsTest : public testsupport::LanguageFolderTest {
protected:
    // A language file whose texts are written in another code page.
    void writeCodePageLanguage(
        const std::string& name, const std::string& code, int codePage, const std::string& body) const
    {
        writeFile(name,
            "[LANGUAGE]\nLANG_ISO=" + code + "\nLANG_TEXT=" + code
                + "\nLANG_CODEPAGE_FILE=" + std::to_string(codePage) + "\n\n" + body);
    }
};

TEST_F(LanguageTextsTest, NumberedTextsStopAtTheFirstNumberNeitherFileHas)
{
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_STRING]\nSTRING_001=one\nSTRING_002=two\nSTRING_004=four\nSTRING_006=six\n");
    writeLanguage("tsq_ger.lng", "ger", "[WIN_STRING]\nSTRING_001=eins\nSTRING_004=vier\nSTRING_005=fünf\n");

    for (const char* language : {"eng", "ger"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const frame::NumberedTexts texts = GETSPRACHFILETEXT("WIN");
        EXPECT_EQ(texts.text(1), language == std::string("eng") ? "one" : "eins");
        EXPECT_EQ(texts.text(2), "two"); // from the English file where German has none
        for (int number = 3; number <= frame::NumberedTexts::kCount; ++number)
            EXPECT_EQ(texts.text(number), "-") << number;
        EXPECT_EQ(texts.text(0), "-");
        EXPECT_EQ(texts.text(101), "-");
    }
}

TEST_F(LanguageTextsTest, TextsComeFromTheCurrentFileThenTheEnglishOne)
{
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_STRING]\nSTRING_001=one\nSTRING_002=two\n[WIN_CONTROL]\nOK_C=OK\nOK_D=Accept\n"
        "[WIN_MENUE]\nEND_C=Exit\nEND_D=End the program\n");
    writeLanguage("tsq_ger.lng", "ger",
        "[WIN_STRING]\nSTRING_001=eins\nSTRING_002=   \n[WIN_CONTROL]\nOK_D=Annehmen\n"
        "[WIN_MENUE]\nEND_C=Beenden\n");
    struct Case {
        const char* what;
        const char* language;
        const char* text1;
        const char* text2;
        ControlTexts control;
        MenuTexts menu;
    };
    const Case cases[] = {
        {"German, gaps filled with English (a blank-only value is a gap)", "ger", "eins", "two",
            {"OK", "Annehmen"}, {"Beenden", "End the program"}},
        {"English", "eng", "one", "two", {"OK", "Accept"}, {"Exit", "End the program"}},
        {"a code without a file: English", "fra", "one", "two", {"OK", "Accept"},
            {"Exit", "End the program"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        useLanguage(each.language);
        const frame::NumberedTexts texts = GETSPRACHFILETEXT("WIN");
        EXPECT_EQ(texts.text(1), each.text1);
        EXPECT_EQ(texts.text(2), each.text2);
        EXPECT_EQ(GETSPRACHFILECONTROL("WIN", {"OK"}), std::vector<ControlTexts>{each.control});
        EXPECT_EQ(GETSPRACHFILEMENUE("WIN", {"END"}), std::vector<MenuTexts>{each.menu});
    }
}

TEST_F(LanguageTextsTest, WithoutAnEnglishFileMissingTextsStayMissing)
{
    writeLanguage("tsq_ger.lng", "ger", "[WIN_STRING]\nSTRING_001=eins\n[WIN_CONTROL]\nOK_C=OK\n");
    useLanguage("ger");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN").text(1), "eins");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN").text(2), "-");
    EXPECT_EQ(
        GETSPRACHFILECONTROL("WIN", {"OK", "CANCEL"}), (std::vector<ControlTexts>{{"OK", ""}, {"", ""}}));
    EXPECT_EQ(GETSPRACHFILEMENUE("WIN", {"END"}), (std::vector<MenuTexts>{{"-", std::nullopt}}));

    // With no language file at all, every text is missing.
    frame::g_progDataDir += "nothing-here/";
    useLanguage("???");
    ASSERT_EQ(frame::g_languages.front().code, "???");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN").text(1), "-");
}

TEST_F(LanguageTextsTest, MarkupBecomesLineBreaksAndPlaceholders)
{
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_STRING]\nSTRING_001=first<LF>second\nSTRING_002=File <#> and #\n"
        "[WIN_CONTROL]\nOK_C=first<LF>second\nOK_D=first<LF>second\nHASH_C=<#>\n"
        "[WIN_MENUE]\nEND_C=first<LF>second\nEND_D=first<LF>second\n");
    useLanguage("eng");
    const frame::NumberedTexts texts = GETSPRACHFILETEXT("WIN");
    EXPECT_EQ(texts.text(1), "first\r\nsecond");
    EXPECT_EQ(texts.text(2), "File # and #");
    EXPECT_EQ(GETSPRACHFILECONTROL("WIN", {"OK", "HASH"}),
        (std::vector<ControlTexts>{{"first\r\nsecond", "first\nsecond"}, {"<#>", ""}}));
    // Menu texts are taken as they stand.
    EXPECT_EQ(
        GETSPRACHFILEMENUE("WIN", {"END"}), (std::vector<MenuTexts>{{"first<LF>second", "first<LF>second"}}));
}

TEST_F(LanguageTextsTest, AnotherSuffixNamesAnotherSection)
{
    writeLanguage("tsq_eng.lng", "eng", "[WIN_STRING]\nSTRING_001=usual\n[WIN_EXTRA]\nSTRING_001=extra\n");
    useLanguage("eng");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN").text(1), "usual");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN", "_EXTRA").text(1), "extra");
    // Section names are compared without regard to case.
    EXPECT_EQ(GETSPRACHFILETEXT("win").text(1), "usual");
}

TEST_F(LanguageTextsTest, TextsAreCutTo999Characters)
{
    const std::string longText(1200, 'x');
    const std::string longUmlauts = [] {
        std::string text;
        for (int i = 0; i < 600; ++i)
            text += "ä";
        return text;
    }();
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_STRING]\nSTRING_001=" + longText + "\nSTRING_002=" + longUmlauts
            + "\n[WIN_CONTROL]\nOK_C=" + longText + "\n");
    useLanguage("eng");
    const frame::NumberedTexts texts = GETSPRACHFILETEXT("WIN");
    EXPECT_EQ(texts.text(1), longText.substr(0, 999));
    // Cut in bytes, but never inside a character: 499 two-byte umlauts.
    EXPECT_EQ(texts.text(2), longUmlauts.substr(0, 998));
    EXPECT_EQ(GETSPRACHFILECONTROL("WIN", {"OK"}).front().caption, longText.substr(0, 999));
}

TEST_F(LanguageTextsTest, EachTextIsConvertedFromTheCodePageOfItsOwnFile)
{
    // Windows-1252: "Größe" with ö 0xF6 and ß 0xDF; Windows-1251: "Мир" as
    // 0xCC 0xE8 0xF0.
    writeCodePageLanguage("tsq_wes.lng", "wes", 1252,
        "[WIN_STRING]\nSTRING_001=Gr\xF6\xDF"
        "e\n[WIN_CONTROL]\nOK_C=\xC4nderung\nOK_D=\xFC<LF>\xFC\n"
        "[WIN_MENUE]\nEND_C=&\xDC"
        "bernehmen\nEND_D=\xE9t\xE9\n");
    writeCodePageLanguage("tsq_cyr.lng", "cyr", 1251, "[WIN_STRING]\nSTRING_001=\xCC\xE8\xF0\n");
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_STRING]\nSTRING_001=English\nSTRING_002=Größe in UTF-8\n[WIN_CONTROL]\nCANCEL_C=Zurück\n"
        "[WIN_MENUE]\nHELP_C=Hilfe für\n");

    useLanguage("wes");
    ASSERT_EQ(frame::GETSPRACHCODEPAGE("wes"), 1252);
    const frame::NumberedTexts texts = GETSPRACHFILETEXT("WIN");
    EXPECT_EQ(texts.text(1), "Größe");
    // Texts from the English file are UTF-8 and stay so.
    EXPECT_EQ(texts.text(2), "Größe in UTF-8");
    EXPECT_EQ(GETSPRACHFILECONTROL("WIN", {"OK", "CANCEL"}),
        (std::vector<ControlTexts>{{"Änderung", "ü\nü"}, {"Zurück", ""}}));
    EXPECT_EQ(GETSPRACHFILEMENUE("WIN", {"END", "HELP"}),
        (std::vector<MenuTexts>{{"&Übernehmen", "été"}, {"Hilfe für", std::nullopt}}));

    useLanguage("cyr");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN").text(1), "Мир");
    EXPECT_EQ(GETSPRACHFILETEXT("WIN").text(2), "Größe in UTF-8");
}

TEST_F(LanguageTextsTest, AnEnglishFileInAnotherCodePageIsConvertedForEveryLanguage)
{
    writeCodePageLanguage(
        "tsq_eng.lng", "eng", 1252, "[WIN_STRING]\nSTRING_001=na\xEFve\nSTRING_002=caf\xE9\n");
    writeLanguage("tsq_ger.lng", "ger", "[WIN_STRING]\nSTRING_001=Straße\n");
    useLanguage("ger");
    const frame::NumberedTexts texts = GETSPRACHFILETEXT("WIN");
    EXPECT_EQ(texts.text(1), "Straße");
    EXPECT_EQ(texts.text(2), "café");
}

TEST_F(LanguageTextsTest, ControlAndMenuRowsFollowTheNamesGiven)
{
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_CONTROL]\nOK_C=OK\nONLYHINT_D=Hint\n"
        "[WIN_MENUE]\nFILE_C=&File\nFILE_D=File commands\nOPEN_C=&Open\nHINTONLY_D=Hint alone\n");
    useLanguage("eng");
    // A control without a name (no hyperlabel) keeps an empty row.
    EXPECT_EQ(GETSPRACHFILECONTROL("WIN", {"OK", "", "ONLYHINT", "MISSING"}),
        (std::vector<ControlTexts>{{"OK", ""}, {"", ""}, {"", "Hint"}, {"", ""}}));
    EXPECT_TRUE(GETSPRACHFILECONTROL("WIN", {}).empty());
    // A separator's command name has no caption; a description alone is not looked at.
    EXPECT_EQ(GETSPRACHFILEMENUE("WIN", {"FILE", "OPEN", "DUMMY", "HINTONLY"}),
        (std::vector<MenuTexts>{
            {"&File", "File commands"}, {"&Open", std::nullopt}, {"-", std::nullopt}, {"-", std::nullopt}}));
}

// Counts the messages it was posted.
class PostedTo : public gui::TOPAPPWINDOW {
public:
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == kMessage)
            ++received;
        return TOPAPPWINDOW::DISPATCH(event);
    }
    static constexpr win::UINT kMessage = win::WM_USER + 7;
    int received = 0;
};

TEST_F(LanguageTextsTest, ControlTextsAreReadAfterTheWaitingEvents)
{
    writeLanguage("tsq_eng.lng", "eng", "[WIN_CONTROL]\nOK_C=OK\n");
    useLanguage("eng");
    PostedTo window;
    ASSERT_TRUE(win::PostMessageA(window.HANDLE(), PostedTo::kMessage, 0, 0));
    EXPECT_EQ(window.received, 0);
    GETSPRACHFILECONTROL("WIN", {"OK"});
    EXPECT_EQ(window.received, 1);
}

// A dialog of class WIN with a German form: two named controls, one
// without a name, and one made in code.
const gui::DialogTemplate& germanForm()
{
    static const gui::DialogTemplate form{"dlgWin", "Fenster", 0, 200, 100, "MS Shell Dlg", 8,
        {
            gui::DialogItem{"BUTTON", "Annehmen", 10, 5, 5, 50, 14, 0, 0, "oCCOk", "Nimmt an"},
            gui::DialogItem{"STATIC", "ohne Namen", 11, 5, 25, 50, 10, 0},
            gui::DialogItem{"BUTTON", "Abbrechen", 12, 5, 40, 50, 14, 0, 0, "oCCCancel", "Bricht ab"},
        }};
    return form;
}

class WinDialog : public gui::DIALOGWINDOW {
public:
    WinDialog()
        : DIALOGWINDOW(nullptr, gui::RESOURCEID(germanForm()), false)
    { }
    std::string_view CLASSNAME() const override { return "WIN"; }

    gui::PUSHBUTTON ok{*this, gui::RESOURCEID(10)};
    gui::FIXEDTEXT unnamed{*this, gui::RESOURCEID(11)};
    std::unique_ptr<gui::PUSHBUTTON> cancel = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(12));
};

TEST_F(LanguageTextsTest, AWindowLooksItsTextsUpByItsClassAndItsControlsHyperlabels)
{
    writeLanguage("tsq_eng.lng", "eng",
        "[WIN_STRING]\nSTRING_001=Window\n[WIN_CONTROL]\nOK_C=Accept\nOK_D=Takes it\nCANCEL_D=Drops it\n");
    useLanguage("eng");
    WinDialog dialog;
    std::vector<gui::WINDOW*> controls;

    EXPECT_EQ(GETSPRACHFILETEXT(dialog).text(1), "Window");
    const std::vector<ControlTexts> rows = GETSPRACHFILECONTROL(dialog, controls);

    EXPECT_EQ(controls, (std::vector<gui::WINDOW*>{&dialog.ok, &dialog.unnamed, dialog.cancel.get()}));
    EXPECT_EQ(rows, (std::vector<ControlTexts>{{"Accept", "Takes it"}, {"", ""}, {"", "Drops it"}}));

    frame::applyControlTexts(controls, rows);
    EXPECT_EQ(dialog.ok.CAPTION(), "Accept");
    EXPECT_EQ(dialog.ok.HYPERLABEL()->DESCRIPTION, "Takes it");
    // An empty text keeps the form's German one.
    EXPECT_EQ(dialog.cancel->CAPTION(), "Abbrechen");
    EXPECT_EQ(dialog.cancel->HYPERLABEL()->CAPTION, "Abbrechen");
    EXPECT_EQ(dialog.cancel->HYPERLABEL()->DESCRIPTION, "Drops it");
    EXPECT_EQ(dialog.unnamed.CAPTION(), "ohne Namen");
    EXPECT_EQ(dialog.unnamed.HYPERLABEL(), nullptr);
}

TEST_F(LanguageTextsTest, AWindowsControlsAreTakenAfterTheWaitingEvents)
{
    writeLanguage("tsq_eng.lng", "eng", "[WIN_CONTROL]\nOK_C=Accept\nCANCEL_C=Drop\n");
    useLanguage("eng");
    WinDialog dialog;
    // A waiting event removes a control.
    testsupport::ReactingWindow handler;
    handler.action = [&] { dialog.cancel.reset(); };
    win::PostMessageA(handler.HANDLE(), win::WM_USER, 0, 0);
    std::vector<gui::WINDOW*> controls{&dialog.ok};

    const std::vector<ControlTexts> rows = GETSPRACHFILECONTROL(dialog, controls);

    EXPECT_EQ(controls, (std::vector<gui::WINDOW*>{&dialog.ok, &dialog.unnamed}));
    EXPECT_EQ(rows, (std::vector<ControlTexts>{{"Accept", ""}, {"", ""}}));
}

TEST_F(LanguageTextsTest, AWindowThatGoesWhileTheEventsAreProcessedHasNoControls)
{
    writeLanguage("tsq_eng.lng", "eng", "[WIN_CONTROL]\nOK_C=Accept\n");
    useLanguage("eng");
    auto dialog = std::make_unique<WinDialog>();
    testsupport::ReactingWindow handler;
    handler.action = [&] { dialog.reset(); };
    win::PostMessageA(handler.HANDLE(), win::WM_USER, 0, 0);
    std::vector<gui::WINDOW*> controls{nullptr};

    EXPECT_TRUE(GETSPRACHFILECONTROL(*dialog, controls).empty());

    EXPECT_TRUE(controls.empty());
    EXPECT_EQ(dialog, nullptr);
}

} // namespace
