// The about box: its form, its texts in both languages with the information
// list, where it sits, and its buttons: the home page of the language
// through the shell, a new e-mail through the desktop, and closing.
#include "click_button.h"
#include "dialog_places.h"
#include "dialogs/about_text.h"
#include "dialogs/dlgurheber.h"
#include "frame/shell_services.h"
#include "gui/windows/app_window.h"
#include "pump_until.h"
#include "shipped_languages.h"
#include "sondrik.h"
#include "stand_in_shell.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/system/system_metrics.h"
#include "win/test/url_recorder.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

using dialogs::DLGURHEBER;

// The shell as far as the about box asks it: its addresses are noted.
class AddressShell : public testsupport::StandInShell {
public:
    explicit AddressShell(gui::WINDOW& window)
        : m_window(window)
    {
        frame::g_shell = this;
    }
    ~AddressShell() override { frame::g_shell = nullptr; }
    gui::WINDOW& window() override { return m_window; }
    void OPENURL(const std::string& address) override { addresses.push_back(address); }

    std::vector<std::string> addresses;

private:
    gui::WINDOW& m_window;
};

// The list without the values of the available memory and the memory
// load, which change from one moment to the next.
std::string withoutLiveMemory(std::string list, const frame::NumberedTexts& texts)
{
    for (const int label : {6, 13}) {
        const std::regex value("(" + texts.text(label) + ":\r\n\t)[^\r]*");
        list = std::regex_replace(list, value, "$1?");
    }
    return list;
}

class AboutBox : public testsupport::ShippedLanguagesTest {
protected:
    void SetUp() override
    {
        ShippedLanguagesTest::SetUp();
        frame::g_title = "Tessaric";
        frame::g_version = "7.01";
        frame::g_root = "/home/ann/.local/share/Tessaric/";
        owner = std::make_unique<gui::TOPAPPWINDOW>();
        win::MoveWindow(owner->HANDLE(), 20, 30, 600, 500, win::TRUE);
    }
    void TearDown() override
    {
        owner.reset();
        ShippedLanguagesTest::TearDown();
    }

    static std::string faceOf(const gui::CONTROL& control, win::LOGFONTA& font)
    {
        win::GetObjectA(
            reinterpret_cast<win::HGDIOBJ>(win::SendMessageA(control.HANDLE(), win::WM_GETFONT, 0, 0)),
            sizeof font, &font);
        return font.lfFaceName;
    }

    win::test::ScreenOverride screen{1280, 1024};
    std::unique_ptr<gui::TOPAPPWINDOW> owner;
};

TEST_F(AboutBox, TheFormHasItsControlsAndFonts)
{
    const dialogs::DLGURHEBER_QD form(*owner);
    win::RECT client;
    win::GetClientRect(form.HANDLE(), &client);
    EXPECT_EQ(client.right, 301) << "201 dialog units";
    EXPECT_EQ(client.bottom, 446) << "275 dialog units";
    EXPECT_NE(win::SendMessageA(form.HANDLE(), win::WM_GETICON, win::ICON_SMALL, 0), 0);

    struct Control {
        const gui::CONTROL& control;
        int id;
        const char* name;
        const char* caption;
        int points;
        bool bold;
        bool underlined;
    };
    const Control controls[] = {
        {form.OCCURHEBERINTERNET, 100, "URHEBERINTERNET", "tessaric.invalid", 8, true, true},
        {form.OCCURHEBEREMAIL, 102, "URHEBEREMAIL", "Email", 8, true, true},
        {form.OCCURHEBEROK, 103, "URHEBEROK", "Weiter", 8, true, false},
        {form.ODCTEXT1, 104, "TEXT1", "PROGRAMM", 24, true, false},
        {form.ODCTEXT2, 105, "TEXT2", "Version", 12, true, false},
        {form.ODCGROUPBOX1, 106, "GROUPBOX1", "Urheber", 8, true, false},
        {form.ODCTEXT5, 108, "TEXT5", "Anschrift", 8, true, false},
        {form.ODCMULTILINEEDIT, 110, "MULTILINEEDIT", "", 8, false, false},
    };
    for (const Control& expected : controls) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.control.controlId(), expected.id);
        EXPECT_EQ(expected.control.NAMESYM(), expected.name);
        EXPECT_EQ(expected.control.CAPTION(), expected.caption);
        win::LOGFONTA font{};
        EXPECT_EQ(faceOf(expected.control, font), "Arial");
        EXPECT_EQ(font.lfHeight, -(expected.points * 96 + 36) / 72);
        EXPECT_EQ(font.lfWeight, expected.bold ? 700 : 400);
        EXPECT_EQ(font.lfUnderline != 0, expected.underlined);
    }
    EXPECT_NE(win::SendMessageA(form.ODCFIXEDICON1.HANDLE(), win::STM_GETICON, 0, 0), 0);
    const auto editStyle
        = static_cast<win::DWORD>(win::GetWindowLongA(form.ODCMULTILINEEDIT.HANDLE(), win::GWL_STYLE));
    const win::DWORD wanted = win::ES_MULTILINE | win::ES_READONLY | win::WS_VSCROLL | win::WS_HSCROLL;
    EXPECT_EQ(editStyle & wanted, wanted);
}

TEST_F(AboutBox, ShowsNameVersionAndTheInformationListInTheCurrentLanguage)
{
    struct Case {
        const char* language;
        const char* caption;
        const char* version;
        const char* okCaption;
    };
    const Case cases[] = {
        {"eng", "About Tessaric", "Version 7.01", "OK"},
        {"ger", "Über Tessaric", "Version 7.01", "Weiter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        frame::g_language = c.language;
        const DLGURHEBER dialog(*owner);
        EXPECT_EQ(dialog.CAPTION(), c.caption);
        EXPECT_EQ(dialog.ODCTEXT1.CAPTION(), "Tessaric");
        EXPECT_EQ(dialog.ODCTEXT2.CAPTION(), c.version);
        EXPECT_EQ(dialog.OCCURHEBEROK.CAPTION(), c.okCaption);
        EXPECT_EQ(dialog.ODCTEXT5.CAPTION().substr(0, 25), "Harvik Vermlab Ing.-GbR\r\n");
        const frame::NumberedTexts texts = frame::GETSPRACHFILETEXT("DLGURHEBER");
        const std::string expected = dialogs::informationList(
            texts, dialogs::currentAboutFacts(), dialogs::libraryText(&getdisclaimer));
        EXPECT_EQ(withoutLiveMemory(dialog.ODCMULTILINEEDIT.TEXTVALUE(), texts),
            withoutLiveMemory(expected, texts));
        // The library's notice: its second line as it is, then the rest.
        EXPECT_NE(expected.find("\r\n\r\n"), std::string::npos);
    }
}

TEST_F(AboutBox, SitsCentredOnTheScreenWithTheFocusOnClose)
{
    const DLGURHEBER dialog(*owner);
    win::RECT outer;
    win::GetWindowRect(dialog.HANDLE(), &outer);
    EXPECT_LE(std::abs((outer.left + outer.right) - 1280) / 2, 2);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - 1024) / 2, 2);

    EXPECT_TRUE(testsupport::focusReachesWhenShown(*owner, dialog, dialog.OCCURHEBEROK));
}

TEST_F(AboutBox, TheLinkButtonsOpenTheHomePageAndANewMailAndLeaveTheBoxOpen)
{
    AddressShell shell(*owner);
    win::test::UrlRecorder opened;
    for (const char* language : {"ger", "eng", "fra"}) {
        frame::g_language = language;
        DLGURHEBER dialog(*owner);
        win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
        testsupport::clickButton(dialog.OCCURHEBERINTERNET);
        testsupport::clickButton(dialog.OCCURHEBEREMAIL);
        EXPECT_TRUE(dialog.ISVISIBLE()) << language;
        testsupport::clickButton(dialog.OCCURHEBEROK);
        EXPECT_FALSE(dialog.ISVISIBLE()) << language;
    }
    EXPECT_EQ(shell.addresses,
        (std::vector<std::string>{"https://www.tessaric.invalid/home.de.htm",
            "https://www.tessaric.invalid/home.en.htm", "https://www.tessaric.invalid/home.en.htm"}));
    EXPECT_EQ(opened.urls(), std::vector<std::string>(3, "mailto:info@tessaric.invalid"));
}

} // namespace
