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

#include <memory>

class CCity;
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
};

// False for no country (0) and the pseudo-countries 80 and 335 to 339.
bool IsRealCountry(int countryId);

// UpdateControl on every country of the table.
void UpdateControlOfAllCountries();
