#include "rt/strings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Case {
    std::string input;
    std::string expected;
};

TEST(RtStrings, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(rt::AllTrim("  a b  "), "a b");
    EXPECT_EQ(rt::LTrim("  a b  "), "a b  ");
    EXPECT_EQ(rt::RTrim("  a b  "), "  a b");
    EXPECT_EQ(rt::AllTrim("    "), "");
    EXPECT_EQ(rt::AllTrim("\ta\r\n"), "\ta\r\n");
}

TEST(RtStrings, UpperAndLowerChangeEuropeanLetters)
{
    const Case upper[] = {
        {"abc xyz 123", "ABC XYZ 123"}, {"äöü ß é ÿ", "ÄÖÜ ß É Ÿ"}, {"łódź ž ĳ", "ŁÓDŹ Ž Ĳ"},
        {"αβγ ς ά", "ΑΒΓ Σ Ά"}, {"привет ё", "ПРИВЕТ Ё"}, {"÷ × €", "÷ × €"},
        {std::string("a\xE9z"), std::string("A\xE9Z")}, // a stray byte stays as it is
    };
    for (const Case& c : upper)
        EXPECT_EQ(rt::Upper(c.input), c.expected) << c.input;
    EXPECT_EQ(rt::Lower("ÄÖÜ ŁÓDŹ ΑΒΓ ПРИВЕТ Ё ABC Ÿ"), "äöü łódź αβγ привет ё abc ÿ");
}

TEST(RtStrings, ProperCapitalisesEachWord)
{
    const Case cases[] = {
        {"CUSTOMER NAME", "Customer Name"},
        {"o'neil-smith", "O'Neil-Smith"},
        {"ärger über ÖL", "Ärger Über Öl"},
        {"2nd  ROW", "2nd  Row"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::Proper(c.input), c.expected) << c.input;
}

TEST(RtStrings, CuttingCountsFromOneAndStaysInsideTheText)
{
    EXPECT_EQ(rt::Left("abcdef", 2), "ab");
    EXPECT_EQ(rt::Left("abc", 10), "abc");
    EXPECT_EQ(rt::Left("abc", -1), "");
    EXPECT_EQ(rt::Right("abcdef", 2), "ef");
    EXPECT_EQ(rt::Right("abc", 10), "abc");
    EXPECT_EQ(rt::SubStr("abcdef", 2, 3), "bcd");
    EXPECT_EQ(rt::SubStr("abcdef", 0, 2), "ab");
    EXPECT_EQ(rt::SubStr("abcdef", 5), "ef");
    EXPECT_EQ(rt::SubStr("abcdef", -2), "ef");
    EXPECT_EQ(rt::SubStr("abcdef", -10, 2), "ab");
    EXPECT_EQ(rt::SubStr("abcdef", 7), "");
    EXPECT_EQ(rt::SubStr("abcdef", 6, 5), "f");
}

TEST(RtStrings, AtFindsOneBasedPositions)
{
    EXPECT_EQ(rt::At("b", "abcabc"), 2u);
    EXPECT_EQ(rt::At("b", "abcabc", 3), 5u);
    EXPECT_EQ(rt::At("x", "abc"), 0u);
    EXPECT_EQ(rt::At("", "abc"), 0u);
    EXPECT_EQ(rt::At("a", "abc", 0), 0u);
    EXPECT_EQ(rt::RAt("bc", "abcabc"), 5u);
    EXPECT_EQ(rt::RAt("x", "abc"), 0u);
}

TEST(RtStrings, StrTranReplacesChosenOccurrences)
{
    EXPECT_EQ(rt::StrTran("a.b.c.d", "."), "abcd");
    EXPECT_EQ(rt::StrTran("a.b.c.d", ".", ","), "a,b,c,d");
    EXPECT_EQ(rt::StrTran("a.b.c.d", ".", ",", 2), "a.b,c,d");
    EXPECT_EQ(rt::StrTran("a.b.c.d", ".", ",", 2, 1), "a.b,c.d");
    EXPECT_EQ(rt::StrTran("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(rt::StrTran("#x#", "#", "##"), "##x##");
    EXPECT_EQ(rt::StrTran("abc", "", "x"), "abc");
}

TEST(RtStrings, PaddingFillsOrCuts)
{
    EXPECT_EQ(rt::PadL("7", 3), "  7");
    EXPECT_EQ(rt::PadL("7", 3, '0'), "007");
    EXPECT_EQ(rt::PadR("ab", 4, '.'), "ab..");
    EXPECT_EQ(rt::PadL("abcdef", 3), "abc");
    EXPECT_EQ(rt::PadR("abcdef", 3), "abc");
    EXPECT_EQ(rt::Replicate("ab", 3), "ababab");
    EXPECT_EQ(rt::Replicate("ab", -1), "");
    EXPECT_EQ(rt::Space(3), "   ");
}

} // namespace
