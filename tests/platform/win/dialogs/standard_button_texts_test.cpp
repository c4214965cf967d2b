// Qt's own captions of the standard dialog buttons, by message-box id: in
// English without a language, in the language of Qt's installed
// translations otherwise.
#include "skip_or_fail.h"
#include "win/core/last_error.h"
#include "win/dialogs/message_box.h"
#include "win/dialogs/standard_button_texts.h"

#include <QLibraryInfo>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using namespace win;

struct Caption {
    int id;
    const char* english;
    const char* german;
};

// The German ones are those of Qt's own catalogue (qtbase_de).
constexpr Caption kCaptions[] = {
    {IDOK, "OK", "OK"},
    {IDCANCEL, "Cancel", "Abbrechen"},
    {IDABORT, "Abort", "Abbrechen"},
    {IDRETRY, "Retry", "Wiederholen"},
    {IDIGNORE, "Ignore", "Ignorieren"},
    {IDYES, "&Yes", "&Ja"},
    {IDNO, "&No", "&Nein"},
    {IDHELP, "Help", "Hilfe"},
};

bool germanInstalled()
{
    return std::filesystem::exists(
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString())
        / "qtbase_de.qm");
}

TEST(StandardButtonTexts, WithoutALanguageTheyAreQtsEnglishOnesWithTheirMnemonics)
{
    for (const Caption& caption : kCaptions) {
        SCOPED_TRACE(caption.english);
        EXPECT_EQ(standardButtonText(caption.id, "C"), caption.english);
        EXPECT_EQ(standardButtonText(caption.id, "en_US"), caption.english);
    }
}

TEST(StandardButtonTexts, AnInstalledTranslationGivesTheCaptionsInItsLanguage)
{
    if (!germanInstalled())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("Qt's German translations (qt6-translations-l10n)");
    for (const Caption& caption : kCaptions) {
        SCOPED_TRACE(caption.english);
        EXPECT_EQ(standardButtonText(caption.id, "de"), caption.german);
        // As the environment names a language: with territory and code set.
        EXPECT_EQ(standardButtonText(caption.id, "de_DE.UTF-8"), caption.german);
    }
    // A language Qt has no catalogue for keeps the English captions.
    EXPECT_EQ(standardButtonText(IDYES, "tlh"), "&Yes");
}

TEST(StandardButtonTexts, OtherIdsAndOtherThreadsGetNoCaption)
{
    for (const int id : {0, IDCLOSE, IDTRYAGAIN, IDCONTINUE, -1, 1000})
        EXPECT_EQ(standardButtonText(id), "") << id;

    std::string text = "unchanged";
    DWORD error = 0;
    std::thread([&] {
        text = standardButtonText(IDYES);
        error = GetLastError();
    }).join();
    EXPECT_EQ(text, "");
    EXPECT_EQ(error, ERROR_INVALID_THREAD_ID);
}

} // namespace
