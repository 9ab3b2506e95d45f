/*
 * Shows one province record in the page's controls and writes each change the user makes straight
 * back into it. OnCommand sorts the notifications: the province list changes the selection, the
 * other lists and the Europeans box are stored on the spot, buttons go to OnCityButton and typed
 * fields to OnEdit. After a typed change ShowProvince reads the whole record again, so the page
 * ends up showing what was stored. The selected province lives in the shared panel selection, and
 * the handlers look its record up by id each time instead of keeping a pointer. Editing a city
 * field can turn a trading post's province into a city's, and the reverse.
 */
#include "panels/ProvincePanel.h"

#include "data/CultureTable.h"
#include "data/GoodsTable.h"
#include "data/Religion.h"
#include "data/TextDatabase.h"
#include "data/TerrainTypes.h"
#include "panels/MapLink.h"
#include "panels/PanelHelpers.h"
#include "platform/Dialog.h"
#include "base/AsciiCase.h"
#include "base/Numbers.h"
#include "world/City.h"
#include "world/Fortress.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <string>

namespace {

using P = CProvincePanel;

// The buttons of a city: improvements, then manufactories (with their codes).
const int kImprovementButtons[] = {P::ID_SHIPYARD, P::ID_BARRACK, P::ID_BAILIFF, P::ID_COURTHOUSE, P::ID_CITYRIGHTS};
// Ties a radio button to the code kept in the city's manufactory field. ShowProvince uses the pair
// to mark the button, OnCityButton to store the code.
struct CManufactoryButton {
    int id;
    int code;
};
const CManufactoryButton kManufactoryButtons[] = {
    {P::ID_LUXURY, CCity::MANUFACTORY_LUXURY},
    {P::ID_WEAPONS, CCity::MANUFACTORY_WEAPONS},
    {P::ID_NAVAL, CCity::MANUFACTORY_NAVAL_EQUIPMENT},
    {P::ID_BREWERY, CCity::MANUFACTORY_REFINERY},
    {P::ID_TRADE_GOODS, CCity::MANUFACTORY_GOODS},
};

// The label's "(0-9)" in Layout and OnInit is plain text, so it has to be changed along with this
// limit.
constexpr int kMaxNativeAggression = 9;

// Returns a reference, so that ShowProvince can read the flag and OnCityButton can set it through
// the same mapping. An id without a case of its own ends at cityrights, so call this only with ids
// from kImprovementButtons.
bool& ImprovementFlag(CCity& city, int id)
{
    switch (id) {
    case P::ID_SHIPYARD: return city.shipyard;
    case P::ID_BARRACK: return city.barrack;
    case P::ID_BAILIFF: return city.bailiff;
    case P::ID_COURTHOUSE: return city.courthouse;
    default: return city.cityrights;
    }
}

// The page's labels are game texts, translated like the names in its lists.
std::string Label(const char* key, const char* suffix = "")
{
    return std::string(Translate(key)) + suffix;
}

// A number edit's value, cut to the limit; the edit then shows the limit.
int LimitedValue(CDialog& dialog, int id, int limit)
{
    // With a limit of 9, a typed 12 comes back as 9 and the edit is rewritten to "9"; a typed 7
    // passes through and the edit is left alone.
    int value = SaturatingAtoi(dialog.GetItemText(id).c_str());
    if (value > limit) {
        value = limit;
        dialog.SetItemText(id, std::to_string(limit));
    }
    return value;
}

// A city larger than a village: a scenario read from a file holds no
// natives beside one.
bool HasTown(const CProvince& province)
{
    // A province without a city, or with only a trading post, counts as having no town.
    // ShowProvince uses this to lock the natives field and OnEdit to refuse a value for it.
    return province.city != nullptr && !province.city->IsVillage();
}

// Population and levels are kept as floats while the page shows whole numbers; the fields for both
// go through here so that they read alike.
std::string Truncated(float value)
{
    return std::to_string(SaturatingToInt(value));
}

} // namespace

// Builds the page from top to bottom with a running y. The eleven rows start at 64 and take 24
// each, which ends them at 328; the two group boxes then start at 330 and 416, and the second ends
// at 498, just inside the height of 500. A further row needs a larger height.
CDialogTemplate CProvincePanel::Layout()
{
    // 182 pixels wide: labels on the left, fields on the right.
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    layout.height = 500;
    layout.Add(ID_PROVINCE_LABEL, ControlKind::Static, 4, 0, 174, 18, "PROVINCE");
    layout.Add(ID_PROVINCE, ControlKind::ListCombo, 4, 18, 174, 22, "", ComboOrder::Sorted);
    // Across the whole page: the box and its spacing come before a long text.
    layout.Add(ID_WHITEMAN, ControlKind::CheckBox, 2, 42, 180, 20, "Discovered by Europeans");
    // Each field as wide as what it holds at the system font, its label
    // taking the rest of the row: names and the population's six digits, a
    // level of one digit, or any whole number with its sign. The natives get
    // what their label leaves.
    constexpr int kNameWidth = 88;
    constexpr int kDigitWidth = 24;
    constexpr int kWholeNumberWidth = 110;
    constexpr int kNativesWidth = 80;
    struct Row {
        int labelId;
        const char* label;
        int fieldId;
        ControlKind kind;
        ComboOrder order;
        int fieldWidth;
    };
    const Row rows[] = {
        {1176, "Culture:", ID_CULTURE, ControlKind::ListCombo, ComboOrder::Sorted, kNameWidth},
        {1177, "Religion:", ID_RELIGION, ControlKind::ListCombo, ComboOrder::Unsorted, kNameWidth},
        {1178, "City Name:", ID_CITY_NAME, ControlKind::Edit, ComboOrder::Unsorted, kNameWidth},
        {1179, "Population:", ID_POPULATION, ControlKind::NumberEdit, ComboOrder::Unsorted, kNameWidth},
        {1180, "Fortress (0-6):", ID_FORTRESS, ControlKind::SignedEdit, ComboOrder::Unsorted, kDigitWidth},
        {1181, "Trade Post (0-6):", ID_TRADE_POST, ControlKind::SignedEdit, ComboOrder::Unsorted, kDigitWidth},
        {1182, "Goods Type:", ID_GOODS, ControlKind::ListCombo, ComboOrder::Sorted, kNameWidth},
        {1183, "Terrain Type:", ID_TERRAIN, ControlKind::ListCombo, ComboOrder::Sorted, kNameWidth},
        {1184, "Income:", ID_INCOME, ControlKind::SignedEdit, ComboOrder::Unsorted, kWholeNumberWidth},
        {1185, "Natives (100s):", ID_NATIVES, ControlKind::SignedEdit, ComboOrder::Unsorted, kNativesWidth},
        {1186, "Native Agg. (0-9):", ID_NATIVE_AGGRESSION, ControlKind::SignedEdit, ComboOrder::Unsorted,
         kDigitWidth},
    };
    int y = 64;
    for (const Row& row : rows) {
        // Fields are aligned on their right edge at 178. A name field of 88 starts at 90 and its
        // label runs from 4 to 88; a digit field of 24 starts at 154 and leaves its label 148.
        const int fieldX = 178 - row.fieldWidth;
        layout.Add(row.labelId, ControlKind::Static, 4, y + 3, fieldX - 6, 18, row.label);
        layout.Add(row.fieldId, row.kind, fieldX, y, row.fieldWidth, 22, "", row.order);
        y += 24;
    }
    y += 2;
    layout.Add(ID_IMPROVEMENTS, ControlKind::GroupBox, 2, y, 178, 82, "Improvements");
    layout.Add(ID_CITYRIGHTS, ControlKind::CheckBox, 6, y + 18, 84, 20, "Governor");
    layout.Add(ID_SHIPYARD, ControlKind::CheckBox, 92, y + 18, 86, 20, "Shipyard");
    layout.Add(ID_BAILIFF, ControlKind::CheckBox, 6, y + 38, 84, 20, "Tax Collector");
    layout.Add(ID_COURTHOUSE, ControlKind::CheckBox, 92, y + 38, 86, 20, "Chief Justice");
    layout.Add(ID_BARRACK, ControlKind::CheckBox, 6, y + 58, 172, 20, "Conscription Centre");
    y += 86;
    layout.Add(ID_MANUFACTORIES, ControlKind::GroupBox, 2, y, 178, 82, "Manufactories");
    layout.Add(ID_LUXURY, ControlKind::RadioButton, 6, y + 18, 84, 20, "Luxury", ComboOrder::Unsorted, 1);
    layout.Add(ID_WEAPONS, ControlKind::RadioButton, 92, y + 18, 86, 20, "Weapons", ComboOrder::Unsorted, 1);
    layout.Add(ID_NAVAL, ControlKind::RadioButton, 6, y + 38, 84, 20, "Naval", ComboOrder::Unsorted, 1);
    layout.Add(ID_BREWERY, ControlKind::RadioButton, 92, y + 38, 86, 20, "Brewery", ComboOrder::Unsorted, 1);
    layout.Add(ID_TRADE_GOODS, ControlKind::RadioButton, 6, y + 58, 172, 20, "Trade Goods", ComboOrder::Unsorted, 1);
    return layout;
}

// Fills the lists and puts the translated texts over the English ones from Layout. It shows no
// province; that is left to ShowProvince.
void CProvincePanel::OnInit(CDialog& dialog)
{
    FillProvinceCombo(dialog, ID_PROVINCE, false, 0, false);
    // Each item carries its code as data. Some of these lists are sorted by text, so an item's
    // position says nothing about its code, and OnCommand reads the data instead.
    auto add = [&dialog](int id, const char* text, int data) {
        dialog.ComboSetItemData(id, dialog.ComboAddString(id, text), data);
    };
    // Culture 0 is not offered, and neither is goods 0 below; both loops start at 1, while
    // religions and terrains start at 0.
    for (int culture = 1; culture < kCultureCount; ++culture)
        add(ID_CULTURE, CultureName(culture), culture);
    for (int religion = 0; religion < kReligionCount; ++religion) {
        if (religion != RELIGION_CREFCATHOLIC)
            add(ID_RELIGION, ReligionName(religion), religion);
    }
    // Stops before the first water terrain, so the user can give a province land terrains only.
    for (int terrain = 0; terrain < kFirstWaterTerrain; ++terrain)
        add(ID_TERRAIN, TerrainName(terrain), terrain);
    for (int goods = 1; goods < kGoodsCount; ++goods)
        add(ID_GOODS, GoodsText(goods), goods);

    dialog.SetItemText(ID_PROVINCE_LABEL, AsciiUpper(Translate("T_PROVINCE")));
    // The ids 1176 to 1186 are those of the label column in Layout and must stay in step with it.
    // Units and ranges are suffixes, which keeps them out of the translated text.
    const struct {
        int id;
        const char* key;
        const char* suffix;
    } labels[] = {
        {1176, "T_CULTURE", ":"},       {1177, "T_RELIGION", ":"},          {1178, "T_CITY_NAME", ":"},
        {1179, "T_POPULATION", ":"},    {1180, "T_FORTRESS", " (0-6):"},    {1181, "T_TRADE_POST", " (0-6):"},
        {1182, "T_GOODS_TYPE", ":"},    {1183, "T_TERRAIN_TYPE", ":"},      {1184, "T_INCOME", ":"},
        {1185, "T_NATIVES", " (100s):"}, {1186, "T_NATIVE_AGG", " (0-9):"}, {ID_IMPROVEMENTS, "T_IMPROVEMENTS", ""},
        {ID_MANUFACTORIES, "T_MANUFACTORIES", ""},
        {ID_WHITEMAN, "T_DISCOVERED_BY_EUROPEANS", ""}, {ID_CITYRIGHTS, "T_GOVERNOR", ""},
        {ID_BAILIFF, "T_TAX_COLLECTOR", ""},   {ID_COURTHOUSE, "T_CHIEF_JUSTICE", ""},
        {ID_BARRACK, "T_CONSCRIPTION_CENTRE", ""}, {ID_SHIPYARD, "T_SHIPYARD", ""},
        {ID_LUXURY, "T_LUXURY", ""},           {ID_NAVAL, "T_NAVAL", ""},
        {ID_TRADE_GOODS, "T_TRADE_GOODS", ""}, {ID_WEAPONS, "T_WEAPONS", ""},
        {ID_BREWERY, "T_BREWERY", ""},
    };
    for (const auto& label : labels)
        dialog.SetItemText(label.id, Label(label.key, label.suffix));
}

// Switches the fields that describe a settlement. Disabling takes the city's buttons along, since
// they mean nothing without a settlement; enabling leaves them to EnableCityControls, which also
// needs to know whether the city is more than a village.
void CProvincePanel::EnablePlaceControls(CDialog& dialog, bool enable)
{
    for (int id : {ID_POPULATION, ID_FORTRESS, ID_CITY_NAME, ID_TRADE_POST})
        dialog.EnableItem(id, enable);
    if (!enable)
        EnableCityControls(dialog, selection.province, false);
}

// Callers pass true only for a city that is no longer a village.
void CProvincePanel::EnableCityControls(CDialog& dialog, int provinceId, bool enable)
{
    for (int id : {ID_BARRACK, ID_BAILIFF, ID_CITYRIGHTS, ID_COURTHOUSE})
        dialog.EnableItem(id, enable);
    for (const CManufactoryButton& button : kManufactoryButtons)
        dialog.EnableItem(button.id, enable);
    const CProvince* province = GetProvince(provinceId);
    // A shipyard also needs a port: with no sea zone, or with an unknown province, the box is
    // disabled even when the other buttons are enabled.
    dialog.EnableItem(ID_SHIPYARD, enable && province != nullptr && province->portSeaZone != 0);
}

// An id without a province is ignored and the earlier selection stays.
void CProvincePanel::Select(int provinceId)
{
    if (GetProvince(provinceId) != nullptr)
        selection.province = provinceId;
}

// Copies the record into the controls. An unknown id changes neither the page nor the selection.
// OnCommand also calls this after each typed edit, so it must keep showing stored values and not
// what was typed.
void CProvincePanel::ShowProvince(CDialog& dialog, int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr)
        return;
    selection.province = provinceId;
    // The marks are cleared first because the code below sets them only when there is a city;
    // otherwise those of the province shown before would remain.
    for (int id : kImprovementButtons)
        dialog.CheckItem(id, false);
    for (const CManufactoryButton& button : kManufactoryButtons)
        dialog.CheckItem(button.id, false);
    dialog.CheckItem(ID_WHITEMAN, false);

    EnablePlaceControls(dialog, province->city != nullptr || province->tradingPost != nullptr);
    std::string population;
    std::string fortress;
    std::string tradePost;
    std::string name;
    if (CCity* city = province->city) {
        EnableCityControls(dialog, provinceId, !city->IsVillage());
        population = Truncated(city->population);
        fortress = Truncated(city->fortress.level);
        for (int id : kImprovementButtons)
            dialog.CheckItem(id, ImprovementFlag(*city, id));
        // A city without a manufactory holds 0 here, so none of the buttons is marked.
        for (const CManufactoryButton& button : kManufactoryButtons)
            dialog.CheckItem(button.id, city->manufactory == button.code);
        name = city->name;
    }
    // Runs after the city's part, so the post's fixed name replaces the city's if a province has
    // both.
    if (province->tradingPost != nullptr) {
        tradePost = Truncated(province->tradingPost->level);
        name = "Trade Post";
    }
    // With no settlement the page shows the name the province keeps for a future city, the same
    // one OnEdit falls back to for an empty name.
    if (province->city == nullptr && province->tradingPost == nullptr)
        name = province->cityName;
    dialog.CheckItem(ID_WHITEMAN, province->whiteman);

    dialog.ComboSelectString(ID_PROVINCE, province->name);
    // Items are chosen by their text here, so these four lists must be filled in OnInit with the
    // same name functions.
    dialog.ComboSelectString(ID_CULTURE, CultureName(province->culture));
    dialog.ComboSelectString(ID_RELIGION, ReligionName(province->religion));
    dialog.ComboSelectString(ID_TERRAIN, TerrainName(province->terrain));
    dialog.ComboSelectString(ID_GOODS, GoodsText(province->goods));

    dialog.SetItemInt(ID_INCOME, province->income);
    // The field shows the stored number times 100 and OnEdit divides by 100 again. A typed 1250 is
    // stored as 12 and then shown as 1200.
    dialog.SetItemInt(ID_NATIVES, SaturatingToInt(static_cast<double>(province->natives) * 100.0));
    dialog.SetItemInt(ID_NATIVE_AGGRESSION, province->tolerance);
    dialog.EnableItem(ID_NATIVES, !HasTown(*province));
    dialog.SetItemText(ID_CITY_NAME, name);
    dialog.SetItemText(ID_POPULATION, population);
    dialog.SetItemText(ID_FORTRESS, fortress);
    dialog.SetItemText(ID_TRADE_POST, tradePost);
}

void CProvincePanel::OnCommand(CDialog& dialog, int id, ControlNotification notification)
{
    // Handled before the selected province is looked up, because the list must work while nothing
    // is selected yet.
    if (id == ID_PROVINCE) {
        if (notification != ControlNotification::SelectionChange)
            return;
        const int provinceId = static_cast<int>(dialog.ComboSelectedData(ID_PROVINCE));
        ShowProvince(dialog, provinceId);
        // The map follows only to a province that exists; its view is centred on the province's
        // own centre point.
        if (const CProvince* province = GetProvince(provinceId)) {
            MapLink().SelectProvince(provinceId);
            MapLink().CentreView(province->centre[0], province->centre[1]);
        }
        MapLink().MarkMapDirty();
        return;
    }
    // Everything below edits the selected province, so with none selected the command is dropped.
    CProvince* province = GetProvince(selection.province);
    if (province == nullptr)
        return;

    switch (notification) {
    case ControlNotification::SelectionChange: {
        // The codes put in by OnInit start at 0 or 1, so a negative value is no item of the list
        // and must not reach the record.
        const int value = static_cast<int>(dialog.ComboSelectedData(id));
        if (value < 0)
            return;
        if (id == ID_RELIGION)
            province->religion = value;
        else if (id == ID_CULTURE)
            province->culture = value;
        else if (id == ID_GOODS)
            province->SetGoods(value);
        else if (id == ID_TERRAIN) {
            // Of the four lists only terrain tells the map about the change and has it redrawn.
            province->terrain = value;
            MapLink().ProvinceChanged(selection.province);
            MapLink().MarkMapDirty();
        }
        return;
    }
    case ControlNotification::Clicked:
        if (id == ID_WHITEMAN)
            province->whiteman = dialog.IsItemChecked(ID_WHITEMAN);
        else
            OnCityButton(dialog, id);
        return;
    case ControlNotification::EditChange:
        // Text that the dialog does not count as modified is not treated as an edit, so filling
        // the fields from the record does not have to write them back.
        if (dialog.IsItemModified(id)) {
            OnEdit(dialog, id);
            // An edit may change more than its field (a town become a
            // village loses its manufactory): the page shows what is stored.
            ShowProvince(dialog, selection.province);
        }
        return;
    case ControlNotification::ReleasedCapture:
        return;
    }
}

// Handles a click on an improvement or manufactory button. The id is checked before anything else
// because GetOrCreateCity may found a city, which a click on some other control must not do.
void CProvincePanel::OnCityButton(CDialog& dialog, int id)
{
    bool isCityButton = false;
    for (int improvement : kImprovementButtons)
        isCityButton = isCityButton || improvement == id;
    for (const CManufactoryButton& button : kManufactoryButtons)
        isCityButton = isCityButton || button.id == id;
    if (!isCityButton)
        return;
    CCity* city = GetOrCreateCity(selection.province);
    if (city == nullptr)
        return; // a province without an owner takes no settlement
    // A click is not followed by ShowProvince as a typed edit is, so the fields that a new city
    // changes are brought up to date here.
    dialog.SetItemText(ID_TRADE_POST, "0");
    dialog.SetItemText(ID_CITY_NAME, city->name);
    dialog.SetItemText(ID_POPULATION, Truncated(city->population));
    for (int improvement : kImprovementButtons) {
        if (improvement == id)
            ImprovementFlag(*city, id) = dialog.IsItemChecked(id);
    }
    for (const CManufactoryButton& button : kManufactoryButtons) {
        if (button.id == id) {
            const bool marked = dialog.IsItemChecked(id);
            // An unmarked button stores 0, for no manufactory. Construction is reset in both
            // cases, as it belonged to the earlier state.
            city->manufactory = marked ? button.code : 0;
            city->construction = 0;
        }
    }
}

// Stores one typed field. The selected province must exist, since it is dereferenced unchecked;
// OnCommand has made sure of that. City fields get or create the city first and give up when there
// is none to be had, leaving the record's other values alone.
void CProvincePanel::OnEdit(CDialog& dialog, int id)
{
    CProvince& province = *GetProvince(selection.province);
    switch (id) {
    case ID_CITY_NAME: {
        CCity* city = GetOrCreateCity(selection.province);
        if (city == nullptr)
            return;
        dialog.SetItemText(ID_TRADE_POST, "0");
        dialog.SetItemText(ID_POPULATION, Truncated(city->population));
        std::string text = dialog.GetItemText(ID_CITY_NAME);
        // A quote would end the saved string early: it becomes an apostrophe.
        for (char& c : text) {
            if (c == '"')
                c = '\'';
        }
        // An emptied field gives the city the province's own city name, so it does not end up
        // nameless.
        city->SetName(text.empty() ? province.cityName : text.c_str());
        return;
    }
    case ID_FORTRESS: {
        // The level is read before the city is fetched and the other fields are rewritten, so it
        // is what the user typed.
        const int level = LimitedValue(dialog, ID_FORTRESS, static_cast<int>(CFortress::kMaxLevel));
        CCity* city = GetOrCreateCity(selection.province);
        if (city == nullptr)
            return;
        dialog.SetItemText(ID_TRADE_POST, "0");
        dialog.SetItemText(ID_CITY_NAME, city->name);
        dialog.SetItemText(ID_POPULATION, Truncated(city->population));
        city->fortress.SetLevel(static_cast<float>(level));
        return;
    }
    case ID_INCOME:
        province.income = SaturatingAtoi(dialog.GetItemText(ID_INCOME).c_str());
        return;
    case ID_TRADE_POST: {
        const int level = LimitedValue(dialog, ID_TRADE_POST, static_cast<int>(CTradingPost::kMaxLevel));
        // Only a province that has no post yet gets its city fields and marks cleared; a change of
        // level on an existing post leaves them.
        if (province.tradingPost == nullptr) {
            dialog.SetItemText(ID_POPULATION, "0");
            dialog.SetItemText(ID_FORTRESS, "0");
            dialog.SetItemText(ID_CITY_NAME, "Trade Post");
            for (int improvement : kImprovementButtons)
                dialog.CheckItem(improvement, false);
            for (const CManufactoryButton& button : kManufactoryButtons)
                dialog.CheckItem(button.id, false);
        }
        if (CTradingPost* post = GetOrCreateTradingPost(selection.province))
            post->SetLevel(static_cast<float>(level));
        return;
    }
    case ID_POPULATION: {
        // Read first, because the city's fields are rewritten further down.
        int value = SaturatingAtoi(dialog.GetItemText(ID_POPULATION).c_str());
        CCity* city = GetOrCreateCity(selection.province);
        if (city == nullptr)
            return;
        dialog.SetItemText(ID_TRADE_POST, "0");
        dialog.SetItemText(ID_CITY_NAME, city->name);
        // Must be taken before SetPopulation, as the two checks below compare the size before and
        // after to see whether the town limit was crossed.
        const bool wasVillage = city->population < CCity::kTownPopulation;
        // Zero, a negative number or an empty field becomes 1, so a city that exists keeps at
        // least one inhabitant.
        if (value < 1) {
            value = 1;
            dialog.SetItemText(ID_POPULATION, "1");
        }
        city->SetPopulation(static_cast<float>(value));
        // The buttons follow the new size at once: a village has them disabled, a town enabled.
        EnableCityControls(dialog, selection.province, !city->IsVillage());
        // Only the step from town to village drops the manufactory and its construction. The
        // improvement flags stay in the record.
        if (!wasVillage && city->IsVillage()) {
            city->manufactory = 0;
            city->construction = 0;
        }
        // Only the step from village to town clears the natives; a town that grows further changes
        // nothing here.
        if (wasVillage && !city->IsVillage())
            province.natives = province.defaultNatives = 0; // as the file will read
        return;
    }
    case ID_NATIVES:
        // Natives beside a town would not survive saving and opening.
        if (!HasTown(province))
            province.natives = SaturatingAtoi(dialog.GetItemText(ID_NATIVES).c_str()) / 100;
        return;
    case ID_NATIVE_AGGRESSION:
        province.tolerance = LimitedValue(dialog, ID_NATIVE_AGGRESSION, kMaxNativeAggression);
        return;
    default:
        return;
    }
}
