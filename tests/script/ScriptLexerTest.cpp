#include "script/ScriptLexer.h"

#include "script/TokenStream.h"
#include "support/TestFiles.h"
#include "support/TokenDump.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct LexCase {
    const char* name;
    std::string input;
    std::string tokens;

    // Lets a failure message show the case by its name instead of its raw bytes.
    friend void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }
};

class LexerCases : public testing::TestWithParam<LexCase> {};

TEST_P(LexerCases, ReadsTheExpectedTokens)
{
    EXPECT_EQ(DumpTokens(GetParam().input), GetParam().tokens);
}

// Single letters other than x and y (keywords) serve as plain words.
// Types: 1 '=', 3 '{', 4 '}', 5 '(', 6 ')', 8 ',', keywords 11-556, 557 number,
// 560 string.
const LexCase kLexCases[] = {
    {"PunctuationEndsAWord", "a=1", "1 560 a | 1 1 = | 1 557 1 | 1 564"},
    {"KeywordsIgnoreCaseAndKeepTheirText", "COUNTRY Country\n",
     "1 29 COUNTRY | 2 29 Country | 2 564"},
    {"QuotedKeywordIsAString", "\"ADM\" ADM ", "1 560 \"ADM\" | 1 13 ADM | 1 564"},
    {"NumberWords", "- . 12-3 1.2.3 -5 ", "1 557 - | 1 557 . | 1 557 12-3 | 1 557 1.2.3 | 1 557 -5 | 1 564"},
    {"NotNumbers", "12a 1e5 yes no ", "1 560 12a | 1 560 1e5 | 1 76 yes | 1 77 no | 1 564"},
    {"AllPunctuation", "{}(),=", "1 3 { | 1 4 } | 1 5 ( | 1 6 ) | 1 8 , | 1 1 = | 1 564"},
    {"EmptyFile", "", "1 564"},
    {"OnlyBlanks", " \t\n\v\f\r\n", "3 564"},
    {"CommentsOfAllThreeKinds", "a # one\nb ! two\nc ; three\nd ",
     "1 560 a | 2 560 b | 3 560 c | 4 560 d | 4 564"},
    {"CommentEndsAWord", "a#x\nb ", "1 560 a | 2 560 b | 2 564"},
    {"CommentOnTheLastLineWithoutLineEnd", "a = 1 # done", "1 560 a | 1 1 = | 1 557 1 | 1 564"},
    {"QuotedStringAcrossLinesKeepsItsLineFeed", "\"one\ntwo\" k\nm ",
     "1 560 \"one\\ntwo\" | 2 560 k | 2 560 m | 2 564"},
    {"QuotedStringWithPunctuation", "\"a = {b}; c\"", "1 560 \"a = {b}; c\" | 1 564"},
    {"UnterminatedQuotedStringIsStillAToken", "\"abc", "1 560 \"abc\" | 1 564"},
    {"EmptyQuotedString", "\"\" k ", "1 560 \"\" | 1 560 k | 1 564"},
    {"WordAtTheVeryEndIsKept", "a = last", "1 560 a | 1 1 = | 1 560 last | 1 564"},
    {"LineFeedEndingAWordIsCounted", "a\nb\n", "2 560 a | 3 560 b | 3 564"},
    {"HighBytesAreWordCharacters", "\xE9t\xE9 ", "1 560 \xE9t\xE9 | 1 564"},
    // Not the first token: that one is always read byte by byte.
    {"NulAfterDigitsCutsTheWordToANumber", std::string("a 12\0x k ", 9), "1 560 a | 1 557 12 | 1 560 k | 1 564"},
    // CR LF is one line end everywhere; a lone CR is white space.
    {"CrLfLineEnds", "a = 1\r\nb = {\r\n}\r\n",
     "1 560 a | 1 1 = | 2 557 1 | 2 560 b | 2 1 = | 2 3 { | 3 4 } | 4 564"},
    {"CrLfInQuotedString", "\"x\r\ny\"", "1 560 \"x\\ny\" | 1 564"},
    {"CrLfAfterComment", "# c\r\na\r\n", "3 560 a | 3 564"},
    {"LoneCarriageReturnIsBlank", "a\rb\r", "1 560 a | 1 560 b | 1 564"},
    // Conditional sections: the mark 0xA4 starts a directive line.
    {"IfThenElseSkipsToTheNextMark", "a \xA4IF x\nb \xA4" "ELSE\nc \xA4\nd ",
     "1 560 a | 2 560 b | 4 560 d | 4 564"},
    {"DirectiveStartingWithESkipsToTheMark", "\xA4" "EX\nskipped\nstill\xA4kept ",
     "3 560 kept | 3 564"},
    {"DirectiveWithSecondLetterLFlips", "\xA4XL\nskipped\xA4 kept ", "2 560 kept | 2 564"},
    {"OtherDirectivesChangeNothing", "\xA4XX\na ", "2 560 a | 2 564"},
    {"ShortDirectiveEndsTheStream", "a \xA4X\nb ", "1 560 a | 1 564"},
    {"DirectiveAtTheEndOfFileEndsTheStream", "a \xA4IF", "1 560 a | 1 564"},
    {"SkippedSectionRunningToTheEnd", "a \xA4" "ELSE\nb c", "1 560 a | 2 564"},
    {"CrLfEndsADirective", "\xA4" "EX\r\nskipped\xA4kept\r\n", "3 560 kept | 3 564"},
};

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Script, LexerCases, testing::ValuesIn(kLexCases),
                         [](const testing::TestParamInfo<LexCase>& param) { return param.param.name; });

TEST(ScriptLexer, OverlongTokensAreCutAndTheRestConsumed)
{
    const std::string word(100000, 'w');
    const std::string quoted(100000, 'q');
    const std::string dump = DumpTokens(word + " = \"" + quoted + "\" next ");
    const std::string expected = "1 560 " + std::string(1023, 'w') + " | 1 1 = | 1 560 \"" +
                                 std::string(1023, 'q') + "\" | 1 560 next | 1 564";
    EXPECT_EQ(dump, expected);
}

TEST(ScriptLexer, LongDirectiveLineIsReadWhole)
{
    const std::string directive = "\xA4" "EX" + std::string(20000, 'z') + "\nskip\xA4" "after ";
    EXPECT_EQ(DumpTokens(directive), "2 560 after | 2 564");
}

TEST(ScriptLexer, HostileBytesNeverCrash)
{
    // Everything here only has to be read to the end without a fault.
    const std::string inputs[] = {
        std::string(100000, '\0'),
        std::string("a = \"") + std::string(70000, '\n'),
        "# comment without end" + std::string(70000, '#'),
        std::string(70000, '\xA4'),
        std::string(70000, '\r'),
        std::string(200000, '{'),
    };
    for (const std::string& input : inputs) {
        const std::string dump = DumpTokens(input);
        // The end-of-file token has no text, so a listing that ends in its type shows that the
        // lexer reached the end, however many tokens came before.
        EXPECT_EQ(dump.substr(dump.size() - 3), "564");
    }
}

// The length 5 is passed along because a string built from the bare literal would stop at the
// first NUL and be empty.
TEST(ScriptLexer, NulBytesFormAnEmptyNumberWord)
{
    // A word of NUL bytes is the empty C string, which has no character
    // outside digits, '.' and '-'.
    EXPECT_EQ(DumpTokens(std::string("\0\0 k ", 5)), "1 557  | 1 560 k | 1 564");
}

TEST(ScriptLexer, LinesCountAcrossBufferBoundaries)
{
    // A CR LF split by the reader's buffer edge still counts as one line end.
    std::string input(65535, ' ');
    input += "\r\nword\r\n";
    EXPECT_EQ(DumpTokens(input), "3 560 word | 3 564");
}

TEST(ScriptLexer, EveryTokenReadsAlikeWhereverTheBufferEdgeCutsIt)
{
    // Tokens wholly inside the read buffer take a faster path than tokens
    // cut by its edge; both must read the same. Blanks before the text move
    // the edge through every byte of it.
    std::string text;
    // The added line feed ends a case's last word. Cases may still run together, as the
    // unterminated quote does with what follows it.
    for (const LexCase& lexCase : kLexCases) {
        if (lexCase.input.find('\xA4') == std::string::npos) // directives may end the stream
            text += lexCase.input + "\n";
    }
    // The explicit length 9 keeps the NUL bytes inside the string.
    text += std::string("\0\0word\0x ", 9) + std::string(40, 'L') + " AbCdEfGhIjKlMnOpQrStUvWxYz " +
            "datePurchased province_revoltrisk Province_RevoltRisk\r\n\"q\r\nr\"\r";
    // The unshifted text serves as the reference, since the joined cases no longer give the tokens
    // listed in the table.
    const std::string expected = DumpTokens(text);
    constexpr std::size_t kBufferSize = 1 << 16;
    // A shift of n leaves n bytes of the text before the edge and the rest after it. The padding
    // is blanks without line feeds, so neither tokens nor line numbers may change.
    for (std::size_t shift = 1; shift <= text.size(); ++shift)
        ASSERT_EQ(DumpTokens(std::string(kBufferSize - shift, ' ') + text), expected) << "edge " << shift << " bytes in";
}

TEST(ScriptLexer, TokenTextForEveryWritableType)
{
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_EQUALS), "=");
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_QUOTE), "\"");
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_COMMENT), "#");
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_DIRECTIVE), "\xA4");
    // Line ends are written as CR LF, although the lexer also accepts a bare line feed.
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_NEWLINE), "\r\n");
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_INDENT), "    ");
    EXPECT_STREQ(CScriptLexer::TokenText(TOKEN_SPACE), " ");
    EXPECT_STREQ(CScriptLexer::TokenText(40), "datePurchased");
    // Null is the answer for a type without a fixed text: a number's characters belong to the
    // single token, not to its type.
    EXPECT_EQ(CScriptLexer::TokenText(7), nullptr);
    EXPECT_EQ(CScriptLexer::TokenText(TOKEN_NUMBER), nullptr);
    EXPECT_EQ(CScriptLexer::TokenText(TOKEN_EOF), nullptr);
}

} // namespace
