/*
 * Round-trip tests of scenario keys: a small country text is opened, saved, opened again from the
 * saved file and saved once more. One test looks for each case's key in the first save and wants
 * the second save to equal it; the other gives none of the optional keys and checks that the save
 * doesn't make them up. Both build their text with Country() and run it through SaveTwice().
 */
#include "support/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

class WrittenBackKeysTest : public testing::Test, public CScenarioFixture {
protected:
    // Opens the text, saves, opens the saved file and saves again: answers
    // both saves.
    std::pair<std::string, std::string> SaveTwice(const std::string& text)
    {
        // The order matters: the first save has to leave saved.scn in dir before that path is
        // opened. The second save gets a name of its own, so the file just opened is not the one
        // written to.
        OpenText(text);
        const std::string first = SaveToText();
        OpenFile(dir.Path() + "/saved.scn");
        return {first, SaveToText("again.scn")};
    }
};

std::string Country(const std::string& fields)
{
    return "country = { tag = SWE " + fields + " }\n";
}

// Each key that the readers accept and keep comes back from a save and
// stays through a second one.
TEST_F(WrittenBackKeysTest, EveryKeptKeySurvivesOpeningAndSavingTwice)
{
    struct Case {
        std::string text;
        const char* written;
    };
    // The expected fragment is what the writer makes of the input, not always an echo: a date of
    // year 1520 and month june comes back with day = 0, a lone year also gains month = january,
    // and { 12, 13 } loses its comma.
    const Case cases[] = {
        {Country("navalunit = { name = \"F\" location = 15 port = { year = 1490 month = may day = 3 } }"),
         "port = { year = 1490 month = may day = 3 }"},
        {Country("monarch = { name = \"K\" event2start = 12 }"), "event2start = 12 "},
        {Country("monarch = { name = \"K\" scheduled = yes }"), "scheduled = yes "},
        {Country("monarchtable = { historicalmonarch = { name = \"S\" MIL = 2 oMIL = 6 } }"), "oMIL = 6 "},
        {Country("monarchtable = { historicalmonarch = { name = \"S\" DIP = 3 oDIP = 7 } }"), "oDIP = 7 "},
        {Country("historicalmonarch = { name = \"S\" ADM = 4 oADM = 8 }"), "oADM = 8 "},
        {Country("historicalmonarch = { name = \"S\" dateCompleted = { year = 1520 month = june } }"),
         "dateCompleted = { year = 1520 month = june day = 0 }"},
        {Country("technology = { naval = { level = 2 date = { year = 1480 } } }"),
         "naval = { level = 2 value = 0 date = { year = 1480 month = january day = 0 } }"},
        {Country("policy = { date = { year = 1470 month = march } }"), "date = { year = 1470 month = march day = 0 }"},
        {Country("missiontype = 3"), "missiontype = 3 "},
        {Country("missionareaname = \"Baltic\""), "missionareaname = \"Baltic\" "},
        {Country("missionname = \"conquer\""), "missionname = \"conquer\" "},
        {Country("missionpercentage = 0.25"), "missionpercentage = 0.25 "},
        {Country("missionarea = { 12, 13 }"), "missionarea = { 12 13 }"},
        {Country("leadertable = { historicalleader = { name = \"L\" special = \"navigator\" } }"),
         "special = \"navigator\" "},
        {Country("landunit = { name = \"A\" location = 12 leader = { name = \"L\" remark = \"a note\" } }"),
         "remark = \"a note\" "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so that the check below sees just the messages of this one.
        platform.ClearShown();
        const auto [first, second] = SaveTwice(c.text);
        EXPECT_TRUE(platform.Shown().empty());
        EXPECT_NE(first.find(c.written), std::string::npos) << first;
        // Parts filled in by the first save, such as day = 0, must read back to the same state, or
        // the two texts would differ.
        EXPECT_EQ(second, first);
    }
}

// A file without those keys gets none of them, so that it saves as before.
TEST_F(WrittenBackKeysTest, KeysTheFileDidNotGiveAreNotWritten)
{
    const std::string saved = SaveTwice(Country(
        "navalunit = { name = \"F\" location = 15 } "
        "monarch = { name = \"K\" MIL = 3 } "
        "monarchtable = { historicalmonarch = { name = \"S\" MIL = 2 } } "
        "leadertable = { historicalleader = { name = \"L\" } } "
        "technology = { naval = { level = 2 } } policy = { aristocracy = 3 }") +
        // Scheduled by standing in its country block, not by the file.
        "country = { tag = DAN historicalmonarch = { name = \"H\" } }\n").first;
    // The search is case-sensitive, so the MIL given above does not count as oMIL, and
    // "missionarea" would also catch missionareaname.
    for (const char* key : {" port = ", "event2start", "scheduled", "oMIL", "oDIP", "oADM", "dateCompleted", "special",
                            "remark", "missiontype", "missionarea", "missionname", "missionpercentage"})
        EXPECT_EQ(saved.find(key), std::string::npos) << key;
    // The level brings value = 0 with it, but the brace right after shows that no date was added.
    EXPECT_NE(saved.find("naval = { level = 2 value = 0 }"), std::string::npos);
    EXPECT_NE(saved.find("serfdom = 0 \r\n        } "), std::string::npos); // no policy date
}

} // namespace
