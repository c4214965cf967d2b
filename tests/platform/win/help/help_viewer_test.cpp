// The help viewer on the program's own compiled help files: pages by
// keyword, contents and index, links, pictures, back and forward, and the
// messages for what is not there. The tests read the viewer's widgets.
#include "temp_dir.h"
#include "win/dialogs/message_box.h"
#include "win/system/html_help.h"
#include "win/system/user_language.h"
#include "win/test/modal_script.h"
#include "win/test/url_recorder.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_tree.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace win;

const std::string kGerman = TSQ_HELP_DIR "/tessaric_d.chm";
const std::string kEnglish = TSQ_HELP_DIR "/tessaric_e.chm";

class HelpViewerTest : public ::testing::Test {
protected:
    void TearDown() override { HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0); }

    HWND show(const std::string& file, UINT command, const char* topic = nullptr)
    {
        return HtmlHelpA(m_owner, file.c_str(), command, reinterpret_cast<DWORD_PTR>(topic));
    }
    HWND lookUp(const std::string& file, const char* keywords, UINT command = HH_ALINK_LOOKUP)
    {
        HH_AKLINK link;
        link.pszKeywords = keywords;
        return HtmlHelpA(m_owner, file.c_str(), command, reinterpret_cast<DWORD_PTR>(&link));
    }

    template<typename Widget> static Widget* part(HWND viewer, const char* name)
    {
        QWidget* widget = widgetOf(viewer);
        return widget ? widget->findChild<Widget*>(name) : nullptr;
    }
    static QTextBrowser* topic(HWND viewer) { return part<QTextBrowser>(viewer, "topic"); }
    // The page the topic pane shows, as its path inside the help file.
    static std::string page(HWND viewer) { return topic(viewer)->source().path().toStdString(); }
    static std::string text(HWND viewer) { return topic(viewer)->toPlainText().toStdString(); }

    static QTreeWidgetItem* item(QTreeWidget* tree, const QString& name)
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    wintest::Windows m_windows;
    wintest::MessageLog m_log;
    HWND m_owner = m_windows.top(m_log);
};

struct KeywordPage {
    const char* keyword;
    const char* page;
};

// The keywords the program's windows ask the help for, and their pages.
const KeywordPage kProgramKeywords[] = {
    {"a_polyeinfuegen", "/insertion.htm"},
    {"a_spracheauswahl", "/language.htm"},
    {"a_editoreinstellung", "/filetools.htm"},
    {"a_farbeinstellung", "/colours.htm"},
    {"a_flaechen", "/areasview.htm"},
    {"a_polyguelt", "/validityview.htm"},
    {"a_auswahldrucken", "/printing.htm"},
    {"a_auswahlspeichern", "/pictures.htm"},
};

TEST_F(HelpViewerTest, EveryKeywordOfTheProgramShowsItsPageInBothLanguages)
{
    for (const std::string& file : {kGerman, kEnglish}) {
        for (const KeywordPage& each : kProgramKeywords) {
            const HWND viewer = lookUp(file, each.keyword);
            ASSERT_NE(viewer, nullptr) << file;
            EXPECT_EQ(page(viewer), each.page) << file << " " << each.keyword;
            EXPECT_FALSE(text(viewer).empty());
        }
    }
    // A look-up takes the first keyword that has a page, in any case.
    EXPECT_EQ(page(lookUp(kEnglish, "a_nothing; A_FLAECHEN")), "/areasview.htm");
}

TEST_F(HelpViewerTest, EachFileHasOneViewerOwnedByTheCallersWindowWithTheFilesTitle)
{
    const HWND english = show(kEnglish, HH_DISPLAY_TOPIC);
    EXPECT_EQ(lookUp(kEnglish, "a_flaechen"), english);
    const HWND german = show(kGerman, HH_DISPLAY_TOPIC);
    ASSERT_NE(german, nullptr);
    EXPECT_NE(german, english);
    EXPECT_TRUE(IsWindowVisible(english) && IsWindowVisible(german));
    EXPECT_EQ(widgetOf(german)->parentWidget(), widgetOf(m_owner));
    char caption[64] = {};
    GetWindowTextA(german, caption, sizeof caption);
    EXPECT_STREQ(caption, "Tessaric-Hilfe");
    EXPECT_EQ(page(german), "/start.htm");
    EXPECT_NE(text(german).find("Gültigkeitsbereiche"), std::string::npos);
    // A modal dialog of the owner (help from its help button) disables the
    // owner, never the viewer.
    EnableWindow(m_owner, FALSE);
    EXPECT_TRUE(widgetOf(german)->isEnabled() && widgetOf(english)->isEnabled());
    EnableWindow(m_owner, TRUE);

    // Closing all (the display of a language that is left) ends both; the
    // next call makes a new viewer.
    HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
    EXPECT_FALSE(IsWindow(english));
    EXPECT_FALSE(IsWindow(german));
    const HWND again = show(kEnglish, HH_DISPLAY_TOPIC, "files.htm");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, english);
    EXPECT_EQ(page(again), "/files.htm");

    // A viewer the user closed is made anew too; a caller that is gone
    // leaves the new one without owner.
    DestroyWindow(again);
    const HWND gone = m_windows.top(m_log);
    DestroyWindow(gone);
    const HWND third = HtmlHelpA(gone, kEnglish.c_str(), HH_DISPLAY_TOPIC, 0);
    EXPECT_TRUE(IsWindow(third));
    EXPECT_NE(third, again);
    EXPECT_EQ(widgetOf(third)->parentWidget(), nullptr);
}

TEST_F(HelpViewerTest, ThePagesAreFoundThroughTheContents)
{
    const HWND viewer = show(kEnglish, HH_DISPLAY_TOC);
    ASSERT_NE(viewer, nullptr);
    auto* contents = part<QTreeWidget>(viewer, "contents");
    auto* navigation = part<QTabWidget>(viewer, "navigation");
    ASSERT_TRUE(contents && navigation);
    EXPECT_EQ(navigation->currentWidget(), contents);
    // The contents show the default page when nothing was shown before.
    EXPECT_EQ(page(viewer), "/start.htm");
    ASSERT_EQ(contents->topLevelItemCount(), 5);
    EXPECT_EQ(contents->topLevelItem(0)->text(0), "Tessaric");

    QTreeWidgetItem* insertion = item(contents, "Inserting the validity areas");
    ASSERT_NE(insertion, nullptr);
    EXPECT_EQ(insertion->parent()->text(0), "Working with Tessaric");
    Q_EMIT contents->itemActivated(insertion, 0);
    EXPECT_EQ(page(viewer), "/insertion.htm");
    // A heading leads nowhere.
    Q_EMIT contents->itemClicked(insertion->parent(), 0);
    EXPECT_EQ(page(viewer), "/insertion.htm");
    // Asking for the contents again keeps the page.
    show(kEnglish, HH_DISPLAY_TOC);
    EXPECT_EQ(page(viewer), "/insertion.htm");
}

TEST_F(HelpViewerTest, ThePagesAreFoundThroughTheIndexAndItsSearchField)
{
    const HWND viewer = show(kGerman, HH_DISPLAY_INDEX);
    ASSERT_NE(viewer, nullptr);
    auto* index = part<QTreeWidget>(viewer, "index");
    auto* search = part<QLineEdit>(viewer, "indexSearch");
    ASSERT_TRUE(index && search);
    EXPECT_EQ(part<QTabWidget>(viewer, "navigation")->currentIndex(), 1);
    EXPECT_EQ(page(viewer), "/start.htm");

    search->setText("verschieb");
    ASSERT_NE(index->currentItem(), nullptr);
    EXPECT_EQ(index->currentItem()->text(0), "Verschiebungswerte");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(search, &enter);
    EXPECT_EQ(page(viewer), "/validity.htm");

    Q_EMIT index->itemClicked(item(index, "Druckereinrichtung"), 0);
    EXPECT_EQ(page(viewer), "/printing.htm");

    // The index's keywords answer keyword look-ups; a given keyword fills the search field.
    EXPECT_EQ(page(lookUp(kGerman, "Farben", HH_KEYWORD_LOOKUP)), "/colours.htm");
    show(kGerman, HH_DISPLAY_INDEX, "Sprache");
    EXPECT_EQ(search->text(), "Sprache");
    EXPECT_EQ(index->currentItem()->text(0), "Sprache");
}

TEST_F(HelpViewerTest, LinksAreFollowedInsideAndBackAndForwardRetraceThem)
{
    const HWND viewer = show(kEnglish, HH_DISPLAY_TOPIC);
    QTextBrowser* browser = topic(viewer);
    auto* back = part<QToolButton>(viewer, "back");
    auto* forward = part<QToolButton>(viewer, "forward");
    ASSERT_TRUE(browser && back && forward);
    EXPECT_FALSE(back->isEnabled());

    ASSERT_TRUE(browser->toHtml().contains("href=\"files.htm\""));
    Q_EMIT browser->anchorClicked(QUrl("files.htm"));
    EXPECT_EQ(page(viewer), "/files.htm");
    EXPECT_NE(text(viewer).find("Read NTv2 file"), std::string::npos);
    Q_EMIT browser->anchorClicked(QUrl("validity.htm"));
    EXPECT_EQ(page(viewer), "/validity.htm");

    ASSERT_TRUE(back->isEnabled());
    back->click();
    back->click();
    EXPECT_EQ(page(viewer), "/start.htm");
    EXPECT_FALSE(back->isEnabled());
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(page(viewer), "/files.htm");
}

TEST_F(HelpViewerTest, PicturesComeFromTheHelpFile)
{
    const HWND viewer = show(kEnglish, HH_DISPLAY_TOPIC, "validity.htm");
    QTextDocument* document = topic(viewer)->document();
    ASSERT_TRUE(topic(viewer)->toHtml().contains("images/accuracy.png"));
    for (const char* name : {"images/accuracy.png", "images/shift.png"}) {
        const QVariant picture = document->resource(QTextDocument::ImageResource, QUrl(name));
        ASSERT_TRUE(picture.canConvert<QImage>()) << name;
        EXPECT_EQ(picture.value<QImage>().size(), QSize(260, 180)) << name;
    }
    show(kEnglish, HH_DISPLAY_TOPIC, "start.htm");
    const QImage icon = topic(viewer)
                            ->document()
                            ->resource(QTextDocument::ImageResource, QUrl("images/icon.png"))
                            .value<QImage>();
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_TRUE(
        topic(viewer)->loadResource(QTextDocument::ImageResource, QUrl("ms-its:/images/none.png")).isNull());
}

TEST_F(HelpViewerTest, WebLinksGoToTheDesktopAndOtherSchemesNowhere)
{
    test::UrlRecorder opened;
    const HWND viewer = show(kEnglish, HH_DISPLAY_TOPIC, "helpweb.htm");
    QTextBrowser* browser = topic(viewer);
    ASSERT_TRUE(browser->toHtml().contains("https://www.tessaric.invalid/"));
    Q_EMIT browser->anchorClicked(QUrl("https://www.tessaric.invalid/"));
    Q_EMIT browser->anchorClicked(QUrl("mailto:info@tessaric.invalid"));
    Q_EMIT browser->anchorClicked(QUrl("file:///etc/passwd"));
    const std::vector<std::string> expected
        = {"https://www.tessaric.invalid/", "mailto:info@tessaric.invalid"};
    EXPECT_EQ(opened.urls(), expected);
    EXPECT_EQ(page(viewer), "/helpweb.htm");
}

TEST_F(HelpViewerTest, AnUnknownPageOrKeywordShowsWhatIsMissing)
{
    const HWND viewer = show(kEnglish, HH_DISPLAY_TOPIC, "nosuch.htm");
    ASSERT_NE(viewer, nullptr);
    EXPECT_NE(text(viewer).find("The page \"/nosuch.htm\" is not in this help."), std::string::npos)
        << text(viewer);

    lookUp(kEnglish, "a_nosuch");
    EXPECT_NE(text(viewer).find("This help has no page for the keyword \"a_nosuch\"."), std::string::npos);
    // The message is a page like any other: back leads to the one before.
    part<QToolButton>(viewer, "back")->click();
    EXPECT_EQ(page(viewer), "/nosuch.htm");

    const HWND german = lookUp(kGerman, "a_nosuch");
    EXPECT_NE(text(german).find("Zum Stichwort „a_nosuch“ gibt es in dieser Hilfe keine Seite."),
        std::string::npos);
    // Commands the viewer does not know and calls without a file open nothing.
    EXPECT_EQ(show(kEnglish, 0x0003), nullptr);
    EXPECT_EQ(HtmlHelpA(m_owner, nullptr, HH_DISPLAY_TOPIC, 0), nullptr);
}

TEST_F(HelpViewerTest, AMissingOrUnreadableFileIsSaidInAMessageBoxInTheUsersLanguage)
{
    testsupport::TempDir dir;
    const std::string missing = (dir.path() / "tessaric_x.chm").string();
    const std::string unreadable = (dir.path() / "broken.chm").string();
    std::ofstream(unreadable) << "no compiled help file";

    test::ModalScript script;
    script.answer(IDOK).answer(IDOK).answer(IDOK);
    {
        test::LocaleEnvironmentOverride english(std::nullopt, std::nullopt, "en_GB.UTF-8");
        EXPECT_EQ(show(missing, HH_DISPLAY_TOC), nullptr);
        EXPECT_EQ(lookUp(unreadable, "a_flaechen"), nullptr);
    }
    {
        test::LocaleEnvironmentOverride german(std::nullopt, std::nullopt, "de_AT.UTF-8");
        EXPECT_EQ(show(missing, HH_DISPLAY_TOPIC), nullptr);
    }
    ASSERT_EQ(script.calls().size(), 3U);
    for (const ModalCall& call : script.calls())
        EXPECT_EQ(call.kind, "MessageBoxA");
    EXPECT_EQ(script.calls()[0].text, "The help file \"" + missing + "\" is missing or cannot be read.");
    EXPECT_EQ(script.calls()[1].text, "The help file \"" + unreadable + "\" is missing or cannot be read.");
    EXPECT_EQ(
        script.calls()[2].text, "Die Hilfedatei „" + missing + "“ fehlt oder kann nicht gelesen werden.");
}

} // namespace
