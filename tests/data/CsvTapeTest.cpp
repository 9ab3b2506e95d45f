#include "data/CsvTape.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One pass of a loader over a table: reads of every kind, a choice that
// depends on an answer, and reads past the end of the text.
std::vector<std::string> Pass(CCsvTape& tape)
{
    std::vector<std::string> answers;
    const auto note = [&answers](bool ok, const std::string& value) {
        answers.push_back((ok ? "+" : "-") + value);
    };
    note(tape.SkipLines(1), "");
    for (int row = 0; row < 4; ++row) {
        int kind = -1;
        const bool kindRead = tape.ReadInt(kind);
        note(kindRead, std::to_string(kind));
        if (kind == 2) { // a row of this kind has no more fields worth reading
            note(tape.SkipLines(1), "");
            continue;
        }
        float number = -1.0f;
        const bool numberRead = tape.ReadFloat(number);
        note(numberRead, std::to_string(number));
        const char* text = nullptr;
        const bool textRead = tape.ReadField(text);
        note(textRead, text);
        note(tape.SkipLines(1), "");
    }
    return answers;
}

TEST(CsvTape, AReplayGivesTheAnswersTheTextGave)
{
    const std::string text = "header;x\n1;2.5;first;junk\n2;9;9\n1;-0.125;second\n1;7;par";
    CCsvFile csv{std::string_view(text)};
    CCsvTape tape;
    tape.StartRecording(csv);
    const std::vector<std::string> read = Pass(tape);
    const std::vector<std::string> expected = {
        "+",      "+1", "+2.500000", "+first", "+", "+2", "+", "+1", "+-0.125000", "+second",
        "+",      "+1", "+7.000000", "-par",   "-",
    };
    EXPECT_EQ(read, expected);
    for (int again = 0; again < 2; ++again) {
        tape.StartReplay();
        EXPECT_EQ(Pass(tape), expected);
    }

    // Recording again drops the earlier answers.
    CCsvFile other{std::string_view("h\n3;1;only\n")};
    tape.StartRecording(other);
    const std::vector<std::string> second = Pass(tape);
    tape.StartReplay();
    EXPECT_EQ(Pass(tape), second);
    EXPECT_EQ(second[1], "+3");
    EXPECT_EQ(second[3], "+only");
}

TEST(CsvTape, ReadsPastTheRecordedAnswersAnswerFalse)
{
    CCsvFile csv{std::string_view("7\n")};
    CCsvTape tape;
    tape.StartRecording(csv);
    int value = 0;
    EXPECT_TRUE(tape.ReadInt(value));
    tape.StartReplay();
    EXPECT_TRUE(tape.ReadInt(value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(tape.ReadInt(value));
    EXPECT_EQ(value, 7);
    const char* field = nullptr;
    EXPECT_FALSE(tape.ReadField(field));
    EXPECT_STREQ(field, "");
}

int lookups = 0;
int LengthCode(const char* text)
{
    ++lookups;
    return static_cast<int>(std::string(text).size()) * 10;
}

TEST(CsvTape, ACodeIsLookedUpWhenRecordedAndReplayedAsIt)
{
    CCsvFile csv{std::string_view("abc;de")};
    CCsvTape tape;
    tape.StartRecording(csv);
    int code = -1;
    EXPECT_TRUE(tape.ReadCode(LengthCode, code));
    EXPECT_EQ(code, 30);
    EXPECT_FALSE(tape.ReadCode(LengthCode, code)); // the end of the text ended the field
    EXPECT_EQ(code, 20);
    EXPECT_EQ(lookups, 2);

    tape.StartReplay();
    EXPECT_TRUE(tape.ReadCode(LengthCode, code));
    EXPECT_EQ(code, 30);
    EXPECT_FALSE(tape.ReadCode(LengthCode, code));
    EXPECT_EQ(code, 20);
    EXPECT_EQ(lookups, 2);
    EXPECT_FALSE(tape.ReadCode(LengthCode, code)); // past the tape: the code of no text
    EXPECT_EQ(code, 0);
}

} // namespace
