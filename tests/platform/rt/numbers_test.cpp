#include "rt/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    double value;
    int length;
    int decimals;
    std::string expected;
};

TEST(RtNumbers, StrRightAlignsAndRoundsHalvesAwayFromZero)
{
    const FormatCase cases[] = {
        {7.25, 15, 2, "           7.25"},
        {-185.4, 8, 2, " -185.40"},
        {0.5, 3, 0, "  1"},
        {2.5, 3, 0, "  3"},
        {-2.5, 3, 0, " -3"},
        {2.675, 6, 2, "  2.68"}, // its binary value lies below 2.675
        {0.125, 5, 2, " 0.13"},
        {9.999, 6, 2, " 10.00"},
        {0.0004, 5, 2, " 0.00"},
        {-0.001, 5, 2, " 0.00"}, // no "-0.00"
        {123456.0, 4, 0, "****"},
        {-12.5, 4, 1, "****"},
        {1e20, 22, 0, " 100000000000000000000"},
        {std::numeric_limits<double>::infinity(), 3, 0, "***"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(rt::Str(c.value, c.length, c.decimals), c.expected) << c.value;
}

TEST(RtNumbers, StrZeroPutsTheSignBeforeTheZeros)
{
    const FormatCase cases[] = {
        {50, 5, 0, "00050"},
        {-5, 5, 0, "-0005"},
        {3.14159, 8, 2, "00003.14"},
        {0, 4, 0, "0000"},
        {123456, 5, 0, "*****"},
        {-1234, 4, 0, "****"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(rt::StrZero(c.value, c.length, c.decimals), c.expected) << c.value;
        if (c.expected.front() != '*' && c.decimals == 0) {
            EXPECT_EQ(rt::Val(c.expected), c.value) << "read back " << c.expected;
        }
    }
}

TEST(RtNumbers, StrWithoutLengthIsTheShortestText)
{
    EXPECT_EQ(rt::Str(0.1), "0.1");
    EXPECT_EQ(rt::Str(12.0), "12");
    EXPECT_EQ(rt::Str(-3.5), "-3.5");
    EXPECT_EQ(rt::Str(-0.0), "0");
    EXPECT_EQ(rt::Str(1e21), "1000000000000000000000");
}

TEST(RtNumbers, ValReadsTheLeadingNumber)
{
    struct Case {
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"  -3.5abc", -3.5},
        {"00050", 50},
        {"+7", 7},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"12,5", 12},
        {"1.5e3x", 1500},
        {"2e", 2},
        {"2e+", 2},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"7.01", 7.01},
        {"1e-400", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::Val(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(rt::Val("1e400")));
}

TEST(RtNumbers, RoundTakesHalvesAwayFromZeroOnTheShortestDecimalForm)
{
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.5, 0, 1},
        {1.4999, 0, 1},
        {2.675, 2, 2.68}, // stored just below 2.675; its shortest form is 2.675
        {-2.675, 2, -2.68},
        {1.005, 2, 1.01},
        {1234.5678, 1, 1234.6},
        {1250, -2, 1300},
        {-1250, -2, -1300},
        {1249, -2, 1200},
        {0.1 + 0.2, 1, 0.3},
        {123.456, 400, 123.456},
        {5e-324, 2, 0},
        {1e300, 0, 1e300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_FALSE(std::signbit(rt::Round(-0.4)));
    EXPECT_TRUE(std::isnan(rt::Round(std::nan(""), 2)));
    EXPECT_TRUE(std::isinf(rt::Round(-INFINITY, 2)));
    EXPECT_EQ(rt::Round(5, -400), 0.0);
}

TEST(RtNumbers, IntegerTruncatesTowardZero)
{
    EXPECT_EQ(rt::Integer(2.7), 2);
    EXPECT_EQ(rt::Integer(-2.7), -2);
    EXPECT_FALSE(std::signbit(rt::Integer(-0.5)));
}

} // namespace
