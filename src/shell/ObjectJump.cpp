/*
 * Turns a jump target into a new view of the side panel and, except for a treaty, a move of the
 * map. JumpTo picks the function for the target's kind. Each of these takes the panel's current
 * view, changes only the fields its object needs and gives it back through RestoreView, so the
 * other fields go back as they were.
 */
#include "shell/ObjectJump.h"

#include "data/CountryTags.h"
#include "panels/CountryPanel.h"
#include "panels/MapLink.h"
#include "panels/SidePanel.h"
#include "platform/Platform.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

void CentreOn(IMapLink& map, int provinceId)
{
    if (const CProvince* province = GetProvince(provinceId))
        map.CentreView(province->centre[0], province->centre[1]);
}

// The province a country is shown at: its capital, else its first owned one.
int ShownProvince(const CCountry& country)
{
    if (country.capital >= 1 && country.capital < kProvinceCount)
        return country.capital;
    // Returns on the first pass, so the first owned province is taken; with none owned the loop is
    // skipped and 0 tells ShowCountry there is nowhere to centre.
    for (int provinceId : country.ownedProvinces)
        return provinceId;
    return 0;
}

bool ShowProvince(CSidePanel& panel, IMapLink& map, int provinceId)
{
    const CProvince* province = GetProvince(provinceId);
    // Water is refused like an unknown province, before the panel or the map is touched.
    if (provinceId < 1 || province == nullptr || province->terrain >= kFirstWaterTerrain)
        return false;
    CPanelView view = panel.View();
    view.tab = CSidePanel::TAB_PROVINCES;
    view.selection.province = provinceId;
    panel.RestoreView(view);
    map.SelectProvince(provinceId);
    CentreOn(map, provinceId);
    return true;
}

bool ShowCountry(CSidePanel& panel, IMapLink& map, int countryId)
{
    const CCountry* country = GetCountry(countryId);
    if (country == nullptr) {
        InformationBox(std::string(CountryName(countryId)) + " is not in the scenario.");
        return false;
    }
    CPanelView view = panel.View();
    view.tab = CSidePanel::TAB_COUNTRIES;
    view.countrySubPage = CCountryPanel::PAGE_OVERVIEW;
    view.selection.country = countryId;
    panel.RestoreView(view);
    const int shown = ShownProvince(*country);
    // By now the panel already shows the country; only the map stays where it was, and the answer
    // is still false.
    if (shown == 0) {
        InformationBox(std::string(CountryName(countryId)) + " has no capital and owns no province to show on the map.");
        return false;
    }
    CentreOn(map, shown);
    return true;
}

bool ShowTradeCentre(CSidePanel& panel, IMapLink& map, int provinceId)
{
    if (GetProvince(provinceId) == nullptr)
        return false;
    CPanelView view = panel.View();
    view.tab = CSidePanel::TAB_TRADE;
    view.centre = provinceId;
    panel.RestoreView(view);
    CentreOn(map, provinceId);
    return true;
}

bool ShowTreaty(CSidePanel& panel, const CJumpTarget& target)
{
    // The target's kind and identifier go to the panel as they are, and the map does not move.
    CPanelView view = panel.View();
    view.tab = CSidePanel::TAB_DIPLOMACY;
    view.treatyKind = target.treatyKind;
    view.treaty = target.treaty;
    panel.RestoreView(view);
    return true;
}

} // namespace

bool JumpTo(CSidePanel& panel, IMapLink& map, const CJumpTarget& target)
{
    // Stops every kind of jump before any lookup or change of view.
    if (!panel.ScenarioLoaded())
        return false;
    switch (target.kind) {
    case CJumpTarget::Kind::Province: return ShowProvince(panel, map, target.id);
    case CJumpTarget::Kind::Country: return ShowCountry(panel, map, target.id);
    case CJumpTarget::Kind::TradeCentre: return ShowTradeCentre(panel, map, target.id);
    case CJumpTarget::Kind::Treaty: return ShowTreaty(panel, target);
    case CJumpTarget::Kind::None:
    case CJumpTarget::Kind::FileLine: return false;
    }
    return false;
}
