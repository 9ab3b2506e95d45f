#include "document/ScenarioChecks.h"

#include "base/CriticalError.h"
#include "base/DebugTrace.h"
#include "base/MessageBox.h"
#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentreList.h"

#include <string>

namespace {

// Countries 1..334 but the minors (12) and the special country 200.
bool MustOwnProvinces(int countryId)
{
    return countryId >= 1 && countryId <= 334 && countryId != 12 && countryId != 200;
}

void ShowInformation(const std::string& text)
{
    CMessageBox box;
    box.text = text;
    box.caption = "Information";
    box.icon = BoxIcon::Information;
    BoxHandler().MessageBox(box);
}

bool CheckProvince(CProvince& province)
{
    bool fine = true;
    if (province.owner != nullptr && province.city == nullptr && province.tradingPost == nullptr) {
        DebugTraceF("Province %d is specififed as owned by %s but without a settlement", province.id,
                    province.owner->tagText);
        fine = false;
    }
    if (province.owner != nullptr && province.controller == nullptr) {
        DebugTraceF("Province %d is specififed as owned by %s but nobody is specified as controller", province.id,
                    province.owner->tagText);
        fine = false;
    }
    if (province.controller != nullptr && province.owner == nullptr) {
        DebugTraceF("Province %d is specififed as controlled by %s but nobody is specified as owner", province.id,
                    province.controller->tagText);
        fine = false;
    }
    return fine;
}

} // namespace

bool CheckAfterLoad()
{
    bool fine = true;
    for (int id = 0; id < kProvinceCount; ++id)
        fine = CheckProvince(*GetProvince(id)) && fine;
    const CTradeCentreList& centres = TradeCentres();
    for (int i = 0; i < centres.Count(); ++i) {
        const CProvince* province = GetProvince(centres.At(i)->location);
        if (province == nullptr || province->owner == nullptr) {
            DebugTraceF("COT specified at %d but no owner of province", centres.At(i)->location);
            fine = false;
        }
    }
    if (!fine)
        CriticalError("Scenario files had errors");
    return fine;
}

void ClearTownNatives()
{
    for (int id = 0; id < kProvinceCount; ++id) {
        CProvince& province = *GetProvince(id);
        if (province.city != nullptr && !province.city->IsVillage())
            province.natives = province.defaultNatives = 0;
    }
}

bool CheckBeforeSave()
{
    if (TradeCentres().Count() == 0) {
        ShowInformation("You must allocate at least one Centre of Trade!");
        return false;
    }
    const CGlobalData& global = GlobalData();
    if (global.header == nullptr || global.header->nationCount < 1) {
        ShowInformation("You must specify at least one default selectable country (in the 'properties' menu)!");
        return false;
    }
    int counted = 0;
    for (int id = 1; id < kCountrySlotCount; ++id) {
        const CCountry* country = GetCountry(id);
        if (country == nullptr || !MustOwnProvinces(id))
            continue;
        if (country->ownedProvinces.IsEmpty()) {
            ShowInformation(std::string(CountryName(id)) + " does not own any provinces!");
            return false;
        }
        ++counted;
    }
    if (counted == 0) {
        ShowInformation("You must add at least one country to the scenario!");
        return false;
    }
    return true;
}
