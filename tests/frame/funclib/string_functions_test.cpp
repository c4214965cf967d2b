#include "frame/funclib/string_functions.h"
#include "win/system/sound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(StringFunctions, IntegTruncatesTowardZero)
{
    EXPECT_EQ(frame::INTEG(-2.7), -2.0);
    EXPECT_EQ(frame::INTEG(2.7), 2.0);
    EXPECT_EQ(frame::INTEG(3.999), 3.0);
    EXPECT_FALSE(std::signbit(frame::INTEG(-0.5)));
}

TEST(StringFunctions, DelTrailZeros)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"    7.50000", "7.5"},
        {"-0.25000", "-0.25"},
        {"0.00000", "0.0"},
        {"-003.1400", "-3.14"},
        {"000123", "123"},
        {"12.000", "12.0"},
        {"12.500", "12.5"},
        {"12.050", "12.05"},
        {"12.", "12."},
        {"+5.10", "5.1"},
        {".500", "0.5"},
        {"  -.500  ", "-0.5"},
        {"abc", "abc"},
        {" x1.0", " x1.0"},
        {"", ""},
        {"000", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::DELTRAILZEROS(c.input), c.expected) << '"' << c.input << '"';
}

TEST(StringFunctions, MakeLinesWrapsWordsBelowTheWidth)
{
    struct Case {
        std::string text;
        int width;
        std::string indent;
        std::string expected;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 8, "", "aaa bbb\r\nccc"},
        {"aaa bbb ccc", 7, "", "aaa\r\nbbb\r\nccc"},
        {"  aaa\r\n\r\nbbb   ccc ", 8, "", "aaa bbb\r\nccc"},
        {"aaa bbb ccc", 8, "  ", "aaa bbb\r\n  ccc"},
        {"aaa bbb ccc ddd", 10, "  ", "aaa bbb\r\n  ccc ddd"},
        {"verylongword aa", 5, "", "verylongword\r\naa"},
        {"aa verylongword bb", 5, "", "aa\r\nverylongword\r\nbb"},
        {"äöü äöü", 8, "", "äöü äöü"}, // the width counts characters, not bytes
        {"", 10, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::FASTMAKELINES(c.text, c.width, c.indent), c.expected) << c.text << " / " << c.width;
}

TEST(StringFunctions, MakeLinesTakesAtMostTheFirstThousandWords)
{
    std::string text;
    for (int i = 0; i < 1005; ++i)
        text += "w ";
    const std::string lines = frame::FASTMAKELINES(text, 10000);
    EXPECT_EQ(lines.size(), 1000u * 2 - 1);

    // A word that fills the token buffer ends the text before it.
    const std::string longWord(2048, 'x');
    EXPECT_EQ(frame::FASTMAKELINES("one two " + longWord + " three", 100), "one two");
}

TEST(StringFunctions, TokensSkipRunsOfDelimiters)
{
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("  one  two ", " ", 10), (Texts{"one", "two"}));
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a;b,,c", ";,", 10), (Texts{"a", "b", "c"}));
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a b c d", " ", 2), (Texts{"a", "b"}));
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a b c", " ", 0), Texts{});
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("", " ", 5), Texts{});
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a b", "", 5), Texts{"a b"});
    EXPECT_EQ(frame::FASTTOKENWHITENUMBERS("1,5;2,25", ";", 10), (std::vector<double>{1.5, 2.25}));
    EXPECT_EQ(frame::FASTTOKENWHITENUMBERS("3 x 1,2,3", " ", 10), (std::vector<double>{3, 0, 1.2}));
}

TEST(StringFunctions, TheTokenBufferEndsCollecting)
{
    const std::string full(2048, 'x');
    const std::string over(2049, 'x');
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a " + full, " ", 10), (Texts{"a", full}));
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a " + full + " b", " ", 10), Texts{"a"});
    EXPECT_EQ(frame::FASTTOKENWHITEARRAY("a " + over, " ", 10), Texts{"a"});

    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3("a " + full, " ", 2), full);
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3("a " + full + " b", " ", 2), "");
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3("a " + full + " b", " ", 3), "b");
}

TEST(StringFunctions, TokenCountFetchesWordAfterWord)
{
    const std::string text = "  one  two  ";
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3(text, " ", 1), "one");
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3(text, " ", 2), "two");
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3(text, " ", 3), "");
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3(text, " ", 0), "");
    EXPECT_EQ(frame::FASTTOKENWHITECOUNT3("", " ", 1), "");
}

TEST(StringFunctions, AClone2CopiesArraysAndSharesObjects)
{
    struct Colour {
        int rgb = 0;
    };
    const auto red = std::make_shared<Colour>(Colour{0xFF});
    const rt::ArrayRef shared = rt::Array::of({1, "x"});
    const rt::ArrayRef source = rt::Array::of(
        {shared, shared, rt::ObjectRef(red), 2.5, true, "text", rt::Usual(), rt::Array::make()});

    const rt::ArrayRef copy = frame::ACLONE2(source);
    ASSERT_NE(copy, source);
    ASSERT_EQ(copy->size(), source->size());
    const rt::ArrayRef first = (*copy)[0].array();
    EXPECT_NE(first, shared);
    EXPECT_EQ(first, (*copy)[1].array()); // one array twice stays one array twice
    EXPECT_EQ((*first)[1].text(), "x");
    EXPECT_EQ((*copy)[2].object().as<Colour>(), red);
    EXPECT_EQ((*copy)[3], rt::Usual(2.5));
    EXPECT_EQ((*copy)[4], rt::Usual(true));
    EXPECT_EQ((*copy)[5], rt::Usual("text"));
    EXPECT_TRUE((*copy)[6].isNil());
    EXPECT_NE((*copy)[7].array(), (*source)[7].array());
    EXPECT_TRUE((*copy)[7].array()->empty());

    (*first)[0] = 9;
    EXPECT_EQ((*shared)[0].number(), 1.0);

    EXPECT_EQ(frame::ACLONE2(nullptr), nullptr);
    const rt::ArrayRef empty = frame::ACLONE2(rt::Array::make());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
}

TEST(StringFunctions, AClone2CopiesAnArrayThatHoldsItself)
{
    const rt::ArrayRef loop = rt::Array::of({1, rt::Usual()});
    (*loop)[1] = loop;
    const rt::ArrayRef copy = frame::ACLONE2(loop);
    EXPECT_NE(copy, loop);
    EXPECT_EQ((*copy)[1].array(), copy);
    // Reference counting frees a cycle only once it is broken.
    loop->clear();
    copy->clear();
}

TEST(StringFunctions, AClone2OfDeepNesting)
{
    rt::ArrayRef deepest = rt::Array::of({"bottom"});
    rt::ArrayRef top = deepest;
    for (int i = 0; i < 100000; ++i)
        top = rt::Array::of({top});
    rt::ArrayRef copy = frame::ACLONE2(top);
    int depth = 0;
    for (rt::ArrayRef a = copy; (*a)[0].isArray(); a = (*a)[0].array())
        ++depth;
    EXPECT_EQ(depth, 100000);
}

TEST(StringFunctions, TonPlaysAnAliasOrFallsBackToATone)
{
    win::test::SoundRecorder recorder;
    EXPECT_EQ(frame::TON(), 0);
    EXPECT_EQ(frame::TON("SystemHand"), 0);
    recorder.setPlaySucceeds(false);
    EXPECT_EQ(frame::TON("SystemAsterisk"), 0);

    using Kind = win::SoundEvent::Kind;
    const auto& events = recorder.events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Alias);
    EXPECT_EQ(events[0].name, "SystemExclamation");
    EXPECT_EQ(events[0].flags, win::SND_ALIAS | win::SND_ASYNC);
    EXPECT_EQ(events[1].name, "SystemHand");
    EXPECT_EQ(events[2].name, "SystemAsterisk");
    EXPECT_EQ(events[3].kind, Kind::Tone);
    EXPECT_EQ(events[3].frequency, 500u);
    EXPECT_EQ(events[3].duration, 2u);
}

} // namespace
