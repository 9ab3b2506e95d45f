/*
 * Checks how the country table is loaded from db/country.csv and what its rows answer afterwards.
 * A test writes the file, loads it and reads rows back by country id, while complaints about the
 * file are found as boxes on the recording platform. The rows are shared by the whole program and
 * outlive a load, so the fixture resets them around each test, and some tests load twice to see
 * what remains. The fixture's tests run once for each kind of line end.
 */
#include "data/CountryDatabase.h"

#include "data/ColourCodes.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CountryDatabaseLoad : public CDataDirectoryFixture {
protected:
    void SetUp() override
    {
        // The data directory is set up before the rows are reset, and TearDown goes in the
        // opposite order. Resetting at both ends keeps rows from leaking into this test or out of
        // it.
        CDataDirectoryFixture::SetUp();
        ResetCountryDatabase();
    }
    void TearDown() override
    {
        ResetCountryDatabase();
        CDataDirectoryFixture::TearDown();
    }

    void WriteCountries(const std::string& rows)
    {
        // Just the header line is added here; the rows must bring their own END line, so that
        // tests can also leave it out or misplace it.
        WriteTable("db/country.csv", "Tag;ColourA;ColourB;Group;Id1;Id2;Id3;Id4;P0;P1;P2;P3;P4;P5;P6;P7;X;\n" + rows);
    }

    int ErrorBoxes() const
    {
        int count = 0;
        // A box counts once, however often the words occur in it. Boxes with other texts are left
        // out, so tests compare with Shown() as well when no other box may appear.
        for (const std::string& text : platform.Texts())
            count += text.find("Error in DB") != std::string::npos ? 1 : 0;
        return count;
    }

    // As a member it exists before SetUp and until after TearDown, so boxes shown during those are
    // recorded too.
    CRecordingPlatform platform;
};

TEST_P(CountryDatabaseLoad, StoresEveryColumnOfARow)
{
    WriteCountries("ENG;Red;darkred;Latin;ENG;FRA;MIN;REB;1;2;3;4;5;6;7;8;9;\nEND;\n");
    LoadCountryDatabase();
    const CCountryDatabaseRow& row = CountryDatabaseRow(1);
    EXPECT_EQ(row.colourA, 16);
    EXPECT_EQ(row.colourB, 21);
    EXPECT_EQ(row.techGroup, TECH_LATIN);
    // The four tags become ids: ENG is 1, FRA 2, MIN 12, and REB 339, the last id of the table.
    EXPECT_EQ(std::vector<int>(row.countryIds, row.countryIds + 4), (std::vector<int>{1, 2, 12, 339}));
    EXPECT_EQ(std::vector<int>(row.policies, row.policies + 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(row.furtherValue, 9);
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_P(CountryDatabaseLoad, ReadsTheTechnologyGroupWords)
{
    struct CCase {
        const char* tag;
        const char* word;
        int group;
    };
    // Case does not matter in the group word. "celtic" and an empty word end as TECH_EXOTIC, which
    // is also the group of a row that was never loaded.
    const std::vector<CCase> cases = {
        {"FRA", "latin", TECH_LATIN}, {"RUS", "Orthodox", TECH_ORTHODOX}, {"TUR", "MUSLIM", TECH_MUSLIM},
        {"MIN", "china", TECH_CHINA}, {"AZT", "exotic", TECH_EXOTIC},     {"SCO", "celtic", TECH_EXOTIC},
        {"POR", "", TECH_EXOTIC},
    };
    std::string rows;
    for (const CCase& test : cases)
        rows += std::string(test.tag) + ";Red;Red;" + test.word + ";ENG;ENG;ENG;ENG;0;0;0;0;0;0;0;0;0;\n";
    WriteCountries(rows + "END;\n");
    LoadCountryDatabase();
    for (const CCase& test : cases)
        EXPECT_EQ(CountryDatabaseRow(TagToCountryId(test.tag)).techGroup, test.group) << test.word;
}

TEST_P(CountryDatabaseLoad, AnUnknownWordKeepsTheGroupOfAnEarlierLoad)
{
    // Orthodox differs from the default group, so finding it after the second load shows that the
    // word "norse" neither changed the row nor reset it.
    WriteCountries("SWE;Blue;Yellow;orthodox;SWE;SWE;SWE;SWE;0;0;0;0;0;0;0;0;0;\nEND;\n");
    LoadCountryDatabase();
    WriteCountries("SWE;Blue;Yellow;norse;SWE;SWE;SWE;SWE;0;0;0;0;0;0;0;0;0;\nEND;\n");
    LoadCountryDatabase();
    EXPECT_EQ(CountryDatabaseRow(9).techGroup, TECH_ORTHODOX);
}

TEST_P(CountryDatabaseLoad, ALaterLoadKeepsTheRowsItDoesNotName)
{
    WriteCountries("ENG;Red;Red;latin;ENG;ENG;ENG;ENG;5;5;5;5;5;5;5;5;5;\nEND;\n");
    LoadCountryDatabase();
    WriteCountries("FRA;Blue;Blue;latin;FRA;FRA;FRA;FRA;6;6;6;6;6;6;6;6;6;\nEND;\n");
    LoadCountryDatabase();
    // Both rows are there after the second load: loading writes over the rows named in the file
    // and does not clear the table first.
    EXPECT_EQ(CountryDatabaseRow(1).policies[0], 5);
    EXPECT_EQ(CountryDatabaseRow(2).policies[0], 6);
}

TEST_P(CountryDatabaseLoad, UnknownTagsShowErrorInDb)
{
    WriteCountries("FRA;Purple;Blue;latin;FRA;XXX;MIN;;0;0;0;0;0;0;0;0;0;\n"
                   "XYZ;Blue;Blue;china;ENG;ENG;ENG;ENG;0;0;0;0;0;0;0;0;0;\n"
                   "END;\n");
    LoadCountryDatabase();
    // XXX and the empty fourth tag in the FRA row, then the row tag XYZ.
    EXPECT_EQ(ErrorBoxes(), 3);
    // The total is three as well, so the unknown colour Purple shows no box; it is seen just in
    // the stored code.
    EXPECT_EQ(platform.Shown().size(), 3u);
    const CCountryDatabaseRow& fra = CountryDatabaseRow(2);
    EXPECT_EQ(fra.colourA, kUnknownColourCode);
    EXPECT_EQ(fra.colourB, 12);
    // An unknown or empty tag is stored as id 0, while its neighbours FRA and MIN keep their
    // places as 2 and 12.
    EXPECT_EQ(std::vector<int>(fra.countryIds, fra.countryIds + 4), (std::vector<int>{2, 0, 12, 0}));
    // The row of the unknown tag lands in row 0.
    EXPECT_EQ(CountryDatabaseRow(0).techGroup, TECH_CHINA);
}

TEST_P(CountryDatabaseLoad, RowsWithoutTrailingSemicolonAndNumbersWithJunk)
{
    // The line end closes the last field in place of a semicolon, and the END word needs none
    // either. A number is read as far as its digits go, so 12abc gives 12.
    WriteCountries("TUR;Green;Black;muslim;TUR;TUR;TUR;TUR;1;2;3;4;5;6;7;8;12abc\n"
                   "PRU;White;Gray;latin;PRU;PRU;PRU;PRU;0;0;0;0;0;0;0;0;-3\n"
                   "END\n");
    LoadCountryDatabase();
    EXPECT_EQ(CountryDatabaseRow(10).furtherValue, 12);
    EXPECT_EQ(CountryDatabaseRow(10).techGroup, TECH_MUSLIM);
    const CCountryDatabaseRow& prussia = CountryDatabaseRow(6);
    EXPECT_EQ(prussia.colourA, 14);
    EXPECT_EQ(prussia.colourB, 10);
    EXPECT_EQ(prussia.techGroup, TECH_LATIN);
    EXPECT_EQ(prussia.furtherValue, -3);
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_P(CountryDatabaseLoad, StopsAtEnd)
{
    // The end word counts in small letters too. Had the SPA row below it been read, row 8 would
    // hold the latin group and policies of 1.
    WriteCountries("end;\nSPA;Red;Red;latin;SPA;SPA;SPA;SPA;1;1;1;1;1;1;1;1;1;\n");
    LoadCountryDatabase();
    EXPECT_EQ(CountryDatabaseRow(8).techGroup, TECH_EXOTIC);
    EXPECT_EQ(CountryDatabaseRow(8).policies[0], 0);
}

TEST_P(CountryDatabaseLoad, ATruncatedFileKeepsDefaultsAfterTheCut)
{
    WriteCountries("ENG;Red;Bl");
    LoadCountryDatabase();
    const CCountryDatabaseRow& row = CountryDatabaseRow(1);
    EXPECT_EQ(row.colourA, 16);
    // The file stops inside the second colour. "Bl" still reaches the colour lookup, which does
    // not know it, and the fields after it are not stored.
    EXPECT_EQ(row.colourB, kUnknownColourCode) << "the cut field is still read";
    EXPECT_EQ(row.techGroup, TECH_EXOTIC);
    // This 1 is the default of the column, not something read from the ENG row.
    EXPECT_EQ(row.countryIds[0], 1);
    EXPECT_TRUE(platform.Shown().empty()) << "no tags were cut, so no tag is unknown";
}

TEST_P(CountryDatabaseLoad, AMissingFileShowsTheBoxAndKeepsDefaults)
{
    // No table was written, so the load finds no file. It must still return and leave usable rows.
    LoadCountryDatabase();
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found: "), std::string::npos);
    // The first id, an ordinary one and the last one stand for the whole table.
    for (int id : {0, 1, 339}) {
        const CCountryDatabaseRow& row = CountryDatabaseRow(id);
        EXPECT_EQ(row.techGroup, TECH_EXOTIC);
        EXPECT_EQ(row.countryIds[0], 1);
        EXPECT_EQ(row.colourA, 0);
    }
}

TEST_P(CountryDatabaseLoad, ABinaryFileLoadsWithoutHarm)
{
    std::string block;
    // A formula instead of a random source gives the same bytes on each run. The i / 13 part keeps
    // them from repeating every 256 bytes.
    for (int i = 0; i < 20000; ++i)
        block += static_cast<char>((i * 97 + i / 13) & 0xFF);
    dir.Write("db/country.csv", block);
    LoadCountryDatabase();
    EXPECT_EQ(CountryDatabaseRow(1).countryIds[0], 1) << "no ENG row in the noise";
}

INSTANTIATE_FOR_BOTH_LINE_ENDS(CountryDatabaseLoad);

TEST(CountryDatabase, IdsOutsideTheTableAnswerDefaults)
{
    // -1 and 340 lie directly outside the valid ids 0 to 339. The caller gets a row with the
    // defaults, so it need not check the id first.
    for (int id : {-1, 340, 100000}) {
        EXPECT_EQ(CountryDatabaseRow(id).techGroup, TECH_EXOTIC);
        EXPECT_EQ(CountryDatabaseRow(id).countryIds[0], 1);
    }
}

} // namespace
