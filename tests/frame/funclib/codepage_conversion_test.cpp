#include "frame/funclib/codepage_conversion.h"
#include "frame/funclib/settings_file.h"
#include "temp_dir.h"
#include "win/system/code_pages.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using frame::CodePageDesignator;

class CodePageConversionTest : public ::testing::Test {
protected:
    void SetUp() override { frame::languageCodeCaches() = {}; }
    void TearDown() override { frame::languageCodeCaches() = {}; }
};

const std::string privet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string privetUtf8 = "Привет";

struct ConversionCase {
    const char* what;
    std::string text;
    CodePageDesignator from;
    CodePageDesignator to;
    std::string expected;
    bool converted;
};

TEST_F(CodePageConversionTest, ConvertsBetweenDesignatedCodePages)
{
    const ConversionCase cases[] = {
        {"1251 to the computer's UTF-8", privet1251, 1251, 0, privetUtf8, true},
        {"UTF-8 by designator 2 to 1252", "\xC3\xBC", 2, 1252, "\xFC", true},
        {"OEM to ANSI", "\x81", 1, 0, "ü", true},
        {"a language code names its code page", privet1251, "ru", 0, privetUtf8, true},
        {"upper-case code", "\xFC", "DE", 2, "ü", true},
        {"a language without ANSI code page means the computer's", "ü", "hy", 1252, "\xFC", true},
        {"an unknown number means the computer's", "ü", 99999, 1252, "\xFC", true},
        {"what the target cannot hold becomes ?",
            "\xFC"
            "a",
            1252, "ru", "?a", true},
        {"empty text", "", 1251, 0, "", true},
        // Equal numbers copy; different numbers for one code page convert.
        {"equal designators copy even ill-formed bytes", "a\xFF", 2, 2, "a\xFF", true},
        {"different designators of UTF-8 convert", "a\xFF", 2, 65001, "a\xEF\xBF\xBD", true},
        {"0 to the computer's own code page still converts", "a\xFF", 0, 65001, "a\xEF\xBF\xBD", true},
    };
    for (const ConversionCase& c : cases) {
        std::string out = "old";
        int length = -1;
        EXPECT_EQ(frame::CONVMULTIBYTE2MULTIBYTE(c.text, c.from, out, length, c.to), c.converted) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_EQ(length, static_cast<int>(c.expected.size())) << c.what;
    }
}

TEST_F(CodePageConversionTest, DesignatorsThatNameNoCodePageLeaveTheOutput)
{
    const CodePageDesignator noneOfThem[]
        = {CodePageDesignator(), CodePageDesignator::logical(true), CodePageDesignator::logical(false)};
    for (const CodePageDesignator& designator : noneOfThem) {
        std::string out = "untouched";
        int length = 42;
        EXPECT_FALSE(frame::CONVMULTIBYTE2MULTIBYTE("text", designator, out, length, 0));
        EXPECT_FALSE(frame::CONVMULTIBYTE2MULTIBYTE("text", 0, out, length, designator));
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(length, 42);

        std::u16string wide = u"untouched";
        int bytes = 42;
        EXPECT_FALSE(frame::CONVMULTIBYTE2UNICODE("text", designator, wide, bytes));
        EXPECT_EQ(wide, u"untouched");
        EXPECT_FALSE(frame::CONVUNICODE2MULTIBYTE(u"text", 8, designator, out, length));
        EXPECT_EQ(out, "untouched");
    }
}

TEST_F(CodePageConversionTest, ConvertsInPlace)
{
    std::string text = privet1251;
    int length = 0;
    ASSERT_TRUE(frame::CONVMULTIBYTE2MULTIBYTE(text, 1251, text, length, 0));
    EXPECT_EQ(text, privetUtf8);
    ASSERT_TRUE(frame::CONVMULTIBYTE2MULTIBYTE(text, 0, text, length, 1251));
    EXPECT_EQ(text, privet1251);
    EXPECT_EQ(length, 6);
}

TEST_F(CodePageConversionTest, CarriesUtf16WithItsByteLength)
{
    std::u16string wide;
    int bytes = -1;
    ASSERT_TRUE(frame::CONVMULTIBYTE2UNICODE("\xE4\xFC", 1252, wide, bytes));
    EXPECT_EQ(wide, u"äü");
    EXPECT_EQ(bytes, 4);
    ASSERT_TRUE(frame::CONVMULTIBYTE2UNICODE("", 1252, wide, bytes));
    EXPECT_EQ(wide, u"");
    EXPECT_EQ(bytes, 0);

    std::string out = "old";
    int length = -1;
    ASSERT_TRUE(frame::CONVUNICODE2MULTIBYTE(u"äü", 0, 1252, out, length)) << "zero-terminated";
    EXPECT_EQ(out, "\xE4\xFC");
    EXPECT_EQ(length, 2);
    ASSERT_TRUE(frame::CONVUNICODE2MULTIBYTE(u"äü", 3, 1252, out, length)) << "half of 3 bytes is one unit";
    EXPECT_EQ(out, "\xE4");
    ASSERT_TRUE(frame::CONVUNICODE2MULTIBYTE(nullptr, 0, 1252, out, length)) << "no text";
    EXPECT_EQ(out, "");
    EXPECT_EQ(length, 0);
}

struct LanguageCase {
    const char* code;
    int langId;
    int codePage;
};

TEST_F(CodePageConversionTest, NamesLanguagesByCode)
{
    const LanguageCase cases[] = {
        {"de", 0x0407, 1252},
        {"DE", 0x0407, 1252},
        {"en", 0x0409, 1252},
        {"pl", 0x0415, 1250},
        {"cs", 0x0405, 1250},
        {"ru", 0x0419, 1251},
        {"uk", 0x0422, 1251},
        {"mn", 0x0450, 1251},
        {"el", 0x0408, 1253},
        {"tr", 0x041F, 1254},
        {"az", 0x042C, 1254},
        {"he", 0x040D, 1255},
        {"ar", 0x0401, 1256},
        {"lt", 0x0427, 1257},
        {"vi", 0x042A, 1258},
        {"th", 0x041E, 874},
        {"ja", 0x0411, 932},
        {"kt", 0x0411, 932},
        {"ko", 0x0412, 949},
        // The default sub-language of 0x1A is Croatian, of Chinese Taiwan's.
        {"sr", 0x041A, 1250},
        {"bs", 0x041A, 1250},
        {"zh", 0x0404, 950},
        // No ANSI code page, or no such code: the computer's.
        {"hy", 0x042B, 65001},
        {"ka", 0x0437, 65001},
        {"mt", 0x043A, 65001},
        {"xx", 0x0400, 65001},
        {"", 0x0400, 65001},
        {"deu", 0x0400, 65001},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(frame::LANG2LANGID(c.code), c.langId) << c.code;
        EXPECT_EQ(frame::LANG2CODEPAGE(c.code), c.codePage) << c.code;
    }
}

TEST_F(CodePageConversionTest, LanguageIdCacheHoldsTheCodeAsPassed)
{
    frame::LanguageCodeCaches& caches = frame::languageCodeCaches();
    EXPECT_EQ(frame::LANG2LANGID("DE"), 0x0407);
    EXPECT_EQ(caches.langIdCode, "DE");
    EXPECT_EQ(frame::LANG2LANGID("de"), 0x0407);
    EXPECT_EQ(caches.langIdCode, "de");

    // A repeated code is answered from the cache, another one computed.
    caches.langId = 0x1234;
    EXPECT_EQ(frame::LANG2LANGID("de"), 0x1234);
    EXPECT_EQ(frame::LANG2LANGID("DE"), 0x0407);

    caches.codePageCode = "ru";
    caches.codePage = 1252;
    EXPECT_EQ(frame::LANG2CODEPAGE("ru"), 1252);
    EXPECT_EQ(frame::LANG2CODEPAGE("RU"), 1251);
    EXPECT_EQ(caches.codePageCode, "RU");
}

TEST_F(CodePageConversionTest, CachesStartWithX)
{
    const frame::LanguageCodeCaches& caches = frame::languageCodeCaches();
    EXPECT_EQ(caches.langIdCode, "x");
    EXPECT_EQ(caches.codePageCode, "x");
    EXPECT_EQ(frame::LANG2LANGID("x"), 0x0400);
    EXPECT_EQ(frame::LANG2CODEPAGE("x"), 65001);
}

// A language file written in 1251, read as the language lookups read it:
// header values with room for 255 characters, texts with room for 999.
TEST_F(CodePageConversionTest, LanguageFileInAnotherCodePageRoundTrips)
{
    testsupport::TempDir dir;
    const std::string file = (dir.path() / "tsq_rus.lng").string();
    const std::string longText(1200, '\xE6'); // ж
    std::ofstream(file, std::ios::binary)
        << "[LANGUAGE]\r\nLANG_ISO=rus\r\nLANG_TEXT=" << privet1251
        << "\r\nLANG_CODEPAGE_FILE=1251 (Cyrillic)\r\n\r\n[WINSHELL_STRING]\r\n"
        << "STRING_001=" << privet1251 << ", <LF>\r\nSTRING_002=" << longText << "\r\n";

    const std::string header = frame::GETINISTRING("LANGUAGE", "LANG_CODEPAGE_FILE", file);
    const int codePage = std::stoi(header);
    ASSERT_EQ(codePage, 1251);
    ASSERT_TRUE(win::IsValidCodePage(static_cast<win::UINT>(codePage)));
    ASSERT_NE(static_cast<win::UINT>(codePage), win::GetACP());

    std::string text = frame::GETINISTRING("WINSHELL_STRING", "STRING_001", file, 1000);
    int length = 0;
    ASSERT_TRUE(frame::CONVMULTIBYTE2MULTIBYTE(text, codePage, text, length, 0));
    EXPECT_EQ(text, privetUtf8 + ", <LF>");
    ASSERT_TRUE(frame::CONVMULTIBYTE2MULTIBYTE(text, 0, text, length, codePage));
    EXPECT_EQ(text, privet1251 + ", <LF>");

    text = frame::GETINISTRING("WINSHELL_STRING", "STRING_002", file, 1000);
    ASSERT_TRUE(frame::CONVMULTIBYTE2MULTIBYTE(text, codePage, text, length, 0));
    std::string expected;
    for (int i = 0; i < 999; ++i)
        expected += "ж";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(length, 1998);
}

} // namespace
