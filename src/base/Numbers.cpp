#include "base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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
std::optional<double> PlainDecimal(const char* p)
{
    constexpr int kMaxDigits = 15;
    static constexpr double kPowersOfTen[kMaxDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++count > kMaxDigits)
                return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
            decimals += point ? 1 : 0;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0 || *p == 'e' || *p == 'E')
        return std::nullopt;
    return static_cast<double>(digits) / kPowersOfTen[decimals];
}

} // namespace

int SaturatingAtoi(const char* text)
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

std::string FormatFixed3(double value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, 3);
    if (result.ec != std::errc())
        return "0.000";
    return std::string(buffer, result.ptr);
}
