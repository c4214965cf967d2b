#include "frame/default_language.h"

#include "frame/globals.h"
#include "frame/language_table.h"
#include "win/system/user_language.h"

namespace frame {

namespace {

constexpr win::WORD kGerman = 0x07;
constexpr win::WORD kSlovenian = 0x24;

std::string codeOfLanguage(win::WORD primaryLanguage)
{
    switch (primaryLanguage) {
    case kGerman:
        return "ger";
    case kSlovenian:
        return "slv";
    default:
        return "eng";
    }
}

} // namespace

std::string SPRACHEZUWEISEN()
{
    win::WORD primary = win::PRIMARYLANGID(win::GetUserDefaultLangID());
    if (primary == win::LANG_NEUTRAL)
        primary = win::PRIMARYLANGID(win::GetSystemDefaultLangID());
    std::string code = codeOfLanguage(primary);
    if (!ISSPRACHE(code))
        code = "eng";
    if (!ISSPRACHE(code) && !g_languages.empty())
        code = g_languages.front().code;
    return code;
}

} // namespace frame
