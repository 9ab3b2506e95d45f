/*
 * Looks for inconsistencies in the open scenario at two moments, after a read and before a save,
 * using the province, country and trade centre tables. For each moment one function collects the
 * findings and a second calls it and tells the user, so the findings can be had without a box. The
 * collectors change nothing; the one function here that edits the scenario clears natives. The
 * order of the checks before saving matters, because the user is shown the first finding alone.
 */
#include "document/ScenarioChecks.h"

#include "base/CriticalError.h"
#include "base/DebugTrace.h"
#include "base/MessageBox.h"
#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "script/DiagnosticLog.h"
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
    // Ids from 335 up are exempt too: 334 must own a province, 335 need not.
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

// With "owned" and "without a settlement" the text reads "Province 5 is specified as owned by FRA
// but without a settlement".
std::string ProvinceFinding(const CProvince& province, const char* is, const CCountry& country, const char* lacks)
{
    return "Province " + std::to_string(province.id) + " is specified as " + is + " by " + country.tagText + " but " +
           lacks;
}

void CheckProvince(const CProvince& province, std::vector<CDiagnostic>& found)
{
    const auto add = [&](std::string message) {
        found.push_back(CDiagnostic::Finding(std::move(message), CJumpTarget::Province(province.id)));
    };
    // A city or a trading post will do as the settlement. The three tests are independent: an
    // owned province with neither settlement nor controller gives two findings, one with neither
    // owner nor controller gives none.
    if (province.owner != nullptr && province.city == nullptr && province.tradingPost == nullptr)
        add(ProvinceFinding(province, "owned", *province.owner, "without a settlement"));
    if (province.owner != nullptr && province.controller == nullptr)
        add(ProvinceFinding(province, "owned", *province.owner, "nobody is specified as controller"));
    if (province.controller != nullptr && province.owner == nullptr)
        add(ProvinceFinding(province, "controlled", *province.controller, "nobody is specified as owner"));
}

} // namespace

std::vector<CDiagnostic> FindAfterLoadProblems()
{
    std::vector<CDiagnostic> found;
    for (int id = 0; id < kProvinceCount; ++id)
        CheckProvince(*GetProvince(id), found);
    const CTradeCentreList& centres = TradeCentres();
    for (int i = 0; i < centres.Count(); ++i) {
        const int location = centres.At(i)->location;
        const CProvince* province = GetProvince(location);
        // A location without a province gets the same finding as an unowned one; the null test
        // must come first, since the owner is read through the pointer.
        if (province == nullptr || province->owner == nullptr)
            found.push_back(CDiagnostic::Finding("COT specified at " + std::to_string(location) +
                                                     " but no owner of province",
                                                 CJumpTarget::TradeCentre(location)));
    }
    return found;
}

bool CheckAfterLoad()
{
    std::vector<CDiagnostic> found = FindAfterLoadProblems();
    for (CDiagnostic& finding : found) {
        // Traced before the report, which moves the finding away and its text with it. The
        // moved-from elements stay in the vector, so the tests for an empty vector below still
        // hold.
        DebugTraceF("%s", finding.message.c_str());
        CDiagnosticLog::Report(std::move(finding));
    }
    if (!found.empty())
        CriticalError("Scenario files had errors");
    return found.empty();
}

void ClearTownNatives()
{
    for (int id = 0; id < kProvinceCount; ++id) {
        CProvince& province = *GetProvince(id);
        // Villages keep their natives, as do provinces without a city.
        if (province.city != nullptr && !province.city->IsVillage())
            province.natives = province.defaultNatives = 0;
    }
}

std::vector<CDiagnostic> FindBeforeSaveProblems()
{
    std::vector<CDiagnostic> found;
    const auto add = [&found](std::string message, const CJumpTarget& subject = {}) {
        found.push_back(CDiagnostic::Finding(std::move(message), subject));
    };
    if (TradeCentres().Count() == 0)
        add("You must allocate at least one Centre of Trade!");
    const CGlobalData& global = GlobalData();
    if (global.header == nullptr || global.header->nationCount < 1)
        add("You must specify at least one default selectable country (in the 'properties' menu)!");
    bool anyMustOwn = false;
    for (int id = 1; id < kCountrySlotCount; ++id) {
        const CCountry* country = GetCountry(id);
        if (country == nullptr || !MustOwnProvinces(id))
            continue;
        anyMustOwn = true;
        if (country->ownedProvinces.IsEmpty())
            add(std::string(CountryName(id)) + " does not own any provinces!", CJumpTarget::Country(id));
    }
    // Exempt countries do not count here: a scenario holding only country 12 still gets this
    // finding, and none about missing provinces.
    if (!anyMustOwn)
        add("You must add at least one country to the scenario!");
    return found;
}

bool CheckBeforeSave()
{
    const std::vector<CDiagnostic> found = FindBeforeSaveProblems();
    if (!found.empty())
        ShowInformation(found.front().message);
    return found.empty();
}
