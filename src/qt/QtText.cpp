/*
 * Converts between Windows-1252 bytes and Qt's UTF-16, one unit for each byte. The table is
 * indexed on the way in and searched on the way out; since its entries all differ and unassigned
 * bytes stand for themselves, any byte survives the round trip.
 */
#include "qt/QtText.h"

namespace {

// Windows-1252 bytes 0x80-0x9F; the rest of the upper half equals Latin-1.
// Unassigned bytes map to the control character of the same value.
const char16_t kUpperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString FromSingleByte(const std::string& text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Byte 0x85 takes entry 5, U+2026.
        result.append(byte >= 0x80 && byte < 0xA0 ? QChar(kUpperControls[byte - 0x80]) : QChar(byte));
    }
    return result;
}

std::string ToSingleByte(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        // Units 0x80 to 0x9F must go through the table: U+0081 is found there, U+0080 is not and
        // becomes '?'.
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            result += static_cast<char>(unit);
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (kUpperControls[i] == unit)
                mapped = static_cast<char>(0x80 + i);
        }
        result += mapped;
    }
    return result;
}
