// The country tab's relations page: the value and the trade agreement kept
// on both sides, refused trade against the agreement, casus belli, the
// dates that become whole as soon as one list is used, and the list of
// other countries as the selected country changes.
#include "panels/RelationsPage.h"

#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "document/ScenarioCountries.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "support/CountryPanelFixture.h"
#include "support/ScenarioFixture.h"
#include "world/CasusBelli.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Relation.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using R = CRelationsPage;

// England holds two casus belli against France (the temporary one first), a
// peace date with France and an over-limit value towards Spain; France
// refuses trade with England.
const char* const kScenario =
    "country = { tag = ENG\n"
    "  diplomacy = {\n"
    "    relation = { tag = FRA value = -20.7 refusetrade = yes\n"
    "      casusbelli = { type = temporary expirydate = { year = 1500 month = march day = 4 } }\n"
    "      casusbelli = { type = permanent expirydate = { year = 1450 month = may day = 10 } } }\n"
    "    relation = { tag = SPA value = 350 trade = yes } }\n"
    "  wardates = { FRA = { year = 1430 month = june day = 5 } } }\n"
    "country = { tag = FRA diplomacy = { relation = { tag = ENG value = -20.7 refusetrade = yes } } }\n"
    "country = { tag = SPA }\n";

// Returns the texts in the order the list shows them, which for casus belli is not the order of
// the record.
std::vector<std::string> Items(const CDialog& dialog, int id)
{
    std::vector<std::string> items;
    for (int i = 0; i < dialog.ComboCount(id); ++i)
        items.push_back(dialog.ComboItemText(id, i));
    return items;
}

// The texts a date group shows: year, month, day ("" for no selection).
std::vector<std::string> Shown(const CDialog& dialog, int yearId)
{
    // The three lists of a date group have consecutive ids, so the year id is enough to reach the
    // month (+1) and the day (+2).
    return {dialog.GetItemText(yearId), dialog.GetItemText(yearId + 1), dialog.GetItemText(yearId + 2)};
}

// Selects an item by its text, as a user would. A failed ASSERT leaves just this function, so the
// calling test carries on with the old selection and its own checks fail in turn.
void ChooseText(CDialog& dialog, int id, const std::string& text)
{
    const int index = dialog.ComboFindExact(id, text);
    ASSERT_GE(index, 0) << id << " " << text;
    dialog.UserSelect(id, index);
}

class RelationsPageTest : public testing::Test, public CScenarioFixture {
protected:
    RelationsPageTest()
    {
        OpenText(kScenario);
        // The text has to be there before the dialog is built, or the value label would be made
        // from the missing-text message.
        TextDatabase().Add("T_RELATION", "Relation");
        england = TagToCountryId("ENG");
        france = TagToCountryId("FRA");
        spain = TagToCountryId("SPA");
        selection.country = england;
        dialog = std::make_unique<CDialog>(R::Layout(), &page);
        dialog->Initialise();
        // Refresh fills the list of other countries for England; the tests then choose from it.
        page.Refresh(*dialog, england);
    }

    // Gives the live record of one country towards another, so tests can both prepare and check
    // it. The first country has to exist in the scenario, while the second may be any country
    // slot.
    static CRelation& Relation(int from, int to) { return *GetCountry(from)->relations.Entry(to); }
    void Choose(int id, const std::string& text) { ChooseText(*dialog, id, text); }

    // Page and dialog are declared after the selection they work on, so they are destroyed before
    // it.
    CPanelSelection selection;
    CRelationsPage page{selection};
    std::unique_ptr<CDialog> dialog;
    int england = 0;
    int france = 0;
    int spain = 0;
};

TEST_F(RelationsPageTest, ListsTheScenariosOtherCountriesWithNoneChosen)
{
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE_LABEL), "Relation (-200 - 200):");
    // Not England itself, nor a country the scenario lacks.
    EXPECT_EQ(Items(*dialog, R::ID_OTHER), (std::vector<std::string>{"France", "Spain"}));
    // The item data is the id of the country, which identifies it independently of its place in
    // the list.
    EXPECT_EQ(dialog->ComboGetItemData(R::ID_OTHER, 0), france);
    EXPECT_EQ(dialog->ComboGetSelection(R::ID_OTHER), CDialog::kNoSelection);
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), "0");
    // The year list is filled from 1418 to 1821 with both ends, 404 items, even while no country
    // is chosen.
    EXPECT_EQ(dialog->ComboCount(R::ID_CB_YEAR), 1821 - 1418 + 1);
    for (int yearId : {R::ID_CB_YEAR, R::ID_PEACE_YEAR, R::ID_GUARANTEE_YEAR, R::ID_WARNING_YEAR})
        EXPECT_EQ(Shown(*dialog, yearId), (std::vector<std::string>{"", "", ""})) << yearId;
}

TEST_F(RelationsPageTest, ShowsTheRelationTowardsTheChosenCountry)
{
    Choose(R::ID_OTHER, "France");
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), "-20"); // truncated toward zero
    EXPECT_TRUE(dialog->IsItemChecked(R::ID_REFUSE_TRADE));
    EXPECT_FALSE(dialog->IsItemChecked(R::ID_TRADE));
    // The last casus belli of the record is chosen, with its expiry date.
    EXPECT_EQ(Items(*dialog, R::ID_CASUS_BELLI), (std::vector<std::string>{"Permanent", "Temporary"}));
    EXPECT_EQ(dialog->GetItemText(R::ID_CASUS_BELLI), "Permanent");
    // Months are stored from 0 and shown from 1, so May is 4 in a date and "05" in the list.
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"1450", "05", "10"}));
    // The peace date comes from England's war dates, not from the relation record that supplies
    // the other dates.
    EXPECT_EQ(Shown(*dialog, R::ID_PEACE_YEAR), (std::vector<std::string>{"1430", "06", "05"}));
    EXPECT_EQ(Shown(*dialog, R::ID_WARNING_YEAR), (std::vector<std::string>{"", "", ""}));
    // Choosing another item shows the date of that casus belli, so an item stays tied to its own
    // record entry.
    Choose(R::ID_CASUS_BELLI, "Temporary");
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"1500", "03", "04"}));

    // A stored value beyond the limit shows the limit; nothing of France stays.
    Choose(R::ID_OTHER, "Spain");
    // Just the display is limited: the stored 350 stays until the user types a value.
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), "200");
    EXPECT_TRUE(dialog->IsItemChecked(R::ID_TRADE));
    EXPECT_FALSE(dialog->IsItemChecked(R::ID_REFUSE_TRADE));
    EXPECT_EQ(dialog->ComboCount(R::ID_CASUS_BELLI), 0);
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Shown(*dialog, R::ID_PEACE_YEAR), (std::vector<std::string>{"", "", ""}));
}

TEST_F(RelationsPageTest, TheValueIsHeldToItsLimitsOnBothSides)
{
    Choose(R::ID_OTHER, "France");
    const struct {
        const char* typed;
        const char* shown;
        float stored;
    } cases[] = {
        {"250", "200", 200.0f},          {"-350", "-200", -200.0f}, {"75", "75", 75.0f},
        // No number at all stores nothing: the field shows its last text.
        {"-200", "-200", -200.0f},       {"", "-200", 33.0f},       {"-", "-200", 33.0f},
        {"99999999999", "200", 200.0f}, {"-99999999999", "-200", -200.0f},
    };
    for (const auto& c : cases) {
        Relation(england, france).value = 33.0f;
        Relation(france, england).value = 33.0f;
        dialog->UserType(R::ID_VALUE, c.typed);
        EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), c.shown) << c.typed;
        EXPECT_EQ(Relation(england, france).value, c.stored) << c.typed;
        EXPECT_EQ(Relation(france, england).value, c.stored) << c.typed;
    }
    EXPECT_EQ(Relation(england, spain).value, 350.0f); // untouched, and still as read
}

// Select all and type -50: the lone "-" on the way stores nothing.
TEST_F(RelationsPageTest, ANegativeValueTypedKeyByKeyIsStoredWhenFinished)
{
    Choose(R::ID_OTHER, "France");
    Relation(england, france).value = 10.0f;
    for (const char* typed : {"-", "-5", "-50"}) {
        dialog->UserEdit(R::ID_VALUE, typed);
        EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), typed);
    }
    EXPECT_EQ(Relation(england, france).value, 10.0f);
    dialog->UserFinishEditing(R::ID_VALUE);
    EXPECT_EQ(Relation(england, france).value, -50.0f);
    EXPECT_EQ(Relation(france, england).value, -50.0f);
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), "-50");
}

TEST_F(RelationsPageTest, TradeAgreementAndRefusedTradeExcludeEachOther)
{
    Choose(R::ID_OTHER, "France");
    // An agreement lifts England's refusal and binds both sides; France's
    // refusal towards England is France's own.
    dialog->UserClick(R::ID_TRADE);
    // The boxes have to follow the stored change: the click on trade also takes the mark off
    // refused trade.
    EXPECT_FALSE(dialog->IsItemChecked(R::ID_REFUSE_TRADE));
    EXPECT_FALSE(Relation(england, france).refuseTrade);
    EXPECT_TRUE(Relation(england, france).trade);
    EXPECT_TRUE(Relation(france, england).trade);
    EXPECT_TRUE(Relation(france, england).refuseTrade);

    // Refusing trade ends the agreement on both sides.
    dialog->UserClick(R::ID_REFUSE_TRADE);
    EXPECT_FALSE(dialog->IsItemChecked(R::ID_TRADE));
    EXPECT_TRUE(Relation(england, france).refuseTrade);
    EXPECT_FALSE(Relation(england, france).trade);
    EXPECT_FALSE(Relation(france, england).trade);

    // Taking either mark off touches nothing else.
    dialog->UserClick(R::ID_REFUSE_TRADE);
    // Lifting the refusal does not bring back the agreement it ended.
    EXPECT_FALSE(Relation(england, france).refuseTrade);
    dialog->UserClick(R::ID_TRADE);
    // The first click makes the agreement and this one ends it, on both sides and without setting
    // a refusal.
    dialog->UserClick(R::ID_TRADE);
    EXPECT_FALSE(Relation(england, france).trade);
    EXPECT_FALSE(Relation(france, england).trade);
    EXPECT_FALSE(Relation(england, france).refuseTrade);

    // Military access is England's alone.
    dialog->UserClick(R::ID_ACCESS);
    // Access is a right in one direction, so it is not copied to the other record as the agreement
    // is.
    EXPECT_TRUE(Relation(england, france).access);
    EXPECT_FALSE(Relation(france, england).access);
}

TEST_F(RelationsPageTest, ADateBecomesWholeAsSoonAsOneOfItsListsIsUsed)
{
    Choose(R::ID_OTHER, "France");
    // The functions look the date up at each call and return a reference to it, so the loop can
    // set the stored date as well as compare it. Without the written return type a lambda would
    // return a copy.
    const struct {
        int yearId;
        std::function<CDate&()> date;
    } groups[] = {
        {R::ID_PEACE_YEAR, [this]() -> CDate& { return GetCountry(england)->warDates[france]; }},
        {R::ID_GUARANTEE_YEAR, [this]() -> CDate& { return Relation(england, france).guaranteed; }},
        {R::ID_WARNING_YEAR, [this]() -> CDate& { return Relation(england, france).warned; }},
    };
    // An empty date is completed from 1 January 1419. Choosing the month "05" therefore gives
    // 1419, month 4, day 1, and choosing the day "07" gives 1419, month 0, day 7.
    const struct {
        CDate before;
        int offset; // 0 year, 1 month, 2 day list
        const char* chosen;
        CDate after;
        std::vector<std::string> shown;
    } cases[] = {
        {CDate(), 1, "05", CDate(1419, 4, 1), {"1419", "05", "01"}},
        {CDate(), 0, "1500", CDate(1500, 0, 1), {"1500", "01", "01"}},
        {CDate(), 2, "07", CDate(1419, 0, 7), {"1419", "01", "07"}},
        // A set date changes in the one part; the last day of a month is 29.
        {CDate(1430, 5, 5), 0, "1440", CDate(1440, 5, 5), {"1440", "06", "05"}},
        {CDate(1430, 5, 5), 2, "30", CDate(1430, 5, 29), {"1430", "06", "29"}},
    };
    for (const auto& group : groups) {
        for (const auto& c : cases) {
            // The date is set behind the page's back, so Refresh is needed to bring the lists in
            // line before one is used. France stays chosen through the refresh.
            group.date() = c.before;
            page.Refresh(*dialog, england);
            // The offset picks the list within the group: for the peace date and offset 1 this is
            // the month list.
            Choose(group.yearId + c.offset, c.chosen);
            EXPECT_EQ(group.date(), c.after) << group.yearId << " " << c.chosen;
            EXPECT_EQ(Shown(*dialog, group.yearId), c.shown) << group.yearId << " " << c.chosen;
        }
    }
    // Only England's records change: France's side is its own.
    EXPECT_EQ(GetCountry(france)->warDates[england], CDate());
    // The warning is checked on France's record as well, since the value and the agreement do get
    // copied there.
    EXPECT_EQ(Relation(france, england).warned, CDate());
}

TEST_F(RelationsPageTest, NewAndDropCasusBelli)
{
    Choose(R::ID_OTHER, "France");
    CRelation& relation = Relation(england, france);
    dialog->UserClick(R::ID_NEW);
    // The scenario gave England two casus belli against France, so the new one makes three.
    ASSERT_EQ(relation.casusBelli.Count(), 3);
    const CCasusBelli* added = *relation.casusBelli.begin(); // first in the record
    EXPECT_FALSE(added->temporary);
    EXPECT_EQ(added->expiryDate, CDate(1419, 0, 1));
    // The record now runs new, temporary, permanent, while the list shows another order, so a
    // place in the list does not tell the place in the record.
    EXPECT_EQ(Items(*dialog, R::ID_CASUS_BELLI), (std::vector<std::string>{"New", "Permanent", "Temporary"}));
    EXPECT_EQ(dialog->GetItemText(R::ID_CASUS_BELLI), "New");
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"1419", "01", "01"}));
    // The two choices change one part each: 1 January 1419 becomes 1 January 1460, then day 30 is
    // stored as 29.
    Choose(R::ID_CB_YEAR, "1460");
    Choose(R::ID_CB_DAY, "30");
    EXPECT_EQ(added->expiryDate, CDate(1460, 0, 29));
    EXPECT_EQ(Relation(france, england).casusBelli.Count(), 0);

    // Shown again, the new one is listed by its kind.
    page.Refresh(*dialog, england);
    // Two items now have the same text, so the page cannot tell them apart by text: one is the new
    // entry of 1460, the other the older one of 1450.
    EXPECT_EQ(Items(*dialog, R::ID_CASUS_BELLI), (std::vector<std::string>{"Permanent", "Permanent", "Temporary"}));

    // Drop takes the chosen one (the record's last, 1450) and chooses the
    // list's first item.
    dialog->UserClick(R::ID_DROP);
    ASSERT_EQ(relation.casusBelli.Count(), 2);
    // The first entry of the record is still the new one and the last is now the temporary one,
    // which proves that the entry of 1450 was removed and not its namesake.
    EXPECT_EQ((*relation.casusBelli.begin())->expiryDate, CDate(1460, 0, 29));
    EXPECT_EQ(relation.casusBelli.Tail()->item->expiryDate, CDate(1500, 2, 4));
    EXPECT_EQ(dialog->ComboGetSelection(R::ID_CASUS_BELLI), 0);
    // The expiry lists move on to the entry that is chosen after the drop.
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"1460", "01", "29"}));
    dialog->UserClick(R::ID_DROP);
    EXPECT_EQ(Items(*dialog, R::ID_CASUS_BELLI), (std::vector<std::string>{"Temporary"}));
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"1500", "03", "04"}));
    // Dropping the last entry leaves nothing to choose, so the expiry lists are cleared too.
    dialog->UserClick(R::ID_DROP);
    EXPECT_TRUE(relation.casusBelli.IsEmpty());
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"", "", ""}));

    // With no casus belli the expiry lists date nothing.
    dialog->UserClick(R::ID_DROP);
    // The years are still listed and can be chosen, but the page clears the choice again because
    // no entry can hold the date.
    Choose(R::ID_CB_YEAR, "1470");
    EXPECT_EQ(Shown(*dialog, R::ID_CB_YEAR), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(relation.casusBelli.IsEmpty());
}

TEST_F(RelationsPageTest, WithoutAnotherCountryNothingIsStoredOrLeftShowing)
{
    // No other country has been chosen yet, so these edits have no record to go to. The page has
    // to undo what the controls show as well as store nothing.
    dialog->UserType(R::ID_VALUE, "120");
    dialog->UserClick(R::ID_TRADE);
    dialog->UserClick(R::ID_NEW);
    Choose(R::ID_WARNING_MONTH, "03");
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), "0");
    EXPECT_FALSE(dialog->IsItemChecked(R::ID_TRADE));
    EXPECT_EQ(dialog->ComboCount(R::ID_CASUS_BELLI), 0);
    EXPECT_EQ(Shown(*dialog, R::ID_WARNING_YEAR), (std::vector<std::string>{"", "", ""}));
    // Goes through all country slots, so an edit that landed on some unrelated record is found
    // too. The exceptions come from the scenario: the agreement with Spain and the two casus belli
    // against France.
    for (int other = 0; other < kCountrySlotCount; ++other) {
        const CRelation& relation = Relation(england, other);
        EXPECT_EQ(relation.trade, other == spain) << other;
        EXPECT_EQ(relation.warned, CDate()) << other;
        EXPECT_EQ(relation.casusBelli.Count(), other == france ? 2 : 0) << other;
    }
}

// A country dropped while the page still lists it is neither edited nor
// listed again.
TEST_F(RelationsPageTest, ADroppedCountryIsNeverEdited)
{
    Choose(R::ID_OTHER, "Spain");
    // The page is not refreshed after the drop, so its list still has Spain chosen when the next
    // edits arrive.
    ASSERT_TRUE(DropCountryFromScenario(spain));
    dialog->UserClick(R::ID_ACCESS);
    dialog->UserType(R::ID_VALUE, "50");
    EXPECT_FALSE(dialog->IsItemChecked(R::ID_ACCESS));
    EXPECT_EQ(dialog->GetItemText(R::ID_VALUE), "0");
    EXPECT_FALSE(Relation(england, spain).access);
    // The scenario gave 350 here. The 0 shows that the drop cleared England's record towards Spain
    // and that the typed 50 was not stored in it.
    EXPECT_EQ(Relation(england, spain).value, 0.0f);

    page.Refresh(*dialog, england);
    // Refresh rebuilds the list from the countries that remain, and the choice of Spain goes with
    // its item.
    EXPECT_EQ(Items(*dialog, R::ID_OTHER), (std::vector<std::string>{"France"}));
    EXPECT_EQ(dialog->ComboGetSelection(R::ID_OTHER), CDialog::kNoSelection);
}

TEST_F(RelationsPageTest, EditsAreSavedForBothCountries)
{
    Choose(R::ID_OTHER, "France");
    dialog->UserType(R::ID_VALUE, "250");
    dialog->UserClick(R::ID_TRADE);
    dialog->UserClick(R::ID_ACCESS);
    // The temporary entry is removed before a new one is added, so the record should hold the new
    // entry of 1419 followed by the permanent one of 1450.
    Choose(R::ID_CASUS_BELLI, "Temporary");
    dialog->UserClick(R::ID_DROP);
    dialog->UserClick(R::ID_NEW);
    // The warning date was empty, so this one choice has to be saved as 1 May 1419.
    Choose(R::ID_WARNING_MONTH, "05");
    // A date that was set changes in its year alone: 5 June 1430 is saved as 5 June 1440.
    Choose(R::ID_PEACE_YEAR, "1440");
    const std::string saved = std::regex_replace(SaveToText(), std::regex("\\s+"), " ");
    // The agreement lifts England's refusal, so the first text has no refusetrade, while France's
    // record keeps its own. Spain's 350 is written as it was read, beyond the limit of 200,
    // because no edit touched it.
    for (const char* expected : {
             "relation = { tag = FRA value = 200.000 trade = yes access = yes "
             "warned = { year = 1419 month = may day = 1 } "
             "casusbelli = { type = permanent expirydate = { year = 1419 month = january day = 1 } } "
             "casusbelli = { type = permanent expirydate = { year = 1450 month = may day = 10 } } }",
             "relation = { tag = SPA value = 350.000 trade = yes }",
             "wardates = { FRA = { year = 1440 month = june day = 5 } }",
             "relation = { tag = ENG value = 200.000 refusetrade = yes trade = yes }",
         })
        EXPECT_NE(saved.find(expected), std::string::npos) << expected << "\nin\n" << saved;
}

// The page within the country panel: shown with the selected country, and
// keeping the other country while the selected one changes.
class RelationsPageInPanelTest : public testing::Test, public CCountryPanelFixture {
protected:
    // With Spain added there are three countries, so two others remain to be listed whichever one
    // is selected.
    RelationsPageInPanelTest() { CreateCountry(Id("SPA")); }
    // The result is dereferenced at once, so the relations page must have been opened before this
    // is called.
    CDialog& Page() { return *panel.SubPageDialog(CCountryPanel::PAGE_RELATIONS); }
};

TEST_F(RelationsPageInPanelTest, TheOtherCountryStaysChosenWhileItIsListed)
{
    Choose(Id("ENG"));
    dialog->UserClick(CCountryPanel::ID_RELATIONS);
    ASSERT_NE(panel.SubPageDialog(CCountryPanel::PAGE_RELATIONS), nullptr);
    // The page's lower edge has to lie within the height of the panel that holds it.
    EXPECT_LE(Page().Layout().y + Page().Layout().height, CCountryPanel::Layout().height);
    EXPECT_EQ(Items(Page(), R::ID_OTHER), (std::vector<std::string>{"France", "Spain"}));
    ChooseText(Page(), R::ID_OTHER, "France");
    // Gives Spain a value towards France that can be recognised, so the change of country below
    // shows whether Spain's record is read in place of England's.
    GetCountry(Id("SPA"))->relations.Entry(Id("FRA"))->SetValue(-75.0f);

    Choose(Id("SPA"));
    EXPECT_EQ(Items(Page(), R::ID_OTHER), (std::vector<std::string>{"England", "France"}));
    // France is in both lists, so it stays chosen, and the value is now Spain's towards it.
    EXPECT_EQ(Page().GetItemText(R::ID_OTHER), "France");
    EXPECT_EQ(Page().GetItemText(R::ID_VALUE), "-75");

    // France itself: it leaves the list, and nothing is chosen in its place.
    Choose(Id("FRA"));
    EXPECT_EQ(Items(Page(), R::ID_OTHER), (std::vector<std::string>{"England", "Spain"}));
    EXPECT_EQ(Page().ComboGetSelection(R::ID_OTHER), CDialog::kNoSelection);
    EXPECT_EQ(Page().GetItemText(R::ID_VALUE), "0");
    Choose(Id("ENG"));
    // The choice was cleared when France itself was selected, and going back to England does not
    // restore it.
    EXPECT_EQ(Page().ComboGetSelection(R::ID_OTHER), CDialog::kNoSelection);

    // Shown again after another page, it shows the country selected meanwhile.
    ChooseText(Page(), R::ID_OTHER, "Spain");
    dialog->UserClick(CCountryPanel::ID_OVERVIEW);
    // The country changes while the overview is showing, so the relations page has to catch up
    // when it is opened again.
    Choose(Id("FRA"));
    dialog->UserClick(CCountryPanel::ID_RELATIONS);
    EXPECT_EQ(Items(Page(), R::ID_OTHER), (std::vector<std::string>{"England", "Spain"}));
    EXPECT_EQ(Page().GetItemText(R::ID_OTHER), "Spain");
    // The edit must go to France, the country selected now, and not to England, for which Spain
    // was chosen.
    Page().UserClick(R::ID_ACCESS);
    EXPECT_TRUE(GetCountry(Id("FRA"))->relations.Entry(Id("SPA"))->access);
}

} // namespace
