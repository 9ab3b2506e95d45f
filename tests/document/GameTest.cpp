#include "document/Game.h"

#include "data/CountryTags.h"
#include "data/Religion.h"
#include "data/ReligionDatabase.h"
#include "script/DiagnosticLog.h"
#include "script/IdentifierRegistry.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/ScenarioStartDate.h"
#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "document/EventStore.h"
#include "document/ScenarioHeader.h"
#include "document/SelectableNation.h"
#include "support/FileSizeLimit.h"
#include "support/ScenarioFixture.h"
#include "support/ScriptText.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Copies the names out of the event store, which holds pointers to strings, so that a result can
// be compared by value and stays usable after another scenario is opened. Without a store, as
// after Clear, the list is empty.
std::vector<std::string> Events()
{
    std::vector<std::string> names;
    if (GlobalData().eventStore != nullptr) {
        for (const std::string* name : GlobalData().eventStore->events)
            names.push_back(*name);
    }
    return names;
}

// TEST_F needs a class derived from testing::Test; the scenario fixture is mixed in for the game,
// the temporary folder, the recorded message boxes and the open and save helpers. Googletest
// builds a new object for each test.
class GameTest : public testing::Test, public CScenarioFixture {};

TEST_F(GameTest, TopLevelStatementsReachTheirObjects)
{
    OpenText("event = a\n"
             "event = \"b c\"\n"
             "history = { 3 , 5 }\n"
             "country = 5\n" // no brace: reported and passed over
             "country = { tag = ENG treasury = 12 }\n"
             "globaldata = { emperor = FRA }\n"
             "event = last\n");
    EXPECT_EQ(ReportedErrors(platform), std::vector<std::string>{"ERROR : (No left curly) 'country = 5'"});
    EXPECT_EQ(Events(), (std::vector<std::string>{"a", "b c", "last"}));
    std::vector<CIdentifier> history;
    for (const CIdentifier& entry : GlobalData().eventStore->history)
        history.push_back(entry);
    EXPECT_EQ(history, (std::vector<CIdentifier>{{7, 3}, {7, 5}}));
    EXPECT_EQ(GlobalData().emperor, 2);
    ASSERT_NE(GetCountry(TagToCountryId("ENG")), nullptr);
    EXPECT_EQ(GetCountry(TagToCountryId("ENG"))->treasury, 12.0f);
}

// Nothing of one opening (identifiers handed out, at-war marks, settlements
// moved between countries) may change what the next opening of the same file
// gives.
TEST_F(GameTest, OpeningTheSameFileTwiceGivesTheSameSave)
{
    for (const char* golden : {"format/countries.scn", "format/diplomacy.scn"}) {
        const std::string path = std::string(TARNOWYN_TEST_DATA_DIR) + "/../" + golden;
        OpenFile(path);
        const std::string first = SaveToText();
        // Hostility is sampled apart from the saved text, so that a mark which changes on the
        // second opening is noticed even where the text stays equal.
        const bool atWar = GetCountry(TagToCountryId("SWE"))->IsHostileTo(TagToCountryId("DAN"));
        OpenFile(path);
        EXPECT_EQ(SaveToText(), first) << golden;
        EXPECT_EQ(GetCountry(TagToCountryId("SWE"))->IsHostileTo(TagToCountryId("DAN")), atWar) << golden;
    }
    // An empty file brings no diplomacy of its own, so a war or alliance found now could only be
    // left from the files opened before.
    OpenText("");
    EXPECT_TRUE(Diplomacy().wars.IsEmpty());
    EXPECT_TRUE(Diplomacy().alliances.IsEmpty());
}

TEST_F(GameTest, TheWorldSeesTheScenarioStartDate)
{
    OpenText("globaldata = { startdate = { year = 1500 month = march day = 4 } }\n");
    // CDate counts months from 0: march is 2, while the day stays 4 as written.
    EXPECT_EQ(ScenarioStartDate(), CDate(1500, 2, 4));
}

// A block cut short by the end of the file is finished as if it had closed:
// the records it made take their identifiers, capitals, budgets and names
// then, so that the saved file reads back to the same bytes.
TEST_F(GameTest, AFileEndingInsideABlockSavesWhatReadsBackTheSame)
{
    // Each text stops with several blocks open. The first leaves three (country, navalunit,
    // landunit), the last four (globaldata, war, defenders, participant), so finishing has to work
    // outwards through every level and not just the innermost.
    const char* const texts[] = {
        "country = { tag = SWE navalunit = { name = \"Fleet\" landunit = { name = \"Marines\" location = 5",
        "country = { tag = SWE landunit = { leader = { name = \"A\"",
        "country = { tag = SWE monarch = { name = \"K\" MIL = 3",
        "country = { tag = SWE navalpercentage = 0.9 landpercentage = 0.9 city = { location = 7",
        "globaldata = { alliance = { type = militaryalliance participant = { SWE DAN }",
        "globaldata = { war = { attackers = { participant = { SWE } } defenders = { participant = { DAN",
    };
    for (const char* text : texts) {
        OpenText(text);
        // Without a name SaveToText writes saved.scn, the file opened on the next line. The second
        // save goes to again.scn and so does not overwrite its own input.
        const std::string first = SaveToText();
        OpenFile(dir.Path() + "/saved.scn");
        EXPECT_EQ(SaveToText("again.scn"), first) << text;
    }
}

// A header's identifier record that reads as null (no type, or the
// withdrawn mark) leaves the registries as they are: objects read before it
// stay registered and are counted in the saved header.
TEST_F(GameTest, ANullIdentifierRecordKeepsWhatWasRegistered)
{
    // The alliance is registered before the header is read. The header then gives both forms of
    // null record: an empty block and one of type 65534.
    OpenText("globaldata = { alliance = { id = { type = 4712 id = 30 } type = militaryalliance "
             "participant = { SWE DAN } } }\n"
             "header = { id = { } id = { type = 65534 id = 3 } }\n");
    EXPECT_NE(FindTracked(CIdentifier{4712, 30}), nullptr);
    const std::string first = SaveToText();
    // The searched text runs across a line end, which the saved file writes as CR LF. The
    // identifier 30 can only come from the alliance, since neither header record supplies it.
    EXPECT_NE(first.find("    id = { type = 4712 id = 30 } \r\n    } "), std::string::npos) << first.substr(0, 300);
    OpenFile(dir.Path() + "/saved.scn");
    EXPECT_EQ(SaveToText("again.scn"), first);
}

TEST_F(GameTest, ACountryOfferedByALaterHeaderIsMajor)
{
    // The country block comes before the header that offers it, so the mark has to reach a country
    // that was already made.
    OpenText("country = { tag = SWE }\nheader = { SWE = { } }\n");
    EXPECT_TRUE(GetCountry(TagToCountryId("SWE"))->major);
    const std::string first = SaveToText();
    OpenFile(dir.Path() + "/saved.scn");
    EXPECT_EQ(SaveToText("again.scn"), first);
}

TEST_F(GameTest, ASecondHeaderReplacesTheFirstCompletely)
{
    OpenText("header = { name = \"First\" selectable = { ENG } startyear = 1500 }\n"
             "header = { name = \"Second\" }\n");
    ASSERT_NE(GlobalData().header, nullptr);
    EXPECT_STREQ(GlobalData().header->name, "Second");
    EXPECT_TRUE(GlobalData().header->selectable.IsEmpty());
    // The year is 0 and not 1500 because the second header starts from nothing. It is not 1419
    // either: the years are filled in from the dates only when the file has no header statement.
    EXPECT_EQ(GlobalData().header->startYear, 0);
}

// However the header block ends, an unknown tag leaves the selectable list
// and the rest is sorted: saving never writes an unknown tag as some other
// country's, and what is saved reads back the same.
TEST_F(GameTest, UnknownSelectableTagsAreDroppedHoweverTheHeaderEnds)
{
    // Both texts close the selectable list, but only the first closes the header. Dropping and
    // sorting must therefore not depend on reading the header's closing brace.
    for (const char* text : {"header = { selectable = { SWE XXX ENG } }\n",
                             "header = { selectable = { SWE XXX ENG }\n"}) { // the file ends in the header
        SCOPED_TRACE(text);
        OpenText(text);
        std::vector<int> ids;
        for (int id : GlobalData().header->selectable)
            ids.push_back(id);
        // The file lists SWE before ENG; sorting by country id gives 1, 9. XXX has no id and
        // leaves no gap or placeholder.
        EXPECT_EQ(ids, (std::vector<int>{1, 9})); // ENG, SWE
    }
}

// An emperor whose tag is not in the tag table is refused, not saved as some
// other country; a tag that is also a keyword is a tag.
TEST_F(GameTest, AnUnknownEmperorIsRefused)
{
    // The emperor is the country id expected after opening, and boxes is the number of messages
    // shown on the way.
    struct Case {
        const char* text;
        int emperor;
        std::size_t boxes;
    };
    // A refused value leaves the field as it was. In the first case that is 3, the value of a
    // scenario naming no emperor; in the second it is 2, set by the FRA just before. ART is
    // accepted and shows no box.
    const Case cases[] = {
        {"globaldata = { emperor = XXX }\n", 3, 1},
        {"globaldata = { emperor = FRA emperor = \"\" }\n", 2, 1},
        {"globaldata = { emperor = ART }\n", TagToCountryId("ART"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Shown boxes add up over several openings, so they are dropped here to make the count
        // that of one case.
        platform.ClearShown();
        OpenText(c.text);
        EXPECT_EQ(GlobalData().emperor, c.emperor);
        EXPECT_EQ(platform.Shown().size(), c.boxes);
        EXPECT_EQ(SaveToText("saved.scn").find("MIN"), std::string::npos);
    }
}

TEST_F(GameTest, SelectableNationsKeepReadingOrderAndARepeatReplacesInPlace)
{
    // Tags match whatever their case: the last block, swe, is the same nation as the first. Four
    // blocks therefore make three nations, and SWE keeps its first place while its description
    // becomes "again".
    OpenText("header = {\n"
             "  SWE = { desc = \"first\" }\n"
             "  ENG = { missiontype = 3 vpcondition = 1 vpcondition = 2 }\n"
             "  ART = { }\n" // a tag that is also a keyword
             "  swe = { desc = \"again\" }\n"
             "}\n");
    const CScenarioHeader& header = *GlobalData().header;
    // The order entries below are meaningful only up to nationCount, so a wrong count ends the
    // test here.
    ASSERT_EQ(header.nationCount, 3);
    EXPECT_EQ(header.nationOrder[0], 9);   // SWE
    EXPECT_EQ(header.nationOrder[1], 1);   // ENG
    EXPECT_EQ(header.nationOrder[2], 221); // ART
    EXPECT_STREQ(header.Nation(9)->description, "again");
    const CSelectableNation& england = *header.Nation(1);
    // ENG gives neither desc nor picture. The description is then built from the tag, and the
    // picture falls back to a fixed file name.
    EXPECT_STREQ(england.description, "ENG_DESC");
    EXPECT_STREQ(england.picture, "scenarios\\data\\latin_data.bmp");
    // The 3 written in the file is held as 2.
    EXPECT_EQ(england.missionType, 2);
    // A repeated vpcondition adds a condition and does not replace the one before.
    EXPECT_EQ(england.vpConditionCount, 2);
}

TEST_F(GameTest, ARefusedStatementCostsOnlyItself)
{
    struct Case {
        const char* text; // followed by "event = after"
        std::vector<std::string> errors;
        bool (*readOn)(); // what the block read after the refused statement
    };
    const auto header = [] { return GlobalData().header->startYear == 1500; };
    const auto global = [] { return GlobalData().dutch; };
    const auto nothing = [] { return true; };
    const Case cases[] = {
        // The header, its selectable nations and its identifier blocks.
        {"header = { colour = red startyear = 1500 }", {"ERROR : (ScenarioInfo : Unexpected field) 'colour = red'"},
         header},
        {"header = { colour = { red { x } } startyear = 1500 }",
         {"ERROR : (ScenarioInfo : Unexpected field) 'colour = {'"}, header},
        {"header = { XXX = { desc = \"x\" } startyear = 1500 }", // not a country tag
         {"ERROR : (ScenarioInfo : Unexpected field) 'XXX = {'"}, header},
        {"header = { a = 1 b = 2 startyear = 1500 }",
         {"ERROR : (ScenarioInfo : Unexpected field) 'a = 1'", "ERROR : (ScenarioInfo : Unexpected field) 'b = 2'"},
         header},
        {"header = { SWE = { weapons = { 3 } picture = \"p\" } startyear = 1500 }",
         {"ERROR : (Selectable Nation : Unexpected field) 'weapons = {'"},
         [] {
             const CScenarioHeader& read = *GlobalData().header;
             return read.startYear == 1500 && read.Nation(9) != nullptr && std::string(read.Nation(9)->picture) == "p";
         }},
        {"header = { selectable = { SWE 5 ENG } startyear = 1500 }", {}, // a broken list: no message
         [] { return GlobalData().header->startYear == 1500 && GlobalData().header->selectable.Count() == 1; }},
        {"header = { id = { type = 4712 colour = 3 id = 57 } startyear = 1500 }", {}, header},
        {"header = { name = { \"N\" } startyear = 1500 }", {}, header}, // no string: ignored
        // The global data and its dates, flags and progress.
        {"globaldata = { colour = red dutch = yes }", {"ERROR : (Globals : Unexpected field) 'colour = red'"}, global},
        {"globaldata = { colour = { dutch = no } dutch = yes }", {"ERROR : (Globals : Unexpected field) 'colour = {'"},
         global},
        {"globaldata = { flags = { 1 x 3 } dutch = yes }",
         {"ERROR : (Global flags - No left curly brace) 'flags = {'"}, global},
        {"globaldata = { progress = { 1 { 2 } 3 } dutch = yes }",
         {"ERROR : (Global progress - No left curly brace) 'progress = {'"}, global},
        {"globaldata = { dutch = { no } dutch = yes }", {"ERROR : (Illegal Argument) 'dutch = {'"}, global},
        {"globaldata = { startdate = { hour = 3 year = 1500 } dutch = yes }",
         {"ERROR : (Date : Unexpected field) 'hour = 3'"},
         [] { return GlobalData().dutch && GlobalData().startDate.year == 1500; }},
        // The top level.
        {"colour = red", {"ERROR : (Illegal top level object) 'colour = red'"}, nothing},
        {"colour = { event = inside { event = deeper } }", {"ERROR : (Illegal top level object) 'colour = {'"},
         nothing},
        // A closing brace that closes no block is quoted itself, never the
        // statement before it, which is kept.
        {"}", {"ERROR : (Illegal top level object) '}'"}, nothing},
        {"event = before } }",
         {"ERROR : (Illegal top level object) '}'", "ERROR : (Illegal top level object) '}'"},
         [] { return Events().front() == "before"; }},
        {"colour red", {}, nothing}, // no "=": passed over without a message
        {"history = { 1 x 2 }", {}, [] { return GlobalData().eventStore->history.Count() == 1; }},
        {"cot = { merchants = { ENG } }",
         {"ERROR : (COT : Unexpected field) 'merchants = {'", "ERROR : (COT needs to have a location) 'cot = {'"},
         nothing},
    };
    for (const Case& c : cases) {
        platform.ClearShown();
        OpenText(std::string(c.text) + "\nevent = after\n");
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.text;
        EXPECT_TRUE(c.readOn()) << c.text;
        const std::vector<std::string> events = Events();
        ASSERT_FALSE(events.empty()) << c.text;
        EXPECT_EQ(events.back(), "after") << c.text;
        EXPECT_EQ(std::count(events.begin(), events.end(), "inside"), 0) << c.text;
    }
}

// A message quotes the statement the reader refused and names the line it
// began on, as check lists it: a brace that closes no block is quoted
// itself, and a block judged once it has closed is quoted by its own head,
// not by the last statement read inside it.
TEST_F(GameTest, AMessageQuotesAndPlacesTheStatementItIsAbout)
{
    struct Case {
        const char* text;
        std::vector<std::string> listed; // LINE: message
    };
    const Case cases[] = {
        {"event = one\nevent = two\n\nevent = three\nevent = four\nevent = kept\n} \nevent = after\n",
         {"7: Illegal top level object '}'"}},
        {"cot = {\n  location = 3\n  merchant = {\n    level = 2\n  }\n}\n",
         {"3: COT Merchant needs to have a countrytag 'merchant = {'"}},
        {"cot = {\n  merchant = { tag = ENG }\n}\n", {"1: COT needs to have a location 'cot = {'"}},
        {"country = {\n  tag = SWE\n  loan = {\n    amount = 5\n  }\n}\n",
         {"3: Must specify an owner of a loan  /  'loan = {'"}},
        // The braces nested inside a list belong to the list's statement.
        {"globaldata = {\n  alliance = {\n    participant = { SWE { NOR = { 1 } } = DAN }\n  }\n}\n",
         {"3: Illegal Tag 'participant = {'", "3: Illegal Tag 'participant = {'"}},
    };
    for (const Case& c : cases) {
        platform.ClearShown();
        OpenText(c.text);
        std::vector<std::string> listed;
        for (const CHeadlessPlatform::CShownBox& shown : platform.Shown()) {
            if (!shown.box.sourceFile.empty())
                listed.push_back(std::to_string(shown.box.sourceLine) + ": " + OnOneLine(shown.box.message));
        }
        EXPECT_EQ(listed, c.listed) << c.text;
    }
    // The statement before the stray brace is kept.
    OpenText(cases[0].text);
    EXPECT_EQ(Events(), (std::vector<std::string>{"one", "two", "three", "four", "kept", "after"}));
}

// Each message of a file says what it is about where the reader knows it:
// the province, country, centre of trade or treaty whose block it stands in
// (a centre or treaty named by its block, wherever in it), nothing outside
// any; the checks after reading name the province or centre they find.
TEST_F(GameTest, EachMessageSaysWhatItIsAbout)
{
    using Kind = CJumpTarget::Kind;
    struct Case {
        const char* text;
        Kind kind;
        int id;
    };
    const Case cases[] = {
        {"province = { id = 12 weather = rain }", Kind::Province, 12},
        {"province = { income = 3 id = 12 }", Kind::None, 0}, // no province yet
        {"country = { tag = SWE colour = red }", Kind::Country, TagToCountryId("SWE")},
        {"country = { tag = XYZ }", Kind::None, 0},
        {"cot = { merchant = { level = 2 } location = 5 }", Kind::TradeCentre, 5},
        {"colour = red", Kind::None, 0},
    };
    for (const Case& c : cases) {
        const CDiagnosticLog log;
        OpenText(c.text);
        ASSERT_FALSE(log.Diagnostics().empty()) << c.text;
        const CDiagnostic& first = log.Diagnostics().front();
        EXPECT_EQ(first.severity, CDiagnostic::Severity::Error) << c.text;
        EXPECT_EQ(first.subject.kind, c.kind) << c.text;
        EXPECT_EQ(first.subject.id, c.id) << c.text;
    }

    // A treaty by its identifier and the kind the diplomacy tab lists it by.
    const CDiagnosticLog log;
    OpenText("globaldata = {\n"
             "  alliance = { type = militaryalliance participant = { SWE 5 } id = { type = 4712 id = 9 } }\n"
             "  war = { colour = red id = { type = 4713 id = 3 } }\n"
             "}\n");
    ASSERT_GE(log.Diagnostics().size(), 2u);
    EXPECT_EQ(log.Diagnostics()[0].subject, CJumpTarget::Treaty(CIdentifier{4712, 9}, ALLIANCE_MILITARY));
    EXPECT_EQ(log.Diagnostics()[1].subject, CJumpTarget::Treaty(CIdentifier{4713, 3}, ALLIANCE_WAR_SIDE));
    EXPECT_EQ(log.Diagnostics()[1].line, 3);
}

TEST_F(GameTest, EveryProblemOfAFileIsReportedAndTheRestIsKept)
{
    OpenText("header = { name = \"Several\" colour = red startyear = 1500 }\n"
             "colour = { a = 1 }\n"
             "globaldata = { emperor = FRA shade = 3 dutch = yes }\n"
             "province = { id = 1615 income = 3 }\n"
             "province = { id = 4 winter = yes weather = rain storm = yes }\n"
             "}\n" // a brace that closes no block
             "event = last\n");
    EXPECT_EQ(ReportedErrors(platform), (std::vector<std::string>{
                                            "ERROR : (ScenarioInfo : Unexpected field) 'colour = red'",
                                            "ERROR : (Illegal top level object) 'colour = {'",
                                            "ERROR : (Globals : Unexpected field) 'shade = 3'",
                                            "ERROR : (illegal province id) 'id = 1615'",
                                            "ERROR : (Province : Unexpected field) 'weather = rain'",
                                            "ERROR : (Illegal top level object) '}'",
                                        }));
    // Saving drops only what was reported.
    const std::string saved = SaveToText();
    for (const char* kept : {"name = \"Several\"", "startyear = 1500", "emperor = FRA", "dutch = yes",
                             "province = { id = 4 winter = yes storm = yes }", "event = \"last\""})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in\n" << saved;
    // The saved file reads back without a message, to the same bytes.
    platform.ClearShown();
    OpenText(saved, "saved.scn");
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_EQ(SaveToText("again.scn"), saved);
}

TEST_F(GameTest, WithoutAHeaderStatementTheYearsComeFromTheDates)
{
    // A header object exists even though the file has no header statement, and its years are
    // copied from the two dates.
    OpenText("globaldata = { startdate = { year = 1500 } enddate = { year = 1600 } }\n");
    EXPECT_EQ(GlobalData().header->startYear, 1500);
    EXPECT_EQ(GlobalData().header->endYear, 1600);
    // With no dates either, the header falls back to 1419 and 1819. The fallback goes to the
    // header alone: after an empty file startDate.year is still 0.
    OpenText("");
    EXPECT_EQ(GlobalData().header->startYear, 1419);
    EXPECT_EQ(GlobalData().header->endYear, 1819);
}

TEST_F(GameTest, OpeningTheSameFileTwiceGivesTheSameState)
{
    // The path is kept because saving renames the open scenario. The second opening must read the
    // original text again and not the file just saved.
    const std::string path = OpenText("header = { name = \"Twice\" selectable = { FRA ENG } }\n"
                                      "globaldata = { emperor = FRA flags = { 2 } progress = { 5 } dutch = yes }\n"
                                      "event = e history = { 1 }\n");
    const std::string first = SaveToText("first.scn");
    OpenFile(path);
    EXPECT_EQ(SaveToText("second.scn"), first);
}

TEST_F(GameTest, NothingOfOneScenarioLeaksIntoTheNext)
{
    OpenText("globaldata = { emperor = FRA dutch = yes catholic = ENG flags = { 1 }\n"
             "  startdate = { year = 1500 } }\nevent = old\n");
    OpenText("", "empty.scn");
    // 3 is the emperor of a scenario that sets none, so FRA, which is 2, has not survived.
    EXPECT_EQ(GlobalData().emperor, 3);
    EXPECT_FALSE(GlobalData().dutch);
    EXPECT_EQ(GlobalData().startDate.year, 0);
    EXPECT_TRUE(Events().empty());
    // Looks for the keywords themselves, since a leftover value would make the save write them
    // again even where the checks above miss it.
    const std::string saved = SaveToText();
    EXPECT_EQ(saved.find("catholic"), std::string::npos);
    EXPECT_EQ(saved.find("flags"), std::string::npos);
}

TEST_F(GameTest, ClearLeavesNothingOfTheScenario)
{
    // Sets as many fields as possible to something other than their defaults; a field left at its
    // default would pass the checks after Clear without proving anything.
    OpenText("header = { name = \"A\" startyear = 1500 selectable = { ENG } ENG = { desc = \"d\" }\n"
             "  id = { type = 4712 id = 57 } }\n"
             "globaldata = { emperor = FRA dutch = yes catholic = ENG flags = { 1 } progress = { 5 }\n"
             "  startdate = { year = 1500 month = may day = 3 } enddate = { year = 1600 } }\n"
             "province = { id = 5 looted = yes date = { year = 1501 month = march day = 2 }\n"
             "  control = { year = 1502 month = april day = 3 } nationalism = { year = 1503 month = june day = 4 }\n"
             "  winter = yes storm = yes whiteman = yes province_revoltrisk = 2 }\n"
             "event = e history = { 1 }\n");
    // What the editor's pages add: countries, owners, controllers, settlements.
    CCountry& england = *CreateCountry(1);
    CCountry& france = *CreateCountry(2);
    england.AddCity(6);
    GetProvince(6)->SetController(&france);
    england.AddTradingPost(7);
    GetProvince(5)->MarkKnown(1);
    // Makes sure the setup worked. Without a city here, finding none after Clear would mean
    // nothing.
    ASSERT_NE(GetProvince(6)->city, nullptr);

    game.Clear();
    const CGlobalData& global = GlobalData();
    // Clear goes further than opening an empty file, which still leaves a header and an event
    // store. Code that runs after Clear has to expect null for both.
    EXPECT_EQ(global.header, nullptr);
    EXPECT_EQ(global.eventStore, nullptr);
    EXPECT_EQ(GlobalFlags(), nullptr);
    EXPECT_EQ(global.emperor, 3);
    EXPECT_FALSE(global.dutch);
    EXPECT_EQ(global.startDate, CDate());
    EXPECT_EQ(global.endDate, CDate());
    EXPECT_EQ(GetReligionValue(RELIGION_CATHOLIC), 0.0f);
    EXPECT_EQ(RegistryA(), nullptr);
    EXPECT_EQ(CurrentGenerator(), CIdentifier());
    for (int id = 0; id < kCountrySlotCount; ++id)
        EXPECT_EQ(GetCountry(id), nullptr) << id;
    // Countries are gone after Clear, but the province records stay and only their contents are
    // reset. That is why GetProvince is dereferenced for each id while GetCountry must give null.
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        const CProvince& p = *GetProvince(id);
        // One condition covers the fields set by the script and those set through the countries.
        // ADD_FAILURE does not stop the loop, so every province that keeps something is listed.
        if (p.owner || p.controller || p.city || p.tradingPost || p.looted || p.winter || p.storm || p.whiteman ||
            p.revoltRisk != 0 || !(p.lootedDate == CDate()) || !(p.control == CDate()) ||
            !(p.nationalism == CDate()) || p.knownBy.any())
            ADD_FAILURE() << "province " << id << " keeps scenario state after Clear";
    }
}

TEST_F(GameTest, AScenarioThatCannotBeOpenedLeavesTheOpenOneAsItIs)
{
    const std::string path = OpenText("globaldata = { dutch = yes }\nevent = kept\n");
    // The save serves twice: it gives the bytes to compare with at the end, and it settles the
    // file name that the failed openings must not change.
    const std::string before = SaveToText("before.scn"); // saving names the file
    const std::string openName = game.FileName();
    platform.ClearShown();

    const std::string missing = dir.Path() + "/missing.scn";
    const std::string folder = dir.Path() + "/folder.scn";
    std::filesystem::create_directory(folder);
    // Three ways to fail: a path with no file, a path that is a folder, and a data name that
    // resolves to nothing. The message repeats the name as it was passed in, not as resolved.
    for (const std::string& name : {missing, folder, std::string("Scenarios\\No Such Scenario")}) {
        const CResult status = game.OpenScenario(name);
        EXPECT_FALSE(status) << name;
        EXPECT_EQ(status.Message(), "Couldn't open file:" + name + "\n");
        EXPECT_EQ(game.FileName(), openName);
        EXPECT_TRUE(GlobalData().dutch);
        EXPECT_EQ(Events(), std::vector<std::string>{"kept"});
    }
    EXPECT_TRUE(platform.Shown().empty()); // the caller shows the message
    EXPECT_EQ(SaveToText("after.scn"), before);

    // Open itself reads a folder as an empty scenario and says so.
    game.Clear();
    // Open takes no name and reads the file set here. OpenScenario takes the name and keeps the
    // old scenario on failure; with Open the scenario has already been cleared by the caller.
    game.SetFileName(folder);
    EXPECT_FALSE(game.Open());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(platform.Shown().empty());

    // A success after the failures shows that they left the game usable. The message of a good
    // result is empty.
    const CResult opened = game.OpenScenario(path);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(opened.Message().empty());
    EXPECT_EQ(Events(), std::vector<std::string>{"kept"});
}

TEST_F(GameTest, ReadingErrorsCarryTheFileAsNamedAndTheStatementsLine)
{
    OpenText("event = a\n"
             "globaldata = {\n"
             "  dutch = maybe\n"
             "}\n"
             "include = \"scenarios\\faulty PART.inc\"\n",
             "located.scn");
    // Guards the two indexed reads below. The main file's fault comes first because its include
    // stands after the globaldata block.
    ASSERT_EQ(platform.Shown().size(), 2u);
    const CMessageBox& inMain = platform.Shown()[0].box;
    EXPECT_EQ(inMain.sourceFile, dir.Path() + "/located.scn");
    EXPECT_EQ(inMain.sourceLine, 3);
    EXPECT_EQ(inMain.message, "Illegal Argument 'dutch = maybe'");
    const CMessageBox& inPart = platform.Shown()[1].box;
    EXPECT_EQ(inPart.sourceFile, "scenarios\\faulty PART.inc"); // as the include names it
    EXPECT_EQ(inPart.sourceLine, 3);
    EXPECT_EQ(inPart.message, "Illegal Argument 'dutch = perhaps'");
    // The box names the included file as the include statement does too.
    EXPECT_NE(inPart.text.find("Line = 3 file = scenarios\\faulty PART.inc "), std::string::npos) << inPart.text;
}

TEST_F(GameTest, FlagZeroCountsOnlyWhileFlagFourIsClear)
{
    // Both flags are listed, yet 0 reads as clear and the save writes only 4. Listed alone, as in
    // the second text, 0 reads as set.
    OpenText("globaldata = { flags = { 0 4 } }\n");
    ASSERT_NE(GlobalFlags(), nullptr);
    EXPECT_FALSE(GlobalFlags()->IsSet(0)); // no country 8 or 5 exists
    EXPECT_TRUE(GlobalFlags()->IsSet(4));
    EXPECT_NE(SaveToText().find("flags = { 4 } "), std::string::npos);
    OpenText("globaldata = { flags = { 0 } }\n");
    EXPECT_TRUE(GlobalFlags()->IsSet(0));
}

TEST_F(GameTest, IncludeCyclesAndDeepNestingAreStopped)
{
    // The include must exist before OpenText, which reads the scenario at once. The cycle is
    // a.scn, b.inc, a.scn: the second a.scn is refused as a file that can't be opened, and both
    // files are then read to their ends, giving a, b, a2.
    dir.Write("b.inc", "event = b\ninclude = \"" + dir.Path() + "/a.scn\"\n");
    OpenText("event = a\ninclude = \"" + dir.Path() + "/b.inc\"\nevent = a2\n", "a.scn");
    EXPECT_EQ(Events(), (std::vector<std::string>{"a", "b", "a2"}));
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_EQ(platform.Texts()[0], "\n---  Couldn't open file:" + dir.Path() + "/a.scn\n  ---\nDo you still want to continue?");

    // A chain of 20 files, each including the next.
    platform.ClearShown();
    for (int i = 1; i < 20; ++i)
        dir.Write("chain" + std::to_string(i) + ".inc",
                  "event = c" + std::to_string(i) + "\ninclude = \"" + dir.Path() + "/chain" + std::to_string(i + 1) + ".inc\"\n");
    // The last link is written outside the loop because it includes nothing further.
    dir.Write("chain20.inc", "event = c20\n");
    OpenText("include = \"" + dir.Path() + "/chain1.inc\"\n", "deep.scn");
    // The events are c1 to c16. The include of chain17 is refused inside chain16, so the later
    // files are not asked for and there is just one message.
    EXPECT_EQ(Events().size(), 16u); // the scenario file and 16 levels below it
    EXPECT_EQ(platform.Texts().size(), 1u);
}

TEST_F(GameTest, AFailedSaveLeavesTheOldFileIntact)
{
    OpenText("globaldata = { emperor = FRA }\n");
    const std::string target = dir.Write("keep.scn", "old content\r\n");

    // The lambda bounds the life of the limit: it ends when Save returns, before the test reads
    // the file back and reports. At 64 bytes the scenario can't be written in full.
    const bool result = [this, &target] {
        const CFileSizeLimit smallDisk(64);
        return game.Save(target);
    }();

    EXPECT_FALSE(result);
    EXPECT_EQ(ReadWholeFile(target), "old content\r\n");
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("Couldn't write file:" + target), std::string::npos);
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    // The count is of regular files only; a leftover partial file would make it 3.
    EXPECT_EQ(files, 2); // test.scn and keep.scn

    // A missing folder fails at opening, not at writing, so the message differs. The boxes were
    // not cleared since the first failure, hence back().
    EXPECT_FALSE(game.Save(dir.Path() + "/missing/folder/x.scn"));
    EXPECT_NE(platform.Texts().back().find("Couldn't open file:"), std::string::npos);
}

TEST_F(GameTest, SavingReplacesTheFileAndKeepsItsPermissions)
{
    OpenText("event = e\n");
    const std::string target = dir.Write("out.scn", "old");
    // 0640 gives the group read access and others none. A new file commonly gets 0644, so a save
    // that replaces the file without carrying the mode over would show.
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    ASSERT_TRUE(game.Save(target));
    // A successful save makes the target the scenario's file name.
    EXPECT_EQ(game.FileName(), target);
    EXPECT_NE(ReadWholeFile(target).find("event = \"e\" "), std::string::npos);
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

TEST_F(GameTest, TheTemplateIsADataName)
{
    // Data names resolve under the data directory whatever their case.
    EXPECT_EQ(CGame::ResolveScenarioPath("scenarios\\INCLUDED part.inc"),
              std::string(TARNOWYN_TEST_DATA_DIR) + "/Scenarios/Included Part.inc");
    // An absolute path comes back unchanged, even when no such file exists.
    EXPECT_EQ(CGame::ResolveScenarioPath("/abs/file.scn"), "/abs/file.scn");
}

} // namespace

namespace {

// An include that names a folder or a missing file is "Couldn't open file"
// with the name as the include statement writes it, and reading goes on.
TEST_F(GameTest, AnIncludeThatCannotBeReadIsNamedAsWritten)
{
    // The first include names a folder of the data directory, the second a file that isn't there.
    // Both get the same kind of message, and the event after them is still read.
    OpenText("include = \"scenarios\"\n"
             "include = \"scenarios\\no such PART.inc\"\n"
             "event = after\n");
    const std::vector<std::string> texts = platform.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The line end in the searched text matters: it shows that the name stops there and was not
    // replaced by the resolved path.
    EXPECT_NE(texts[0].find("Couldn't open file:scenarios\n"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Couldn't open file:scenarios\\no such PART.inc\n"), std::string::npos) << texts[1];
    EXPECT_EQ(Events(), (std::vector<std::string>{"after"}));
}

} // namespace
