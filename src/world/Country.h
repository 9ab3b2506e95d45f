#pragma once

#include "script/IdentifiedObject.h"
#include "base/ObjectList.h"
#include "base/OwningList.h"

class CCity;
class CTradingPost;

// A country of the scenario, identified by {3, country id}. So far the record
// holds only what the province records keep in step with: its province
// lists and its settlements. The rest of the record and its reader and
// writer come with the country records.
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
    // every country; otherwise war decides (relations are not part of the
    // program yet, so no two other countries are at war).
    bool IsHostileTo(int countryId) const;

    COwningList<CCity> cities;
    COwningList<CTradingPost> tradingPosts;
    // Province ids, in the order they were added.
    CObjectList<int> ownedProvinces;
    CObjectList<int> knownProvinces;
    CObjectList<int> controlledProvinces;
    CObjectList<int> nationalProvinces;
};

// False for no country (0) and the pseudo-countries 80 and 335 to 339.
bool IsRealCountry(int countryId);

// UpdateControl on every country of the table.
void UpdateControlOfAllCountries();
