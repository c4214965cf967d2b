// The help display's life: made for a file and an owner, asked for topics
// once the HTML help is on, destroyed with its window or when replaced; and
// the help viewer it opens.
#include "gui/windows/app_window.h"
#include "gui/windows/help_display.h"
#include "win/system/html_help.h"

#include <QApplication>
#include <QTabWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(HelpDisplay, ShowAsksTheHtmlHelpOnlyOnceItIsOnAndUntilItIsDestroyed)
{
    win::test::HelpRecorder recorder;
    gui::TOPAPPWINDOW owner;
    gui::HELPDISPLAY help("/data/tessaric_e.chm", &owner);

    help.SHOW("a_flaechen", gui::ALINK);
    EXPECT_TRUE(recorder.calls().empty());

    help.ENABLEHTMLHELP(true);
    help.SHOW("a_flaechen", gui::ALINK);
    help.SHOW("index.htm");
    help.SHOW("HelpContents");
    help.SHOW("HelpIndex");
    help.DESTROY();
    help.DESTROY();
    help.SHOW("a_flaechen", gui::ALINK);

    const std::vector<win::HelpCall> expected = {
        {owner.HANDLE(), "/data/tessaric_e.chm", win::HH_ALINK_LOOKUP, "a_flaechen"},
        {owner.HANDLE(), "/data/tessaric_e.chm", win::HH_DISPLAY_TOPIC, "index.htm"},
        {owner.HANDLE(), "/data/tessaric_e.chm", win::HH_DISPLAY_TOC, ""},
        {owner.HANDLE(), "/data/tessaric_e.chm", win::HH_DISPLAY_INDEX, ""},
        {nullptr, "", win::HH_CLOSE_ALL, ""},
    };
    EXPECT_EQ(recorder.calls(), expected);
}

TEST(HelpDisplay, TheWindowDestroysItsDisplayWhenReplacedAndWithItself)
{
    win::test::HelpRecorder recorder;
    gui::TOPAPPWINDOW shell;
    const auto made = [&](const char* file) {
        auto help = std::make_unique<gui::HELPDISPLAY>(file, &shell);
        help->ENABLEHTMLHELP(true);
        help->SHOW("a_spracheauswahl", gui::ALINK);
        return help;
    };

    shell.setHelpDisplay(made("tessaric_e.chm"));
    // The language switch makes a display for the other file.
    shell.setHelpDisplay(made("tessaric_d.chm"));
    ASSERT_NE(shell.HELPDISPLAY(), nullptr);
    EXPECT_EQ(shell.HELPDISPLAY()->fileName(), "tessaric_d.chm");
    // The old one closes once the new one has taken its place.
    ASSERT_EQ(recorder.calls().size(), 3U);
    EXPECT_EQ(recorder.calls()[1].file, "tessaric_d.chm");
    EXPECT_EQ(recorder.calls()[2].command, win::HH_CLOSE_ALL);

    shell.DESTROY();
    EXPECT_EQ(recorder.calls().size(), 4U);
    EXPECT_EQ(recorder.calls().back().command, win::HH_CLOSE_ALL);
    shell.setHelpDisplay(nullptr);
    EXPECT_EQ(shell.HELPDISPLAY(), nullptr);
}

// The viewers open now: the windows with a topic pane.
std::vector<QWidget*> openViewers()
{
    std::vector<QWidget*> viewers;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->findChild<QTextBrowser*>("topic"))
            viewers.push_back(window);
    return viewers;
}

TEST(HelpDisplay, ShowOpensTheViewerOfItsFileAndANewDisplayThatOfTheOtherLanguage)
{
    gui::TOPAPPWINDOW shell;
    const auto made = [&](const char* file) {
        auto help = std::make_unique<gui::HELPDISPLAY>(std::string(TSQ_HELP_DIR "/") + file, &shell);
        help->ENABLEHTMLHELP(true);
        return help;
    };
    shell.setHelpDisplay(made("tessaric_e.chm"));
    shell.HELPDISPLAY()->SHOW("a_flaechen", gui::ALINK);
    ASSERT_EQ(openViewers().size(), 1U);
    auto* topic = openViewers().front()->findChild<QTextBrowser*>("topic");
    EXPECT_EQ(topic->source().path(), "/areasview.htm");
    shell.HELPDISPLAY()->SHOW("HelpIndex");
    EXPECT_EQ(openViewers().front()->findChild<QTabWidget*>("navigation")->currentIndex(), 1);
    shell.HELPDISPLAY()->SHOW("HelpContents");
    EXPECT_EQ(openViewers().front()->findChild<QTabWidget*>("navigation")->currentIndex(), 0);

    // The language switch: the old display closes its viewer, the new one
    // opens the German file's.
    shell.setHelpDisplay(made("tessaric_d.chm"));
    EXPECT_TRUE(openViewers().empty());
    shell.HELPDISPLAY()->SHOW("a_polyeinfuegen", gui::ALINK);
    ASSERT_EQ(openViewers().size(), 1U);
    topic = openViewers().front()->findChild<QTextBrowser*>("topic");
    EXPECT_EQ(topic->source().path(), "/insertion.htm");
    EXPECT_TRUE(topic->toPlainText().contains("Gültigkeitsbereiche einfügen"));

    shell.DESTROY();
    EXPECT_TRUE(openViewers().empty());
}

} // namespace
