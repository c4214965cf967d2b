// The runtime's dates and times of day. Dates are shown DD.MM.YYYY and times
// HH:MM:SS (24 hours), the formats the program fixes at start-up.
#pragma once

#include <compare>
#include <ctime>
#include <string>
#include <string_view>

namespace rt {

// A calendar date, or the empty date (all zero) that the runtime uses for
// "no date". Empty dates sort before every real one.
class Date {
public:
    constexpr Date() = default;
    // Nothing is checked here; isValid() tells whether the day exists.
    constexpr Date(int day, int month, int year)
        : m_year(year)
        , m_month(month)
        , m_day(day)
    { }

    static Date Today();
    // The local date of a point in time.
    static Date fromTime(std::time_t time);

    constexpr int day() const { return m_day; }
    constexpr int month() const { return m_month; }
    constexpr int year() const { return m_year; }
    constexpr bool isEmpty() const { return m_year == 0 && m_month == 0 && m_day == 0; }
    bool isValid() const;

    constexpr bool operator==(const Date&) const = default;
    // Year, then month, then day.
    constexpr auto operator<=>(const Date&) const = default;

private:
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

// "DD.MM.YYYY"; the empty date gives "  .  .    ".
std::string DToC(const Date& date);
// "YYYYMMDD"; the empty date gives eight blanks.
std::string DToS(const Date& date);
// Reads "D.M.YYYY" with one or two digits for day and month; surrounding
// blanks are allowed. Anything else, or a day that does not exist, gives the
// empty date.
Date CToD(std::string_view text);

// The local time of day "HH:MM:SS".
std::string Time();
// "HH:MM:SS" of a point in time, in local time.
std::string TimeText(std::time_t time);
// Seconds since local midnight, with fractions.
double Seconds();

} // namespace rt
