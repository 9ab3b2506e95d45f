/*
 * Loads generated db/religion.csv tables and compares every number with the table and religion
 * entry it should reach. Cell gives the number for a row and column, Rows writes it to the file,
 * and kTableOfColumn says which table to look in. Table 0 is apart: no column fills it, and
 * SetReligionValue and GetReligionValue work on it. The tables outlive a test, so they are reset
 * around each one.
 */
#include "data/ReligionDatabase.h"

#include "data/Religion.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where each of the nine numeric columns of a row is kept.
constexpr int kTableOfColumn[9] = {3, 9, 7, 8, 5, 1, 4, 6, 2};

// The value written in a fixture row for religion r, column k.
int Cell(int r, int k)
{
    // Each row and column gets its own multiple of 25, so a misplaced value shows up. The load
    // divides by 100: row 1, column 0 is written as 275 and read as 2.75.
    return (r * 10 + k + 1) * 25;
}

class ReligionDatabaseLoad : public CDataDirectoryFixture {
protected:
    void SetUp() override
    {
        CDataDirectoryFixture::SetUp();
        // Values left by another test would otherwise pass for loaded ones.
        ResetReligionDatabase();
    }
    void TearDown() override
    {
        ResetReligionDatabase();
        CDataDirectoryFixture::TearDown();
    }

    static std::string Rows(int count)
    {
        std::string text = "Name;a;b;c;d;e;f;g;h;i;\n";
        for (int r = 0; r < count; ++r) {
            text += "Religion" + std::to_string(r);
            for (int k = 0; k < 9; ++k)
                text += ";" + std::to_string(Cell(r, k));
            text += ";\n";
        }
        return text;
    }

    CRecordingPlatform platform;
};

TEST_P(ReligionDatabaseLoad, KeepsTheColumnsInTheirTablesInReligionOrder)
{
    WriteTable("db/religion.csv", Rows(11) + "END;\n");
    // Gives table 0 something to lose, so that the zero check below proves the clearing.
    SetReligionValue(RELIGION_SUNNI, 3.0f);
    LoadReligionDatabase();
    for (int r = 0; r < kReligionCount; ++r) {
        for (int k = 0; k < 9; ++k)
            EXPECT_FLOAT_EQ(ReligionTableValue(kTableOfColumn[k], r), Cell(r, k) / 100.0f) << r << "," << k;
        EXPECT_EQ(ReligionTableValue(0, r), 0.0f) << "table 0 is cleared by the load";
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_P(ReligionDatabaseLoad, RowsBeyondTheEleventhAreIgnored)
{
    WriteTable("db/religion.csv", Rows(14) + "END;\n");
    LoadReligionDatabase();
    // A twelfth row written past its table would land in the next table's
    // first entry.
    for (int k = 0; k < 9; ++k) {
        const int table = kTableOfColumn[k];
        EXPECT_FLOAT_EQ(ReligionTableValue(table, 10), Cell(10, k) / 100.0f);
    }
    for (int table = 1; table < kReligionTableCount; ++table) {
        int column = 0;
        // Searches the column map backwards. It ends because tables 1 to 9 each occur once in the
        // map: table 1 is found at column 5, so 1.5 is expected.
        while (kTableOfColumn[column] != table)
            ++column;
        EXPECT_FLOAT_EQ(ReligionTableValue(table, 0), Cell(0, column) / 100.0f) << table;
    }
}

TEST_P(ReligionDatabaseLoad, StopsAtEndOrAtTheEndOfTheFile)
{
    // The end mark counts in lower case too, so the row named Late must leave entry 2 at zero.
    WriteTable("db/religion.csv", Rows(2) + "end;\nLate;1;1;1;1;1;1;1;1;1;\n");
    LoadReligionDatabase();
    EXPECT_FLOAT_EQ(ReligionTableValue(3, 1), Cell(1, 0) / 100.0f);
    EXPECT_EQ(ReligionTableValue(3, 2), 0.0f);

    ResetReligionDatabase();
    // A semicolon closes 500, which becomes 5.0 in table 3. The 6 runs into the end of the file,
    // so table 9 keeps its zero.
    WriteTable("db/religion.csv", Rows(3) + "Cut;500;6");
    LoadReligionDatabase();
    EXPECT_FLOAT_EQ(ReligionTableValue(3, 2), Cell(2, 0) / 100.0f);
    EXPECT_FLOAT_EQ(ReligionTableValue(3, 3), 5.0f);
    EXPECT_EQ(ReligionTableValue(9, 3), 0.0f) << "a number cut by the end of the file is not taken";
}

TEST_P(ReligionDatabaseLoad, AMissingFileShowsTheBoxAndKeepsTheTables)
{
    LoadReligionDatabase();
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found: "), std::string::npos);
    for (int table = 0; table < kReligionTableCount; ++table)
        EXPECT_EQ(ReligionTableValue(table, 0), 0.0f);
}

INSTANTIATE_FOR_BOTH_LINE_ENDS(ReligionDatabaseLoad);

TEST(ReligionDatabase, ReformedAndCounterReformedReadTheirParentEntry)
{
    // This test has no fixture, so it resets the shared tables itself, here and at the end.
    ResetReligionDatabase();
    SetReligionValue(RELIGION_PROTESTANT, 0.25f);
    SetReligionValue(RELIGION_REFORMED, 0.5f);
    SetReligionValue(RELIGION_CATHOLIC, 0.75f);
    SetReligionValue(RELIGION_CREFCATHOLIC, 0.125f);
    SetReligionValue(RELIGION_HINDU, 2.0f);
    EXPECT_EQ(GetReligionValue(RELIGION_REFORMED), 0.25f);
    EXPECT_EQ(GetReligionValue(RELIGION_PROTESTANT), 0.25f);
    EXPECT_EQ(GetReligionValue(RELIGION_CREFCATHOLIC), 0.75f);
    EXPECT_EQ(GetReligionValue(RELIGION_HINDU), 2.0f);
    // The set itself went to the religion's own entry.
    EXPECT_EQ(ReligionTableValue(0, RELIGION_REFORMED), 0.5f);
    EXPECT_EQ(ReligionTableValue(0, RELIGION_CREFCATHOLIC), 0.125f);

    // Valid religions are 0 to 10; a set outside them is dropped and a get answers 0.
    SetReligionValue(11, 9.0f);
    SetReligionValue(-1, 9.0f);
    EXPECT_EQ(GetReligionValue(11), 0.0f);
    EXPECT_EQ(GetReligionValue(-1), 0.0f);
    EXPECT_EQ(ReligionTableValue(1, 0), 0.0f) << "an out-of-range set must not spill into table 1";
    ResetReligionDatabase();
}

} // namespace
