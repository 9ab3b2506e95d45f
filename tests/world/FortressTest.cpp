/*
 * Checks how a fortress takes its level, reads its script block and writes it back. Text goes
 * through ReadFortress into a new CFortress, whose fields are then compared along with the return
 * code and the messages caught by the recording platform. Saving goes the other way, from fields
 * set in code through ToTree to one compact line.
 */
#include "world/Fortress.h"

#include "script/ListValue.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

struct FortressRead {
    // 0 once the closing brace is met, -1 when the text ends before it.
    int result;
    CFortress fortress;
};

// The fields text must bring its own closing brace, which lets a case leave it out to test an
// unfinished block.
void ReadFortress(const std::string& fields, FortressRead& read)
{
    CScriptText script("fortress = { " + fields);
    script.ReadHead();
    read.result = read.fortress.Read(script.stream);
}

std::string Tree(const CFortress& fortress)
{
    CValueRef tree(fortress.ToTree());
    return CompactPrint(*tree);
}

TEST(Fortress, LevelsStayWithinZeroToSix)
{
    struct Case {
        float set;
        float stored;
    };
    // Values are clamped but not rounded: 6.5 becomes 6 because of the limit, while 2.5 is kept as
    // it is.
    const Case cases[] = {{-1, 0}, {0, 0}, {2.5f, 2.5f}, {6, 6}, {6.5f, 6}, {1e20f, 6}};
    for (const Case& c : cases) {
        CFortress fortress;
        fortress.SetLevel(c.set);
        EXPECT_EQ(fortress.level, c.stored) << c.set;
    }
}

TEST(Fortress, ReadsItsBlock)
{
    CRecordingPlatform platform;
    struct Case {
        const char* fields;
        int result;
        float level;
        bool increase;
        // Months count from zero, so july is stored as 6; a part that is not given stays 0.
        CDate date;
        Errors errors;
    };
    // In the nested walls block the inner level = 5 must not reach the fortress, so the level ends
    // as 2. An unfinished block keeps what was read before the text ran out.
    const Case cases[] = {
        {"level = 3 }", 0, 3, false, {}, {}},
        {"level = 3.7 }", 0, 3, false, {}, {}}, // whole levels only
        {"level = 9 }", 0, 6, false, {}, {}},
        {"level = -2 }", 0, 0, false, {}, {}},
        {"level = high }", 0, 0, false, {}, {}},
        {"increase = yes date = { year = 1500 month = july } }", 0, 0, true, {1500, 6, 0}, {}},
        {"increase = no }", 0, 0, false, {}, {}},
        {"date = 1500 level = 2 }", 0, 2, false, {}, {"ERROR : (No left curly) 'date = 1500'"}},
        // A refused field costs only itself.
        {"level = 2 walls = 3 increase = yes }", 0, 2, true, {}, {"ERROR : (Fortress : Unexpected field) 'walls = 3'"}},
        {"walls = { 3 { 4 } level = 5 } level = 2 }", 0, 2, false, {},
         {"ERROR : (Fortress : Unexpected field) 'walls = {'"}},
        {"walls = 3 towers = 4 level = 1 }", 0, 1, false, {},
         {"ERROR : (Fortress : Unexpected field) 'walls = 3'", "ERROR : (Fortress : Unexpected field) 'towers = 4'"}},
        {"level = { 4 } increase = yes }", 0, 0, true, {}, {}}, // not a number: ignored, the block passed over
        {"walls = { 3", -1, 0, false, {}, {"ERROR : (Fortress : Unexpected field) 'walls = {'"}},
        {"level = 2", -1, 2, false, {}, {}},
        {"date = { year = 1500", -1, 0, false, {1500, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        FortressRead read;
        ReadFortress(c.fields, read);
        EXPECT_EQ(read.result, c.result) << c.fields;
        EXPECT_EQ(read.fortress.level, c.level) << c.fields;
        EXPECT_EQ(read.fortress.increase, c.increase) << c.fields;
        EXPECT_EQ(read.fortress.date, c.date) << c.fields;
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.fields;
        // The recorder is shared by all cases, so its messages are dropped before the next one.
        platform.ClearShown();
    }
}

TEST(Fortress, SavedBlock)
{
    CFortress fortress;
    EXPECT_FALSE(fortress.IsWorthSaving());
    fortress.SetLevel(3);
    fortress.date = CDate(1600, 0, 0); // saved only while it is being raised
    EXPECT_TRUE(fortress.IsWorthSaving());
    EXPECT_EQ(Tree(fortress), "{ level = 3.000 }");
    fortress.increase = true;
    EXPECT_EQ(Tree(fortress), "{ level = 3.000 date = { year = 1600 month = january day = 0 } increase = yes }");
    // Level 0 alone would not be saved, but the raise still under way makes the block worth
    // writing.
    fortress.SetLevel(0);
    EXPECT_TRUE(fortress.IsWorthSaving());
}

} // namespace
