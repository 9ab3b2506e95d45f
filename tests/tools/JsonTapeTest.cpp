#include "JsonTape.h"

#include <gtest/gtest.h>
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

// The tape takes exactly the texts the JSON library takes: from-json asks
// the library for its words only once the tape has refused a text.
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
        std::string("[\"\\u0000\"]"), std::string("[1\0]", 4),
    };
    for (const std::string& text : texts)
        EXPECT_EQ(TapeReads(text), nlohmann::json::accept(text)) << text;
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
    ASSERT_EQ(tape.Read(text), CJsonTape::Outcome::Read);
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
