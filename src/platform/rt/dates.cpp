#include "rt/dates.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace rt {

namespace {

std::tm localParts(std::time_t time)
{
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Reads an unsigned field of 1 to `maxDigits` digits ending at `separator`
// (or at the end when separator is 0); advances `text`.
bool readField(std::string_view& text, int maxDigits, char separator, int& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto digits = result.ptr - text.data();
    if (result.ec != std::errc() || digits == 0 || digits > maxDigits || text.front() == '-')
        return false;
    text.remove_prefix(static_cast<std::size_t>(digits));
    if (separator == 0)
        return text.empty();
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

Date Date::Today()
{
    return fromTime(std::time(nullptr));
}

Date Date::fromTime(std::time_t time)
{
    const std::tm parts = localParts(time);
    return Date(parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900);
}

bool Date::isValid() const
{
    return m_year >= 1 && m_year <= 9999 && m_month >= 1 && m_month <= 12 && m_day >= 1
        && m_day <= daysInMonth(m_month, m_year);
}

std::string DToC(const Date& date)
{
    if (!date.isValid())
        return "  .  .    ";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day(), date.month(), date.year());
    return buffer;
}

std::string DToS(const Date& date)
{
    if (!date.isValid())
        return std::string(8, ' ');
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year(), date.month(), date.day());
    return buffer;
}

Date CToD(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int day = 0, month = 0, year = 0;
    if (!readField(text, 2, '.', day) || !readField(text, 2, '.', month) || !readField(text, 4, 0, year))
        return {};
    const Date date(day, month, year);
    return date.isValid() ? date : Date();
}

std::string Time()
{
    return TimeText(std::time(nullptr));
}

std::string TimeText(std::time_t time)
{
    const std::tm parts = localParts(time);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
    return buffer;
}

double Seconds()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::tm parts = localParts(whole);
    const auto fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole));
    return parts.tm_hour * 3600.0 + parts.tm_min * 60.0 + parts.tm_sec + fraction.count();
}

} // namespace rt
