// The shell's Web menu and OPENURL: the maker's pages in the program's
// language, and addresses handed on as they are.
#include "shell_fixture.h"
#include "win/test/url_recorder.h"

namespace {

using shelltest::ShellTest;

constexpr const char* kSite = "https://www.tessaric.invalid/";

TEST_F(ShellTest, EachWebEntryOpensItsPageInTheLanguage)
{
    struct Case {
        const char* entry;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"MENUE1_5_1", "p_tsqa_d.htm", "p_tsqa_e.htm"},
        {"MENUE1_5_2", "s_faq_d.htm#tessaric", "s_faq_e.htm#tessaric"},
        {"MENUE1_5_3", "t_1512_d.htm", "t_1512_e.htm"},
        {"MENUE1_5_4", "pdf/hist_tsq_d.pdf", "pdf/hist_tsq_e.pdf"},
    };
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    for (const char* language : {"ger", "eng", "slv"}) {
        made.switchLanguage(language);
        const bool german = language == std::string("ger");
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(language) + " " + each.entry);
            win::test::UrlRecorder opened;
            choose(each.entry);
            EXPECT_EQ(opened.urls(),
                std::vector<std::string>{kSite + std::string(german ? each.german : each.english)});
        }
    }
}

TEST_F(ShellTest, AnEmptyAddressOpensTheHomePageOfTheLanguageAndOthersGoAsTheyAre)
{
    frame::WINSHELL& made = makeShell();
    win::test::UrlRecorder opened;
    for (const char* language : {"ger", "eng", "slv"}) {
        frame::g_language = language;
        made.OPENURL("");
    }
    made.OPENURL("mailto:support@tessaric.invalid");
    made.OPENURL("https://www.tessaric.invalid/t_ntv2_e.htm");
    EXPECT_EQ(opened.urls(),
        (std::vector<std::string>{std::string(kSite) + "home.de.htm", std::string(kSite) + "home.en.htm",
            std::string(kSite) + "home.en.htm", "mailto:support@tessaric.invalid",
            "https://www.tessaric.invalid/t_ntv2_e.htm"}));
}

} // namespace
