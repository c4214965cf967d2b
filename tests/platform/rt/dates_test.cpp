#include "rt/dates.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

TEST(RtDates, DToCAndCToDUseDayMonthYear)
{
    EXPECT_EQ(rt::DToC(rt::Date(5, 3, 2024)), "05.03.2024");
    EXPECT_EQ(rt::DToC(rt::Date()), "  .  .    ");
    EXPECT_EQ(rt::DToS(rt::Date(5, 3, 2024)), "20240305");
    EXPECT_EQ(rt::DToS(rt::Date()), "        ");

    struct Case {
        std::string text;
        rt::Date expected;
    };
    const Case cases[] = {
        {"05.03.2024", rt::Date(5, 3, 2024)},
        {" 5.3.2024 ", rt::Date(5, 3, 2024)},
        {"29.02.2024", rt::Date(29, 2, 2024)},
        {"29.02.2023", rt::Date()},
        {"29.02.1900", rt::Date()},
        {"29.02.2000", rt::Date(29, 2, 2000)},
        {"31.04.2024", rt::Date()},
        {"05/03/2024", rt::Date()},
        {"05.03.2024x", rt::Date()},
        {"-5.03.2024", rt::Date()},
        {"  .  .    ", rt::Date()},
        {"", rt::Date()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::CToD(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RtDates, DatesOrderByYearMonthDay)
{
    EXPECT_LT(rt::Date(31, 12, 2023), rt::Date(1, 1, 2024));
    EXPECT_LT(rt::Date(30, 1, 2024), rt::Date(1, 2, 2024));
    EXPECT_LT(rt::Date(1, 2, 2024), rt::Date(2, 2, 2024));
    EXPECT_LT(rt::Date(), rt::Date(1, 1, 1));
    EXPECT_EQ(rt::Date(1, 2, 2024), rt::CToD("01.02.2024"));
    EXPECT_TRUE(rt::Date().isEmpty());
    EXPECT_FALSE(rt::Date().isValid());
}

TEST(RtDates, TodayAndTimeAreLocal)
{
    EXPECT_TRUE(rt::Date::Today().isValid());
    EXPECT_TRUE(std::regex_match(rt::Time(), std::regex("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]")));
    const double seconds = rt::Seconds();
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 86401.0);
}

// Sets the time zone for one test and restores the previous one.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        const char* previous = std::getenv("TZ");
        m_hadPrevious = previous != nullptr;
        if (previous)
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (m_hadPrevious)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    bool m_hadPrevious = false;
    std::string m_previous;
};

TEST(RtDates, FileTimesAreShownInLocalTime)
{
    const TimeZone zone("CET-1"); // UTC+1, no summer time
    const std::time_t lastSecond = 1709679599; // 2024-03-05 22:59:59 UTC
    EXPECT_EQ(rt::Date::fromTime(lastSecond), rt::Date(5, 3, 2024));
    EXPECT_EQ(rt::TimeText(lastSecond), "23:59:59");
    EXPECT_EQ(rt::Date::fromTime(lastSecond + 1), rt::Date(6, 3, 2024));
    EXPECT_EQ(rt::TimeText(lastSecond + 1), "00:00:00");
}

} // namespace
