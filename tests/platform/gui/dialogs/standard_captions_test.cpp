// The standard buttons' captions: learnt once from the system's, without
// their "&", at most 63 bytes, and empty for ids without a standard button.
#include "gui/dialogs/standard_captions.h"
#include "skip_or_fail.h"
#include "win/dialogs/message_box.h"
#include "win/dialogs/standard_button_texts.h"

#include <QLocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using gui::StandardCaptions;

// A system whose captions a test gives, counting how often it is asked.
struct FakeSystem {
    std::map<int, std::string> captions;
    int questions = 0;

    StandardCaptions::Source source()
    {
        return [this](int id) {
            ++questions;
            const auto found = captions.find(id);
            return found == captions.end() ? std::string() : found->second;
        };
    }
};

TEST(StandardCaptions, AreLearntOnceWithoutTheirMnemonicMarks)
{
    FakeSystem system{{{1, "OK"}, {2, "Cancel"}, {3, "&Abort"}, {4, "&Retry"}, {5, "&Ignore"}, {6, "&Yes"},
        {7, "&No"}, {9, "&Help && more"}, {8, "Close"}}};
    StandardCaptions captions(system.source());

    // The first question, for an id without a caption, learns all of them.
    EXPECT_EQ(captions.caption(8), "");
    EXPECT_EQ(captions.learnings(), 1);
    const std::map<int, std::string> expected{{1, "OK"}, {2, "Cancel"}, {3, "Abort"}, {4, "Retry"},
        {5, "Ignore"}, {6, "Yes"}, {7, "No"}, {9, "Help  more"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(captions.caption(id), text) << id;
    for (const int id : {0, 8, 10, -6, 70000})
        EXPECT_EQ(captions.caption(id), "") << id;

    system.captions[6] = "Changed";
    EXPECT_EQ(captions.caption(6), "Yes");
    EXPECT_EQ(captions.learnings(), 1);
    EXPECT_EQ(system.questions, 8);
}

TEST(StandardCaptions, AnEmptyNoCaptionIsLearntAgainOnEveryQuestion)
{
    FakeSystem system{{{6, "&Yes"}}};
    StandardCaptions captions(system.source());

    EXPECT_EQ(captions.caption(6), "Yes");
    system.captions[6] = "&Ja";
    EXPECT_EQ(captions.caption(6), "Ja");
    EXPECT_EQ(captions.learnings(), 2);

    system.captions[7] = "&Nein";
    EXPECT_EQ(captions.caption(7), "Nein");
    EXPECT_EQ(captions.caption(7), "Nein");
    EXPECT_EQ(captions.learnings(), 3);
}

TEST(StandardCaptions, ALongCaptionIsCutToItsFirst63BytesBeforeTheMarksGo)
{
    const std::string long70(70, 'x');
    // "&" within the first 63 bytes shortens the caption; the cut never splits
    // a character: "ü" is two bytes, and the 63rd byte is its first.
    const std::string umlauts = std::string(62, 'a') + "\xC3\xBC" + "tail";
    FakeSystem system{{{1, long70}, {7, "&" + long70}, {2, umlauts}}};
    StandardCaptions captions(system.source());

    EXPECT_EQ(captions.caption(1), std::string(63, 'x'));
    EXPECT_EQ(captions.caption(7), std::string(62, 'x'));
    EXPECT_EQ(captions.caption(2), std::string(62, 'a'));
}

// Under LANG=C the captions are exactly the English ones; in German, where
// Qt's German translations are installed, Qt's German ones. The ctest entries
// gui.GetMsgStringUnderLangC and gui.GetMsgStringUnderLangDe run this with
// that environment; in any other language it has nothing to compare with.
TEST(GetMsgString, GivesTheSystemsCaptionsInItsLanguage)
{
    const std::map<QLocale::Language, std::map<int, std::string>> known{
        {QLocale::C,
            {{1, "OK"}, {2, "Cancel"}, {3, "Abort"}, {4, "Retry"}, {5, "Ignore"}, {6, "Yes"}, {7, "No"},
                {9, "Help"}}},
        {QLocale::English,
            {{1, "OK"}, {2, "Cancel"}, {3, "Abort"}, {4, "Retry"}, {5, "Ignore"}, {6, "Yes"}, {7, "No"},
                {9, "Help"}}},
        {QLocale::German,
            {{1, "OK"}, {2, "Abbrechen"}, {3, "Abbrechen"}, {4, "Wiederholen"}, {5, "Ignorieren"}, {6, "Ja"},
                {7, "Nein"}, {9, "Hilfe"}}},
    };
    const auto language = known.find(QLocale::system().language());
    if (language == known.end())
        GTEST_SKIP() << "no captions known for " << QLocale::system().name().toStdString();
    if (language->first == QLocale::German && win::standardButtonText(win::IDNO, "de") == "&No")
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("Qt's German translations (qt6-translations-l10n)");
    for (const auto& [id, text] : language->second)
        EXPECT_EQ(gui::GETMSGSTRING(id), text) << id;
    for (const int id : {0, 8, 10})
        EXPECT_EQ(gui::GETMSGSTRING(id), "") << id;
}

} // namespace
