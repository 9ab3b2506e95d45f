/*
 * Checks how a province record is filled from scenario text, written back as a tree of changed
 * fields, tied to countries and settlements, and reset. Text cases run through Parse, which reads
 * into the global province records, so a test looks up the result with Province(id) and the
 * reported messages in the recording platform. Countries and provinces live outside the fixture,
 * so it resets them around each test, and loops that need a fresh record reset them again for each
 * row. Later tests call the record's own methods, where the countries' lists, the neighbour list
 * and the derived flags have to change together with the record.
 */
#include "world/Province.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "data/Religion.h"
#include "world/City.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"
#include "script/ListValue.h"
#include "document/ScenarioFile.h"
#include "support/ScriptText.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

class ProvinceTest : public testing::Test {
protected:
    void SetUp() override { ResetAllProvinces(); }
    void TearDown() override
    {
        // The countries go first and the provinces are reset afterwards, so that no record enters
        // the next test with an owner or controller pointer to a destroyed country.
        DestroyCountries();
        ResetAllProvinces();
    }

    // Reads the text as the top level of a scenario file.
    static void Parse(const std::string& text)
    {
        // The stream is a member of this object, so the object has to stay alive until ParseFile
        // returns.
        CScriptText script(text);
        ParseFile(script.stream);
    }

    // The pointer is dereferenced without a check, so callers must pass an id that has a record.
    // The highest id used here is 1614; 1615 is already refused by the reader.
    static CProvince& Province(int id) { return *GetProvince(id); }

    static std::string Tree(const CProvince& province)
    {
        // The reference holds the tree while CompactPrint turns it into one line of text, which is
        // what the expected strings are compared with.
        CValueRef tree(province.ToTree());
        return CompactPrint(*tree);
    }

    CRecordingPlatform platform;
};

TEST_F(ProvinceTest, EachKeyReadsIntoItsField)
{
    // The field is a pointer to member, so one loop can check a different int of the record in
    // each row.
    struct Case {
        const char* fields;
        int CProvince::*field;
        int expected;
    };
    const Case cases[] = {
        {"income = 7", &CProvince::income, 7},
        {"tax = 3", &CProvince::income, 3}, // one field, two keys
        {"income = 2 tax = 9", &CProvince::income, 9},
        {"income = 2.9", &CProvince::income, 2},
        {"income = abc", &CProvince::income, 0},          // atoi of any value text
        {"income = 99999999999", &CProvince::income, INT_MAX}, // saturates
        {"manpower = 4", &CProvince::manpower, 4},
        {"mine = -2", &CProvince::mine, -2},
        {"natives = 9", &CProvince::natives, 9},
        {"max = 12", &CProvince::defaultNatives, 12},
        {"goods = 14", &CProvince::goods, 14},
        {"terrain = 3", &CProvince::terrain, 3},
        {"terrain = 9", &CProvince::terrain, 9},
        {"province_revoltrisk = 5", &CProvince::revoltRisk, 5},
        {"negotiation = 6", &CProvince::negotiation, 6},
        {"wilderness = 8", &CProvince::wilderness, 8},
        {"tolerance = 4", &CProvince::tolerance, 4},
        {"culture = \"FRENCH\"", &CProvince::culture, 7}, // any case
        {"culture = french", &CProvince::culture, 7},
        {"culture = klingon", &CProvince::culture, 0},
        {"religion = protestant", &CProvince::religion, 0},
        {"religion = counterreform", &CProvince::religion, 2},
        {"religion = catholic", &CProvince::religion, 3},
        {"religion = hinduism", &CProvince::religion, 10},
    };
    for (const Case& c : cases) {
        // Without a reset the value of the row before would stay in record 12, and a row whose key
        // was not read at all could still pass.
        ResetAllProvinces();
        Parse(std::string("province = { id = 12 ") + c.fields + " }");
        EXPECT_EQ(Province(12).*c.field, c.expected) << c.fields;
        // Loose values pass without a message: "income = abc" and "culture = klingon" both give 0
        // silently, whereas an unknown religion or a terrain of 10 is reported.
        EXPECT_TRUE(platform.Shown().empty()) << c.fields;
        platform.ClearShown();
    }
}

TEST_F(ProvinceTest, FloatsAndDates)
{
    // Three date blocks with fewer and fewer parts given show what a date takes for a part that
    // the text leaves out.
    Parse("province = { id = 5 ferocity = 3 efficiency = 0.9\n"
          "  date = { year = 1520 month = june day = 4 }\n"
          "  control = { year = 1530 }\n"
          "  nationalism = { year = 1540 month = december } }\n");
    const CProvince& p = Province(5);
    EXPECT_FLOAT_EQ(p.ferocity, 3.0f);
    EXPECT_FLOAT_EQ(p.efficiency, 0.0f); // numbers are whole numbers here
    // Months count from 0, so june is 5 and december is 11. A missing month or day stays 0, which
    // is why "control = { year = 1530 }" equals CDate(1530, 0, 0).
    EXPECT_EQ(p.lootedDate, CDate(1520, 5, 4));
    EXPECT_EQ(p.control, CDate(1530, 0, 0));
    EXPECT_EQ(p.nationalism, CDate(1540, 11, 0));
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(ProvinceTest, FlagsAreOnlyEverSet)
{
    // This array and the keys run in parallel: entry i of one belongs to entry i of the other. A
    // new flag has to be added to both at the same place, and the loop bound of 4 raised.
    bool CProvince::*const flags[] = {&CProvince::winter, &CProvince::storm, &CProvince::looted, &CProvince::whiteman};
    const char* const keys[] = {"winter", "storm", "looted", "whiteman"};
    for (int i = 0; i < 4; ++i) {
        const std::string key = keys[i];
        // The only reset for this flag. The four blocks that follow build on one another in the
        // same record, so their order matters.
        ResetAllProvinces();
        Parse("province = { id = 7 " + key + " = no }");
        EXPECT_FALSE(Province(7).*flags[i]) << key;
        Parse("province = { id = 7 " + key + " = yes }");
        EXPECT_TRUE(Province(7).*flags[i]) << key;
        // "no" is a valid word and brings no message, but it does not clear a flag that an earlier
        // block has set.
        Parse("province = { id = 7 " + key + " = no }");
        EXPECT_TRUE(Province(7).*flags[i]) << key;
        EXPECT_TRUE(platform.Shown().empty()) << key;
        // Only yes and no are accepted for a flag. The 1 is reported, and the flag keeps the value
        // it had.
        Parse("province = { id = 7 " + key + " = 1 }");
        EXPECT_EQ(ReportedErrors(platform), Errors{"ERROR : (Illegal Argument) '" + key + " = 1'"});
        EXPECT_TRUE(Province(7).*flags[i]) << key;
        platform.ClearShown();
    }
}

TEST_F(ProvinceTest, RejectedValuesLeaveTheFieldAndReadingGoesOn)
{
    // Both blocks name id 9, and the second adds to the record instead of starting it afresh. So
    // catholic and terrain 2 can only come from the first block, while income 4, placed after
    // three refused values, shows that the second was read to its end.
    Parse("province = { id = 9 religion = catholic terrain = 2 }\n"
          "province = { id = 9 religion = muslim terrain = 10 terrain = -1 income = 4 }\n");
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (Unknown religion) 'religion = muslim'",
                                                "ERROR : (Illegal Argument) 'terrain = 10'",
                                                "ERROR : (Illegal Argument) 'terrain = -1'"}));
    EXPECT_EQ(Province(9).religion, RELIGION_CATHOLIC);
    EXPECT_EQ(Province(9).terrain, 2);
    EXPECT_EQ(Province(9).income, 4);
}

TEST_F(ProvinceTest, BlockIdsAreCheckedBeforeUse)
{
    // Each row is a whole statement, not just the inside of a block, because the handling of the
    // id and of the braces is what is tested. Note that "id = abc" is refused although 0 itself is
    // a usable id, so a word does not pass as province 0.
    struct Case {
        const char* text;
        int readId; // the record that takes "income = 3", or -1
        Errors errors;
    };
    // A block without a usable id is reported and passed over whole; the
    // statement after it is read whatever happened.
    const Case cases[] = {
        {"province = { id = 1614 income = 3 }", 1614, {}},
        {"province = { id = 0 income = 3 }", 0, {}},
        {"province = { id = 1615 income = 3 }", -1, {"ERROR : (illegal province id) 'id = 1615'"}},
        {"province = { id = -1 income = 3 }", -1, {"ERROR : (illegal province id) 'id = -1'"}},
        {"province = { id = 99999999999 income = 3 }", -1, {"ERROR : (illegal province id) 'id = 99999999999'"}},
        {"province = { id = abc income = 3 }", -1, {"ERROR : (illegal province id) 'id = abc'"}},
        {"province = { id = { 4 } income = 3 }", -1, {"ERROR : (illegal province id) 'id = {'"}},
        {"province = { id = 1615 income = 3 date = { year = 1500 } storm = { yes } }", -1,
         {"ERROR : (illegal province id) 'id = 1615'"}},
        {"province = { income = 3 id = 4 }", -1, {"ERROR : (id HAS to be first in province) 'income = 3'"}},
        {"province = { nationalism = { year = 1500 } id = 4 income = 3 }", -1,
         {"ERROR : (id HAS to be first in province) 'nationalism = {'"}},
        {"province = { } province = { id = 2 } event = x", -1, {}},
        {"province = { id 4 } province = { id = 5 income = 3 }", 5, {}}, // no "=": passed over
        {"province = 12 income = 3",
         -1,
         {"ERROR : (No left curly) 'province = 12'", "ERROR : (Illegal top level object) 'income = 3'"}},
    };
    for (const Case& c : cases) {
        ResetAllProvinces();
        // The block for id 1 follows every row. If skipping a refused block stopped too early or
        // too late, for instance at an inner brace, this block would be misread and mine would not
        // become 2.
        Parse(std::string(c.text) + "\nprovince = { id = 1 mine = 2 }\n");
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.text;
        platform.ClearShown();
        // All records are searched, not just the expected one, so an income that lands in a wrong
        // province is found too. With a readId of -1 no id matches, and every income has to be 0.
        for (int id = 0; id < kProvinceRecordCount; ++id) {
            if (Province(id).income != (id == c.readId ? 3 : 0))
                ADD_FAILURE() << c.text << ": record " << id << " has income " << Province(id).income;
        }
        EXPECT_EQ(Province(1).mine, 2) << c.text;
    }
}

TEST_F(ProvinceTest, ARefusedFieldCostsOnlyItself)
{
    struct Case {
        const char* fields; // between "winter = yes" and "income = 2"
        Errors errors;
    };
    // After each refused field the rest of the block and the next block of
    // the file are read.
    const Case cases[] = {
        {"colour = red", {"ERROR : (Province : Unexpected field) 'colour = red'"}},
        {"colour = { red { blue } green }", {"ERROR : (Province : Unexpected field) 'colour = {'"}},
        {"colour = red storm = perhaps shade = { 1 }",
         {"ERROR : (Province : Unexpected field) 'colour = red'", "ERROR : (Illegal Argument) 'storm = perhaps'",
          "ERROR : (Province : Unexpected field) 'shade = {'"}},
        {"religion = { catholic }", {"ERROR : (Unknown religion) 'religion = {'"}},
        {"looted = { yes }", {"ERROR : (Illegal Argument) 'looted = {'"}},
        {"terrain = 12", {"ERROR : (Illegal Argument) 'terrain = 12'"}},
        {"date = 1500", {"ERROR : (Illegal Argument) 'date = 1500'"}},
        {"nationalism = yes", {"ERROR : (Illegal Argument) 'nationalism = yes'"}},
        {"control = { year = 1500 hour = { 3 } day = 2 }", {"ERROR : (Date : Unexpected field) 'hour = {'"}},
        {"mine = { 4 }", {}}, // atoi of "{" makes mine 0; the block is passed over
        {"id = 40", {"ERROR : (Province : Unexpected field) 'id = 40'"}},
        {"colour red", {}}, // no "=": passed over without a message
    };
    for (const Case& c : cases) {
        ResetAllProvinces();
        // The tested field stands between two good ones. Winter shows that what was read before it
        // is kept, income that reading resumes right after it, and storm in province 13 that the
        // end of the block was found.
        Parse(std::string("province = { id = 12 winter = yes ") + c.fields + " income = 2 }\n" +
              "province = { id = 13 storm = yes }\n");
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.fields;
        platform.ClearShown();
        EXPECT_TRUE(Province(12).winter) << c.fields;
        EXPECT_EQ(Province(12).income, 2) << c.fields;
        EXPECT_TRUE(Province(13).storm) << c.fields;
        // Guards the "id = 40" row: a second id inside the block must not switch records, or the
        // income = 2 behind it would go to province 40.
        EXPECT_EQ(Province(40).income, 0) << c.fields;
    }
    // A date takes the fields around a refused one.
    ResetAllProvinces();
    // The refused hour holds a block of its own, so its closing brace must not be taken for the
    // end of the date. Year 1500 and day 2 are kept, and the month that was not given is 0.
    Parse("province = { id = 12 control = { year = 1500 hour = { 3 } day = 2 } }");
    EXPECT_EQ(Province(12).control, CDate(1500, 0, 2));
}

TEST_F(ProvinceTest, ReadAnswersByHowTheBlockEnded)
{
    // The result is 0 when the closing brace of the province block was reached and -1 when the
    // text ran out first, at whatever depth. Refused fields do not change it.
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"province = { winter = yes }", 0},
        {"province = { winter = yes", -1},
        {"province = { nationalism = { year = 1500", -1},
        {"province = { id = 3 }", 0}, // refused, and the block read to its end
        {"province = { id = { 3 } winter = yes }", 0},
        {"province = { colour = { red", -1},
        {"province = { colour", -1},
    };
    for (const Case& c : cases) {
        CScriptText script(c.text);
        // Read is called directly here, without ParseFile, so the start of the statement has to be
        // consumed first. The caller picks the record, which is why even a good "id = 3" is
        // refused inside the block.
        script.ReadHead();
        EXPECT_EQ(Province(20).Read(script.stream), c.result) << c.text;
        // The position is checked only for complete blocks. It has to be the end of the text:
        // stopping at the brace that closes an inner block would leave something unread.
        if (c.result == 0) {
            EXPECT_TRUE(script.AtEnd()) << c.text;
        }
        platform.ClearShown();
    }
}

// Gives a province database defaults that differ from the reset state.
void SetDefaults(CProvince& p)
{
    // Value and default are set together, so the record counts as unmodified afterwards. A test
    // can then change one field, such as income from 4 to 5, and expect just that field to be
    // saved.
    p.income = p.defaultIncome = 4;
    p.manpower = p.defaultManpower = 2;
    p.mine = p.defaultMine = 1;
    p.natives = p.defaultNatives = 3;
    p.religion = p.defaultReligion = RELIGION_ORTHODOX;
    p.culture = p.defaultCulture = 8;
    p.terrain = p.defaultTerrain = 2;
    p.goods = p.defaultGoods = 6;
}

TEST_F(ProvinceTest, OnlyWhatDiffersFromTheDefaultsIsSaved)
{
    // Both countries are created once and serve all the rows, so each row has to leave their
    // province lists as it found them.
    CCountry& owner = *CreateCountry(1);
    CCountry& occupier = *CreateCountry(2);
    struct Case {
        const char* name;
        void (*change)(CProvince&, CCountry&, CCountry&);
        const char* tree;
    };
    const Case cases[] = {
        {"nothing", [](CProvince&, CCountry&, CCountry&) {}, ""},
        {"same values", [](CProvince& p, CCountry&, CCountry&) { p.income = 4; p.religion = RELIGION_ORTHODOX; }, ""},
        {"unused fields", [](CProvince& p, CCountry&, CCountry&) { p.wilderness = 5; p.tolerance = 3; p.ferocity = 2; },
         ""},
        {"income", [](CProvince& p, CCountry&, CCountry&) { p.income = 5; }, "{ id = 33 income = 5 tax = 5 }"},
        {"manpower", [](CProvince& p, CCountry&, CCountry&) { p.manpower = 0; }, "{ id = 33 manpower = 0 }"},
        {"mine", [](CProvince& p, CCountry&, CCountry&) { p.mine = 7; }, "{ id = 33 mine = 7 }"},
        {"natives", [](CProvince& p, CCountry&, CCountry&) { p.natives = 1; }, "{ id = 33 natives = 1 }"},
        {"default natives", [](CProvince& p, CCountry&, CCountry&) { p.defaultNatives = 1; },
         "{ id = 33 natives = 3 }"},
        {"terrain", [](CProvince& p, CCountry&, CCountry&) { p.terrain = 0; }, "{ id = 33 terrain = 0 }"},
        {"goods", [](CProvince& p, CCountry&, CCountry&) { p.goods = 20; }, "{ id = 33 goods = 20 }"},
        {"culture", [](CProvince& p, CCountry&, CCountry&) { p.culture = 7; }, "{ id = 33 culture = \"french\" }"},
        {"religion", [](CProvince& p, CCountry&, CCountry&) { p.religion = RELIGION_SHIITE; },
         "{ id = 33 religion = shiite }"},
        // Modified, but a religion outside the table has no keyword to save.
        {"religion outside", [](CProvince& p, CCountry&, CCountry&) { p.religion = 11; }, "{ id = 33 }"},
        {"revolt risk", [](CProvince& p, CCountry&, CCountry&) { p.revoltRisk = 2; },
         "{ id = 33 province_revoltrisk = 2 }"},
        {"negative revolt risk", [](CProvince& p, CCountry&, CCountry&) { p.revoltRisk = -2; }, ""},
        {"winter", [](CProvince& p, CCountry&, CCountry&) { p.winter = true; }, "{ id = 33 winter = yes }"},
        {"storm", [](CProvince& p, CCountry&, CCountry&) { p.storm = true; }, "{ id = 33 storm = yes }"},
        {"whiteman", [](CProvince& p, CCountry&, CCountry&) { p.whiteman = true; }, "{ id = 33 whiteman = yes }"},
        {"looted", [](CProvince& p, CCountry&, CCountry&) { p.looted = true; p.lootedDate = CDate(1500, 1, 2); },
         "{ id = 33 date = { year = 1500 month = february day = 2 } looted = yes }"},
        {"nationalism", [](CProvince& p, CCountry&, CCountry&) { p.nationalism = CDate(1501, 0, 0); },
         "{ id = 33 nationalism = { year = 1501 month = january day = 0 } }"},
        {"owned and controlled",
         [](CProvince& p, CCountry& a, CCountry&) {
             p.SetController(&a);
             p.SetOwner(&a);
             // SetOwner has set this flag, and a set flag is saved as "whiteman = yes". It is
             // cleared so that the row shows the effect of ownership alone.
             p.whiteman = false;
         },
         ""},
        {"occupied",
         [](CProvince& p, CCountry& a, CCountry& b) {
             p.SetOwner(&a);
             p.whiteman = false;
             // The controller now differs from the owner, and this is what brings the control date
             // into the saved block. In the row before, both are the same country and nothing is
             // saved.
             p.SetController(&b);
             p.control = CDate(1510, 3, 0);
         },
         "{ id = 33 control = { year = 1510 month = april day = 0 } }"},
    };
    for (const Case& c : cases) {
        ResetAllProvinces();
        CProvince& p = Province(33);
        SetDefaults(p);
        c.change(p, owner, occupier);
        // The text is compared as a string, since comparing two char pointers would not compare
        // their contents. An empty tree in a row means that the province is not to be saved at
        // all.
        const bool expectWritten = std::string(c.tree) != "";
        EXPECT_EQ(p.IsModified(), expectWritten) << c.name;
        // "{ id = 33 }" is a different result from an empty entry: that record is modified and its
        // block is written, though with no field to show. The tree of an unmodified record is not
        // examined.
        if (expectWritten) {
            EXPECT_EQ(Tree(p), c.tree) << c.name;
        }
        // Takes the province off the lists of the two countries, which live on into the next row.
        p.ClearOwnership();
    }
}

TEST_F(ProvinceTest, TheSavedBlockKeepsItsOrder)
{
    CProvince& p = Province(1614);
    SetDefaults(p);
    // The keys come in a different order from the one expected below, so the written order cannot
    // simply follow the text. Each saved number differs from its default: natives 5, for example,
    // against the default of 6 that "max = 6" sets.
    Parse("province = { id = 1614 religion = sunni province_revoltrisk = 1 culture = german tax = 8 mine = 0\n"
          "  manpower = 9 goods = 2 terrain = 4 income = 8 natives = 5 whiteman = yes storm = yes winter = yes\n"
          "  looted = yes date = { year = 1499 } nationalism = { year = 1600 }\n"
          "  wilderness = 3 ferocity = 2 efficiency = 1 tolerance = 5 negotiation = 2 max = 6 }\n");
    // The province has no owner, so any controller differs from it and the control block is
    // written. No control date was read, hence year 0, january and day 0.
    p.SetController(CreateCountry(3));
    // Income appears twice, as income and again as tax, because both keys stand for one field.
    // Wilderness, ferocity, efficiency, tolerance and negotiation are read without complaint but
    // are not written.
    EXPECT_EQ(Tree(p), "{ id = 1614 nationalism = { year = 1600 month = january day = 0 } "
                       "date = { year = 1499 month = january day = 0 } looted = yes winter = yes storm = yes "
                       "whiteman = yes natives = 5 income = 8 terrain = 4 "
                       "control = { year = 0 month = january day = 0 } goods = 2 manpower = 9 mine = 0 tax = 8 "
                       "culture = \"german\" province_revoltrisk = 1 religion = sunni }");
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(ProvinceTest, OwnerAndControllerStayInStepWithTheCountriesLists)
{
    CCountry& a = *CreateCountry(1);
    CCountry& b = *CreateCountry(2);
    CProvince& p = Province(40);
    // An unrelated entry put straight into the list. It has to survive when province 40 changes
    // hands, which shows that only the province's own id is removed.
    a.ownedProvinces.Add(7);

    p.SetOwner(&a);
    // Giving the province an owner also sets this flag. Nothing in the test sets it directly.
    EXPECT_TRUE(p.whiteman);
    EXPECT_EQ(p.owner, &a);
    p.SetOwner(&a); // listed once only
    EXPECT_EQ(a.ownedProvinces.Count(), 2);
    EXPECT_TRUE(a.ownedProvinces.Contains(40));

    // A new owner means two list changes: the id leaves the old country's list and enters the new
    // one's. The caller does not have to clear the old owner first.
    p.SetOwner(&b);
    EXPECT_FALSE(a.ownedProvinces.Contains(40));
    EXPECT_TRUE(a.ownedProvinces.Contains(7));
    EXPECT_TRUE(b.ownedProvinces.Contains(40));

    p.SetController(&a);
    p.SetController(&a);
    EXPECT_EQ(a.controlledProvinces.Count(), 1);
    p.SetController(&b);
    EXPECT_TRUE(a.controlledProvinces.IsEmpty());
    EXPECT_TRUE(b.controlledProvinces.Contains(40));

    // Null is a valid argument and means nobody: the id leaves the last country's list and the
    // pointer is cleared.
    p.SetOwner(nullptr);
    p.SetController(nullptr);
    EXPECT_TRUE(b.ownedProvinces.IsEmpty());
    EXPECT_TRUE(b.controlledProvinces.IsEmpty());
    EXPECT_EQ(p.owner, nullptr);
    EXPECT_EQ(p.controller, nullptr);
}

TEST_F(ProvinceTest, ClearOwnershipDestroysTheSettlementsWhereverTheyAreListed)
{
    CCountry& owner = *CreateCountry(1);
    CCountry& other = *CreateCountry(2);
    CProvince& p = Province(50);
    p.SetOwner(&owner);
    p.SetController(&other);
    // The city and the post are created with new because ClearOwnership destroys them. The test
    // must not delete them, nor use these pointers after that call.
    auto* city = new CCity;
    city->SetLocation(50);
    other.cities.Add(city); // listed by a country that does not own the province
    auto* post = new CTradingPost;
    post->SetLocation(50);
    owner.tradingPosts.Add(post);
    static char centre; // stands for a centre of trade; never used through the pointer
    // This link is only dropped, unlike the city and the trading post. The pointer leads to a
    // single char, so destroying or reading a centre through it would be an error.
    p.centreOfTrade = reinterpret_cast<CTradeCentre*>(&centre);

    p.ClearOwnership();
    EXPECT_TRUE(owner.ownedProvinces.IsEmpty());
    EXPECT_TRUE(other.controlledProvinces.IsEmpty());
    EXPECT_TRUE(other.cities.IsEmpty());
    EXPECT_TRUE(owner.tradingPosts.IsEmpty());
    EXPECT_EQ(p.city, nullptr);
    EXPECT_EQ(p.tradingPost, nullptr);
    EXPECT_EQ(p.centreOfTrade, nullptr);
    EXPECT_EQ(p.owner, nullptr);
    EXPECT_EQ(p.controller, nullptr);
}

TEST_F(ProvinceTest, NationalProvinces)
{
    CCountry& a = *CreateCountry(4);
    // The list belongs to the country, and the province looks for its own id in it. The country
    // need not own the province.
    a.nationalProvinces.Add(60);
    EXPECT_TRUE(Province(60).IsNationalProvinceOf(&a));
    EXPECT_FALSE(Province(61).IsNationalProvinceOf(&a));
    EXPECT_FALSE(Province(60).IsNationalProvinceOf(nullptr));
}

TEST_F(ProvinceTest, KnowledgeSpreadsThroughLinkedOpenWater)
{
    // 100 links to 101 (open water) and 102 (sea); 101 links back to 100 and
    // on to 103 (open water), which links to ids outside the records.
    CProvince& start = Province(100);
    start.linkedProvinces[0] = 101;
    start.linkedProvinces[1] = 102;
    Province(101).terrain = kOpenWaterTerrain;
    // The link back closes a loop between 100 and 101, so the spread has to stop at provinces it
    // has already reached or it would never end.
    Province(101).linkedProvinces[0] = 100;
    // Slot 1 is left unset on purpose. Province 103 is still reached through slot 2, so an unused
    // slot must not end the search of the links.
    Province(101).linkedProvinces[2] = 103;
    Province(102).terrain = kSeaTerrain;
    Province(103).terrain = kOpenWaterTerrain;
    Province(103).linkedProvinces[0] = -5;
    Province(103).linkedProvinces[1] = 5000;

    // 339 is the highest country index. Knowledge goes from 100 through 101 to 103, both open
    // water, but does not enter 102, which is sea; the links to -5 and 5000 are passed over.
    start.MarkKnown(339);
    EXPECT_TRUE(start.knownBy[339]);
    EXPECT_TRUE(Province(101).knownBy[339]);
    EXPECT_FALSE(Province(102).knownBy[339]);
    EXPECT_TRUE(Province(103).knownBy[339]);
    EXPECT_FALSE(Province(101).knownBy[338]);

    start.MarkKnown(340); // not a country index
    start.MarkKnown(-1);
    EXPECT_FALSE(Province(104).knownBy[0]);
}

TEST_F(ProvinceTest, NeighboursSetTheCoastAndStraitFlags)
{
    // The terrains are set before the neighbours are entered, because SetNeighbour looks at the
    // neighbour's terrain at that moment to set the flags.
    Province(201).terrain = kSeaTerrain;
    Province(202).terrain = 1;
    Province(203).terrain = kOpenWaterTerrain;

    CProvince& land = Province(200);
    land.terrain = 0;
    // Room for three entries, the first of which is the land part. Valid indexes are therefore 0
    // to 2, and the calls with 3 and -1 further down change neither the list nor the flags.
    land.AllocateNeighbours(3, 1);
    land.SetNeighbour(0, {202, 0, 7});
    EXPECT_FALSE(land.coastal);
    land.SetNeighbour(1, {203, 0, 0});
    EXPECT_FALSE(land.coastal); // open water is not the sea
    land.SetNeighbour(2, {201, 0, 0});
    EXPECT_TRUE(land.coastal);
    EXPECT_FALSE(land.hasStrait);
    land.SetNeighbour(3, {201, kStraitCrossing, 0}); // outside the list
    land.SetNeighbour(-1, {201, kStraitCrossing, 0});
    EXPECT_FALSE(land.hasStrait);
    EXPECT_EQ(land.neighbours[0].extra, 7);

    CProvince& sea = Province(201);
    sea.area = kSeaArea;
    sea.AllocateNeighbours(2, 0);
    sea.SetNeighbour(0, {203, 0, 0});
    EXPECT_FALSE(sea.seaNextToLand);
    // The two flags are independent: the crossing kind in the entry is enough for hasStrait, while
    // seaNextToLand needs a record whose terrain can be read.
    sea.SetNeighbour(1, {99999, kStraitCrossing, 0}); // kept, but names no record
    EXPECT_FALSE(sea.seaNextToLand);
    EXPECT_TRUE(sea.hasStrait);
    sea.SetNeighbour(1, {202, 0, 0});
    EXPECT_TRUE(sea.seaNextToLand);
    // The coastal flag is for land beside the sea. A sea province beside land gets seaNextToLand
    // instead.
    EXPECT_FALSE(sea.coastal);
}

TEST_F(ProvinceTest, LandNeighboursAreInsertedBeforeTheWaterPart)
{
    Province(12).terrain = kSeaTerrain;
    CProvince& p = Province(10);
    // Of the three entries the first two are land: 1 and 2, then 3 as water. Inserting 12 puts it
    // at index 2 and moves 3 back; 13 then goes to index 3. The result is 1, 2, 12, 13, 3 with
    // four land entries.
    p.AllocateNeighbours(3, 2);
    p.SetNeighbour(0, {1, 0, 0});
    p.SetNeighbour(1, {2, 0, 0});
    p.SetNeighbour(2, {3, 0, 0});
    p.InsertLandNeighbour({12, kStraitCrossing, 0});
    p.InsertLandNeighbour({13, kStraitCrossing, 0});
    std::vector<int> order;
    for (const NeighbourEntry& entry : p.neighbours)
        order.push_back(static_cast<int>(entry.neighbour));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 12, 13, 3}));
    EXPECT_EQ(p.landNeighbourCount, 4);
    EXPECT_EQ(p.NeighbourCount(), 5);
    EXPECT_TRUE(p.hasStrait);
    // Insertion updates the flags just as SetNeighbour does: province 12 is sea, so its entry
    // makes this province coastal.
    EXPECT_TRUE(p.coastal);

    CProvince& empty = Province(11);
    // No list was allocated for this province. The insertion creates the first entry and counts it
    // as land.
    empty.InsertLandNeighbour({10, 0, 0});
    EXPECT_EQ(empty.NeighbourCount(), 1);
    EXPECT_EQ(empty.landNeighbourCount, 1);
    empty.AllocateNeighbours(2, 5); // the land part never exceeds the list
    EXPECT_EQ(empty.landNeighbourCount, 2);
}

TEST_F(ProvinceTest, SettlementGettersAnswerWithoutASettlement)
{
    CProvince& p = Province(70);
    EXPECT_FALSE(p.HasShipyard());
    EXPECT_FALSE(p.HasBarrack());
    EXPECT_FALSE(p.IsCapital());
    EXPECT_EQ(p.TradingPostLevel(), 0.0f);
    EXPECT_EQ(p.GetSite(), nullptr);

    CTradingPost post;
    // SetLocation alone links the post to the province, without an owner or a country's list.
    post.SetLocation(70);
    post.SetLevel(2.5f);
    EXPECT_EQ(p.TradingPostLevel(), 2.5f);
    EXPECT_EQ(p.GetSite(), &post);
    {
        // The inner scope ends the city's life before the post's. Its destructor has to clear the
        // province's link, which is checked right after the scope.
        CCity city;
        city.SetLocation(70);
        city.shipyard = city.capital = true;
        EXPECT_TRUE(p.HasShipyard());
        EXPECT_FALSE(p.HasBarrack());
        EXPECT_TRUE(p.IsCapital());
        // With both present the city is the site. Once it is gone, the trading post is the answer
        // again.
        EXPECT_EQ(p.GetSite(), &city);
    }
    EXPECT_EQ(p.city, nullptr);
    EXPECT_EQ(p.GetSite(), &post);
}

TEST_F(ProvinceTest, DisplaySetters)
{
    CProvince& p = Province(80);
    EXPECT_EQ(p.shade, 15);
    // Shade is held to 0 to 31: 40 becomes 31, then 31 - 100 = -69 becomes 0, and 0 + INT_MAX
    // becomes 31 again.
    p.SetShade(40);
    EXPECT_EQ(p.shade, 31);
    p.AddShade(-100);
    EXPECT_EQ(p.shade, 0);
    p.AddShade(INT_MAX);
    EXPECT_EQ(p.shade, 31);

    // Brightness is kept as a bit inside the colour value. SetColour changes the colour only and
    // keeps the bit as SetFullBright left it, even when the argument carries the bit itself, as 9
    // does below.
    p.SetFullBright(false);
    p.SetColour(7);
    EXPECT_EQ(p.colour, 7 | CProvince::kHalfBrightBit);
    p.SetFullBright(true);
    EXPECT_EQ(p.colour, 7);
    p.SetColour(9 | CProvince::kHalfBrightBit);
    EXPECT_EQ(p.colour, 9);
}

TEST_F(ProvinceTest, DatabaseCityNameNotAvailableMeansTheProvinceName)
{
    CProvince& p = Province(90);
    // The name has to be set first, because "#N/A" takes over the province name in place of a city
    // name.
    p.SetName("Uppland");
    p.SetDatabaseCityName("Stockholm");
    EXPECT_STREQ(p.cityName, "Stockholm");
    p.SetDatabaseCityName("#N/A");
    EXPECT_STREQ(p.cityName, "Uppland");
    // Puts another name in between; otherwise the lower-case "#n/a" could be ignored and the check
    // would still find the old "Uppland".
    p.SetDatabaseCityName("Upsala");
    p.SetDatabaseCityName("#n/a");
    EXPECT_STREQ(p.cityName, "Uppland");
}

TEST_F(ProvinceTest, ResettingClearsTheScenarioState)
{
    CProvince& p = Province(95);
    p.SetOwner(CreateCountry(1));
    p.SetController(CreateCountry(2));
    p.looted = p.storm = p.winter = p.hasStrait = p.coastal = p.seaNextToLand = p.visible = true;
    // The first and the last country index, so that a reset which misses either end of the array
    // is noticed.
    p.knownBy[0] = p.knownBy[339] = true;
    p.revoltRisk = 3;
    p.nationalism = CDate(1500, 4, 4);
    p.control = CDate(1510, 1, 1);
    p.lootedDate = CDate(1520, 2, 2);
    p.shade = 3;
    p.spriteCount = 2;
    p.colour = 5;
    p.ResetScenarioState();
    EXPECT_EQ(p.owner, nullptr);
    EXPECT_EQ(p.controller, nullptr);
    EXPECT_FALSE(p.looted || p.whiteman || p.storm || p.winter || p.hasStrait || p.coastal || p.seaNextToLand ||
                 p.visible || p.knownBy[0] || p.knownBy[339]);
    EXPECT_EQ(p.revoltRisk, 0);
    // Every date as a new record has it, not only the year that marks it set.
    EXPECT_EQ(p.nationalism, CDate());
    EXPECT_EQ(p.control, CDate());
    EXPECT_EQ(p.lootedDate, CDate());
    EXPECT_EQ(p.shade, 15);
    EXPECT_EQ(p.spriteCount, 0);
    // The colour is not part of the scenario state and survives the reset, unlike the shade, which
    // returns to 15.
    EXPECT_EQ(p.colour, 5);
    EXPECT_FALSE(p.IsModified());
}

} // namespace
