#include "frame/language_table.h"

#include "frame/funclib/file_functions.h"
#include "frame/funclib/settings_file.h"
#include "frame/globals.h"
#include "rt/numbers.h"
#include "rt/strings.h"
#include "win/system/code_pages.h"

#include <algorithm>
#include <optional>

namespace frame {

namespace {

constexpr const char* kHeaderSection = "LANGUAGE";

std::string headerValue(const std::string& key, const std::string& file)
{
    // Header values have room for 255 characters.
    return GETINISTRING(kHeaderSection, key, file, 256);
}

// The number a header value begins with; 0 for none, a negative one or one
// too large to be a code page.
int leadingCodePage(const std::string& value)
{
    const double number = rt::Val(value);
    return number > 0 && number < 1e9 ? static_cast<int>(number) : 0;
}

// The code page to convert the file's texts from: 0 when they need none.
int fileCodePage(const std::string& value, int ansiCodePage)
{
    const int codePage = leadingCodePage(value);
    if (codePage <= 0 || codePage == ansiCodePage || !win::IsValidCodePage(static_cast<win::UINT>(codePage)))
        return 0;
    return codePage;
}

std::optional<LanguageEntry> languageOfFile(const std::string& name, int ansiCodePage)
{
    LanguageEntry entry;
    entry.path = g_progDataDir + name;
    entry.displayName = headerValue("LANG_TEXT", entry.path);
    if (entry.displayName.empty())
        return std::nullopt;
    std::string code = headerValue("LANG_ISO", entry.path);
    if (code.empty())
        code = rt::SubStr(name, 5, 3); // "tsq_eng.lng"
    entry.code = rt::Lower(code);
    entry.codePage = fileCodePage(headerValue("LANG_CODEPAGE_FILE", entry.path), ansiCodePage);
    entry.warn = leadingCodePage(headerValue("LANG_CODEPAGE_COMP", entry.path)) != ansiCodePage;
    return entry;
}

const LanguageEntry* findLanguage(const std::string& code)
{
    const auto found = std::find_if(g_languages.begin(), g_languages.end(),
        [&](const LanguageEntry& entry) { return entry.code == code; });
    return found != g_languages.end() ? &*found : nullptr;
}

} // namespace

void SPRACHENLADEN()
{
    g_languages.clear();
    const int ansiCodePage = static_cast<int>(win::GetACP());
    for (const DirectoryRowA& file : DIRECTORYA({g_progDataDir + "tsq_???.lng"})) {
        if (std::optional<LanguageEntry> entry = languageOfFile(file.name, ansiCodePage))
            g_languages.push_back(std::move(*entry));
    }
    if (g_languages.empty())
        g_languages.push_back({"???", g_progDataDir + "tsq_???.lng", "No language files found", 0, false});
}

bool ISSPRACHE(const std::string& code)
{
    return !code.empty() && findLanguage(code);
}

std::string GETSPRACHPFAD(const std::string& code)
{
    const LanguageEntry* entry = findLanguage(code);
    return entry ? entry->path : std::string();
}

int GETSPRACHCODEPAGE(const std::string& code)
{
    const LanguageEntry* entry = findLanguage(code);
    return entry ? entry->codePage : 0;
}

} // namespace frame
