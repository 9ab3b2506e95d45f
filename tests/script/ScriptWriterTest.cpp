/*
 * Checks the script text that CScriptWriter gathers, first piece by piece from a table and then
 * for a whole value tree. Each table row hands a callback to a helper that runs it on a fresh
 * writer, finishes it and takes the text. The tree is printed both into a writer and through
 * PrintValue, and the two results must agree character for character.
 */
#include "script/ScriptWriter.h"

#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "support/PrintValue.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Expects Finish to answer 0 as well, so a case can fail on that answer even when its text
// matches.
std::string Written(const std::function<void(CScriptWriter&)>& write)
{
    CScriptWriter out;
    write(out);
    EXPECT_EQ(out.Finish(), 0);
    return out.TakeText();
}

TEST(ScriptWriter, WordsAndLineEndsOfEveryLength)
{
    struct Case {
        const char* name;
        std::function<void(CScriptWriter&)> write;
        std::string written;
    };
    const Case cases[] = {
        {"punctuation", [](CScriptWriter& out) { out.Word(TOKEN_LBRACE); }, "{ "},
        {"a keyword", [](CScriptWriter& out) { out.Word(KW_datePurchased); }, "datePurchased "},
        {"the longest keyword",
         [](CScriptWriter& out) { out.Word(KW_gim_prod_facility_result); },
         "gim_prod_facility_result "},
        {"a type with no text", [](CScriptWriter& out) { out.Word(-1); }, " "},
        {"a type past the last", [](CScriptWriter& out) { out.Word(TOKEN_EOF + 1); }, " "},
        {"a plain word", [](CScriptWriter& out) { out.Word("ENG"); }, "ENG "},
        {"a line end", [](CScriptWriter& out) { out.LineBreak(0); }, "\r\n"},
        {"a line end and three indents", [](CScriptWriter& out) { out.LineBreak(3); }, "\r\n" + std::string(12, ' ')},
        {"a line end deeper than lists go",
         [](CScriptWriter& out) { out.LineBreak(9); },
         "\r\n" + std::string(36, ' ')},
        {"a negative depth", [](CScriptWriter& out) { out.LineBreak(-2); }, "\r\n"},
        {"numbers",
         [](CScriptWriter& out) {
             // The lowest int is spelled as a subtraction because 2147483648 does not fit an int
             // literal.
             out.Number(-2147483647 - 1);
             out.Fixed3(0.0f);
             out.Fixed3(-1234.5678f);
         },
         "-2147483648 0.000 -1234.568 "},
        {"a quoted text with a line feed",
         [](CScriptWriter& out) { out.Quoted("one\ntwo"); },
         "\"one\r\ntwo\" "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.write), c.written) << c.name;
}

TEST(ScriptWriter, TheKeptTextIsWhatTheStreamGets)
{
    // Several megabytes: the kept text grows past the room it starts with,
    // and the stream takes many pieces.
    auto* list = new CListValue;
    // The integers alone print to 3,038,890 characters, short of the 3,145,728 expected below. The
    // 150 names, each cut to 1023 characters when printed, add 155,850 more, so lowering the
    // counts or the name length can fail the size check.
    for (int i = 0; i < 150000; ++i) {
        list->Add(MakePair(KW_value, new CIntValue(i)));
        if (i % 1000 == 0)
            list->Add(MakePair(KW_name, new CStringValue(std::string(1200, 'n').c_str())));
    }
    CValueRef root(MakePair(KW_data, list));
    CScriptWriter out;
    root->Print(out, 0);
    const std::string kept = out.TakeText();
    EXPECT_GT(kept.size(), std::size_t{3} << 20);
    EXPECT_EQ(kept, PrintValue(*root));
    // The writer is empty after its text was taken.
    out.Word(KW_value);
    EXPECT_EQ(out.TakeText(), "value ");
}

} // namespace
