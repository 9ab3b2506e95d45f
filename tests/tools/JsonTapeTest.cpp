#include "JsonTape.h"

#include <gtest/gtest.h>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Kind = CJsonTape::Kind;

bool TapeReads(const std::string& text)
{
    CJsonTape tape;
    return tape.Read(text) == CJsonTape::Outcome::Read;
}

// The tape takes the texts the JSON library takes, but for the few below:
// from-json asks the library for its words only once the tape has refused a
// text.
TEST(JsonTape, TakesExactlyWhatTheJsonLibraryTakes)
{
    const std::vector<std::string> texts = {
        "0", "-0", "01", "-", "1.", ".5", "1.5", "1e", "1e+", "1E5", "0.0e-0", "-01", "1e5.0", "+1",
        "18446744073709551616", "1e999", "-1e999", "1e-999", "\"\"", "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\\x\"", "\"\\u12\"",
        "\"\\u00e9\"", "\"\\ud83d\\ude00\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"", "\"tab\there\"",
        "\"\x7f\"", "\"\xc3\xa9\"", "\"\xc0\x80\"", "\"\xc2\"", "\"\xe0\x80\x80\"", "\"\xe0\xa0\x80\"",
        "\"\xed\xa0\x80\"", "\"\xef\xbf\xbf\"", "\"\xf0\x8f\xbf\xbf\"", "\"\xf0\x90\x80\x80\"", "\"\xf4\x90\x80\x80\"",
        "\"\xf5\x80\x80\x80\"", "\"\xff\"", "\"open", "true", "tru", "True", "nulls", "false ", " \t\r\n[] ",
        "", "   ", "[1,]", "[,1]", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{\"a\":1,}", "{1:2}", "{\"a\":1}x", "[[[]]]",
        "[{\"a\":[{\"b\":null}]}]", "{\"a\":1,\"a\":2}", "\xef\xbb\xbf{}", "\xef\xbb{}", "[1]]", "{}{}", std::string("[\"\0\"]", 5),
        std::string("[\"\\u0000\"]"), std::string("[1\0]", 4), "\"a\\udc00b\"", "\"\\udbff\\udfff\"", "\"\xed\x9f\xbf\"",
        // a string ending in a first byte, the long one on the heap, where a
        // check reading past the text fails under AddressSanitizer
        "\"\xf4\"", "\"" + std::string(40, 'a') + "\xf4\"", "[\"\xf0\x90\"]", "\"\\u00e9\xc3\"",
        "0e308", "1e308", "10e308", "0.5e309", "-1.7976931348623157e308", "0." + std::string(400, '0') + "1e400",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(TapeReads(text), nlohmann::json::accept(text)) << text;
}

// Where the two libraries judge a text differently. RapidJSON alone takes
// an escaped low surrogate with no high one before it; the tape refuses it,
// as the JSON library does (above). The JSON library alone takes these: a
// zero with an exponent past 308 plus its digits after the point (0e400);
// a whole part past the largest double / 10 that an exponent brings back in
// range; anything after a NUL that follows the value (it stops at a NUL as
// at the end). None of them is a value a scenario holds; from-json names
// them in RapidJSON's words.
TEST(JsonTape, RefusesTheFewTextsOnlyTheJsonLibraryTakes)
{
    const std::vector<std::string> texts = {
        "0e400", "-0.0e999", "[0.000e312]", "1" + std::string(320, '0') + "e-300",
        std::string("{}\0x", 4), std::string("[1] \0", 5),
    };
    for (const std::string& text : texts) {
        EXPECT_TRUE(nlohmann::json::accept(text)) << text;
        EXPECT_FALSE(TapeReads(text)) << text;
    }
}

// The reader's words and where, for from-json's message when the JSON
// library takes the text; the offset counts in the text as given.
TEST(JsonTape, TellsWhereAndWhyItRefusedAText)
{
    CJsonTape tape;
    ASSERT_EQ(tape.Read("\xef\xbb\xbf[1,\n 0e400]"), CJsonTape::Outcome::NotJson);
    EXPECT_EQ(tape.RefusedAt(), 8u);
    EXPECT_STREQ(tape.Refusal(), "Number too big to be stored in double.");
    ASSERT_EQ(tape.Read(std::string("[]\0x", 4)), CJsonTape::Outcome::NotJson);
    EXPECT_EQ(tape.RefusedAt(), 2u);
    EXPECT_STREQ(tape.Refusal(), "The document root must not be followed by other values.");
}

// Every number comes out as the compiler reads the same digits: whole ones
// exactly, doubles correctly rounded, also past 17 digits.
TEST(JsonTape, HoldsEveryNumberAtFullPrecision)
{
    struct Whole {
        const char* text;
        Kind kind;
        long long integer;
        unsigned long long unsignedInteger;
    };
    const Whole wholes[] = {
        {"0", Kind::Unsigned, 0, 0},
        {"-0", Kind::Integer, 0, 0},
        {"4294967296", Kind::Unsigned, 0, 4294967296ull},
        {"9007199254740993", Kind::Unsigned, 0, 9007199254740993ull},
        {"18446744073709551615", Kind::Unsigned, 0, 18446744073709551615ull},
        {"-2147483649", Kind::Integer, -2147483649ll, 0},
        {"-9223372036854775808", Kind::Integer, -9223372036854775807ll - 1, 0},
    };
    CJsonTape tape;
    for (const Whole& whole : wholes) {
        ASSERT_EQ(tape.Read(whole.text), CJsonTape::Outcome::Read) << whole.text;
        ASSERT_EQ(tape[0].kind, whole.kind) << whole.text;
        if (whole.kind == Kind::Integer)
            EXPECT_EQ(tape[0].integer, whole.integer) << whole.text;
        else
            EXPECT_EQ(tape[0].unsignedInteger, whole.unsignedInteger) << whole.text;
    }
    struct Decimal {
        std::string text;
        double value;
    };
    const Decimal decimals[] = {
        {"0.1", 0.1},
        {"-0.0", -0.0},
        {"18446744073709551616", 18446744073709551616.0},
        {"-9223372036854775809", -9223372036854775809.0},
        {"1e308", 1e308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"179769313486231570" + std::string(291, '0'), 1.7976931348623157e308},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9e-324", 4.9e-324},
        {"1e-999", 0.0},
        {"3.2492880402924388098269e-125", 3.2492880402924388098269e-125},
        {"354494972529127752755270e-286", 354494972529127752755270e-286},
        {"11046960725820825410340291087309442688166e-62", 11046960725820825410340291087309442688166e-62},
        {"7.84446096723204954938095420e-237", 7.84446096723204954938095420e-237},
        {"0." + std::string(400, '0') + "1e400", 0.1},
    };
    for (const Decimal& decimal : decimals) {
        ASSERT_EQ(tape.Read(decimal.text), CJsonTape::Outcome::Read) << decimal.text;
        ASSERT_EQ(tape[0].kind, Kind::Float) << decimal.text;
        EXPECT_EQ(tape[0].decimal, decimal.value) << decimal.text;
        EXPECT_EQ(std::signbit(tape[0].decimal), std::signbit(decimal.value)) << decimal.text;
    }
    for (const char* overflowing : {"1e999", "-1e999", "1e309", "10e308"})
        EXPECT_EQ(tape.Read(overflowing), CJsonTape::Outcome::NotJson) << overflowing;
}

// Every one-byte change of a small document with every kind of value: the
// tape and the library still agree.
TEST(JsonTape, AgreesWithTheJsonLibraryOnEveryOneByteChange)
{
    const std::string document =
        "{\"header\": {\"name\": \"Caf\xc3\xa9 \\\"x\\\"\", \"years\": [1492, -7, 0.5, 1e3], \"ok\": true},\n"
        "\t\"country[]\": [{\"tag\": \"SWE\", \"n\": null}, {\"=\": [\"k\", false]}], \"x\": \"\\u00e9\\ud83d\\ude00\"}";
    ASSERT_TRUE(nlohmann::json::accept(document));
    const std::string replacements = "{}[],:\"\\ 0a-.eE+u\x80\xc3\xff";
    for (std::size_t at = 0; at < document.size(); ++at) {
        std::string removed = document;
        removed.erase(at, 1);
        EXPECT_EQ(TapeReads(removed), nlohmann::json::accept(removed)) << removed;
        for (const char c : replacements) {
            std::string changed = document;
            changed[at] = c;
            EXPECT_EQ(TapeReads(changed), nlohmann::json::accept(changed)) << changed;
        }
    }
}

TEST(JsonTape, HoldsEachValueWithItsKindTextAndExtent)
{
    const std::string text = "{\"a\": [-5, 18446744073709551615, 18446744073709551616, -9223372036854775809, 2.5],"
                             " \"b\\u00e9\": \"x\\n\\ud83d\\ude00\", \"c\": {}, \"d\": [true, false, null]}";
    CJsonTape tape;
    ASSERT_EQ(tape.Read(std::string(text)), CJsonTape::Outcome::Read); // the tape outlives the text it read
    ASSERT_EQ(tape[0].kind, Kind::Object);
    EXPECT_EQ(tape[0].size, 4u);
    EXPECT_EQ(tape[0].next, tape.Size());
    EXPECT_EQ(tape[1].text, "a");
    ASSERT_EQ(tape[2].kind, Kind::Array);
    EXPECT_EQ(tape[2].size, 5u);
    EXPECT_EQ(tape[2].next, 8u);
    EXPECT_EQ(tape[3].kind, Kind::Integer);
    EXPECT_EQ(tape[3].integer, -5);
    EXPECT_EQ(tape[4].kind, Kind::Unsigned);
    EXPECT_EQ(tape[4].unsignedInteger, 18446744073709551615ull);
    EXPECT_EQ(tape[5].kind, Kind::Float); // too large for a whole number
    EXPECT_DOUBLE_EQ(tape[5].decimal, 18446744073709551616.0);
    EXPECT_EQ(tape[6].kind, Kind::Float);
    EXPECT_EQ(tape[7].kind, Kind::Float);
    EXPECT_DOUBLE_EQ(tape[7].decimal, 2.5);
    EXPECT_EQ(tape[8].text, "b\xc3\xa9");
    EXPECT_EQ(tape[9].kind, Kind::String);
    EXPECT_EQ(tape[9].text, "x\n\xf0\x9f\x98\x80");
    EXPECT_EQ(tape[11].kind, Kind::Object);
    EXPECT_EQ(tape[11].size, 0u);
    EXPECT_EQ(tape[11].next, 12u);
    EXPECT_EQ(tape[13].kind, Kind::Array);
    EXPECT_EQ(tape[14].kind, Kind::True);
    EXPECT_EQ(tape[15].kind, Kind::False);
    EXPECT_EQ(tape[16].kind, Kind::Null);
}

TEST(JsonTape, RefusesNestingDeeperThanItsBound)
{
    const auto nested = [](int depth) { return std::string(static_cast<std::size_t>(depth), '[') +
                                               std::string(static_cast<std::size_t>(depth), ']'); };
    CJsonTape tape;
    EXPECT_EQ(tape.Read(nested(CJsonTape::kMostNesting)), CJsonTape::Outcome::Read);
    EXPECT_EQ(tape.Read(nested(CJsonTape::kMostNesting + 1)), CJsonTape::Outcome::TooDeep);
}

} // namespace
