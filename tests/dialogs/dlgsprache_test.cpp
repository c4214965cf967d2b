// The language dialog: its form, its texts, the list with the current
// language selected, where it sits, and what accepting gives: a new language
// with or without the code-page question, nothing for the current one, and
// 0 for cancel.
#include "dialog_places.h"
#include "dialogs/dlgsprache.h"
#include "frame/globals.h"
#include "frame/language_texts.h"
#include "gui/windows/app_window.h"
#include "gui/windows/help_display.h"
#include "shipped_languages.h"
#include "win/controls/button.h"
#include "win/controls/list_box.h"
#include "win/gdi.h"
#include "win/system/html_help.h"
#include "win/system/sound.h"
#include "win/system/system_metrics.h"
#include "win/test/modal_script.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dialogs::DLGCHOOSE_QD;
using dialogs::DLGSPRACHE;

class LanguageDialog : public testsupport::ShippedLanguagesTest {
protected:
    void SetUp() override
    {
        ShippedLanguagesTest::SetUp();
        owner = std::make_unique<gui::TOPAPPWINDOW>();
        win::MoveWindow(owner->HANDLE(), 100, 80, 700, 500, win::TRUE);
    }
    void TearDown() override
    {
        owner.reset();
        ShippedLanguagesTest::TearDown();
    }

    // The shipped English and German files, and a language whose file needs
    // another code page than the computer's.
    static void useThreeLanguages()
    {
        ASSERT_EQ(frame::g_languages.size(), 2u);
        frame::LanguageEntry russian = frame::g_languages[0];
        russian.code = "rus";
        russian.displayName = "Русский";
        russian.warn = true;
        frame::g_languages.push_back(russian);
    }

    static std::vector<std::string> listed(const DLGSPRACHE& dialog)
    {
        const win::HWND list = dialog.list().HANDLE();
        std::vector<std::string> rows;
        const auto count = static_cast<int>(win::SendMessageA(list, win::LB_GETCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            char text[64] = {};
            win::SendMessageA(
                list, win::LB_GETTEXT, static_cast<win::WPARAM>(row), reinterpret_cast<win::LPARAM>(text));
            rows.emplace_back(text);
        }
        return rows;
    }

    static void click(const gui::WINDOW& dialog, int id)
    {
        const win::HWND button = win::GetDlgItem(dialog.HANDLE(), id);
        win::SendMessageA(dialog.HANDLE(), win::WM_COMMAND,
            win::MAKEWPARAM(static_cast<win::WORD>(id), win::BN_CLICKED),
            reinterpret_cast<win::LPARAM>(button));
    }

    std::unique_ptr<gui::TOPAPPWINDOW> owner;
};

TEST_F(LanguageDialog, TheFormHasItsControlsFontsAndIcon)
{
    const DLGCHOOSE_QD form(*owner);
    EXPECT_EQ(form.CAPTION(), "");
    win::RECT client;
    win::GetClientRect(form.HANDLE(), &client);
    EXPECT_EQ(client.right, 303);
    EXPECT_EQ(client.bottom, 208);
    EXPECT_NE(win::SendMessageA(form.HANDLE(), win::WM_GETICON, win::ICON_SMALL, 0), 0);

    struct Control {
        int id;
        const char* name;
        const char* caption;
        bool bold;
    };
    const Control controls[] = {
        {100, "CHOOSEHILFE", "Hilfe", true},
        {101, "CHOOSEABBRECHEN", "Abbrechen", true},
        {102, "CHOOSEWEITER", "Übernehmen", true},
        {103, "COMCHOOSE", "", false},
    };
    const std::vector<gui::WINDOW*> children = form.GETALLCHILDREN();
    ASSERT_EQ(children.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Control& expected = controls[i];
        const auto* control = dynamic_cast<const gui::CONTROL*>(children[i]);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->controlId(), expected.id);
        EXPECT_EQ(control->NAMESYM(), expected.name);
        EXPECT_EQ(control->CAPTION(), expected.caption);
        win::LOGFONTA font{};
        win::GetObjectA(
            reinterpret_cast<win::HGDIOBJ>(win::SendMessageA(control->HANDLE(), win::WM_GETFONT, 0, 0)),
            sizeof font, &font);
        EXPECT_STREQ(font.lfFaceName, "Arial") << expected.name;
        EXPECT_EQ(font.lfWeight, expected.bold ? 700 : 400) << expected.name;
    }
    const win::HWND list = form.list().HANDLE();
    EXPECT_EQ(static_cast<win::DWORD>(win::GetWindowLongA(list, win::GWL_STYLE)), 0x50A11101u);
    EXPECT_EQ(static_cast<win::DWORD>(win::GetWindowLongA(list, win::GWL_EXSTYLE)) & 0x200u, 0x200u);
}

TEST_F(LanguageDialog, TakesItsTextsFromTheCurrentLanguage)
{
    struct Case {
        const char* language;
        std::vector<std::string> captions; // dialog, help, cancel, accept
    };
    const Case cases[] = {
        {"eng", {"Language", "Help", "Cancel", "OK"}},
        {"ger", {"Sprache", "Hilfe", "Abbrechen", "Übernehmen"}},
    };
    for (const Case& c : cases) {
        frame::g_language = c.language;
        const DLGSPRACHE dialog(*owner);
        std::vector<std::string> captions = {dialog.CAPTION()};
        for (const int id : {100, 101, 102}) {
            const win::HWND button = win::GetDlgItem(dialog.HANDLE(), id);
            char text[64] = {};
            win::GetWindowTextA(button, text, sizeof text);
            captions.emplace_back(text);
        }
        EXPECT_EQ(captions, c.captions) << c.language;
    }
}

TEST_F(LanguageDialog, ListsTheLanguagesWithTheCurrentOneSelected)
{
    useThreeLanguages();
    struct Case {
        const char* language;
        int selected; // 0: none
    };
    const Case cases[] = {{"eng", 1}, {"ger", 2}, {"rus", 3}, {"fra", 0}, {"", 0}};
    for (const Case& c : cases) {
        frame::g_language = c.language;
        const DLGSPRACHE dialog(*owner);
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"English", "Deutsch", "Русский"})) << c.language;
        EXPECT_EQ(dialog.list().CURRENTITEMNO(), c.selected) << c.language;
        EXPECT_EQ(dialog.currentIndex(), c.selected) << c.language;
        EXPECT_EQ(dialog.CSPRACHE(), c.selected ? c.language : "") << c.language;
    }
}

TEST_F(LanguageDialog, TheLastRowOfACodeThatTwoFilesDeclareIsTheCurrentOne)
{
    frame::LanguageEntry second = frame::g_languages[1];
    second.displayName = "Deutsch (2)";
    frame::g_languages.push_back(second);
    frame::g_language = "ger";
    const DLGSPRACHE dialog(*owner);
    EXPECT_EQ(dialog.list().CURRENTITEMNO(), 3);
}

TEST_F(LanguageDialog, SitsCentredOverItsOwnerWithTheFocusInTheList)
{
    const DLGSPRACHE dialog(*owner);
    testsupport::expectCentredOverOwner(dialog, *owner, win::GetSystemMetrics(win::SM_CYCAPTION));
    // Shown, the list holds the keyboard focus.
    EXPECT_TRUE(testsupport::focusReachesWhenShown(*owner, dialog, dialog.list()));
}

// What accepting the selected row gives, by the accept button.
TEST_F(LanguageDialog, AcceptingAnotherLanguageAsksOnlyForAnotherCodePage)
{
    useThreeLanguages();
    struct Case {
        const char* what;
        const char* current;
        int choose; // the row selected, 0 none
        std::optional<int> answer; // the question's, when it is asked
        bool textThree; // the question adds text 3
        int result;
    };
    const Case cases[] = {
        {"the same code page: no question", "eng", 2, {}, false, 1},
        {"the current language again", "ger", 2, {}, false, 0},
        {"nothing selected", "eng", 0, {}, false, 0},
        {"another code page from English: Yes", "eng", 3, 6, false, 1},
        {"another code page from English: No", "eng", 3, 7, false, 0},
        {"another code page from German: Yes", "ger", 3, 6, true, 1},
        {"no current language: the first row counts", "fra", 1, {}, false, 1},
        {"no current language: another code page", "fra", 3, 6, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame::g_language = c.current;
        const frame::NumberedTexts texts = frame::GETSPRACHFILETEXT("DLGSPRACHE");
        DLGSPRACHE dialog(*owner);
        dialog.list().setCurrentItemNo(c.choose);
        win::test::ModalScript script;
        win::test::SoundRecorder sounds;
        if (c.answer)
            script.answer(*c.answer);

        click(dialog, DLGCHOOSE_QD::kAcceptId);

        EXPECT_EQ(dialog.RESULT(), c.result);
        ASSERT_EQ(script.calls().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            const win::ModalCall& question = script.calls().front();
            EXPECT_EQ(question.kind, "MessageBoxA");
            EXPECT_EQ(question.caption, texts.text(1));
            EXPECT_EQ(question.text, c.textThree ? texts.text(2) + "\n\n" + texts.text(3) : texts.text(2));
            EXPECT_EQ(question.flags, 0x24u);
            ASSERT_EQ(sounds.events().size(), 1u);
            EXPECT_EQ(sounds.events()[0].kind, win::SoundEvent::Kind::Beep);
            EXPECT_EQ(sounds.events()[0].flags, win::MB_ICONQUESTION);
        }
        if (c.result) {
            EXPECT_EQ(dialog.CSPRACHE(), frame::g_languages[static_cast<size_t>(c.choose - 1)].code);
        }
    }
}

TEST_F(LanguageDialog, ADoubleClickInTheListAccepts)
{
    const DLGSPRACHE dialog(*owner);
    win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
    auto& list = *qobject_cast<QListWidget*>(win::widgetOf(dialog.list().HANDLE()));
    const QPoint where = list.visualItemRect(list.item(1)).center();
    const QPointF global = list.viewport()->mapToGlobal(QPointF(where));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(where), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }
    EXPECT_EQ(dialog.RESULT(), 1);
    EXPECT_EQ(dialog.CSPRACHE(), "ger");
    EXPECT_FALSE(dialog.ISVISIBLE());
}

TEST_F(LanguageDialog, CancelGivesNothing)
{
    frame::g_language = "eng";
    const DLGSPRACHE dialog(*owner);
    dialog.list().setCurrentItemNo(2);
    click(dialog, DLGCHOOSE_QD::kCancelId);
    EXPECT_EQ(dialog.RESULT(), 0);
}

TEST_F(LanguageDialog, HelpShowsTheTopicInTheOwnersHelp)
{
    owner->setHelpDisplay(std::make_unique<gui::HELPDISPLAY>("tessaric_e.chm", owner.get()));
    owner->HELPDISPLAY()->ENABLEHTMLHELP(true);
    const DLGSPRACHE dialog(*owner);
    win::test::HelpRecorder help;
    click(dialog, DLGCHOOSE_QD::kHelpId);
    ASSERT_EQ(help.calls().size(), 1u);
    EXPECT_EQ(help.calls()[0].command, win::HH_ALINK_LOOKUP);
    EXPECT_EQ(help.calls()[0].topic, "a_spracheauswahl");
}

TEST_F(LanguageDialog, RunsModallyAndGivesTheResult)
{
    DLGSPRACHE dialog(*owner);
    win::test::ModalScript script;
    script.answer(1);
    dialog.SHOW();
    EXPECT_EQ(dialog.RESULT(), 1);
    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].caption, "Language");
}

} // namespace
