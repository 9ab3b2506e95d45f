#pragma once

#include <cstddef>
#include <string>

// Number conversions for the game's text files. They never depend on the
// process locale (the GUI toolkit sets the user's locale, and a decimal comma
// would corrupt saved files) and they saturate instead of overflowing.

// Like atoi: optional leading white space and sign, then decimal digits; stops
// at the first other character; 0 when there are no digits. Values beyond the
// int range give INT_MIN or INT_MAX.
int SaturatingAtoi(const char* text);

// Like atof in the "C" locale: the longest decimal prefix (with optional
// exponent); 0 when there is none.
double LocaleFreeAtof(const char* text);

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
