/*
 * Adds a country to the open scenario or removes it with what refers to it. Adding creates the
 * record and lists it in the header, if there is one. Removing works through the references first
 * and destroys the record last, since the steps before still use it.
 */
#include "document/ScenarioCountries.h"

#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentreList.h"

#include <vector>

namespace {

constexpr int kRebels = 339;

// The loops below walk a copy, so that a list changing as owners and controllers are set cannot
// upset the walk.
std::vector<int> Copy(const CObjectList<int>& list)
{
    std::vector<int> ids;
    for (int id : list)
        ids.push_back(id);
    return ids;
}

// The country's provinces lose it; their cities stop being capitals, as
// the cities go with the record.
void ReleaseProvinces(CCountry& country)
{
    for (int provinceId : Copy(country.ownedProvinces)) {
        CProvince* province = GetProvince(provinceId);
        if (province == nullptr)
            continue;
        if (province->owner == &country)
            province->SetOwner(nullptr);
        if (province->city != nullptr)
            province->city->capital = false;
    }
    // An occupied province goes back to its owner: one owned without a
    // controller would be reported when the file is next opened.
    for (int provinceId : Copy(country.controlledProvinces)) {
        // The owners were cleared above, so the country's own provinces get a null controller
        // here, while one it occupies gets its other owner back.
        CProvince* province = GetProvince(provinceId);
        if (province != nullptr && province->controller == &country)
            province->SetController(province->owner);
    }
    for (int provinceId = 0; provinceId < kProvinceCount; ++provinceId) {
        if (CProvince* province = GetProvince(provinceId))
            province->ClearKnown(country.Id());
    }
}

} // namespace

CCountry* AddCountryToScenario(int countryId)
{
    if (countryId < 1 || countryId > kRebels)
        return nullptr;
    CCountry* country = CreateCountry(countryId);
    if (country == nullptr)
        return nullptr;
    CScenarioHeader* header = GlobalData().header.get();
    // A country that is already listed, say by the file's header, is not listed twice.
    if (header != nullptr && !header->selectable.Contains(countryId)) {
        header->selectable.Add(countryId);
        header->SortSelectable(); // in the order reading the file gives
    }
    country->major = true;
    return country;
}

bool DropCountryFromScenario(int countryId)
{
    CCountry* country = GetCountry(countryId);
    if (country == nullptr || countryId == kRebels)
        return false;
    if (CScenarioHeader* header = GlobalData().header.get())
        header->selectable.Remove(countryId);
    for (int otherId = 0; otherId < kCountrySlotCount; ++otherId) {
        if (CCountry* other = GetCountry(otherId))
            other->ForgetCountry(countryId);
    }
    // Needs the record's province lists and its address, so it has to come before DestroyCountry.
    ReleaseProvinces(*country);
    Diplomacy().RemoveCountry(countryId);
    TradeCentres().RemoveMerchantsOf(countryId);
    GlobalData().ForgetCountry(countryId);
    return DestroyCountry(countryId);
}
