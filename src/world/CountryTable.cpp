/*
 * Holds the country records in one fixed array, indexed by country id, that owns them. Lookups go
 * through GetCountry, which turns a bad id or an empty slot into null, so the other functions can
 * walk the slots without separate range checks. Callers get plain pointers, valid until the slot
 * is emptied.
 */
#include "world/CountryTable.h"

#include "world/Country.h"
#include "data/CountryDatabase.h"
#include "data/Religion.h"
#include "world/City.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <memory>
#include <vector>

namespace {

std::unique_ptr<CCountry>* Slots()
{
    // Local to the function, so the array is built on first use and can't be reached before it
    // exists.
    static std::unique_ptr<CCountry> slots[kCountrySlotCount];
    return slots;
}

bool IsSlot(int countryId)
{
    return countryId >= 0 && countryId < kCountrySlotCount;
}

} // namespace

CCountry* GetCountry(int countryId)
{
    return IsSlot(countryId) ? Slots()[countryId].get() : nullptr;
}

CCountry* CreateCountry(int countryId)
{
    if (!IsSlot(countryId) || Slots()[countryId])
        return nullptr;
    Slots()[countryId] = std::make_unique<CCountry>(countryId);
    CCountry* country = Slots()[countryId].get();
    // A new country starts from its row of the country database.
    const CCountryDatabaseRow& row = CountryDatabaseRow(countryId);
    for (int i = 0; i < CDomesticPolicy::kSliderCount; ++i)
        country->policy.SetSlider(i, row.policies[i]);
    country->technology.group = row.techGroup;
    return country;
}

void DestroyCountries()
{
    // The provinces let go of every country in one pass, not one per country.
    std::vector<const CCountry*> countries;
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (Slots()[id])
            countries.push_back(Slots()[id].get());
    }
    // Must come before the slots are emptied, because it works on the records' addresses.
    ForgetCountriesInProvinces(countries);
    for (int id = 0; id < kCountrySlotCount; ++id) {
        // Set just before the record is destroyed, to tell it that the provinces have already been
        // dealt with in the pass above.
        if (Slots()[id])
            Slots()[id]->provincesLetGo = true;
        Slots()[id].reset();
    }
}

bool DestroyCountry(int countryId)
{
    if (GetCountry(countryId) == nullptr)
        return false;
    Slots()[countryId].reset();
    return true;
}

bool CountryExists(int countryId)
{
    return GetCountry(countryId) != nullptr;
}

int CountryStateReligion(int countryId)
{
    const CCountry* country = GetCountry(countryId);
    return country != nullptr ? country->religion.type : -1;
}

CCountry* DetachCity(CCity* city)
{
    // Stops at the first list that held the city, which relies on no city being in two lists. The
    // city itself lives on, and TakeOwnership adds it to the new owner.
    for (int id = 0; id < kCountrySlotCount; ++id) {
        CCountry* country = GetCountry(id);
        if (country != nullptr && country->cities.Remove(city))
            return country;
    }
    return nullptr;
}

bool DetachTradingPost(CTradingPost* post)
{
    for (int id = 0; id < kCountrySlotCount; ++id) {
        CCountry* country = GetCountry(id);
        if (country != nullptr && country->tradingPosts.Remove(post))
            return true;
    }
    return false;
}
