#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Number conversions for the game's text files. They never depend on the
// process locale (the GUI toolkit sets the user's locale, and a decimal comma
// would corrupt saved files) and they saturate instead of overflowing.

// Like atoi: optional leading white space and sign, then decimal digits; stops
// at the first other character; 0 when there are no digits. Values beyond the
// int range give INT_MIN or INT_MAX.
inline int SaturatingAtoi(const char* text);
int SaturatingAtoiOfAnyText(const char* text); // the same without the inline case

// Like atof in the "C" locale: the longest decimal prefix (with optional
// exponent); 0 when there is none.
double LocaleFreeAtof(const char* text);

// SaturatingToFloat(LocaleFreeAtof(text)): a number of a script file as the
// float it is stored in.
inline float TextToFloat(const char* text);

// Narrowing conversions that clamp to the target's range (NaN gives 0).
float SaturatingToFloat(double value);
int SaturatingToInt(double value);
// A wide intermediate result held to the int range: coordinates read from
// files may sit anywhere in it, and arithmetic on them must not overflow.
int ClampToInt(long long value);

// printf("%.3f") in the "C" locale, written to out, which has room for
// kFixed3Size characters (the longest, of the largest doubles); answers the
// end of the text.
inline constexpr std::size_t kFixed3Size = 400;
char* FormatFixed3(double value, char* out);
// The same as a string.
std::string FormatFixed3(double value);
// The float that reading FormatFixed3(value) back gives: what a number saved
// with three decimals is in the next opening.
float Fixed3ReadBack(float value);

namespace NumberText {

inline constexpr int kShortDigits = 9; // always an exact uint32 and double
inline constexpr double kPowersOfTen[kShortDigits + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

inline bool IsDigit(char c)
{
    return static_cast<unsigned>(c - '0') < 10;
}

} // namespace NumberText

// Nearly every number a file holds is a few digits, perhaps after a minus;
// those are read inline, and the rest by the full conversions.
inline int SaturatingAtoi(const char* text)
{
    using namespace NumberText;
    const bool negative = *text == '-';
    const char* digits = text + (negative ? 1 : 0);
    std::uint32_t value = 0;
    int count = 0;
    for (; count <= kShortDigits && IsDigit(digits[count]); ++count)
        value = value * 10 + static_cast<std::uint32_t>(digits[count] - '0');
    if (digits[count] != '\0' || count == 0 || count > kShortDigits)
        return SaturatingAtoiOfAnyText(text);
    return negative ? -static_cast<int>(value) : static_cast<int>(value);
}

// The same for plain decimals ("0.000", "-12", "150.25"): their digits and the
// power of ten are exact doubles, so one division is the correctly rounded
// value that the full conversion also finds.
inline float TextToFloat(const char* text)
{
    using namespace NumberText;
    const bool negative = *text == '-';
    const char* const start = text + (negative ? 1 : 0);
    std::uint32_t digits = 0;
    const char* p = start;
    for (; IsDigit(*p); ++p)
        digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
    const long whole = p - start;
    long decimals = 0;
    if (*p == '.') {
        const char* fraction = ++p;
        for (; IsDigit(*p); ++p)
            digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
        decimals = p - fraction;
    }
    if (*p != '\0' || whole + decimals == 0 || whole + decimals > kShortDigits)
        return SaturatingToFloat(LocaleFreeAtof(text));
    const float magnitude =
        digits == 0 ? 0.0f : static_cast<float>(static_cast<double>(digits) / kPowersOfTen[decimals]);
    return negative ? -magnitude : magnitude;
}
