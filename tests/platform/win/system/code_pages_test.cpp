#include "win/core/last_error.h"
#include "win/system/code_pages.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::u16string toWide(win::UINT codePage, const std::string& bytes, win::DWORD flags = 0)
{
    const int needed
        = win::MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    const int n = win::MultiByteToWideChar(
        codePage, flags, bytes.data(), static_cast<int>(bytes.size()), wide.data(), needed);
    EXPECT_EQ(n, needed);
    return wide;
}

std::string toBytes(win::UINT codePage, const std::u16string& wide)
{
    const int needed = win::WideCharToMultiByte(
        codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    const int n = win::WideCharToMultiByte(
        codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), needed, nullptr, nullptr);
    EXPECT_EQ(n, needed);
    return bytes;
}

struct DecodeCase {
    win::UINT codePage;
    std::string bytes;
    std::u16string wide;
};

TEST(CodePageTest, DecodesToUtf16)
{
    const DecodeCase cases[] = {
        {1251, "\xCF\xF0\xE8", u"При"},
        {1252, "\xE4\xF6\xFC\x80", u"äöü€"},
        {850, "\x81\x84", u"üä"},
        {win::CP_OEMCP, "\x81", u"ü"},
        {win::CP_ACP, "\xC3\xBC", u"ü"},
        {932, "\x82\xA0", u"あ"},
        {win::CP_UTF8, "\xF0\x9F\x98\x80", u"\U0001F600"},
        // Ill-formed UTF-8: one U+FFFD per maximal ill-formed part.
        {win::CP_UTF8, "a\xE2\x82", u"a\uFFFD"},
        {win::CP_UTF8, "\xE2\x41",
            u"\uFFFD"
            u"A"},
        {win::CP_UTF8, "\xC0\x80", u"\uFFFD\uFFFD"},
        {win::CP_UTF8, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {win::CP_UTF8, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // A byte the code page leaves undefined.
        {1252, "a\x81z", u"a\uFFFDz"},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(toWide(c.codePage, c.bytes), c.wide) << c.codePage << " " << c.bytes;
}

struct EncodeCase {
    win::UINT codePage;
    std::u16string wide;
    std::string bytes;
};

TEST(CodePageTest, EncodesFromUtf16)
{
    const EncodeCase cases[] = {
        {1252, u"ü€", "\xFC\x80"},
        {1251, u"При", "\xCF\xF0\xE8"},
        {850, u"ü", "\x81"},
        {932, u"あ", "\x82\xA0"},
        {win::CP_ACP, u"ü", "\xC3\xBC"},
        // What the code page cannot hold becomes '?', one per UTF-16 unit.
        {1252, u"Привет", "??????"},
        {1252, u"a\U0001F600", "a??"},
        {1251, u"ü", "?"},
        {win::CP_UTF8, u"\U0001F600", "\xF0\x9F\x98\x80"},
        {win::CP_UTF8, u"a\xD800z", "a\xEF\xBF\xBDz"},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(toBytes(c.codePage, c.wide), c.bytes) << c.codePage;
}

TEST(CodePageTest, FollowsTheWin32Contract)
{
    char16_t wide[4] = {};
    // -1: zero-terminated, the terminator is converted too.
    EXPECT_EQ(win::MultiByteToWideChar(win::CP_UTF8, 0, "ab", -1, nullptr, 0), 3);
    EXPECT_EQ(win::MultiByteToWideChar(win::CP_UTF8, 0, "ab", -1, wide, 4), 3);
    EXPECT_EQ(std::u16string(wide), u"ab");
    EXPECT_EQ(win::MultiByteToWideChar(win::CP_UTF8, 0, "abc", 3, wide, 2), 0) << "too small";
    EXPECT_EQ(win::MultiByteToWideChar(win::CP_UTF8, 0, "", 0, nullptr, 0), 0) << "nothing to convert";
    EXPECT_EQ(win::MultiByteToWideChar(12345, 0, "a", 1, nullptr, 0), 0) << "unknown code page";
    EXPECT_EQ(win::MultiByteToWideChar(win::CP_UTF8, win::MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
    EXPECT_EQ(win::MultiByteToWideChar(1252, win::MB_ERR_INVALID_CHARS, "a\x81", 2, nullptr, 0), 0);

    char bytes[4] = {};
    EXPECT_EQ(win::WideCharToMultiByte(1252, 0, u"ab", -1, bytes, 4, nullptr, nullptr), 3);
    EXPECT_EQ(std::string(bytes), "ab");
    EXPECT_EQ(win::WideCharToMultiByte(1252, 0, u"abcde", 5, bytes, 4, nullptr, nullptr), 0) << "too small";

    win::BOOL usedDefault = win::FALSE;
    EXPECT_EQ(win::WideCharToMultiByte(1252, 0, u"äя", 2, bytes, 4, "#", &usedDefault), 2);
    EXPECT_EQ(std::string(bytes, 2), "\xE4#");
    EXPECT_EQ(usedDefault, win::TRUE);
    EXPECT_EQ(win::WideCharToMultiByte(1252, 0, u"ä", 1, bytes, 4, nullptr, &usedDefault), 1);
    EXPECT_EQ(usedDefault, win::FALSE);
    EXPECT_EQ(win::WideCharToMultiByte(win::CP_UTF8, 0, u"a", 1, bytes, 4, "?", nullptr), 0)
        << "UTF-8 takes no default character";
    EXPECT_EQ(win::WideCharToMultiByte(
                  win::CP_UTF8, win::WC_ERR_INVALID_CHARS, u"\xDC00", 1, bytes, 4, nullptr, nullptr),
        0);
}

TEST(CodePageTest, EachFailureSaysWhy)
{
    char16_t wide[2] = {};
    char bytes[2] = {};
    char buffer[4] = {};
    struct Failure {
        const char* name;
        std::function<int()> call;
        win::DWORD error;
    };
    const Failure failures[] = {
        {"nothing to convert", [&] { return win::MultiByteToWideChar(win::CP_UTF8, 0, "", 0, nullptr, 0); },
            win::ERROR_INVALID_PARAMETER},
        {"an unknown code page", [&] { return win::MultiByteToWideChar(12345, 0, "a", 1, nullptr, 0); },
            win::ERROR_INVALID_PARAMETER},
        {"a UTF-16 code page", [&] { return win::MultiByteToWideChar(1200, 0, "a", 1, nullptr, 0); },
            win::ERROR_INVALID_PARAMETER},
        {"flags that are none",
            [&] { return win::MultiByteToWideChar(win::CP_UTF8, 0x4000, "a", 1, nullptr, 0); },
            win::ERROR_INVALID_FLAGS},
        {"wide output too small",
            [&] { return win::MultiByteToWideChar(win::CP_UTF8, 0, "abc", 3, wide, 2); },
            win::ERROR_INSUFFICIENT_BUFFER},
        {"invalid UTF-8",
            [&] {
                return win::MultiByteToWideChar(
                    win::CP_UTF8, win::MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0);
            },
            win::ERROR_NO_UNICODE_TRANSLATION},
        {"a byte cp1252 leaves out",
            [&] { return win::MultiByteToWideChar(1252, win::MB_ERR_INVALID_CHARS, "a\x81", 2, nullptr, 0); },
            win::ERROR_NO_UNICODE_TRANSLATION},
        {"8-bit output too small",
            [&] { return win::WideCharToMultiByte(1252, 0, u"abc", 3, bytes, 2, nullptr, nullptr); },
            win::ERROR_INSUFFICIENT_BUFFER},
        {"a default character for UTF-8",
            [&] { return win::WideCharToMultiByte(win::CP_UTF8, 0, u"a", 1, bytes, 2, "?", nullptr); },
            win::ERROR_INVALID_PARAMETER},
        {"WC_ERR_INVALID_CHARS for cp1252",
            [&] {
                return win::WideCharToMultiByte(
                    1252, win::WC_ERR_INVALID_CHARS, u"a", 1, bytes, 2, nullptr, nullptr);
            },
            win::ERROR_INVALID_FLAGS},
        {"a lone surrogate",
            [&] {
                return win::WideCharToMultiByte(
                    win::CP_UTF8, win::WC_ERR_INVALID_CHARS, u"\xDC00", 1, nullptr, 0, nullptr, nullptr);
            },
            win::ERROR_NO_UNICODE_TRANSLATION},
        {"locale information of another kind", [&] { return win::GetLocaleInfoA(0x0407, 0x0002, buffer, 4); },
            win::ERROR_INVALID_FLAGS},
        {"an unknown language",
            [&] { return win::GetLocaleInfoA(0x00FF, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, 4); },
            win::ERROR_INVALID_PARAMETER},
        {"locale output too small",
            [&] { return win::GetLocaleInfoA(0x0407, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, 4); },
            win::ERROR_INSUFFICIENT_BUFFER},
    };
    for (const Failure& each : failures) {
        SCOPED_TRACE(each.name);
        win::SetLastError(win::ERROR_SUCCESS);
        EXPECT_EQ(each.call(), 0);
        EXPECT_EQ(win::GetLastError(), each.error);
    }

    // Successes, and IsValidCodePage's FALSE, leave the last error as it was.
    win::SetLastError(win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(win::MultiByteToWideChar(1252, 0, "a\x81", 2, nullptr, 0), 2);
    EXPECT_EQ(win::IsValidCodePage(12345), win::FALSE);
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
}

TEST(CodePageTest, KnowsTheCodePagesIconvKnows)
{
    EXPECT_EQ(win::GetACP(), win::CP_UTF8);
    EXPECT_EQ(win::GetOEMCP(), 850u);
    for (const win::UINT valid : {437u, 850u, 874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1258u,
             20866u, 28591u, 28605u, 65000u, 65001u})
        EXPECT_EQ(win::IsValidCodePage(valid), win::TRUE) << valid;
    for (const win::UINT invalid : {0u, 1u, 2u, 3u, 1200u, 12000u, 12345u, 99999u})
        EXPECT_EQ(win::IsValidCodePage(invalid), win::FALSE) << invalid;
}

struct LocaleCase {
    win::LCID locale;
    const char* codePage;
};

TEST(CodePageTest, GivesEachLanguagesDefaultAnsiCodePage)
{
    const LocaleCase cases[] = {
        {0x0407, "1252"},
        {0x0409, "1252"},
        {0x040C, "1252"},
        {0x0405, "1250"},
        {0x0415, "1250"},
        {0x040E, "1250"},
        {0x041A, "1250"},
        {0x081A, "1250"},
        {0x141A, "1250"},
        {0x0C1A, "1251"},
        {0x201A, "1251"},
        {0x0419, "1251"},
        {0x0422, "1251"},
        {0x0402, "1251"},
        {0x042F, "1251"},
        {0x0450, "1251"},
        {0x0850, "0"},
        {0x0408, "1253"},
        {0x041F, "1254"},
        {0x042C, "1254"},
        {0x082C, "1251"},
        {0x040D, "1255"},
        {0x0401, "1256"},
        {0x0425, "1257"},
        {0x0426, "1257"},
        {0x0427, "1257"},
        {0x042A, "1258"},
        {0x041E, "874"},
        {0x0411, "932"},
        {0x0804, "936"},
        {0x0404, "950"},
        {0x0412, "949"},
        {0x042B, "0"},
        {0x0437, "0"},
        {0x043A, "0"},
        {0x10407, "1252"}, // a sort order does not matter
        {win::LOCALE_INVARIANT, "1252"},
        {win::LOCALE_USER_DEFAULT, "0"},
        {win::LOCALE_SYSTEM_DEFAULT, "0"},
        {win::LOCALE_NEUTRAL, "0"},
    };
    for (const LocaleCase& c : cases) {
        char buffer[10] = {};
        const int n = win::GetLocaleInfoA(c.locale, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.codePage) << std::hex << c.locale;
        EXPECT_EQ(n, static_cast<int>(std::string(c.codePage).size()) + 1) << std::hex << c.locale;
    }
}

TEST(CodePageTest, LocaleInfoBufferRules)
{
    char buffer[4] = {};
    EXPECT_EQ(win::GetLocaleInfoA(0x0407, win::LOCALE_IDEFAULTANSICODEPAGE, nullptr, 0), 5);
    EXPECT_EQ(win::GetLocaleInfoA(0x0407, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, 4), 0) << "too small";
    EXPECT_EQ(win::GetLocaleInfoA(0x0411, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, 4), 4);
    EXPECT_EQ(win::GetLocaleInfoA(0x00FF, win::LOCALE_IDEFAULTANSICODEPAGE, buffer, 4), 0)
        << "unknown language";
    EXPECT_EQ(win::GetLocaleInfoA(0x0407, 0x0002, buffer, 4), 0) << "another kind of information";
}

} // namespace
