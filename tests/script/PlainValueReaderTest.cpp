#include "script/PlainValueReader.h"

#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/TokenValue.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PlainValueReader, ReadsEveryStatementOfTheFileInItsOrder)
{
    struct Case {
        const char* file;
        const char* printed;
    };
    const Case cases[] = {
        {"b = 1 a = { p q = \"z\" } b = 2", "{ \"b\" = 1 \"a\" = { \"p\" \"q\" = \"z\" } \"b\" = 2 }"},
        // A closing brace with no block open, a comma and a stray "=" are no statements.
        {"a = 1 } , = b = 2", "{ \"a\" = 1 \"b\" = 2 }"},
        {"lone a = 1", "{ \"lone\" \"a\" = 1 }"},
        // The file ends inside a block: what was read is kept.
        {"a = { 1 b = { 2", "{ \"a\" = { 1 \"b\" = { 2 } } }"},
        {"a =", "{ \"a\" }"},
        {"", "{ }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CScriptText script(c.file);
        const CValueRef statements(ReadPlainStatements(script.stream));
        EXPECT_EQ(CompactPrint(*statements), c.printed);
        EXPECT_TRUE(script.AtEnd());
    }
}

// Each text keeps whether the file quoted it, and a keyword its spelling.
TEST(PlainValueReader, KeepsQuotesAndSpelling)
{
    CScriptText script("tag = SWE name = \"SWE\" flag = Yes");
    const CValueRef statements(ReadPlainStatements(script.stream));
    const auto& items = statements->AsList()->Items();
    ASSERT_EQ(items.size(), 3u);
    const auto* bare = dynamic_cast<const CTokenValue*>(items[0]->GetValue());
    const auto* quoted = dynamic_cast<const CTokenValue*>(items[1]->GetValue());
    const auto* keyword = dynamic_cast<const CTokenValue*>(items[2]->GetValue());
    ASSERT_TRUE(bare != nullptr && quoted != nullptr && keyword != nullptr);
    EXPECT_FALSE(bare->quoted);
    EXPECT_TRUE(quoted->quoted);
    EXPECT_EQ(bare->text, quoted->text);
    EXPECT_EQ(keyword->text, "Yes");
    EXPECT_FALSE(keyword->quoted);
}

} // namespace
