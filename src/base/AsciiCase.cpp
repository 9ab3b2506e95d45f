/*
 * Compares C strings byte by byte with A-Z folded to lower case, up to the first difference or a
 * shared end, and puts text into upper case by the same ASCII-only rule.
 */
#include "base/AsciiCase.h"

int AsciiCompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int ca = AsciiLower(static_cast<unsigned char>(*a));
        const int cb = AsciiLower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int AsciiCompareNoCaseN(const char* a, const char* b, std::size_t n)
{
    // With n at 0 neither pointer is read.
    for (; n > 0; --n, ++a, ++b) {
        const int ca = AsciiLower(static_cast<unsigned char>(*a));
        const int cb = AsciiLower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
    return 0;
}

std::string AsciiUpper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - ('a' - 'A'));
    }
    return text;
}
