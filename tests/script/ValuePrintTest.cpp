/*
 * Checks the script text that value trees print, from single values to lists of thousands of
 * pairs, and what is answered when the output fails. Trees are built from newly made values handed
 * to lists and pairs, then held by a CValueRef while they are printed. Short lists stay in one
 * line; longer lists of pairs can put each pair on a line of its own, with four spaces per level.
 * Printed values end with a space, which is why the expected texts do too.
 */
#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "data/TagValue.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "script/TokenStream.h"
#include "support/PrintValue.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Nothing holds the returned list yet; the caller hands it to a pair, whose tree then keeps it.
CListValue* DateList(int year, int monthKeyword, int day)
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_year, new CIntValue(year)));
    list->Add(MakePair(KW_month, new CKeywordValue(monthKeyword)));
    list->Add(MakePair(KW_day, new CIntValue(day)));
    return list;
}

// A list of n pairs "value = 1", "value = 2", ...
CListValue* PairList(int n)
{
    auto* list = new CListValue;
    for (int i = 1; i <= n; ++i)
        list->Add(MakePair(KW_value, new CIntValue(i)));
    return list;
}

TEST(ValuePrint, MultiLineRecordLayout)
{
    auto* fields = new CListValue;
    fields->Add(MakePair(KW_name, new CStringValue("abc")));
    fields->Add(MakePair(KW_value, new CIntValue(5)));
    fields->Add(MakePair(KW_gold, new CFloatValue(1.5f)));
    fields->Add(MakePair(KW_tweakable, new CBoolValue(true)));
    // Three pairs stay in one line even inside a record of five that is broken up: each list is
    // laid out by its own length.
    fields->Add(MakePair(KW_date, DateList(1419, KW_january, 1)));
    CValueRef root(MakePair(KW_data, fields));

    // The closing brace stands at the depth of the items, four spaces in, and not under the start
    // of data.
    EXPECT_EQ(PrintValue(*root), "data = { \r\n"
                                 "    name = \"abc\" \r\n"
                                 "    value = 5 \r\n"
                                 "    gold = 1.500 \r\n"
                                 "    tweakable = yes \r\n"
                                 "    date = { year = 1419 month = january day = 1 } \r\n"
                                 "    } ");
}

TEST(ValuePrint, WhenAListTakesSeveralLines)
{
    struct Case {
        const char* name;
        CValue* value;
        int depth;
        const char* printed;
    };
    auto* ints = new CListValue;
    for (int i = 1; i <= 5; ++i)
        ints->Add(new CIntValue(i));
    // Four pairs here and four in history, so both lists break: the inner pairs stand eight spaces
    // in, the outer ones four.
    auto* nested = new CListValue;
    nested->Add(MakePair(KW_history, PairList(4)));
    nested->Add(MakePair(KW_name, new CStringValue("n")));
    nested->Add(MakePair(KW_id, new CIntValue(1)));
    nested->Add(MakePair(KW_tag, new CStringValue("t")));
    auto* tags = new CListValue;
    for (int id : {1, 2, 3, 4})
        tags->Add(new CTagValue(id));

    // Three pairs fit one line and four take several, but at depth 3 four pairs stay in one line
    // as well. The five integers and the four tags do not break even at depth 0. At depth 1 the
    // items stand (1 + 1) * 4 = 8 spaces in.
    const Case cases[] = {
        {"empty list", new CListValue, 0, "{ } "},
        {"three pairs", PairList(3), 0, "{ value = 1 value = 2 value = 3 } "},
        {"four pairs", PairList(4), 0,
         "{ \r\n    value = 1 \r\n    value = 2 \r\n    value = 3 \r\n    value = 4 \r\n    } "},
        {"four pairs at depth 1", PairList(4), 1,
         "{ \r\n        value = 1 \r\n        value = 2 \r\n        value = 3 \r\n        value = 4 \r\n        } "},
        {"four pairs at depth 3", PairList(4), 3, "{ value = 1 value = 2 value = 3 value = 4 } "},
        {"five integers", ints, 0, "{ 1 2 3 4 5 } "},
        {"four identifiers", tags, 0, "{ ENG FRA HAB HOL } "},
        {"list of pairs inside a list of pairs", nested, 0,
         "{ \r\n"
         "    history = { \r\n"
         "        value = 1 \r\n        value = 2 \r\n        value = 3 \r\n        value = 4 \r\n"
         "        } \r\n"
         "    name = \"n\" \r\n"
         "    id = 1 \r\n"
         "    tag = \"t\" \r\n"
         "    } "},
    };
    for (const Case& c : cases) {
        CValueRef held(c.value);
        EXPECT_EQ(PrintValue(*held, c.depth), c.printed) << c.name;
    }
}

TEST(ValuePrint, PlainValues)
{
    struct Case {
        CValue* value;
        const char* printed;
    };
    // Fractions are rounded to three decimals: -1234.5678 gives -1234.568. An identifier prints as
    // a block in one line, alone or in a pair, and zero or negative ids are written like others.
    const Case cases[] = {
        {new CIntValue(-3), "-3 "},
        {new CFloatValue(0.1f), "0.100 "},
        {new CFloatValue(-1234.5678f), "-1234.568 "},
        {new CBoolValue(false), "no "},
        {new CStringValue("say \"hi\""), "\"say \"hi\"\" "}, // written unchanged
        {new CStringValue(""), "\"\" "},
        {new CKeywordValue(KW_march), "march "},
        {new CKeywordValue(KW_datePurchased), "datePurchased "},
        {new CTagValue(1), "ENG "},
        {new CTagValue(12), "MIN "},
        {new CIdentifierValue({0, 0}), "{ type = 0 id = 0 } "},
        {new CIdentifierValue({7, 12}), "{ type = 7 id = 12 } "},
        {new CIdentifierValue({4712, -5}), "{ type = 4712 id = -5 } "},
        {MakePair(KW_leader, new CIdentifierValue({4712, 9})), "leader = { type = 4712 id = 9 } "},
    };
    for (const Case& c : cases) {
        CValueRef held(c.value);
        EXPECT_EQ(PrintValue(*held), c.printed);
    }
}

TEST(ValuePrint, StopsAtTheFirstFailedWrite)
{
    CRecordingPlatform platform; // answers the open failure's box
    CValueRef root(MakePair(KW_data, PairList(5)));
    CTokenStream stream;
    // The open fails, so the stream has no file; a write then answers -2, and WriteValue passes
    // that on.
    stream.Open("/nonexistent/dir/out.scn", "w");
    EXPECT_EQ(stream.WriteValue(*root), -2);
}

TEST(ValuePrint, ALongTreeGoesOutWhole)
{
    // Far more text than goes to the file at once, with strings that are cut
    // where reading would cut them and whose line feeds go out as CR LF.
    std::string text(1500, 'x');
    text[10] = '\n';
    // The cut to 1023 counts the line feed before it is widened: 10 + 1 + 1012 characters are
    // kept, and 1024 are printed.
    const std::string printedText = std::string(10, 'x') + "\r\n" + std::string(1012, 'x');
    auto* list = new CListValue;
    // Each piece ends with the line end and indent for whatever follows, so after the loop just
    // the closing brace is left to add.
    std::string expected = "data = { \r\n    ";
    for (int i = 0; i < 20000; ++i) {
        list->Add(MakePair(KW_value, new CIntValue(i)));
        expected += "value = " + std::to_string(i) + " \r\n    ";
        if (i % 1000 == 0) {
            list->Add(MakePair(KW_name, new CStringValue(text.c_str())));
            expected += "name = \"" + printedText + "\" \r\n    ";
        }
    }
    CValueRef root(MakePair(KW_data, list));
    EXPECT_EQ(PrintValue(*root), expected + "} ");
}

TEST(ValuePrint, AWriteThatFailsLaterIsReported)
{
    // A full device takes the first buffered bytes and fails when they go out.
    CValueRef root(MakePair(KW_data, PairList(20000)));
    CTokenStream stream;
    ASSERT_TRUE(stream.Open("/dev/full", "w"));
    // 20,000 pairs make about 389,000 characters, so buffered bytes have to go out during this
    // call and the failure is seen before Close.
    EXPECT_EQ(stream.WriteValue(*root), -2);
    EXPECT_FALSE(stream.Close());
}

} // namespace
