// The language chosen from the user's locale when the settings name none,
// with and without the language files it would choose.
#include "frame/default_language.h"
#include "frame/globals.h"
#include "language_folder.h"
#include "win/system/user_language.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class DefaultLanguageTest : public testsupport::LanguageFolderTest { };

TEST_F(DefaultLanguageTest, TheUsersLanguageChoosesAnInstalledFile)
{
    using Value = std::optional<std::string>;
    const std::vector<std::string> allFiles = {"eng", "ger", "slv"};
    struct Case {
        const char* what;
        Value lcAll, lang;
        std::vector<std::string> files;
        const char* code;
    };
    const Case cases[] = {
        {"German", std::nullopt, "de_DE.UTF-8", allFiles, "ger"},
        {"Austrian German", "de_AT.UTF-8", std::nullopt, allFiles, "ger"},
        {"Swiss German", std::nullopt, "de_CH", allFiles, "ger"},
        {"Slovenian", std::nullopt, "sl_SI.UTF-8", allFiles, "slv"},
        {"French", std::nullopt, "fr_FR.UTF-8", allFiles, "eng"},
        {"English", std::nullopt, "en_US.UTF-8", allFiles, "eng"},
        {"C: no language", "C", "de_DE.UTF-8", allFiles, "eng"},
        {"nothing set", std::nullopt, std::nullopt, allFiles, "eng"},
        {"Slovenian without its file", std::nullopt, "sl_SI", {"eng", "ger"}, "eng"},
        {"German without its file", std::nullopt, "de_DE", {"eng", "slv"}, "eng"},
        {"no English file: the first file", std::nullopt, "sl_SI", {"ger", "fra"}, "fra"},
        {"no English file, French user: the first file", std::nullopt, "fr_FR", {"ger"}, "ger"},
        {"no file at all: the placeholder", std::nullopt, "de_DE", {}, "???"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testsupport::TempDir folder;
        frame::g_progDataDir = folder.path().string() + "/";
        for (const std::string& code : each.files)
            writeLanguage("tsq_" + code + ".lng", code, "");
        frame::SPRACHENLADEN();
        const win::test::LocaleEnvironmentOverride locale(each.lcAll, std::nullopt, each.lang);
        EXPECT_EQ(frame::SPRACHEZUWEISEN(), each.code);
    }
}

} // namespace
