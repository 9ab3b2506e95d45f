/*
 * Turns a text into its readable form byte by byte, joining the pieces until the next one would
 * pass the limit.
 */
#include "base/ReadableText.h"

#include <cstdio>

namespace {

bool IsText(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F)
        return false;
    return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

std::string Shown(unsigned char byte)
{
    // These come before the IsText test, which would turn a tab into \x09.
    switch (byte) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    default: break;
    }
    if (IsText(byte))
        return std::string(1, static_cast<char>(byte));
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    return escaped;
}

} // namespace

std::string ReadableText(const std::string& text, std::size_t limit)
{
    std::string readable;
    for (const char c : text) {
        const std::string shown = Shown(static_cast<unsigned char>(c));
        // An escape is never split, and the dots come on top of the limit: at limit 5, "ab" and
        // byte 0x01 give "ab...".
        if (readable.size() + shown.size() > limit)
            return readable + "...";
        readable += shown;
    }
    return readable;
}
