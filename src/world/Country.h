#pragma once

#include "script/IdentifiedObject.h"
#include "base/ObjectList.h"
#include "base/OwningList.h"
#include "world/CountryCultures.h"
#include "world/DomesticPolicy.h"
#include "world/LeaderTable.h"
#include "world/Ledger.h"
#include "world/Loan.h"
#include "world/Monarch.h"
#include "world/MonarchTable.h"
#include "world/Relations.h"
#include "world/Technology.h"
#include "world/Unit.h"

#include <memory>

class CArmy;
class CCity;
class CFleet;
class CTradingPost;

// A country of the scenario, identified by {3, country id}: its province
// lists and settlements, which the province records keep in step with, and
// the records it owns (relations, rulers and leaders, technology, policy,
// cultures, finances).
class CCountry : public CIdentifiedObject {
public:
    explicit CCountry(int countryId);
    // Destroys the settlements, and provinces owned or controlled by the
    // country lose it.
    ~CCountry() override;

    int Id() const { return identifier.id; }

    // The editor's pages give the country a settlement in province p: a city
    // of population 100 named after the province's city name, or a trading
    // post of level 1. The country takes control and ownership of p, and
    // every country's control is brought up to date. Null for a province id
    // outside the map.
    CCity* AddCity(int provinceId);
    CTradingPost* AddTradingPost(int provinceId);

    // Takes back control of owned provinces that a country which is neither
    // hostile nor a pseudo-country controls.
    void UpdateControl();
    // Every country is hostile to pirates, natives and rebels and they to
    // every country; otherwise the at-war mark of the relation decides.
    bool IsHostileTo(int countryId) const;

    COwningList<CCity> cities;
    COwningList<CTradingPost> tradingPosts;
    // Province ids, in the order they were added.
    CObjectList<int> ownedProvinces;
    CObjectList<int> knownProvinces;
    CObjectList<int> controlledProvinces;
    CObjectList<int> nationalProvinces;

    CRelations relations;
    CTechnology technology;
    CDomesticPolicy policy;
    CCountryCultures cultures;
    CLedger ledger;
    COwningList<CLoan> loans;
    // The current ruler; null when the scenario names none.
    std::unique_ptr<CMonarch> monarch;
    CMonarchTable monarchTable{this};
    CLeaderTable leaderTable{this};

    // The units page's operations. A new army or fleet stands in the
    // province (0 for none), is named "New Army" or "New Fleet", has morale
    // 0.5 and no troops, is active (not in development) and takes an
    // identifier of the country's own type; null, with nothing created, for
    // a province id outside the map.
    CArmy* CreateArmy(int provinceId);
    CFleet* CreateFleet(int provinceId);
    // Moves or renames a unit of this country; false for any other unit and
    // for a province id outside the map. A quote in the new name becomes an
    // apostrophe, since it would end the saved string early.
    bool MoveUnit(CUnit* unit, int provinceId);
    bool RenameUnit(CUnit* unit, const char* newName);
    // Destroys the unit of this country that the identifier names: a fleet's
    // carried armies go first, an army leaves the fleet that carries it.
    // False when the identifier names no unit of this country.
    bool DeleteUnit(const CIdentifier& unitIdentifier);
    bool DeleteUnit(CUnit* unit);
    bool HoldsUnit(const CUnit* unit) const;

    // The AI script a country without an "ai" setting gets.
    void SetDefaultAiFile();

    // Active units, and units being raised (not on the map). The country
    // owns both.
    COwningList<CUnit> units;
    COwningList<CUnit> unitsInDevelopment;
    char aiFile[256] = "default.ai";
};

// False for no country (0) and the pseudo-countries 80 and 335 to 339.
bool IsRealCountry(int countryId);

// UpdateControl on every country of the table.
void UpdateControlOfAllCountries();
