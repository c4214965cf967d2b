// The user's and the system's language as Windows language identifiers,
// taken from the POSIX locale: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, the order in which the C library chooses the
// language of its messages. This computer has no separate system language,
// so both functions give the same answer.
#pragma once

#include "win/core/basic_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace win {

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD SUBLANG_NEUTRAL = 0x00;
inline constexpr WORD SUBLANG_DEFAULT = 0x01;

constexpr LANGID MAKELANGID(WORD primary, WORD sub)
{
    return static_cast<LANGID>((sub << 10) | primary);
}
constexpr WORD PRIMARYLANGID(LANGID id)
{
    return static_cast<WORD>(id & 0x3FF);
}
constexpr WORD SUBLANGID(LANGID id)
{
    return static_cast<WORD>(id >> 10);
}

// The language of the locale: primary language and sub-language as Windows
// numbers them ("de_AT.UTF-8" gives 0x0C07, "fr" 0x040C). 0 (neutral) for
// "C", "POSIX", no locale at all, and a language Windows has no number for.
LANGID GetUserDefaultLangID();
LANGID GetSystemDefaultLangID();

namespace detail {

// The identifier of a locale name "language[_territory][.codeset][@modifier]"
// (the language in either case). A territory that Windows does not number
// for the language gives its default sub-language.
LANGID langIdFromLocaleName(std::string_view name);

} // namespace detail

namespace test {

// While it lives, the language functions read these values in place of the
// environment's LC_ALL, LC_MESSAGES and LANG; nullopt stands for a variable
// that is not set. Overrides nest as scoped objects do: the innermost wins,
// and each ends before the one it was made inside.
class LocaleEnvironmentOverride {
public:
    LocaleEnvironmentOverride(std::optional<std::string> lcAll, std::optional<std::string> lcMessages,
        std::optional<std::string> lang);
    ~LocaleEnvironmentOverride();
    LocaleEnvironmentOverride(const LocaleEnvironmentOverride&) = delete;
    LocaleEnvironmentOverride& operator=(const LocaleEnvironmentOverride&) = delete;

    // The value standing for the variable `name` (LC_ALL, LC_MESSAGES, LANG).
    std::optional<std::string> variable(std::string_view name) const;

private:
    std::optional<std::string> m_lcAll;
    std::optional<std::string> m_lcMessages;
    std::optional<std::string> m_lang;
    LocaleEnvironmentOverride* m_previous = nullptr;
};

} // namespace test

} // namespace win
