/*
 * Checks the writing half of CTokenStream and the helpers that make tokens for it. Tokens are
 * mostly written to a temporary file, the stream is closed so that buffered text reaches it, and
 * the file is then compared byte for byte or read back as statements. Words, numbers and
 * punctuation bring their own trailing space; strings and quote marks add none, so quoted text
 * stays intact.
 */
#include "script/TokenStream.h"

#include "script/KeywordTable.h"
#include "support/TestFiles.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(TokenWriter, SpacingFollowsTheTokenType)
{
    struct Case {
        CToken token;
        const char* written;
    };
    // Fractions are rounded to three decimals, as 2/3 gives 0.667. A carriage return alone passes
    // unchanged; it is the line feed that gains one.
    const Case cases[] = {
        {MakeToken(TOKEN_LBRACE), "{ "},
        {MakeToken(TOKEN_RBRACE), "} "},
        {MakeToken(TOKEN_EQUALS), "= "},
        {MakeToken(TOKEN_COMMA), ", "},
        {MakeToken(KW_datePurchased), "datePurchased "},
        {MakeNumberToken(-42), "-42 "},
        {MakeFloatToken(1.5f), "1.500 "},
        {MakeFloatToken(2.0f / 3.0f), "0.667 "},
        {MakeFloatToken(-0.25f), "-0.250 "},
        {MakeBoolToken(true), "yes "},
        {MakeBoolToken(false), "no "},
        {MakeStringToken("Big Map"), "Big Map"},
        // Line feeds inside a string go out as CR LF like every line end.
        {MakeStringToken("one\ntwo\n"), "one\r\ntwo\r\n"},
        {MakeStringToken("\nlone\rcr"), "\r\nlone\rcr"},
        {MakeToken(TOKEN_QUOTE), "\""},
        {MakeToken(TOKEN_NEWLINE), "\r\n"},
        {MakeToken(TOKEN_INDENT), "    "},
        {MakeToken(TOKEN_SPACE), " "},
    };
    CTempDir dir;
    const std::string path = dir.Path() + "/out.txt";
    std::string expected;
    CTokenStream stream;
    ASSERT_TRUE(stream.Open(path.c_str(), "w"));
    for (const Case& c : cases) {
        EXPECT_EQ(stream.WriteToken(c.token), 0) << c.written;
        expected += c.written;
    }
    EXPECT_EQ(stream.WriteTokenRepeated(MakeToken(TOKEN_INDENT), 3), 0);
    // Zero repeats write nothing and still count as success, so the expected text grows by the
    // three indents alone, 12 spaces.
    EXPECT_EQ(stream.WriteTokenRepeated(MakeToken(TOKEN_LBRACE), 0), 0);
    expected += std::string(12, ' ');
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(ReadWholeFile(path), expected);
}

TEST(TokenWriter, WrittenStatementsReadBack)
{
    CTempDir dir;
    const std::string path = dir.Path() + "/round.txt";
    CTokenStream writer;
    ASSERT_TRUE(writer.Open(path.c_str(), "w"));
    for (const CToken& token :
         {MakeToken(KW_name), MakeToken(TOKEN_EQUALS), MakeToken(TOKEN_QUOTE), MakeStringToken("Two words"),
          MakeToken(TOKEN_QUOTE), MakeToken(TOKEN_NEWLINE), MakeToken(KW_gold), MakeToken(TOKEN_EQUALS),
          MakeFloatToken(12.25f), MakeToken(TOKEN_NEWLINE)})
        ASSERT_EQ(writer.WriteToken(token), 0);
    ASSERT_TRUE(writer.Close());
    // The closing quote adds no space, so the line end follows it directly, while the number
    // leaves a space before its line end.
    EXPECT_EQ(ReadWholeFile(path), "name = \"Two words\"\r\ngold = 12.250 \r\n");

    CTokenStream reader;
    ASSERT_TRUE(reader.Open(path.c_str(), "r"));
    ASSERT_EQ(reader.ReadStatement(), 1);
    EXPECT_STREQ(reader.Value().text, "Two words");
    ASSERT_EQ(reader.ReadStatement(), 1);
    EXPECT_EQ(reader.Key().type, KW_gold);
    // The value keeps its text as written, all three decimals included, and is not shortened to
    // 12.25.
    EXPECT_STREQ(reader.Value().text, "12.250");
    EXPECT_EQ(reader.ReadStatement(), -1);
    EXPECT_EQ(reader.Line(), 2);
}

TEST(TokenWriter, AStringSpanningLinesReadsBackTheSame)
{
    CTempDir dir;
    const std::string path = dir.Path() + "/lines.txt";
    CTokenStream writer;
    ASSERT_TRUE(writer.Open(path.c_str(), "w"));
    for (const CToken& token : {MakeToken(KW_name), MakeToken(TOKEN_EQUALS), MakeToken(TOKEN_QUOTE),
                                MakeStringToken("first\nsecond"), MakeToken(TOKEN_QUOTE)})
        ASSERT_EQ(writer.WriteToken(token), 0);
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(ReadWholeFile(path), "name = \"first\r\nsecond\"");

    CTokenStream reader;
    ASSERT_TRUE(reader.Open(path.c_str(), "r"));
    ASSERT_EQ(reader.ReadStatement(), 1);
    // CR LF comes back as one line feed, so text that is written and read again does not collect
    // carriage returns.
    EXPECT_STREQ(reader.Value().text, "first\nsecond");
}

TEST(TokenWriter, FailedWritesAreReportedAtClose)
{
    // A full device accepts buffered writes and fails when they are flushed.
    CTokenStream stream;
    ASSERT_TRUE(stream.Open("/dev/full", "w"));
    // These 100,000 characters are more than the stream holds back, so the failure already shows
    // during this call; Close still has to answer false.
    EXPECT_EQ(stream.WriteTokenRepeated(MakeStringToken(std::string(1000, 'x').c_str()), 100), -2);
    EXPECT_FALSE(stream.Close());
}

TEST(TokenWriter, MakersBoundTheirText)
{
    const std::string huge(5000, 'h');
    EXPECT_EQ(std::string(MakeStringToken(huge.c_str()).text), std::string(1023, 'h'));
    EXPECT_STREQ(MakeToken(7).text, "");
    EXPECT_EQ(MakeToken(7).type, 7);
    EXPECT_STREQ(MakeNumberToken(-2147483647 - 1).text, "-2147483648");
    char expected[64];
    // The float nearest to 3e38 is not exactly that number, so its digits are taken from snprintf.
    // They need 39 places, a point and three decimals, 43 characters, which fit the 64.
    std::snprintf(expected, sizeof expected, "%.3f", static_cast<double>(3e38f));
    EXPECT_STREQ(MakeFloatToken(3e38f).text, expected);
}

} // namespace
