#include "rt/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

// A finite non-negative number as decimal digits d1 d2 ... dn and the
// position of the decimal point after `pointAt` digits (may be negative or
// beyond the digits).
struct DecimalDigits {
    std::string digits;
    int pointAt = 0;
};

DecimalDigits shortestDigits(double magnitude)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    DecimalDigits out;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            out.digits += c;
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
        exponentText.data() + exponentText.size(), exponent);
    out.pointAt = exponent + 1;
    return out;
}

// Rounds half away from zero to `decimals` places and writes the digits
// with a point; the magnitude only.
std::string fixedText(double magnitude, int decimals)
{
    DecimalDigits d = shortestDigits(magnitude);
    // Pad so that the digits cover the integer part and the wanted decimals.
    if (d.pointAt <= 0) {
        d.digits.insert(0, static_cast<std::size_t>(1 - d.pointAt), '0');
        d.pointAt = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(d.pointAt + decimals);
    if (d.digits.size() < keep)
        d.digits.append(keep - d.digits.size(), '0');
    const bool roundUp = d.digits.size() > keep && d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (roundUp) {
        std::size_t i = keep;
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(0, 1, '1');
            ++d.pointAt;
        } else {
            ++d.digits[i - 1];
        }
    }
    std::string out = d.digits.substr(0, static_cast<std::size_t>(d.pointAt));
    // Leading zeros of the integer part, but one stays.
    const std::size_t nonZero = out.find_first_not_of('0');
    out.erase(0, nonZero == std::string::npos ? out.size() - 1 : nonZero);
    if (decimals > 0)
        out += '.' + d.digits.substr(static_cast<std::size_t>(d.pointAt));
    return out;
}

bool isZeroText(const std::string& text)
{
    return text.find_first_not_of("0.") == std::string::npos;
}

// Sign and magnitude text of `value`, or nothing for infinities and NaN.
bool numberParts(double value, int decimals, bool& negative, std::string& magnitude)
{
    if (!std::isfinite(value))
        return false;
    magnitude = fixedText(std::fabs(value), decimals < 0 ? 0 : decimals);
    negative = std::signbit(value) && !isZeroText(magnitude);
    return true;
}

} // namespace

std::string Str(double value, int length, int decimals)
{
    bool negative = false;
    std::string magnitude;
    const std::size_t width = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (!numberParts(value, decimals, negative, magnitude))
        return std::string(width, '*');
    std::string text = (negative ? "-" : "") + magnitude;
    if (text.size() > width)
        return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

std::string Str(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    if (value == 0)
        return "0";
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string StrZero(double value, int length, int decimals)
{
    bool negative = false;
    std::string magnitude;
    const std::size_t width = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (!numberParts(value, decimals, negative, magnitude))
        return std::string(width, '*');
    const std::size_t used = magnitude.size() + (negative ? 1 : 0);
    if (used > width)
        return std::string(width, '*');
    return (negative ? "-" : "") + std::string(width - used, '0') + magnitude;
}

double Val(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const auto isDigit
        = [&text](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    const std::size_t start = i;
    while (isDigit(i))
        ++i;
    bool anyDigit = i > start;
    if (i < text.size() && text[i] == '.') {
        const std::size_t afterPoint = i + 1;
        std::size_t j = afterPoint;
        while (isDigit(j))
            ++j;
        if (anyDigit || j > afterPoint) {
            anyDigit = true;
            i = j;
        }
    }
    if (!anyDigit)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    const std::string_view number = text.substr(start, i - start);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small reads as 0, too large as infinity.
        const bool tiny = number.find("e-") != std::string_view::npos
            || number.find("E-") != std::string_view::npos
            || number.find_first_of("123456789") > number.find('.');
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

double Integer(double value)
{
    return std::trunc(value) + 0.0;
}

double Round(double value, int decimals)
{
    // The shortest form of a double has at most 17 digits and no digit
    // beyond the 340th decimal: more decimals change nothing.
    constexpr int kAllDecimals = 340;
    if (!std::isfinite(value) || decimals > kAllDecimals)
        return value;
    if (decimals < 0) {
        const double scale = std::pow(10.0, -decimals);
        return std::isfinite(scale) ? Round(value / scale, 0) * scale : 0.0;
    }
    const double magnitude = Val(fixedText(std::fabs(value), decimals));
    if (magnitude == 0.0)
        return 0.0;
    return value < 0 ? -magnitude : magnitude;
}

} // namespace rt
