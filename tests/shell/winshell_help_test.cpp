// The shell's Help menu and its keys: the help file of the program's
// language at the program's topic, the contents or the index, in the real
// help viewer; and the message when the help file is missing.
#include "shell_fixture.h"
#include "win/dialogs/message_box.h"
#include "win/system/html_help.h"
#include "win/test/modal_script.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <filesystem>

namespace {

using shelltest::ShellTest;

class ShellHelp : public ShellTest {
protected:
    void TearDown() override
    {
        // Closes every help viewer that a test opened before the base tear-down removes the shell,
        // so that no viewer outlives the test.
        win::HtmlHelpA(nullptr, nullptr, win::HH_CLOSE_ALL, 0);
        ShellTest::TearDown();
    }
    // Both help files in the user folder, where the start-up puts them.
    void installHelpFiles() const
    {
        // copy_file with default options throws if the target already exists, so this is called at
        // most once per test, before the shell is made.
        for (const char* file : {"tessaric_d.chm", "tessaric_e.chm"})
            std::filesystem::copy_file(std::string(TSQ_HELP_DIR) + file, frame::g_root + file);
    }
    // A part of the help viewer, which the shell's window owns.
    template<typename Widget> Widget* viewerPart(const char* name) const
    {
        // Searches by object name in the top-level window of the shell's widget, and gives null
        // when no such part exists; the missing-file test relies on that null.
        return win::widgetOf(shell->HANDLE())->window()->findChild<Widget*>(name);
    }
    std::string shownPage() const
    {
        auto* topic = viewerPart<QTextBrowser>("topic");
        // The path part of the browser's source, for example "/insertion.htm". It is empty when no
        // viewer is open.
        return topic ? topic->source().path().toStdString() : "";
    }
    // Sends press and release straight to the shell's widget, then processes events, so the
    // shell's handling has run before the test looks.
    void press(int key, Qt::KeyboardModifiers modifiers) const
    {
        QWidget* widget = win::widgetOf(shell->HANDLE());
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(widget, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(widget, &up);
        QCoreApplication::processEvents();
    }
};

TEST_F(ShellHelp, EachEntryAndKeyAsksTheHelpOfTheLanguageForItsTopic)
{
    struct Case {
        // A null entry means the case presses the key below instead of choosing a menu entry.
        const char* entry; // or null: the key below
        int key;
        Qt::KeyboardModifiers modifiers;
        win::UINT command;
        const char* topic;
    };
    const Case cases[] = {
        {"MENUE1_4_1", 0, {}, win::HH_ALINK_LOOKUP, "a_polyeinfuegen"},
        {"MENUE1_4_2", 0, {}, win::HH_DISPLAY_TOC, ""},
        {"MENUE1_4_3", 0, {}, win::HH_DISPLAY_INDEX, ""},
        {nullptr, Qt::Key_F1, Qt::NoModifier, win::HH_DISPLAY_TOC, ""},
        {nullptr, Qt::Key_F1, Qt::ControlModifier, win::HH_DISPLAY_INDEX, ""},
    };
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    // Only "ger" maps to the German file; "slv", like "eng", gets tessaric_e.chm.
    for (const char* language : {"eng", "ger", "slv"}) {
        made.switchLanguage(language);
        const std::string file
            = frame::g_root + (language == std::string("ger") ? "tessaric_d.chm" : "tessaric_e.chm");
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(language) + " " + (each.entry ? each.entry : "key"));
            // A fresh recorder per case, so each case must cause exactly one help call.
            win::test::HelpRecorder help;
            if (each.entry)
                choose(each.entry);
            else
                press(each.key, each.modifiers);
            ASSERT_EQ(help.calls().size(), 1u);
            EXPECT_EQ(help.calls()[0], (win::HelpCall{made.HANDLE(), file, each.command, each.topic}));
        }
    }
}

TEST_F(ShellHelp, TheViewerShowsTheTopicContentsAndIndexOfTheLanguagesFile)
{
    // The files must be in place before the shell is made, since the viewer opens them from
    // g_root.
    installHelpFiles();
    frame::WINSHELL& made = makeShell();
    made.SHOW();

    choose("MENUE1_4_1");
    // The topic a_polyeinfuegen of the first entry opens the page insertion.htm.
    EXPECT_EQ(shownPage(), "/insertion.htm");
    auto* navigation = viewerPart<QTabWidget>("navigation");
    ASSERT_NE(navigation, nullptr);
    const auto* topic = viewerPart<QTextBrowser>("topic");
    EXPECT_NE(topic->toPlainText().toStdString().find("validity"), std::string::npos);

    // True when the tab the navigation shows at present contains the tree of that name.
    const auto shows = [&](const char* tree) {
        return navigation->currentWidget()->isAncestorOf(viewerPart<QTreeWidget>(tree));
    };
    choose("MENUE1_4_3");
    EXPECT_TRUE(shows("index"));
    choose("MENUE1_4_2");
    EXPECT_TRUE(shows("contents"));
    EXPECT_EQ(shownPage(), "/insertion.htm") << "the contents keep the page shown";

    // In German the German file: its viewer comes in place of the English one.
    made.switchLanguage("ger");
    // The German file's topic has the same page name, so it is told apart by its German text.
    choose("MENUE1_4_1");
    EXPECT_EQ(shownPage(), "/insertion.htm");
    EXPECT_NE(viewerPart<QTextBrowser>("topic")->toPlainText().toStdString().find("Gültigkeitsbereiche"),
        std::string::npos);
}

TEST_F(ShellHelp, AMissingHelpFileIsReportedAndNothingElseHappens)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    // No help files are installed, so the one modal call expected is the message, which the script
    // answers with IDOK.
    win::test::ModalScript user;
    user.answer(win::IDOK);

    choose("MENUE1_4_2");

    ASSERT_EQ(user.calls().size(), 1u);
    // The message names the English file because the shell starts in English.
    EXPECT_NE(user.calls()[0].text.find("tessaric_e.chm"), std::string::npos) << user.calls()[0].text;
    EXPECT_EQ(viewerPart<QTextBrowser>("topic"), nullptr);
    // The shell is still there after the message.
    EXPECT_NE(made.HANDLE(), nullptr);
}

} // namespace
