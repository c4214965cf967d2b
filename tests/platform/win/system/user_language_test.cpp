// The user's language from the locale variables: which variable counts, and
// the Windows numbers of the locale names.
#include "win/system/user_language.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using win::LANGID;

TEST(WinUserLanguage, LocaleNamesGiveWindowsLanguageNumbers)
{
    struct Case {
        const char* locale;
        LANGID id;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", 0x0407}, {"de_AT.UTF-8", 0x0C07}, {"de_CH", 0x0807}, {"de", 0x0407},
        {"en_US", 0x0409}, {"en_GB.ISO-8859-1", 0x0809}, {"fr", 0x040C}, {"fr_CA.UTF-8", 0x0C0C},
        {"sl_SI", 0x0424}, {"sr_RS@latin", 0x041A}, {"hsb_DE.UTF-8", 0x042E},
        {"DE_at", 0x0C07}, // case does not matter
        {"de_XX", 0x0407}, // a territory Windows does not number: the default one
        {"C", 0}, {"C.UTF-8", 0}, {"POSIX", 0}, {"", 0}, {"eo", 0}, // no Windows number
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.locale);
        EXPECT_EQ(win::detail::langIdFromLocaleName(each.locale), each.id);
    }
}

TEST(WinUserLanguage, TheFirstSetLocaleVariableCounts)
{
    using Value = std::optional<std::string>;
    struct Case {
        const char* what;
        Value lcAll, lcMessages, lang;
        LANGID id;
    };
    const Case cases[] = {
        {"LC_ALL before the others", "de_AT.UTF-8", "fr_FR", "en_US", 0x0C07},
        {"LC_MESSAGES before LANG", std::nullopt, "sl_SI.UTF-8", "en_US", 0x0424},
        {"an empty variable counts as unset", "", "", "fr_FR.UTF-8", 0x040C},
        {"LANG alone", std::nullopt, std::nullopt, "en_US.UTF-8", 0x0409},
        {"C in LC_ALL hides LANG", "C", std::nullopt, "de_DE", 0},
        {"nothing set", std::nullopt, std::nullopt, std::nullopt, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const win::test::LocaleEnvironmentOverride locale(each.lcAll, each.lcMessages, each.lang);
        EXPECT_EQ(win::GetUserDefaultLangID(), each.id);
        EXPECT_EQ(win::GetSystemDefaultLangID(), each.id);
    }
}

TEST(WinUserLanguage, WithoutAnOverrideTheEnvironmentIsRead)
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* value = std::getenv(names[i]))
            saved[i] = value;
    }
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "sl_SI.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(win::GetUserDefaultLangID(), 0x0424);
    {
        // The innermost override wins over the environment.
        const win::test::LocaleEnvironmentOverride outer(std::nullopt, std::nullopt, "fr_FR");
        const win::test::LocaleEnvironmentOverride inner(std::nullopt, std::nullopt, "de_AT");
        EXPECT_EQ(win::GetUserDefaultLangID(), 0x0C07);
    }
    EXPECT_EQ(win::GetUserDefaultLangID(), 0x0424);
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

} // namespace
