#pragma once

#include <cstddef>
#include <string>

// Case-insensitive comparison of single-byte text, folding ASCII letters only
// and comparing bytes as unsigned values (so '_' sorts before letters and bytes
// 0x80-0xFF compare as they are). This one rule serves the keyword index, the
// text tables, the sorted combo boxes and the data-path resolver.

inline unsigned char AsciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Negative, zero or positive like strcmp.
int AsciiCompareNoCase(const char* a, const char* b);

// Compares the first n bytes at most.
int AsciiCompareNoCaseN(const char* a, const char* b, std::size_t n);

inline bool AsciiEqualNoCase(const char* a, const char* b)
{
    return AsciiCompareNoCase(a, b) == 0;
}

// The text with its ASCII letters in upper case (titles shown in capitals).
std::string AsciiUpper(std::string text);
