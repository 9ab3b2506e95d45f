/*
 * Converts text between Windows code page 1252 and UTF-8, with Unicode code points as the step
 * between. Towards UTF-8, each byte is looked up and handed to AppendUtf8, which cannot fail. The
 * way back reads points with NextPoint and maps them with ByteOf, and gives no result at all if
 * one sequence is broken or one character has no byte.
 */
#include "CodePage1252.h"

#include <algorithm>
#include <cstdint>

namespace {

// The code points of the bytes 0x80-0x9F; the rest of the upper half is Latin-1.
constexpr char32_t kUpperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed, as the largest point in the table is 0x2122. The euro
// sign 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::optional<char> ByteOf(char32_t point)
{
    // These points equal their byte values. 0x80-0x9F is left to the table, where 0x81, for one,
    // stands for itself and so survives a round trip.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    for (int i = 0; i < 32; ++i) {
        if (kUpperControls[i] == point)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// The next code point of UTF-8 text (and the position after it); none for
// a broken sequence.
std::optional<char32_t> NextPoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte.
    int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Moves on only after the whole sequence has been read; on failure the position stays at the
    // lead byte.
    at += length;
    return point;
}

} // namespace

std::string Utf8FromCodePage1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kUpperControls[byte - 0x80] : byte);
    }
    return out;
}

std::optional<std::string> CodePage1252FromUtf8(std::string_view text)
{
    const auto ascii = [](char c) { return static_cast<std::uint8_t>(c) < 0x80; };
    // Pure ASCII is the same in both encodings, so it is copied without decoding.
    if (std::all_of(text.begin(), text.end(), ascii))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> point = NextPoint(text, at);
        if (!point)
            return std::nullopt;
        const std::optional<char> byte = ByteOf(*point);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}
