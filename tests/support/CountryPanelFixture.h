#pragma once

#include "data/CountryTags.h"
#include "panels/CountryPanel.h"
#include "panels/MapLink.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "support/CountingMapLink.h"
#include "support/ScenarioFixture.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"

#include <memory>
#include <string>

// A country panel with its overview page on a small scenario: ENG owns 10
// (London, the capital, at centre 100, 200) and 11 (a trading post), FRA
// owns 12 (Paris) and 13 (empty), 14 and 15 are nobody's land, 30 is sea
// and 31 open water. Map clicks go to the panel as the side panel sends
// them.
class CCountryPanelFixture : public CScenarioFixture {
public:
    static constexpr int kLondon = 10, kPost = 11, kParis = 12, kEmptyFrench = 13, kFree = 14, kFree2 = 15;
    static constexpr int kSea = 30, kOpenWater = 31;

    CCountryPanelFixture()
    {
        SetMapLink(&map);
        OpenText("header = { name = \"Panel\" selectable = { ENG FRA } }\n"
                 "country = { tag = ENG city = { name = \"London\" location = 10 capital = yes }\n"
                 "  tradingpost = { location = 11 level = 2 } ownedprovinces = { 10 11 }\n"
                 "  controlledprovinces = { 10 11 } knownprovinces = { 10 11 30 } badboy = 7 treasury = 250.7 }\n"
                 "country = { tag = FRA city = { name = \"Paris\" location = 12 } city = { name = \"Lyon\" location = 13 }\n"
                 "  ownedprovinces = { 12 13 } controlledprovinces = { 12 13 } knownprovinces = { 12 13 14 } }\n");
        // An empty French province: the city of 13 is destroyed.
        GetProvince(kEmptyFrench)->ClearOwnership();
        GetProvince(kEmptyFrench)->SetOwner(France());
        GetProvince(kEmptyFrench)->SetController(France());
        for (int id = 1; id <= 40; ++id) {
            GetProvince(id)->terrain = 0;
            GetProvince(id)->SetName(("Province " + std::to_string(id)).c_str());
        }
        GetProvince(kSea)->terrain = kFirstWaterTerrain;
        GetProvince(kOpenWater)->terrain = kOpenWaterTerrain;
        GetProvince(kLondon)->centre[0] = 100;
        GetProvince(kLondon)->centre[1] = 200;
        platform.ClearShown();
        dialog = Platform().CreateDialog(CCountryPanel::Layout(), nullptr, &panel);
    }
    ~CCountryPanelFixture() { SetMapLink(nullptr); }

    static int Id(const char* tag) { return TagToCountryId(tag); }
    static CCountry* England() { return GetCountry(Id("ENG")); }
    static CCountry* France() { return GetCountry(Id("FRA")); }
    CDialog& Overview() { return *panel.SubPageDialog(CCountryPanel::PAGE_OVERVIEW); }

    // Chooses a country in the selector as the user does.
    void Choose(int countryId)
    {
        dialog->UserSelect(CCountryPanel::ID_SELECTOR, dialog->ComboFindData(CCountryPanel::ID_SELECTOR, countryId));
    }
    void Mode(int buttonId) { Overview().UserClick(buttonId); }
    void LeftClick(int provinceId, bool ctrl)
    {
        if (GetProvince(provinceId)->terrain < kFirstWaterTerrain)
            selection.province = provinceId;
        panel.OnMapLeftClick(provinceId, ctrl);
    }
    void RightClick(int provinceId, bool ctrl)
    {
        if (GetProvince(provinceId)->terrain < kFirstWaterTerrain)
            selection.province = provinceId;
        panel.OnMapRightClick(provinceId, ctrl);
    }

    CCountingMapLink map;
    CPanelSelection selection;
    bool scenarioLoaded = true;
    CCountryPanel panel{selection, scenarioLoaded};
    std::unique_ptr<CDialog> dialog;
};
