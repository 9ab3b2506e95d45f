#include "script/Date.h"

#include "script/ListValue.h"
#include "script/TokenStream.h"
#include "support/PrintValue.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

struct DateRead {
    int result;
    CDate date;
    std::vector<std::string> boxes;
    bool restConsumed; // nothing but the end of the file is left
};

// Reads "date = { ... }" from the text, starting from the given date.
DateRead ReadDate(const std::string& block, CDate start = {})
{
    CRecordingPlatform platform;
    CTempDir dir;
    const std::string path = dir.Write("d.txt", "date = " + block);
    CTokenStream stream;
    stream.Open(path.c_str(), "r");
    stream.ReadStatement();
    CDate date = start;
    const int result = date.Read(stream);
    const bool rest = stream.Peek().type == TOKEN_EOF;
    stream.Close();
    std::vector<std::string> boxes;
    for (const std::string& text : platform.Texts())
        boxes.push_back(text.substr(6, text.find("  ---\n") - 6)); // the message inside the frame
    return {result, date, boxes, rest};
}

TEST(Date, ReadsAndLimits)
{
    struct Case {
        const char* block;
        int result;
        CDate date;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"{ year = 1419 month = january day = 1 }", 0, {1419, 0, 1}, {}},
        {"{ day = 45 month = march year = 1500 }", 0, {1500, 2, 29}, {}},
        {"{ day = -4 month = DECEMBER }", 0, {0, 11, 0}, {}},
        {"{ year = 70000 }", 0, {70000 - 65536, 0, 0}, {}}, // cut to 16 bits
        {"{ day = 300 }", 0, {0, 0, 29}, {}},               // 300 cut to 8 bits is 44, then limited
        {"{ year = abc day = xyz }", 0, {0, 0, 0}, {}},     // not numbers: ignored
        {"{ }", 0, {}, {}},
        {"{ month = 3 year = 1600 }", 0, {1600, 0, 0},
         {"ERROR : (Unknown month) 'month = 3' Line = 1 file = "}},
        // A refused statement costs only itself: the rest of its value is
        // passed over, and the statements after it are read.
        {"{ year = 1600 hour = 3 day = 5 }", 0, {1600, 0, 5},
         {"ERROR : (Date : Unexpected field) 'hour = 3' Line = 1 file = "}},
        {"{ hour = { 1 { 2 } month = may } month = june }", 0, {0, 5, 0},
         {"ERROR : (Date : Unexpected field) 'hour = {' Line = 1 file = "}},
        {"{ month = { may } year = 1500 }", 0, {1500, 0, 0},
         {"ERROR : (Unknown month) 'month = {' Line = 1 file = "}},
        {"{ year = { 1 } day = 2 }", 0, {0, 0, 2}, {}}, // a value of the wrong kind, no message
        {"{ hour = 3 minute = 4 year = 1700 }", 0, {1700, 0, 0},
         {"ERROR : (Date : Unexpected field) 'hour = 3' Line = 1 file = ",
          "ERROR : (Date : Unexpected field) 'minute = 4' Line = 1 file = "}},
        // A key without "=": passed over with the token after it.
        {"{ year 1500 day = 3 }", 0, {0, 0, 3}, {}},
        {"{ year { 1500 } day = 3 }", 0, {0, 0, 3}, {}},
        {"{ day = 3 year }", 0, {0, 0, 3}, {}}, // the brace taken after the key still ends the block
        // The end of the file inside a refused value ends the reading.
        {"{ year = 1600", -1, {1600, 0, 0}, {}},
        {"{ hour = { year = 1600", -1, {0, 0, 0},
         {"ERROR : (Date : Unexpected field) 'hour = {' Line = 1 file = "}},
        {"{ year", -1, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        const DateRead read = ReadDate(c.block);
        EXPECT_EQ(read.result, c.result) << c.block;
        EXPECT_EQ(read.date.year, c.date.year) << c.block;
        EXPECT_EQ(read.date.month, c.date.month) << c.block;
        EXPECT_EQ(read.date.day, c.date.day) << c.block;
        ASSERT_EQ(read.boxes.size(), c.boxes.size()) << c.block;
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(read.boxes[i].substr(0, c.boxes[i].size()), c.boxes[i]) << c.block;
        if (c.result == 0) {
            EXPECT_TRUE(read.restConsumed) << c.block;
        }
    }
}

TEST(Date, UnknownMonthLeavesTheMonthAlone)
{
    const DateRead read = ReadDate("{ month = 3 }", CDate(1500, 5, 10));
    EXPECT_EQ(read.date, CDate(1500, 5, 10));
}

TEST(Date, WritesOnOneLine)
{
    const DateRead read = ReadDate("{ day = 45 month = march year = 1500 }");
    CValueRef tree(read.date.ToTree());
    EXPECT_EQ(PrintValue(*tree), "{ year = 1500 month = march day = 29 } ");

    CDate odd(1419, 14, 3);
    CValueRef oddTree(odd.ToTree());
    EXPECT_EQ(PrintValue(*oddTree), "{ year = 1419 month = january day = 3 } ");
}

TEST(Date, DayArithmeticAndOrder)
{
    CDate date(1500, 11, 29);
    EXPECT_EQ(date.DayNumber(), (1500 * 12 + 11) * 30 + 29);
    date.AddDays(1);
    EXPECT_EQ(date, CDate(1501, 0, 0));
    date.AddDays(-31);
    EXPECT_EQ(date, CDate(1500, 10, 29));
    date.SetFromDayNumber(360 * 1419 + 45);
    EXPECT_EQ(date, CDate(1419, 1, 15));

    const CDate a(1500, 3, 10);
    EXPECT_FALSE(a.IsAfter(a));
    const struct {
        CDate later;
        CDate earlier;
    } ordered[] = {{{1501, 0, 0}, {1500, 11, 29}}, {{1500, 4, 0}, {1500, 3, 29}}, {{1500, 3, 11}, {1500, 3, 10}}};
    for (const auto& pair : ordered) {
        EXPECT_TRUE(pair.later.IsAfter(pair.earlier));
        EXPECT_FALSE(pair.earlier.IsAfter(pair.later));
    }
}

} // namespace
