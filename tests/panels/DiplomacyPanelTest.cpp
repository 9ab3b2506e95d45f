/*
 * Plays a user at the diplomacy page: a CDiplomacyPanel is attached to a CDialog, simulated clicks
 * and selections go in, and the tests read back the page, the global Diplomacy() lists and the
 * countries' at-war marks. Each page is set up in the same order: open scenario text, create panel
 * and dialog, Initialise, then Refresh. The page starts on wars, and a click on a kind button
 * decides which treaties the list offers and what the later edits reach. List order and selection
 * go together, because the first entry by text is the one shown after a filling. The last test
 * saves a series of edits and compares the result with a golden file.
 */
#include "panels/DiplomacyPanel.h"

#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "document/GlobalData.h"
#include "document/ScenarioCountries.h"
#include "platform/Dialog.h"
#include "script/IdentifierRegistry.h"
#include "support/ScenarioFixture.h"
#include "world/Alliance.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "world/War.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using P = CDiplomacyPanel;

int Id(const char* tag)
{
    return TagToCountryId(tag);
}

// England, France, Sweden, Portugal and Venice; the scenario starts in
// April 1492.
const char* const kCountries = R"(
country = { tag = ENG }
country = { tag = FRA }
country = { tag = SWE }
country = { tag = POR }
country = { tag = VEN }
)";

// The argument is pasted inside the globaldata block and the five countries follow it, so callers
// pass complete war or alliance blocks, or an empty string for a scenario without any. The start
// date matters to the Add New tests, which derive their expected dates from 9 April 1492.
std::string Scenario(const std::string& globalData)
{
    return "globaldata = {\n\tstartdate = { year = 1492 month = april day = 9 }\n" + globalData + "}\n" +
           kCountries;
}

// Each argument goes into a participant block as it is, so one string can carry several tags
// separated by spaces. The war gets neither a name nor an identifier, which is why it shows up as
// "War 01" and so on.
std::string War(const char* attackers, const char* defenders)
{
    return std::string("\twar = { attackers = { type = war participant = { ") + attackers +
           " } } defenders = { type = war participant = { " + defenders + " } } }\n";
}

// Keeps the order of the member list, because position carries meaning: the first member is the
// leader, overlord or first house, and the others follow.
std::vector<std::string> Tags(const CAlliance* alliance)
{
    std::vector<std::string> tags;
    for (int id : alliance->members)
        tags.push_back(CountryIdToTag(id));
    return tags;
}

// Holds one page over one opened scenario. The constructor opens a scenario with countries but no
// wars or treaties, and a test that needs some calls Open again, which replaces both the scenario
// and the page. Pointers to wars and treaties taken before such a call must be fetched again.
class DiplomacyPanelTest : public testing::Test, public CScenarioFixture {
protected:
    DiplomacyPanelTest() { Open(Scenario("")); }

    // Opens the scenario, which must open without a box, and shows it on a
    // new page, as a reset does.
    void Open(const std::string& text)
    {
        OpenText(text);
        // A scenario that the reader complains about would make later expectations misleading, so
        // this stops Open at once. The message after << is evaluated only on failure, when there
        // is at least one text to index. Open has to keep returning void, as gtest's fatal
        // assertions require.
        ASSERT_TRUE(platform.Shown().empty()) << platform.Texts()[0];
        panel = std::make_unique<CDiplomacyPanel>();
        dialog = std::make_unique<CDialog>(P::Layout(), panel.get());
        dialog->Initialise();
        // Refresh comes after Initialise because it fills the lists from the open scenario; the
        // labels are already in place by then.
        panel->Refresh(*dialog);
    }

    // Finds the item by its data, such as a country id, and not by its text or position, so
    // sorting and translated names do not matter. A missing item is reported as a failure without
    // ending the test.
    void Choose(int comboId, std::intptr_t data)
    {
        const int index = dialog->ComboFindData(comboId, data);
        if (index < 0)
            ADD_FAILURE() << "no item " << data << " in " << comboId;
        dialog->UserSelect(comboId, index);
    }
    // Chooses the country in the country list and clicks an Add button.
    void Add(int buttonId, const char* tag)
    {
        Choose(P::ID_COUNTRY, Id(tag));
        dialog->UserClick(buttonId);
    }
    // Returns the texts in list order, so comparing the result with a literal also checks the
    // sorting.
    std::vector<std::string> Items(int comboId) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < dialog->ComboCount(comboId); ++i)
            texts.push_back(dialog->ComboItemText(comboId, i));
        return texts;
    }
    std::string Shown(int comboId) const { return dialog->GetItemText(comboId); }
    // Joins the texts of three lists, not stored values. Months therefore read from 01 although
    // CDate counts them from 0: a stored month 3 shows as "04". A list with nothing selected adds
    // an empty part, as in "1491-04-".
    std::string ShownDate(int yearId, int monthId, int dayId) const
    {
        return Shown(yearId) + "-" + Shown(monthId) + "-" + Shown(dayId);
    }
    // Takes the head of the alliance list whatever its kind, and needs a list that is not empty.
    // Treaties made on the page are appended, so the head stays the first one read from the file.
    static CAlliance* FirstTreaty() { return Diplomacy().alliances.Head()->item; }
    // New wars are appended, so after Add New this is the new one; with a single war in the
    // scenario it is that war. The list must not be empty.
    static CWar* LastWar() { return Diplomacy().wars.Tail()->item; }
    // Looks at the relations of the first country only. A test that wants to know whether the mark
    // is mutual has to ask in both directions, and the first country must exist.
    static bool AtWar(const char* a, const char* b) { return GetCountry(Id(a))->relations.IsAtWarWith(Id(b)); }

    // Declared before the dialog so that it outlives it: members are destroyed in reverse order,
    // and the dialog was given a plain pointer to this panel.
    std::unique_ptr<CDiplomacyPanel> panel;
    std::unique_ptr<CDialog> dialog;
};

TEST_F(DiplomacyPanelTest, StartsOnTheWarsWithLabelsAndCountries)
{
    EXPECT_TRUE(dialog->IsItemChecked(P::ID_WARS));
    EXPECT_EQ(panel->TreatyKind(), P::KIND_WARS);
    // Sorted by name and not by file order, where Sweden comes before Portugal.
    EXPECT_EQ(Items(P::ID_COUNTRY), (std::vector<std::string>{"England", "France", "Portugal", "Sweden", "Venice"}));
    EXPECT_EQ(dialog->ComboCount(P::ID_TREATY), 0);
    EXPECT_EQ(panel->SelectedWar(), nullptr);

    // The labels are the translated texts; a side's label names its three
    // roles.
    const std::pair<const char*, const char*> texts[] = {
        {"T_LEADER", "Chief"}, {"T_ATTACKERS", "Aggressors"}, {"T_OVERLORD", "Suzerain"},
        {"T_MEMBERS", "Allies"}, {"T_DEFENDERS", "Targets"}, {"T_VASSAL", "Subject"},
        {"T_MAKE_LEADER", "Promote"}, {"T_WARS", "Conflicts"}};
    for (const auto& [key, text] : texts)
        TextDatabase().Add(key, text);
    // The fixture's page was initialised before these texts were added, so a second page is made
    // to pick them up. It needs no Refresh, since Initialise alone sets the labels.
    CDiplomacyPanel fresh;
    CDialog page(P::Layout(), &fresh);
    page.Initialise();
    EXPECT_EQ(page.GetItemText(P::ID_FIRST_LABEL), "Chief / Aggressors / Suzerain");
    EXPECT_EQ(page.GetItemText(P::ID_SECOND_LABEL), "Allies / Targets / Subject");
    EXPECT_EQ(page.GetItemText(P::ID_MAKE_LEADER), "Promote");
    EXPECT_EQ(page.GetItemText(P::ID_WARS), "Conflicts");
}

// Wars are never named in a file; they and unnamed treaties show by number,
// two digits up to 9.
TEST_F(DiplomacyPanelTest, UnnamedWarsAndTreatiesShowByNumber)
{
    std::string wars;
    // Ten wars cross the step from one digit to two. The padding keeps text order equal to list
    // order, with "War 10" after "War 09" and not right after "War 01".
    for (int i = 0; i < 10; ++i)
        wars += War("ENG", "FRA");
    Open(Scenario(wars + "\talliance = { type = dynasticalliance participant = { ENG POR } }\n"
                         "\talliance = { type = dynasticalliance name = \"Iberian Match\" participant = { POR VEN } }\n"
                         "\talliance = { type = militaryalliance participant = { SWE VEN } }\n"));
    ASSERT_EQ(Diplomacy().wars.Count(), 10);
    const std::vector<std::string> items = Items(P::ID_TREATY);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0], "War 01");
    EXPECT_EQ(items[2], "War 03");
    EXPECT_EQ(items[9], "War 10");
    // The first war of the list is shown.
    EXPECT_EQ(panel->SelectedWar(), Diplomacy().wars.Head()->item);
    EXPECT_EQ(Shown(P::ID_FIRST_SIDE), "England");
    EXPECT_EQ(Shown(P::ID_SECOND_SIDE), "France");

    // Each filling counts from 1 and takes only the kind shown.
    dialog->UserClick(P::ID_MARRIAGES);
    // The named marriage comes second in the file but sorts first by text.
    EXPECT_EQ(Items(P::ID_TREATY), (std::vector<std::string>{"Iberian Match", "Treaty 01"}));
    dialog->UserClick(P::ID_ALLIANCES);
    EXPECT_EQ(Items(P::ID_TREATY), std::vector<std::string>{"Treaty 01"});
}

// A new war is dated before the scenario begins. With a start in April 1492, its start becomes the
// year before, same month, day 0, and its end the last month and last day of that year:
// CDate(1491, 3, 0) to CDate(1491, 11, 29), months counting from 0.
TEST_F(DiplomacyPanelTest, AddNewMakesAWarWithTwoEmptySidesBeforeTheStart)
{
    Open(Scenario(War("ENG", "FRA")));
    dialog->UserClick(P::ID_ADD_NEW);
    ASSERT_EQ(Diplomacy().wars.Count(), 2);
    CWar* war = LastWar();
    EXPECT_STREQ(war->name, "New War");
    EXPECT_EQ(war->date, CDate(1491, 3, 0));
    EXPECT_EQ(war->endDate, CDate(1491, 11, 29));
    ASSERT_TRUE(war->HasBothSides());
    // The sides are identified objects of their own, with the same identifier type as the war but
    // different numbers, so one new war uses up three identifiers.
    for (const CAlliance* side : {war->attackers.get(), war->defenders.get()}) {
        EXPECT_EQ(side->type, ALLIANCE_WAR_SIDE);
        EXPECT_TRUE(side->members.IsEmpty());
        EXPECT_EQ(side->identifier.type, P::kWarIdentifierType);
    }
    EXPECT_EQ(war->identifier.type, P::kWarIdentifierType);
    EXPECT_NE(war->identifier.id, war->attackers->identifier.id);
    EXPECT_NE(war->attackers->identifier.id, war->defenders->identifier.id);
    // Each score record must point at the side object the war itself owns, not at a copy.
    EXPECT_EQ(war->attackerScore.side, war->attackers.get());
    EXPECT_EQ(war->defenderScore.side, war->defenders.get());

    // The list shows its first entry by text, here the new war; its start
    // has day 0, which no day item stands for.
    EXPECT_EQ(Items(P::ID_TREATY), (std::vector<std::string>{"New War", "War 01"}));
    EXPECT_EQ(panel->SelectedWar(), war);
    EXPECT_EQ(ShownDate(P::ID_START_YEAR, P::ID_START_MONTH, P::ID_START_DAY), "1491-04-");
    EXPECT_EQ(dialog->ComboCount(P::ID_FIRST_SIDE), 0);
}

TEST_F(DiplomacyPanelTest, AddNewMakesATreatyOfTheKindShown)
{
    Open(Scenario("\talliance = { type = vassalization name = \"Alpine Fief\" participant = { SWE VEN } }\n"));
    dialog->UserClick(P::ID_VASSALIZATIONS);
    dialog->UserClick(P::ID_ADD_NEW);
    ASSERT_EQ(Diplomacy().alliances.Count(), 2);
    const CAlliance* treaty = Diplomacy().alliances.Tail()->item;
    EXPECT_STREQ(treaty->name, "New Alliance");
    EXPECT_EQ(treaty->type, ALLIANCE_VASSALIZATION);
    // Unlike a new war, a treaty starts on the scenario's own start date, here 9 April 1492, and
    // its expiry date is left at the default value.
    EXPECT_EQ(treaty->startDate, CDate(1492, 3, 9));
    EXPECT_EQ(treaty->expiryDate, CDate());
    EXPECT_EQ(treaty->identifier.type, P::kTreatyIdentifierType);
    EXPECT_TRUE(treaty->members.IsEmpty());
    // The alphabetically first treaty is shown, not the new one.
    EXPECT_EQ(Items(P::ID_TREATY), (std::vector<std::string>{"Alpine Fief", "New Alliance"}));
    EXPECT_EQ(Shown(P::ID_TREATY), "Alpine Fief");
    EXPECT_EQ(panel->SelectedTreaty(), FirstTreaty());

    // The name stays when saved and opened again.
    const std::string saved = SaveToText();
    EXPECT_NE(saved.find("name = \"New Alliance\""), std::string::npos) << saved;
    // Open builds a new page, which starts on wars again, so the kind has to be clicked once more
    // before the treaties can be compared.
    Open(saved);
    dialog->UserClick(P::ID_VASSALIZATIONS);
    EXPECT_EQ(Items(P::ID_TREATY), (std::vector<std::string>{"Alpine Fief", "New Alliance"}));
}

// The generator counts in its own type; a treaty or war made here must not
// take an identifier that one read from the file already has.
TEST_F(DiplomacyPanelTest, NewIdentifiersNeverRepeatTheFiles)
{
    Open(Scenario("\talliance = { id = { type = 9423 id = 1 } type = militaryalliance participant = { ENG FRA } }\n"
                  "\talliance = { id = { type = 9423 id = 2 } type = militaryalliance participant = { SWE VEN } }\n"
                  "\twar = { id = { type = 9430 id = 3 }\n"
                  "\t\tattackers = { id = { type = 9430 id = 4 } type = war participant = { ENG } }\n"
                  "\t\tdefenders = { id = { type = 9430 id = 5 } type = war participant = { FRA } } }\n"));
    // Collected before anything is added, because the lists will later hold the new objects too.
    // The two treaties, the war and its two sides make five identified objects from the file.
    std::vector<const CIdentifiedObject*> read;
    for (const CAlliance* treaty : Diplomacy().alliances)
        read.push_back(treaty);
    const CWar* fileWar = Diplomacy().wars.Head()->item;
    read.insert(read.end(), {fileWar, fileWar->attackers.get(), fileWar->defenders.get()});

    dialog->UserClick(P::ID_ADD_NEW);
    dialog->UserClick(P::ID_ALLIANCES);
    dialog->UserClick(P::ID_ADD_NEW);
    const CWar* war = LastWar();
    const CAlliance* treaty = Diplomacy().alliances.Tail()->item;
    // One new war brings three identified objects and one new treaty a fourth. Each is compared
    // with all five from the file, and must also be what its own identifier finds.
    const CIdentifiedObject* made[] = {war, war->attackers.get(), war->defenders.get(), treaty};
    for (const CIdentifiedObject* object : made) {
        SCOPED_TRACE(object->identifier.id);
        EXPECT_EQ(FindTracked(object->identifier), object);
        for (const CIdentifiedObject* old : read)
            EXPECT_FALSE(old->identifier == object->identifier);
    }
    // The objects read from the file must still be found under their identifiers after the
    // additions; a new object registered under the same identifier could have taken their place.
    for (const CIdentifiedObject* old : read)
        EXPECT_EQ(FindTracked(old->identifier), old);
}

// A vassalization takes one overlord and one vassal, a marriage two houses;
// the vassal or second house needs the first.
TEST_F(DiplomacyPanelTest, VassalizationsAndMarriagesTakeOneCountryASide)
{
    // Both kinds follow the same rules, so one sequence serves for both. The scenario is opened
    // anew in each round, which keeps the first round's treaty out of the second.
    for (const int kindButton : {P::ID_VASSALIZATIONS, P::ID_MARRIAGES}) {
        SCOPED_TRACE(kindButton);
        Open(Scenario(""));
        dialog->UserClick(kindButton);
        dialog->UserClick(P::ID_ADD_NEW);
        const CAlliance* treaty = FirstTreaty();

        // With no first member yet, the second side is refused. Accepting France here would put it
        // at the front of the member list, where the overlord or first house belongs.
        Add(P::ID_SECOND_ADD, "FRA");
        EXPECT_TRUE(treaty->members.IsEmpty());
        Add(P::ID_FIRST_ADD, "ENG");
        // The first side is taken, so Sweden is refused and England is not replaced; Portugal
        // meets the same refusal on the second side below.
        Add(P::ID_FIRST_ADD, "SWE");
        EXPECT_EQ(Tags(treaty), std::vector<std::string>{"ENG"});
        Add(P::ID_SECOND_ADD, "FRA");
        Add(P::ID_SECOND_ADD, "POR");
        EXPECT_EQ(Tags(treaty), (std::vector<std::string>{"ENG", "FRA"}));
        EXPECT_EQ(Shown(P::ID_FIRST_SIDE), "England");
        EXPECT_EQ(Items(P::ID_SECOND_SIDE), std::vector<std::string>{"France"});

        // Dropping the vassal makes room for another.
        dialog->UserClick(P::ID_SECOND_DROP);
        Add(P::ID_SECOND_ADD, "POR");
        EXPECT_EQ(Tags(treaty), (std::vector<std::string>{"ENG", "POR"}));
    }
}

// The member list alone records who leads: the first side shows its first entry and the second
// side the rest. The edits are therefore checked as changes to one ordered list.
TEST_F(DiplomacyPanelTest, AMilitaryAllianceKeepsItsLeaderFirst)
{
    Open(Scenario("\talliance = { type = militaryalliance participant = { ENG FRA } }\n"));
    dialog->UserClick(P::ID_ALLIANCES);
    const CAlliance* league = FirstTreaty();

    // A country added to the first side leads; one added to the second side
    // comes right after the leader.
    Add(P::ID_FIRST_ADD, "SWE");
    EXPECT_EQ(Tags(league), (std::vector<std::string>{"SWE", "ENG", "FRA"}));
    EXPECT_EQ(Items(P::ID_FIRST_SIDE), std::vector<std::string>{"Sweden"});
    EXPECT_EQ(Items(P::ID_SECOND_SIDE), (std::vector<std::string>{"England", "France"}));
    Add(P::ID_SECOND_ADD, "POR");
    EXPECT_EQ(Tags(league), (std::vector<std::string>{"SWE", "POR", "ENG", "FRA"}));

    // Make Leader moves the chosen member to the front.
    dialog->UserClick(P::ID_FIRST_DROP);
    // With the leader Sweden dropped, the next member moves up: SWE, POR, ENG, FRA becomes POR,
    // ENG, FRA, and Portugal leads.
    EXPECT_EQ(Tags(league), (std::vector<std::string>{"POR", "ENG", "FRA"}));
    Choose(P::ID_SECOND_SIDE, Id("FRA"));
    dialog->UserClick(P::ID_MAKE_LEADER);
    // The others keep their order behind the new leader, so POR, ENG, FRA becomes FRA, POR, ENG.
    EXPECT_EQ(Tags(league), (std::vector<std::string>{"FRA", "POR", "ENG"}));
    EXPECT_EQ(Shown(P::ID_FIRST_SIDE), "France");
}

// A country stands once in a treaty or a war: a second listing, or a war
// against itself, is refused.
TEST_F(DiplomacyPanelTest, ACountryAlreadyInTheTreatyIsNotAddedAgain)
{
    Open(Scenario(War("ENG", "FRA") + "\talliance = { type = militaryalliance participant = { ENG FRA } }\n"));
    const CWar* war = LastWar();
    // Three ways to list a country twice: an attacker as defender, a defender as attacker, and an
    // attacker on its own side again. The sides must stay as they were, and no country may end up
    // marked at war with itself.
    Add(P::ID_SECOND_ADD, "ENG");
    Add(P::ID_FIRST_ADD, "FRA");
    Add(P::ID_FIRST_ADD, "ENG");
    EXPECT_EQ(Tags(war->attackers.get()), std::vector<std::string>{"ENG"});
    EXPECT_EQ(Tags(war->defenders.get()), std::vector<std::string>{"FRA"});
    EXPECT_FALSE(AtWar("ENG", "ENG"));

    dialog->UserClick(P::ID_ALLIANCES);
    // Adding an existing member to the first side does not promote it either. The order stays ENG,
    // FRA; Make Leader is the button that reorders members.
    Add(P::ID_FIRST_ADD, "FRA");
    Add(P::ID_SECOND_ADD, "ENG");
    EXPECT_EQ(Tags(FirstTreaty()), (std::vector<std::string>{"ENG", "FRA"}));
}

// The at-war marks live in the countries' relations, apart from the war's member lists, so each
// change to a side has to update them. A joining country is marked against the opposite side, not
// against its allies: Portugal joins England's side and is at war with France but not with
// England.
TEST_F(DiplomacyPanelTest, WarSideChangesMoveTheAtWarMarksAtOnce)
{
    Open(Scenario(War("ENG", "FRA")));
    ASSERT_TRUE(AtWar("ENG", "FRA"));
    Add(P::ID_SECOND_ADD, "SWE");
    EXPECT_TRUE(AtWar("ENG", "SWE"));
    EXPECT_TRUE(AtWar("SWE", "ENG"));
    Add(P::ID_FIRST_ADD, "POR");
    EXPECT_TRUE(AtWar("POR", "FRA"));
    EXPECT_FALSE(AtWar("POR", "ENG"));

    Choose(P::ID_SECOND_SIDE, Id("FRA"));
    dialog->UserClick(P::ID_SECOND_DROP);
    // France leaves and its marks with both attackers go, while the mark between Portugal and
    // Sweden, who remain on opposite sides, has to survive.
    EXPECT_FALSE(AtWar("ENG", "FRA"));
    EXPECT_FALSE(AtWar("POR", "FRA"));
    EXPECT_TRUE(AtWar("POR", "SWE"));
    EXPECT_EQ(Items(P::ID_SECOND_SIDE), std::vector<std::string>{"Sweden"});

    dialog->UserClick(P::ID_REMOVE);
    EXPECT_TRUE(Diplomacy().wars.IsEmpty());
    // Removing the war must also clear the marks it caused, or England and Sweden would stay at
    // war without one.
    EXPECT_FALSE(AtWar("ENG", "SWE"));
}

TEST_F(DiplomacyPanelTest, RemovingTheLastTreatyLeavesNothingSelected)
{
    Open(Scenario("\talliance = { type = dynasticalliance participant = { ENG POR } }\n"
                  "\talliance = { type = dynasticalliance name = \"Northern Match\" participant = { SWE VEN } }\n"));
    dialog->UserClick(P::ID_MARRIAGES);
    platform.QueueAnswer(BoxAnswer::No); // Remove asks first, naming the treaty
    // "Northern Match" sorts before "Treaty 01", so it is the one selected although it stands
    // second in the file. The queued No must leave both treaties in place.
    dialog->UserClick(P::ID_REMOVE);
    EXPECT_EQ(Diplomacy().alliances.Count(), 2);
    EXPECT_EQ(platform.Shown().back().box.caption, "Remove treaty");
    EXPECT_NE(platform.Shown().back().box.text.find("\"Northern Match\""), std::string::npos);
    // No answer is queued this time and the removal goes through. The unnamed treaty left behind
    // becomes the selected one, and its sides are shown.
    dialog->UserClick(P::ID_REMOVE);
    ASSERT_EQ(Diplomacy().alliances.Count(), 1);
    EXPECT_STREQ(FirstTreaty()->name, "");
    EXPECT_EQ(Items(P::ID_TREATY), std::vector<std::string>{"Treaty 01"});
    EXPECT_EQ(panel->SelectedTreaty(), FirstTreaty());
    EXPECT_EQ(Shown(P::ID_FIRST_SIDE), "England");

    dialog->UserClick(P::ID_REMOVE);
    EXPECT_TRUE(Diplomacy().alliances.IsEmpty());
    EXPECT_EQ(dialog->ComboCount(P::ID_TREATY), 0);
    EXPECT_EQ(dialog->ComboCount(P::ID_FIRST_SIDE), 0);
    EXPECT_EQ(dialog->ComboCount(P::ID_SECOND_SIDE), 0);
    EXPECT_EQ(panel->SelectedTreaty(), nullptr);
    // With nothing selected, Remove has nothing to act on and Add must not create a treaty for the
    // country to join.
    dialog->UserClick(P::ID_REMOVE);
    Add(P::ID_FIRST_ADD, "ENG");
    EXPECT_TRUE(Diplomacy().alliances.IsEmpty());
}

TEST_F(DiplomacyPanelTest, TheKindDecidesWhichListsAndButtonsWork)
{
    struct Case {
        int button;
        bool makeLeader;
        bool startDate;
        bool endDate;
    };
    // Make Leader works for alliances only. Wars let the user edit the start date, alliances and
    // marriages the end date, and vassalizations both. The scenario has no wars or treaties here,
    // so the enabled state follows from the kind and not from a selection.
    const Case cases[] = {
        {P::ID_ALLIANCES, true, false, true},
        {P::ID_WARS, false, true, false},
        {P::ID_VASSALIZATIONS, false, true, true},
        {P::ID_MARRIAGES, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        dialog->UserClick(c.button);
        EXPECT_EQ(dialog->IsItemEnabled(P::ID_MAKE_LEADER), c.makeLeader);
        for (int id : {P::ID_START_YEAR, P::ID_START_MONTH, P::ID_START_DAY})
            EXPECT_EQ(dialog->IsItemEnabled(id), c.startDate) << id;
        for (int id : {P::ID_END_YEAR, P::ID_END_MONTH, P::ID_END_DAY})
            EXPECT_EQ(dialog->IsItemEnabled(id), c.endDate) << id;
    }

    // A page whose radio buttons were changed before its first refresh
    // takes the kind from them; with none checked it shows marriages.
    const std::pair<int, int> checked[] = {{P::ID_VASSALIZATIONS, P::KIND_VASSALIZATIONS},
                                           {P::ID_ALLIANCES, P::KIND_ALLIANCES},
                                           {0, P::KIND_MARRIAGES}};
    for (const auto& [button, kind] : checked) {
        CDiplomacyPanel fresh;
        CDialog page(P::Layout(), &fresh);
        page.Initialise();
        // The wars button starts out checked, so it is cleared before another is set. A button of
        // 0 in the table means that none is checked.
        page.CheckItem(P::ID_WARS, false);
        if (button != 0)
            page.CheckItem(button, true);
        fresh.Refresh(page);
        EXPECT_EQ(fresh.TreatyKind(), kind) << button;
    }
}

// The lists show and store days as the date helpers do: item "01" is day 1,
// and a stored day never passes the calendar's last, 29.
TEST_F(DiplomacyPanelTest, DateListsShowAndStoreTheDatesOfTheKind)
{
    Open(Scenario(War("ENG", "FRA") +
                  "\talliance = { type = vassalization startdate = { year = 1480 month = may day = 7 }\n"
                  "\t\texpirydate = { year = 1510 month = june day = 20 } participant = { FRA SWE } }\n"));
    CWar* war = LastWar();
    // The year list begins at 1418, so a year's position is the year minus 1418: 1500 is item 82.
    // Month positions equal the stored month, and a day's position is one less than the day.
    dialog->UserSelect(P::ID_START_YEAR, 1500 - 1418);
    dialog->UserSelect(P::ID_START_MONTH, 6);
    dialog->UserSelect(P::ID_START_DAY, 29);
    // Item 29 would stand for day 30 and is stored as 29, the calendar's last day. Item 4, chosen
    // next, is day 5.
    EXPECT_EQ(war->date, CDate(1500, 6, 29));
    dialog->UserSelect(P::ID_START_DAY, 4);
    EXPECT_EQ(war->date.day, 5);

    dialog->UserClick(P::ID_VASSALIZATIONS);
    CAlliance* fief = FirstTreaty();
    EXPECT_EQ(ShownDate(P::ID_START_YEAR, P::ID_START_MONTH, P::ID_START_DAY), "1480-05-07");
    EXPECT_EQ(ShownDate(P::ID_END_YEAR, P::ID_END_MONTH, P::ID_END_DAY), "1510-06-20");
    dialog->UserSelect(P::ID_START_DAY, 0);
    dialog->UserSelect(P::ID_END_YEAR, 1520 - 1418);
    dialog->UserSelect(P::ID_END_MONTH, 0);
    // Only the parts that were touched change. The start keeps 1480 and May and takes day 1 from
    // item 0; the expiry keeps day 20 and takes 1520 and January.
    EXPECT_EQ(fief->startDate, CDate(1480, 4, 1));
    EXPECT_EQ(fief->expiryDate, CDate(1520, 0, 20));
    // The same start lists edited the war earlier, so this checks that the later edits reached the
    // vassalization alone.
    EXPECT_EQ(war->date, CDate(1500, 6, 5));
}

// A drop on the countries tab may destroy the treaty or war the page shows
// before it is refreshed: the page then acts as if nothing were selected.
TEST_F(DiplomacyPanelTest, ASelectionDestroyedByADropCountsAsNone)
{
    Open(Scenario(War("ENG", "SWE") + "\talliance = { type = militaryalliance participant = { ENG SWE } }\n"));
    // The war has Sweden as its only defender and goes with it. The page is deliberately not
    // refreshed, so its lists still date from before the drop.
    ASSERT_TRUE(DropCountryFromScenario(Id("SWE")));
    ASSERT_TRUE(Diplomacy().wars.IsEmpty());
    EXPECT_EQ(panel->SelectedWar(), nullptr);
    // Each of these actions would normally use the selected war, and the treaty selection picks an
    // entry filled in before the drop. None may reach the destroyed object or create a new one.
    Add(P::ID_FIRST_ADD, "FRA");
    dialog->UserClick(P::ID_SECOND_DROP);
    dialog->UserSelect(P::ID_START_YEAR, 3);
    dialog->UserSelect(P::ID_TREATY, 0);
    dialog->UserClick(P::ID_REMOVE);
    EXPECT_TRUE(Diplomacy().wars.IsEmpty());

    Open(Scenario("\talliance = { type = militaryalliance participant = { ENG SWE } }\n"));
    dialog->UserClick(P::ID_ALLIANCES);
    ASSERT_TRUE(DropCountryFromScenario(Id("SWE")));
    // An alliance of two does not survive losing one member. The last scenario below has three, so
    // that its alliance remains with England and France.
    ASSERT_TRUE(Diplomacy().alliances.IsEmpty());
    EXPECT_EQ(panel->SelectedTreaty(), nullptr);
    Add(P::ID_SECOND_ADD, "FRA");
    dialog->UserClick(P::ID_MAKE_LEADER);
    dialog->UserSelect(P::ID_END_YEAR, 3);
    dialog->UserClick(P::ID_REMOVE);
    EXPECT_TRUE(Diplomacy().alliances.IsEmpty());

    // A treaty that outlives the drop still refuses the dropped country,
    // which the page's country list offers until it is refreshed.
    Open(Scenario("\talliance = { type = militaryalliance participant = { ENG FRA SWE } }\n"));
    dialog->UserClick(P::ID_ALLIANCES);
    ASSERT_TRUE(DropCountryFromScenario(Id("SWE")));
    // The drop changed the treaty's members but not the object, so the selection still holds
    // without a refresh.
    ASSERT_EQ(panel->SelectedTreaty(), FirstTreaty());
    Add(P::ID_FIRST_ADD, "SWE");
    Add(P::ID_SECOND_ADD, "SWE");
    EXPECT_EQ(Tags(FirstTreaty()), (std::vector<std::string>{"ENG", "FRA"}));
}

// Edits made on the page, saved: the file is compared byte for byte with
// tests/golden/panels/diplomacy.expected (UPDATE_GOLDEN=1 rewrites it). That
// file reading back to itself is a golden test of its own.
TEST(DiplomacyPanelGolden, EditsMadeOnThePageAreSaved)
{
    CScenarioFixture scenario;
    const std::string folder = std::string(TARNOWYN_SOURCE_DIR) + "/tests/golden/panels/";
    scenario.OpenFile(folder + "diplomacy.scn");
    ASSERT_TRUE(scenario.platform.Shown().empty());

    CDiplomacyPanel panel;
    CDialog dialog(P::Layout(), &panel);
    dialog.Initialise();
    panel.Refresh(dialog);
    // Works like the fixture's Choose, matching on item data, but data that no item has selects
    // nothing and is not reported here.
    auto choose = [&dialog](int comboId, std::intptr_t data) {
        for (int i = 0; i < dialog.ComboCount(comboId); ++i) {
            if (dialog.ComboGetItemData(comboId, i) == data)
                dialog.UserSelect(comboId, i);
        }
    };
    auto add = [&](int buttonId, const char* tag) {
        choose(P::ID_COUNTRY, Id(tag));
        dialog.UserClick(buttonId);
    };
    // A war: England and Sweden against France, from 10 May 1490.
    dialog.UserClick(P::ID_ADD_NEW);
    // The additions go to the war being shown. That is the new one, because "New War" sorts before
    // the numbered entry of the war from the file.
    add(P::ID_FIRST_ADD, "ENG");
    add(P::ID_FIRST_ADD, "SWE");
    add(P::ID_SECOND_ADD, "FRA");
    // Item data holds the value itself, not the position: the year 1490, month 4 for May as months
    // count from 0, and day 10.
    choose(P::ID_START_YEAR, 1490);
    choose(P::ID_START_MONTH, 4);
    choose(P::ID_START_DAY, 10);
    // An alliance led by England with Portugal, ending in 1500.
    dialog.UserClick(P::ID_ALLIANCES);
    dialog.UserClick(P::ID_ADD_NEW);
    add(P::ID_FIRST_ADD, "ENG");
    add(P::ID_SECOND_ADD, "POR");
    choose(P::ID_END_YEAR, 1500);
    // A marriage of Portugal and Venice.
    dialog.UserClick(P::ID_MARRIAGES);
    dialog.UserClick(P::ID_ADD_NEW);
    // Portugal has to be added first, since a marriage refuses a second house while it has no
    // first.
    add(P::ID_FIRST_ADD, "POR");
    add(P::ID_SECOND_ADD, "VEN");
    ASSERT_TRUE(scenario.platform.Shown().empty());
    // One war came from the file and one was made here, while both alliances were made here.
    // Checking the counts first makes a lost Add New easier to spot than a difference in the saved
    // text.
    ASSERT_EQ(Diplomacy().wars.Count(), 2);
    ASSERT_EQ(Diplomacy().alliances.Count(), 2);

    ExpectGolden(scenario.SaveToText(), folder + "diplomacy.expected");
}

} // namespace
