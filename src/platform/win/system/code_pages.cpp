#include "win/system/code_pages.h"

#include "win/core/last_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace win {

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

// UTF-8 is decoded and encoded here, not by iconv, so that ill-formed input is treated
// as Windows treats it (U+FFFD per maximal subpart, lone surrogates too).

// The length of the well-formed sequence at the start of bytes, or the length
// of its maximal ill-formed prefix (at least 1) with valid false.
struct Utf8Step {
    std::size_t length = 1;
    char32_t codePoint = 0;
    bool valid = false;
};

Utf8Step decodeUtf8Step(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, lead, true};
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size() || byte(i) < low || byte(i) > high)
            return {i, 0, false};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {length, codePoint, true};
}

std::optional<std::u16string> decodeUtf8(std::string_view bytes, bool failOnInvalid)
{
    std::u16string wide;
    wide.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Step step = decodeUtf8Step(bytes);
        bytes.remove_prefix(step.length);
        if (!step.valid) {
            if (failOnInvalid)
                return detail::failWith(ERROR_NO_UNICODE_TRANSLATION, std::nullopt);
            wide += replacementCharacter;
        } else if (step.codePoint >= 0x10000) {
            const char32_t v = step.codePoint - 0x10000;
            wide += static_cast<char16_t>(0xD800 + (v >> 10));
            wide += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            wide += static_cast<char16_t>(step.codePoint);
        }
    }
    return wide;
}

void appendUtf8(std::string& bytes, char32_t c)
{
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::string> encodeUtf8(std::u16string_view wide, bool failOnInvalid)
{
    std::string bytes;
    bytes.reserve(wide.size() * 3);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            appendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (wide[i + 1] - 0xDC00));
            ++i;
        } else if (high || low) {
            if (failOnInvalid)
                return detail::failWith(ERROR_NO_UNICODE_TRANSLATION, std::nullopt);
            appendUtf8(bytes, replacementCharacter);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

// Other code pages go through iconv.

// Windows code-page numbers whose iconv name is not "CP" + the number.
struct NamedCodePage {
    UINT codePage;
    const char* name;
};
constexpr NamedCodePage namedCodePages[]
    = {{37, "IBM037"}, {500, "IBM500"}, {1026, "IBM1026"}, {1047, "IBM1047"}, {1140, "IBM1140"},
        {1141, "IBM1141"}, {1142, "IBM1142"}, {1143, "IBM1143"}, {1144, "IBM1144"}, {1145, "IBM1145"},
        {1146, "IBM1146"}, {1147, "IBM1147"}, {1148, "IBM1148"}, {1149, "IBM1149"}, {10000, "MACINTOSH"},
        {10007, "MAC-CYRILLIC"}, {10029, "MAC-CENTRALEUROPE"}, {10079, "MAC-IS"}, {20127, "ANSI_X3.4-1968"},
        {20866, "KOI8-R"}, {20932, "EUC-JP"}, {21866, "KOI8-U"}, {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},
        {28593, "ISO-8859-3"}, {28594, "ISO-8859-4"}, {28595, "ISO-8859-5"}, {28596, "ISO-8859-6"},
        {28597, "ISO-8859-7"}, {28598, "ISO-8859-8"}, {28599, "ISO-8859-9"}, {28603, "ISO-8859-13"},
        {28605, "ISO-8859-15"}, {50220, "ISO-2022-JP"}, {50225, "ISO-2022-KR"}, {50227, "ISO-2022-CN"},
        {51932, "EUC-JP"}, {51936, "EUC-CN"}, {51949, "EUC-KR"}, {54936, "GB18030"}, {65000, "UTF-7"}};

// Code pages that Windows reserves for UTF-16 and UTF-32: not for these functions.
constexpr UINT wideOnlyCodePages[] = {1200, 1201, 12000, 12001};

bool isWideOnly(UINT codePage)
{
    return std::find(std::begin(wideOnlyCodePages), std::end(wideOnlyCodePages), codePage)
        != std::end(wideOnlyCodePages);
}

UINT actualCodePage(UINT codePage)
{
    switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
        return GetACP();
    case CP_OEMCP:
        return GetOEMCP();
    case CP_MACCP:
        return 10000;
    default:
        return codePage;
    }
}

std::string iconvName(UINT codePage)
{
    const auto named = std::find_if(std::begin(namedCodePages), std::end(namedCodePages),
        [&](const NamedCodePage& entry) { return entry.codePage == codePage; });
    return named != std::end(namedCodePages) ? named->name : "CP" + std::to_string(codePage);
}

constexpr const char* utf16Name = "UTF-16LE";

// An iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    { }
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input. At a sequence the target cannot take or the
    // source does not allow, onInvalid gets the output so far and says how
    // many input bytes to skip, or 0 to give up.
    template<typename OnInvalid>
    std::optional<std::string> convert(std::string_view input, OnInvalid onInvalid)
    {
        std::string output(input.size() * 2 + 16, '\0');
        std::size_t produced = 0;
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        // After the input, one call without input writes what a stateful
        // encoding needs to return to its initial state.
        bool flushing = false;
        for (;;) {
            char* out = output.data() + produced;
            std::size_t outLeft = output.size() - produced;
            const std::size_t result = flushing ? iconv(m_cd, nullptr, nullptr, &out, &outLeft)
                                                : iconv(m_cd, &in, &inLeft, &out, &outLeft);
            produced = output.size() - outLeft;
            if (result != static_cast<std::size_t>(-1)) {
                if (flushing)
                    break;
                flushing = true;
                continue;
            }
            if (errno == E2BIG) {
                output.resize(output.size() * 2);
                continue;
            }
            if (flushing || (errno != EILSEQ && errno != EINVAL))
                return detail::failWith(ERROR_INVALID_PARAMETER, std::nullopt);
            output.resize(produced);
            const std::size_t skip = std::min(onInvalid(output), inLeft);
            if (skip == 0)
                return detail::failWith(ERROR_NO_UNICODE_TRANSLATION, std::nullopt);
            produced = output.size();
            output.resize(produced + inLeft * 2 + 16);
            in += skip;
            inLeft -= skip;
        }
        output.resize(produced);
        return output;
    }

private:
    iconv_t m_cd;
};

std::optional<std::u16string> decode(UINT codePage, std::string_view bytes, bool failOnInvalid)
{
    if (codePage == CP_UTF8)
        return decodeUtf8(bytes, failOnInvalid);
    Converter converter(utf16Name, iconvName(codePage).c_str());
    if (!converter.valid())
        return detail::failWith(ERROR_INVALID_PARAMETER, std::nullopt);
    const auto utf16 = converter.convert(bytes, [&](std::string& output) -> std::size_t {
        if (failOnInvalid)
            return 0;
        output += "\xFD\xFF"; // U+FFFD, little-endian
        return 1;
    });
    if (!utf16)
        return std::nullopt;
    std::u16string wide(utf16->size() / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = static_cast<char16_t>(static_cast<unsigned char>((*utf16)[2 * i])
            | static_cast<unsigned char>((*utf16)[2 * i + 1]) << 8);
    }
    return wide;
}

std::optional<std::string> encode(
    UINT codePage, std::u16string_view wide, bool failOnInvalid, char defaultChar, bool& usedDefault)
{
    if (codePage == CP_UTF8)
        return encodeUtf8(wide, failOnInvalid);
    Converter converter(iconvName(codePage).c_str(), utf16Name);
    if (!converter.valid())
        return detail::failWith(ERROR_INVALID_PARAMETER, std::nullopt);
    std::string utf16;
    utf16.reserve(wide.size() * 2);
    for (const char16_t unit : wide) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    return converter.convert(utf16, [&](std::string& output) -> std::size_t {
        output += defaultChar;
        usedDefault = true;
        return 2; // one UTF-16 unit
    });
}

// Default ANSI code pages of the languages, as Windows reports them.

struct LanguageCodePage {
    LANGID language; // a primary language (below 0x400) or a full language identifier
    UINT codePage; // 0: the language has no ANSI code page
};

// Language identifiers whose script differs from their primary language's default.
constexpr LanguageCodePage sublanguageCodePages[] = {{0x0404, 950}, {0x0C04, 950}, {0x1404, 950},
    {0x7C04, 950}, {0x0C1A, 1251}, {0x1C1A, 1251}, {0x201A, 1251}, {0x281A, 1251}, {0x301A, 1251},
    {0x641A, 1251}, {0x6C1A, 1251}, {0x082C, 1251}, {0x742C, 1251}, {0x0843, 1251}, {0x7843, 1251},
    {0x0850, 0}, {0x7C50, 0}, {0x085D, 1252}, {0x0846, 1256}};

constexpr LanguageCodePage primaryCodePages[] = {
    // Arabic script
    {0x01, 1256}, {0x20, 1256}, {0x29, 1256}, {0x80, 1256}, {0x8C, 1256},
    // Cyrillic
    {0x02, 1251}, {0x19, 1251}, {0x22, 1251}, {0x23, 1251}, {0x28, 1251}, {0x2F, 1251}, {0x3F, 1251},
    {0x40, 1251}, {0x44, 1251}, {0x50, 1251}, {0x6D, 1251}, {0x85, 1251},
    // Central European
    {0x05, 1250}, {0x0E, 1250}, {0x15, 1250}, {0x18, 1250}, {0x1A, 1250}, {0x1B, 1250}, {0x1C, 1250},
    {0x24, 1250}, {0x42, 1250},
    // Western European and others written in Latin letters
    {0x03, 1252}, {0x06, 1252}, {0x07, 1252}, {0x09, 1252}, {0x0A, 1252}, {0x0B, 1252}, {0x0C, 1252},
    {0x0F, 1252}, {0x10, 1252}, {0x13, 1252}, {0x14, 1252}, {0x16, 1252}, {0x17, 1252}, {0x1D, 1252},
    {0x21, 1252}, {0x2D, 1252}, {0x2E, 1252}, {0x32, 1252}, {0x34, 1252}, {0x35, 1252}, {0x36, 1252},
    {0x38, 1252}, {0x3B, 1252}, {0x3C, 1252}, {0x3E, 1252}, {0x41, 1252}, {0x52, 1252}, {0x56, 1252},
    {0x5F, 1252}, {0x62, 1252}, {0x64, 1252}, {0x68, 1252}, {0x6A, 1252}, {0x6B, 1252}, {0x6C, 1252},
    {0x6E, 1252}, {0x6F, 1252}, {0x70, 1252}, {0x7A, 1252}, {0x7C, 1252}, {0x7E, 1252}, {0x82, 1252},
    {0x83, 1252}, {0x84, 1252}, {0x86, 1252}, {0x87, 1252}, {0x88, 1252}, {0x91, 1252},
    // One code page each
    {0x08, 1253}, {0x1F, 1254}, {0x2C, 1254}, {0x43, 1254}, {0x0D, 1255}, {0x25, 1257}, {0x26, 1257},
    {0x27, 1257}, {0x2A, 1258}, {0x1E, 874}, {0x11, 932}, {0x04, 936}, {0x12, 949},
    // Unicode only
    {0x2B, 0}, {0x37, 0}, {0x39, 0}, {0x3A, 0}, {0x45, 0}, {0x46, 0}, {0x47, 0}, {0x48, 0}, {0x49, 0},
    {0x4A, 0}, {0x4B, 0}, {0x4C, 0}, {0x4D, 0}, {0x4E, 0}, {0x4F, 0}, {0x51, 0}, {0x53, 0}, {0x54, 0},
    {0x57, 0}, {0x5A, 0}, {0x5B, 0}, {0x5D, 0}, {0x5E, 0}, {0x61, 0}, {0x65, 0}, {0x78, 0}};

std::optional<UINT> defaultAnsiCodePage(LCID locale)
{
    const LANGID language = static_cast<LANGID>(locale & 0xFFFF);
    const LANGID primary = language & 0x3FF;
    // Neutral, user default and system default all mean this computer's locale.
    if (primary == 0)
        return 0;
    if (language == LOCALE_INVARIANT)
        return 1252;
    for (const auto& entry : sublanguageCodePages) {
        if (entry.language == language)
            return entry.codePage;
    }
    for (const auto& entry : primaryCodePages) {
        if (entry.language == primary)
            return entry.codePage;
    }
    return std::nullopt;
}

} // namespace

UINT GetACP()
{
    return CP_UTF8;
}

UINT GetOEMCP()
{
    return 850;
}

BOOL IsValidCodePage(UINT codePage)
{
    if (codePage == CP_UTF8 || codePage == CP_UTF7)
        return TRUE;
    if (codePage <= CP_THREAD_ACP || isWideOnly(codePage))
        return FALSE;
    return Converter(utf16Name, iconvName(codePage).c_str()).valid() ? TRUE : FALSE;
}

int MultiByteToWideChar(
    UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide, int wideLength)
{
    if (!multiByte || multiByteLength == 0 || multiByteLength < -1 || wideLength < 0
        || (wideLength > 0 && !wide))
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    if ((flags & ~(MB_PRECOMPOSED | MB_ERR_INVALID_CHARS)) != 0)
        return detail::failWith(ERROR_INVALID_FLAGS, 0);
    codePage = actualCodePage(codePage);
    if (isWideOnly(codePage))
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    const std::size_t length
        = multiByteLength == -1 ? std::strlen(multiByte) + 1 : static_cast<std::size_t>(multiByteLength);
    const auto converted
        = decode(codePage, std::string_view(multiByte, length), (flags & MB_ERR_INVALID_CHARS) != 0);
    if (!converted)
        return 0;
    if (converted->size() > static_cast<std::size_t>(INT32_MAX))
        return detail::failWith(ERROR_NOT_ENOUGH_MEMORY, 0);
    const int needed = static_cast<int>(converted->size());
    if (wideLength == 0)
        return needed;
    if (needed > wideLength)
        return detail::failWith(ERROR_INSUFFICIENT_BUFFER, 0);
    std::copy(converted->begin(), converted->end(), wide);
    return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
    int multiByteLength, LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    if (!wide || wideLength == 0 || wideLength < -1 || multiByteLength < 0
        || (multiByteLength > 0 && !multiByte))
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    if ((flags & ~(WC_ERR_INVALID_CHARS | WC_NO_BEST_FIT_CHARS)) != 0)
        return detail::failWith(ERROR_INVALID_FLAGS, 0);
    codePage = actualCodePage(codePage);
    if (isWideOnly(codePage))
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    const bool unicode = codePage == CP_UTF8 || codePage == CP_UTF7;
    if (unicode && (defaultChar || usedDefaultChar))
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    if (!unicode && (flags & WC_ERR_INVALID_CHARS) != 0)
        return detail::failWith(ERROR_INVALID_FLAGS, 0);
    std::size_t length = static_cast<std::size_t>(wideLength);
    if (wideLength == -1)
        length = std::char_traits<char16_t>::length(wide) + 1;
    bool usedDefault = false;
    const auto converted = encode(codePage, std::u16string_view(wide, length),
        (flags & WC_ERR_INVALID_CHARS) != 0, defaultChar ? *defaultChar : '?', usedDefault);
    if (!converted)
        return 0;
    if (converted->size() > static_cast<std::size_t>(INT32_MAX))
        return detail::failWith(ERROR_NOT_ENOUGH_MEMORY, 0);
    const int needed = static_cast<int>(converted->size());
    if (multiByteLength != 0) {
        if (needed > multiByteLength)
            return detail::failWith(ERROR_INSUFFICIENT_BUFFER, 0);
        std::memcpy(multiByte, converted->data(), converted->size());
    }
    if (usedDefaultChar)
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    return needed;
}

int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size)
{
    if ((type & ~LOCALE_NOUSEROVERRIDE) != LOCALE_IDEFAULTANSICODEPAGE)
        return detail::failWith(ERROR_INVALID_FLAGS, 0);
    if (size < 0 || (size > 0 && !buffer))
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    const auto codePage = defaultAnsiCodePage(locale);
    if (!codePage)
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    const std::string text = std::to_string(*codePage);
    const int needed = static_cast<int>(text.size()) + 1;
    if (size == 0)
        return needed;
    if (size < needed)
        return detail::failWith(ERROR_INSUFFICIENT_BUFFER, 0);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return needed;
}

} // namespace win
