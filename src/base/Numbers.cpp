#include "base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

bool IsCSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Plain decimals ("12", "0.5", "150.25") are nearly every number in the
// game's files. With at most 15 digits the digits are an exact double, and
// so is 10 to the number of decimals; one division of the two is then the
// correctly rounded value, the same the full conversion finds. Anything else
// (more digits, an exponent, no digits at all) answers nothing.
// The digits from p on, appended to value; p is left after them.
const char* TakeDigits(const char* p, std::uint64_t& value)
{
    // More than 19 digits wrap around; callers refuse that many anyway.
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
    return p;
}

std::optional<double> PlainDecimal(const char* p)
{
    constexpr int kMaxDigits = 15;
    static constexpr double kPowersOfTen[kMaxDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    const char* end = TakeDigits(p, digits);
    int count = static_cast<int>(end - p);
    int decimals = 0;
    if (*end == '.') {
        const char* fraction = end + 1;
        end = TakeDigits(fraction, digits);
        decimals = static_cast<int>(end - fraction);
        count += decimals;
    }
    if (count == 0 || count > kMaxDigits || *end == 'e' || *end == 'E')
        return std::nullopt;
    // Zero, the most common number of all, needs no division.
    return digits == 0 ? 0.0 : static_cast<double>(digits) / kPowersOfTen[decimals];
}

} // namespace

int SaturatingAtoiOfAnyText(const char* text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (IsCSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*p - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double LocaleFreeAtof(const char* text)
{
    const char* p = text;
    while (IsCSpace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // from_chars rejects a sign of its own here, so the sign is taken above; a
    // second sign ("--1") then fails as atof does.
    if (*p == '+' || *p == '-')
        return 0.0;
    if (const std::optional<double> plain = PlainDecimal(p))
        return negative ? -*plain : *plain;
    double value = 0.0;
    const char* end = p;
    while (*end != '\0')
        ++end;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves value unchanged on overflow or underflow; tell
        // them apart by the exponent's sign the way strtod would answer.
        bool tiny = false;
        for (const char* q = p; q < result.ptr; ++q) {
            if ((*q == 'e' || *q == 'E') && q + 1 < result.ptr && q[1] == '-')
                tiny = true;
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

float SaturatingToFloat(double value)
{
    if (std::isnan(value))
        return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::max();
    if (value < -kMax)
        return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int SaturatingToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

namespace {

// The three decimals of a value that was a float (as saved values are), up
// to 10^12: its thousandths are exact in a double (its 24 bits and the 10 of
// 1000), so rounding them to an integer, ties to even, rounds the value as
// printf does. Answers the end, or null for any other value.
char* FormatFloatFixed3(double value, char* out)
{
    // Most numbers a scenario saves are zero.
    if (value == 0.0) {
        const std::string_view zero = std::signbit(value) ? "-0.000" : "0.000";
        return out + zero.copy(out, zero.size());
    }
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12) || static_cast<double>(static_cast<float>(magnitude)) != magnitude)
        return nullptr;
    const double scaled = magnitude * 1000.0;
    auto thousandths = static_cast<unsigned long long>(scaled);
    const double rest = scaled - static_cast<double>(thousandths);
    if (rest > 0.5 || (rest == 0.5 && thousandths % 2 == 1))
        ++thousandths;
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 20, thousandths / 1000).ptr;
    const auto fraction = static_cast<unsigned>(thousandths % 1000);
    *out++ = '.';
    *out++ = static_cast<char>('0' + fraction / 100);
    *out++ = static_cast<char>('0' + fraction / 10 % 10);
    *out++ = static_cast<char>('0' + fraction % 10);
    return out;
}

} // namespace

char* FormatFixed3(double value, char* out)
{
    if (char* end = FormatFloatFixed3(value, out))
        return end;
    const auto result = std::to_chars(out, out + kFixed3Size, value, std::chars_format::fixed, 3);
    if (result.ec == std::errc())
        return result.ptr;
    const std::string_view zero = "0.000";
    return out + zero.copy(out, zero.size());
}

std::string FormatFixed3(double value)
{
    char buffer[kFixed3Size];
    return std::string(buffer, FormatFixed3(value, buffer));
}

float Fixed3ReadBack(float value)
{
    return SaturatingToFloat(LocaleFreeAtof(FormatFixed3(static_cast<double>(value)).c_str()));
}
