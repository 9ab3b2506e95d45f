/*
 * Builds the value tree that a country is saved as, the counterpart of CCountry::Read. ToTree adds
 * keyword and value pairs to one list in a fixed order: plain fields are wrapped by small helpers,
 * and records supply their own trees. Repeated records, such as loans and cities, become repeated
 * pairs under the same keyword, not one nested list. The country is not changed by it, so the
 * budget shares come from a normalized copy.
 */
#include "world/Country.h"

#include "data/TagValue.h"
#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "world/Army.h"
#include "world/City.h"
#include "world/TradingPost.h"

namespace {

CListValue* ProvinceIdList(const CObjectList<int>& ids)
{
    auto* list = new CListValue;
    for (int id : ids)
        list->Add(new CIntValue(id));
    return list;
}

// One "TAG = date" pair per country id 1..339 whose date has a year.
CListValue* DateArray(const CDate* dates)
{
    auto* list = new CListValue;
    // Slot 0 is skipped because ReadDateArray collects the dates of unknown tags there. A date
    // with year 0 counts as not set, so it gets no pair.
    for (int id = 1; id < CCountry::kDateSlots; ++id) {
        if (dates[id].year > 0)
            list->Add(new CPairValue(new CTagValue(id), dates[id].ToTree()));
    }
    return list;
}

} // namespace

CListValue* CCountry::ToTree() const
{
    auto* list = new CListValue;
    // The other three helpers wrap a plain value and end in this one, so the order of the calls
    // below is the order in the file.
    const auto add = [list](int keyword, CValue* value) { list->Add(MakePair(keyword, value)); };
    const auto addInt = [&add](int keyword, int value) { add(keyword, new CIntValue(value)); };
    const auto addFloat = [&add](int keyword, float value) { add(keyword, new CFloatValue(value)); };
    const auto addBool = [&add](int keyword, bool value) { add(keyword, new CBoolValue(value)); };
    add(KW_tag, new CTagValue(Id()));
    add(KW_ai, new CStringValue(aiFile));
    add(KW_policy, policy.ToTree());
    add(KW_culture, cultures.ToTree());
    addInt(KW_badboy, badboy);
    addInt(KW_colonialattempts, colonialAttempts);
    addInt(KW_whiteman, whiteman);
    addBool(KW_colonialnation, colonialNation);
    addBool(KW_major, major);
    addBool(KW_bank, bank);
    addBool(KW_stock, stock);
    add(KW_ledger, ledger.ToTree());
    add(KW_basevp, baseVp.ToTree());
    // The start value must come before the current one, because ReadField takes the first vp it
    // meets as startVp and the last as vp.
    addFloat(KW_vp, startVp);
    addFloat(KW_vp, vp);
    add(KW_lastbankruptcy, lastBankruptcy.ToTree());
    add(KW_war, lastWar.ToTree());
    add(KW_lastpeace, lastPeace.ToTree());
    addInt(KW_cancelledloans, cancelledLoans);
    addInt(KW_extendedloans, extendedLoans);
    addFloat(KW_treasury, treasury);
    addFloat(KW_income, income);
    addFloat(KW_inflation, inflation);
    addFloat(KW_beuraucracy, beuraucracy);
    addFloat(KW_revolt, revolt);
    addInt(KW_revoltrisk, revoltRisk);
    add(KW_revoltriskdate, revoltRiskDate.ToTree());
    addFloat(KW_manpower, manpower);
    addFloat(KW_landmaintenance, landMaintenance);
    addFloat(KW_navalmaintenance, navalMaintenance);
    // Shares written as they were held would read back to another remainder.
    const CBudgetShares budget = SavedBudget();
    addFloat(KW_navalpercentage, budget.naval);
    addFloat(KW_landpercentage, budget.land);
    addFloat(KW_tepercentage, budget.te);
    addFloat(KW_pepercentage, budget.pe);
    addFloat(KW_stabilitypercentage, budget.stability);
    addFloat(KW_treasurypercentage, budget.treasury);
    add(KW_religion, religion.ToTree());
    // A country without a ruler gets no ruler block. The keyword keeps the kind of ruler, since
    // ReadMonarch decides by it whether to create a CHistoricalMonarch.
    if (monarch)
        add(monarch->IsHistorical() ? KW_historicalmonarch : KW_monarch, monarch->ToTree());
    add(KW_diplomacy, relations.ToTree());
    add(KW_changedreligion, religionChangeDate.ToTree());
    add(KW_knownprovinces, ProvinceIdList(knownProvinces));
    add(KW_ownedprovinces, ProvinceIdList(ownedProvinces));
    add(KW_controlledprovinces, ProvinceIdList(controlledProvinces));
    add(KW_nationalprovinces, ProvinceIdList(nationalProvinces));
    for (const CLoan* loan : loans)
        add(KW_loan, loan->ToTree());
    // List order is kept, and reading back appends in the same order. ChooseCapital depends on
    // this when it picks the first flagged city or the earliest among equally strong ones.
    for (const CCity* city : cities)
        add(KW_city, city->ToTree());
    for (const CTradingPost* post : tradingPosts)
        add(KW_tradingpost, post->ToTree());
    // An empty table is left out entirely, unlike the province lists above, which are written even
    // when they have no ids.
    if (monarchTable.Count() > 0)
        add(KW_monarchtable, monarchTable.ToTree());
    if (leaderTable.Count() > 0)
        add(KW_leadertable, leaderTable.ToTree());
    // A carried army is written inside its fleet's block.
    for (const COwningList<CUnit>* unitList : {&units, &unitsInDevelopment}) {
        // Units on the map and units being raised share the same keywords. ReadUnit sorts them
        // into the two lists again by the inDevelopment value it finds after reading the block.
        for (const CUnit* unit : *unitList) {
            if (unit->IsFleet())
                add(KW_navalunit, unit->ToTree());
            else if (unit->AsArmy()->carrier == nullptr)
                add(KW_landunit, unit->ToTree());
        }
    }
    add(KW_technology, technology.ToTree());
    // Written even when no date is set, as a block without pairs, which ReadField accepts because
    // the value is still a block.
    add(KW_diplomaticdates, DateArray(diplomaticDates));
    add(KW_wardates, DateArray(warDates));
    // The mission values add their own pair to the list, mirroring ReadField, which leaves reading
    // them to the value itself.
    missionType.AddTo(*list, KW_missiontype);
    missionAreaName.AddTo(*list, KW_missionareaname);
    missionName.AddTo(*list, KW_missionname);
    missionPercentage.AddTo(*list, KW_missionpercentage);
    missionArea.AddTo(*list, KW_missionarea);
    addFloat(KW_colonists, colonists);
    addFloat(KW_diplomats, diplomats);
    addFloat(KW_merchants, merchants);
    addFloat(KW_missionaries, missionaries);
    addInt(KW_dynamism, dynamism);
    addInt(KW_loansize, loanSize);
    return list;
}
