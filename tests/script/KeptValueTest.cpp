#include "script/KeptValue.h"

#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// The kept value as the saved "special = ..." pair ("" when nothing is kept).
std::string Printed(const CKeptValue& kept)
{
    auto* list = new CListValue;
    const CValueRef held(list);
    kept.AddTo(*list, KW_special);
    if (list->Count() == 0)
        return "";
    const std::string printed = CompactPrint(*list);
    return printed.substr(2, printed.size() - 4); // without the list's braces
}

TEST(KeptValue, KeepsAnyValueAsTheFileWroteIt)
{
    struct Case {
        std::string_view value;
        int result;
        const char* printed;
    };
    const Case cases[] = {
        {"0.250", 0, "special = 0.250"}, // the number's text, not a reformatted number
        {"-7", 0, "special = -7"},
        {"word", 0, "special = \"word\""}, // a bare word reads back the same quoted
        {"\"two words\"", 0, "special = \"two words\""},
        {"yes", 0, "special = yes"},
        {"{ 1, 2 3 }", 0, "special = { 1 2 3 }"},
        {"{ }", 0, "special = { }"},
        {"{ 12 { 13 } name = \"x\" name = { SWE } }", 0, "special = { 12 { 13 } name = \"x\" name = { \"SWE\" } }"},
        // A word that a NUL byte cuts to nothing is an empty number: written
        // empty, the next token would take its place.
        {"{ \0 x = \0abc }"sv, 0, "special = { 0 x = 0 }"},
        // The file ends inside the block: what was read is kept.
        {"{ 1 name = { 2", -1, "special = { 1 name = { 2 } }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CScriptText script("special = " + std::string(c.value) + (c.result == 0 ? " next = 1" : ""));
        script.ReadHead();
        CKeptValue kept;
        EXPECT_FALSE(kept.IsSet());
        EXPECT_EQ(kept.Read(script.stream), c.result);
        EXPECT_TRUE(kept.IsSet());
        EXPECT_EQ(Printed(kept), c.printed);
        if (c.result == 0) { // the value was taken whole, and nothing after it
            ASSERT_EQ(script.stream.ReadStatement(), 1);
            EXPECT_STREQ(script.stream.Key().text, "next");
        }
    }
}

// However deep a file nests its blocks, the value is read without the stack
// growing with it: levels beyond the kept depth are passed over, and reading
// goes on after the value.
TEST(KeptValue, DeepNestingIsPassedOverBeyondALimit)
{
    const int depth = 100000;
    CScriptText script("special = " + std::string(depth, '{') + "7" + std::string(depth, '}') + " next = 1");
    script.ReadHead();
    CKeptValue kept;
    EXPECT_EQ(kept.Read(script.stream), 0);
    const std::string printed = Printed(kept);
    EXPECT_EQ(printed.find('7'), std::string::npos); // the innermost level is beyond the limit
    EXPECT_GT(printed.size(), 32u * 2);
    ASSERT_EQ(script.stream.ReadStatement(), 1);
    EXPECT_STREQ(script.stream.Key().text, "next");
}

TEST(KeptValue, ALaterValueReplacesTheEarlierOne)
{
    CScriptText script("special = { 1 } special = 2");
    script.ReadHead();
    CKeptValue kept;
    ASSERT_EQ(kept.Read(script.stream), 0);
    ASSERT_EQ(script.stream.ReadStatement(), 1);
    ASSERT_EQ(kept.Read(script.stream), 0);
    EXPECT_EQ(Printed(kept), "special = 2");
    EXPECT_TRUE(script.AtEnd());
}

TEST(KeptValue, NothingIsWrittenUntilAFileGivesIt)
{
    const CKeptValue kept;
    EXPECT_EQ(Printed(kept), "");
}

} // namespace
