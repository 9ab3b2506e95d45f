#include "base/ReadableText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ReadableText, BytesThatAreNoTextAreEscapedAndLongTextsCut)
{
    struct Case {
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {"dutch = perhaps", 200, "dutch = perhaps"},
        {"a\tb\r\nc", 200, "a\\tb\\r\\nc"},
        // Control bytes, DEL and the bytes Windows-1252 leaves undefined; its
        // letters and signs stay.
        {std::string("\x01\x7F\x81\x8D\x8F\x90\x9D", 7), 200, "\\x01\\x7F\\x81\\x8D\\x8F\\x90\\x9D"},
        {std::string("\0x", 2), 200, "\\x00x"},
        {"L\xFC" "beck \x80 \xB7", 200, "L\xFC" "beck \x80 \xB7"},
        {std::string(250, 'a'), 200, std::string(200, 'a') + "..."},
        {std::string(200, 'a'), 200, std::string(200, 'a')},
        // An escape is never cut in two.
        {"abcd\x01", 5, "abcd..."},
        {"\\path\\name", 200, "\\path\\name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadableText(c.text, c.limit), c.shown) << c.shown;
}

} // namespace
