/*
 * Checks that single-byte text survives a round trip through QString, that byte 0x80 stands for
 * the euro sign, and that CR LF passes through unchanged.
 */
#include "qt/QtText.h"

#include <gtest/gtest.h>

namespace {

TEST(QtText, SingleByteTextCrossesBothWays)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(ToSingleByte(FromSingleByte(all)), all);

    EXPECT_EQ(FromSingleByte("\x80\xE9\x9F"), QString::fromUtf8("\u20AC\u00E9\u0178"));
    EXPECT_EQ(ToSingleByte(QString::fromUtf8("Gda\u0144sk \u20AC")), "Gda?sk \x80"); // no single-byte form: '?'
    EXPECT_EQ(ToSingleByte(QString("a\r\nb")), "a\r\nb");
}

} // namespace
