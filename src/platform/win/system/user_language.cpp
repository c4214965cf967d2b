#include "win/system/user_language.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace win {

namespace {

// The innermost living locale override. Only tests install overrides, from
// the GUI thread, before the code they test runs.
test::LocaleEnvironmentOverride* g_innermostLocaleOverride = nullptr;

struct PrimaryLanguage {
    std::string_view code; // ISO 639-1, or 639-2 where there is no shorter one
    WORD primary;
};

// Windows' primary language numbers. Croatian, Serbian and Bosnian share
// one, as do the two Norwegian written forms and the two Sorbian languages.
constexpr PrimaryLanguage primaryLanguages[] = {{"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04},
    {"cs", 0x05}, {"da", 0x06}, {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B},
    {"fr", 0x0C}, {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12},
    {"nl", 0x13}, {"nb", 0x14}, {"nn", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"rm", 0x17},
    {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sr", 0x1A}, {"bs", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C},
    {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F}, {"ur", 0x20}, {"id", 0x21}, {"uk", 0x22}, {"be", 0x23},
    {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27}, {"tg", 0x28}, {"fa", 0x29}, {"vi", 0x2A},
    {"hy", 0x2B}, {"az", 0x2C}, {"eu", 0x2D}, {"hsb", 0x2E}, {"dsb", 0x2E}, {"mk", 0x2F}, {"af", 0x36},
    {"ka", 0x37}, {"fo", 0x38}, {"hi", 0x39}, {"mt", 0x3A}, {"se", 0x3B}, {"ga", 0x3C}, {"ms", 0x3E},
    {"kk", 0x3F}, {"ky", 0x40}, {"sw", 0x41}, {"tk", 0x42}, {"uz", 0x43}, {"tt", 0x44}, {"bn", 0x45},
    {"pa", 0x46}, {"gu", 0x47}, {"ta", 0x49}, {"te", 0x4A}, {"kn", 0x4B}, {"ml", 0x4C}, {"mr", 0x4E},
    {"mn", 0x50}, {"cy", 0x52}, {"km", 0x53}, {"lo", 0x54}, {"gl", 0x56}, {"si", 0x5B}, {"am", 0x5E},
    {"ne", 0x61}, {"fy", 0x62}, {"lb", 0x6E}, {"br", 0x7E}, {"oc", 0x82}, {"gd", 0x91}};

struct SubLanguage {
    std::string_view code;
    std::string_view territory;
    WORD sub;
};

// The territories Windows numbers apart from the default one (1), for the
// languages spoken in several European countries and the largest others.
constexpr SubLanguage subLanguages[] = {{"de", "CH", 2}, {"de", "AT", 3}, {"de", "LU", 4}, {"de", "LI", 5},
    {"en", "GB", 2}, {"en", "AU", 3}, {"en", "CA", 4}, {"en", "NZ", 5}, {"en", "IE", 6}, {"en", "ZA", 7},
    {"en", "IN", 16}, {"en", "SG", 18}, {"fr", "BE", 2}, {"fr", "CA", 3}, {"fr", "CH", 4}, {"fr", "LU", 5},
    {"fr", "MC", 6}, {"it", "CH", 2}, {"nl", "BE", 2}, {"pt", "PT", 2}, {"sv", "FI", 2}, {"zh", "CN", 2},
    {"zh", "HK", 3}, {"zh", "SG", 4}, {"zh", "MO", 5}};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<std::string> localeVariable(const char* name)
{
    if (g_innermostLocaleOverride)
        return g_innermostLocaleOverride->variable(name);
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

// The locale that chooses the language of messages.
std::string messageLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = localeVariable(name);
        if (value && !value->empty())
            return *value;
    }
    return {};
}

} // namespace

LANGID GetUserDefaultLangID()
{
    return detail::langIdFromLocaleName(messageLocale());
}

LANGID GetSystemDefaultLangID()
{
    return GetUserDefaultLangID();
}

namespace detail {

LANGID langIdFromLocaleName(std::string_view name)
{
    // Codeset and modifier do not change the language.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    std::string code(name.substr(0, underscore));
    std::transform(code.begin(), code.end(), code.begin(), lower);
    std::string territory(
        underscore == std::string_view::npos ? std::string_view{} : name.substr(underscore + 1));
    std::transform(territory.begin(), territory.end(), territory.begin(), upper);

    const auto language = std::find_if(std::begin(primaryLanguages), std::end(primaryLanguages),
        [&](const PrimaryLanguage& each) { return each.code == code; });
    // "C" and "POSIX" are no language.
    if (language == std::end(primaryLanguages))
        return MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
    const auto sub = std::find_if(std::begin(subLanguages), std::end(subLanguages),
        [&](const SubLanguage& each) { return each.code == code && each.territory == territory; });
    return MAKELANGID(language->primary, sub != std::end(subLanguages) ? sub->sub : SUBLANG_DEFAULT);
}

} // namespace detail

namespace test {

LocaleEnvironmentOverride::LocaleEnvironmentOverride(
    std::optional<std::string> lcAll, std::optional<std::string> lcMessages, std::optional<std::string> lang)
    : m_lcAll(std::move(lcAll))
    , m_lcMessages(std::move(lcMessages))
    , m_lang(std::move(lang))
    , m_previous(g_innermostLocaleOverride)
{
    g_innermostLocaleOverride = this;
}

LocaleEnvironmentOverride::~LocaleEnvironmentOverride()
{
    g_innermostLocaleOverride = m_previous;
}

std::optional<std::string> LocaleEnvironmentOverride::variable(std::string_view name) const
{
    if (name == "LC_ALL")
        return m_lcAll;
    if (name == "LC_MESSAGES")
        return m_lcMessages;
    if (name == "LANG")
        return m_lang;
    return std::nullopt;
}

} // namespace test

} // namespace win
