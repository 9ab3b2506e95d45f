#pragma once

#include "script/IdentifiedObject.h"
#include "script/ObjectList.h"
#include "script/OwningList.h"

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

    COwningList<CCity> cities;
    COwningList<CTradingPost> tradingPosts;
    // Province ids, in the order they were added.
    CObjectList<int> ownedProvinces;
    CObjectList<int> knownProvinces;
    CObjectList<int> controlledProvinces;
    CObjectList<int> nationalProvinces;
};
