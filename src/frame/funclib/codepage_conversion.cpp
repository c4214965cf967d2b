#include "frame/funclib/codepage_conversion.h"

#include "win/system/code_pages.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <string_view>

namespace frame {

namespace {

struct LanguageCode {
    std::string_view code;
    int primaryLanguage;
};

// "bs", "hr" and "sr" share one primary language, "kt" is Japanese's.
constexpr LanguageCode languageCodes[]
    = {{"af", 0x36}, {"ar", 0x01}, {"az", 0x2C}, {"be", 0x23}, {"bs", 0x1A}, {"bg", 0x02}, {"ca", 0x03},
        {"cs", 0x05}, {"da", 0x06}, {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"et", 0x25},
        {"fr", 0x0C}, {"fi", 0x0B}, {"he", 0x0D}, {"hr", 0x1A}, {"hu", 0x0E}, {"hy", 0x2B}, {"id", 0x21},
        {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ka", 0x37}, {"ko", 0x12}, {"kt", 0x11}, {"lv", 0x26},
        {"lt", 0x27}, {"mk", 0x2F}, {"mn", 0x50}, {"ms", 0x3E}, {"mt", 0x3A}, {"nl", 0x13}, {"no", 0x14},
        {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18}, {"ru", 0x19}, {"sk", 0x1B}, {"sl", 0x24}, {"sq", 0x1C},
        {"sr", 0x1A}, {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F}, {"uk", 0x22}, {"vi", 0x2A}, {"zh", 0x04}};
static_assert(std::size(languageCodes) == 49);

constexpr int subLanguageDefault = 1 << 10;

std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A designator as a number: numbers as they are, texts by their language's
// code page; nullopt when it names none.
std::optional<long long> designatedNumber(const CodePageDesignator& designator)
{
    if (const long long* number = designator.number())
        return *number;
    if (const std::string* text = designator.text()) {
        const int codePage = LANG2CODEPAGE(*text);
        if (codePage != 0)
            return codePage;
    }
    return std::nullopt;
}

// The code page a designator number stands for.
win::UINT codePageOf(long long number)
{
    switch (number) {
    case 0:
        return win::CP_ACP;
    case 1:
        return win::CP_OEMCP;
    case 2:
        return win::CP_UTF8;
    default:
        if (number > 0 && number <= UINT_MAX && win::IsValidCodePage(static_cast<win::UINT>(number)))
            return static_cast<win::UINT>(number);
        return win::CP_ACP;
    }
}

int leadingDigits(std::string_view text)
{
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || number > (INT_MAX - 9) / 10)
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace

LanguageCodeCaches& languageCodeCaches()
{
    static LanguageCodeCaches caches;
    return caches;
}

bool CONVMULTIBYTE2MULTIBYTE(const std::string& text, const CodePageDesignator& from, std::string& out,
    int& length, const CodePageDesignator& to)
{
    const auto fromNumber = designatedNumber(from);
    if (!fromNumber)
        return false;
    const auto toNumber = designatedNumber(to);
    if (!toNumber)
        return false;
    // A copy, because out may be text itself.
    const std::string input = text;
    std::u16string wide;
    int bytes = 0;
    std::string converted;
    int convertedLength = 0;
    const bool converts = *fromNumber != *toNumber;
    const bool succeeded = !converts
        || (CONVMULTIBYTE2UNICODE(input, *fromNumber, wide, bytes)
            && CONVUNICODE2MULTIBYTE(wide.c_str(), bytes, *toNumber, converted, convertedLength));
    if (converts && succeeded) {
        out = std::move(converted);
        length = convertedLength;
    } else {
        out = input;
        length = static_cast<int>(input.size());
    }
    return succeeded;
}

bool CONVMULTIBYTE2UNICODE(
    const std::string& text, const CodePageDesignator& codePage, std::u16string& wide, int& bytes)
{
    const auto number = designatedNumber(codePage);
    if (!number)
        return false;
    const win::UINT page = codePageOf(*number);
    wide.clear();
    bytes = 0;
    if (text.empty())
        return true;
    if (text.size() > INT_MAX / 2)
        return false;
    const int textLength = static_cast<int>(text.size());
    const int needed = win::MultiByteToWideChar(page, 0, text.c_str(), textLength, nullptr, 0);
    if (needed <= 0)
        return false;
    std::u16string buffer(static_cast<std::size_t>(needed), u'\0');
    const int units = win::MultiByteToWideChar(page, 0, text.c_str(), textLength, buffer.data(), needed);
    if (units <= 0)
        return false;
    buffer.resize(static_cast<std::size_t>(units));
    wide = std::move(buffer);
    bytes = 2 * units;
    return true;
}

bool CONVUNICODE2MULTIBYTE(
    const char16_t* wide, int bytes, const CodePageDesignator& codePage, std::string& out, int& length)
{
    const auto number = designatedNumber(codePage);
    if (!number)
        return false;
    const win::UINT page = codePageOf(*number);
    out.clear();
    length = 0;
    const int units = bytes == 0 ? -1 : bytes / 2;
    const int needed = win::WideCharToMultiByte(page, 0, wide, units, nullptr, 0, nullptr, nullptr);
    // Nothing to convert: an empty or absent text.
    if (needed <= 0)
        return true;
    std::string buffer(static_cast<std::size_t>(needed), '\0');
    int converted = win::WideCharToMultiByte(page, 0, wide, units, buffer.data(), needed, nullptr, nullptr);
    if (converted <= 0)
        return false;
    // A zero-terminated text comes back with its terminator, which no text holds.
    if (units == -1)
        --converted;
    buffer.resize(static_cast<std::size_t>(converted));
    out = std::move(buffer);
    length = converted;
    return true;
}

int LANG2CODEPAGE(const std::string& code)
{
    LanguageCodeCaches& caches = languageCodeCaches();
    if (code == caches.codePageCode)
        return caches.codePage;
    // The locale is the language identifier with sort order 0.
    const auto locale = static_cast<win::LCID>(LANG2LANGID(code));
    char buffer[10] = {};
    const int stored = win::GetLocaleInfoA(locale, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, sizeof buffer);
    int codePage
        = stored > 0 ? leadingDigits(std::string_view(buffer, static_cast<std::size_t>(stored - 1))) : 0;
    if (codePage == 0)
        codePage = static_cast<int>(win::GetACP());
    caches.codePageCode = code;
    caches.codePage = codePage;
    return codePage;
}

int LANG2LANGID(const std::string& code)
{
    LanguageCodeCaches& caches = languageCodeCaches();
    if (code == caches.langIdCode)
        return caches.langId;
    const std::string lower = lowerAscii(code);
    const auto entry = std::find_if(std::begin(languageCodes), std::end(languageCodes),
        [&](const LanguageCode& language) { return language.code == lower; });
    const int langId = subLanguageDefault + (entry != std::end(languageCodes) ? entry->primaryLanguage : 0);
    // Cached as passed, not lower-cased.
    caches.langIdCode = code;
    caches.langId = langId;
    return langId;
}

} // namespace frame
