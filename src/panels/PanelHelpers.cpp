/*
 * Fills and sets the combo boxes that panel pages share, and gives a province a city or trading
 * post when a page needs one. List items carry their id or date number as item data, so a choice
 * can be read without parsing its text. SetDateCombos selects by position instead and so depends
 * on the order in which FillDateCombos added the items.
 */
#include "panels/PanelHelpers.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "data/CountryTags.h"
#include "data/Religion.h"
#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"
#include "script/Date.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kLastListedCountry = 334;
constexpr int kRebels = 339;

void AddItem(CDialog& dialog, int comboId, const std::string& text, std::intptr_t data)
{
    // The data is attached at the index the combo reports, because in a sorted combo a new item
    // need not be the last.
    const int index = dialog.ComboAddString(comboId, text);
    dialog.ComboSetItemData(comboId, index, data);
}

std::string TwoDigits(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, number < 10 ? "0%d" : "%d", number);
    return text;
}

bool HoldsCatholicFaith(int countryId)
{
    const int religion = CountryStateReligion(countryId);
    return religion == RELIGION_CATHOLIC || religion == RELIGION_CREFCATHOLIC;
}

} // namespace

bool IsListedCountry(int countryId)
{
    // Tested first, since 339 lies above kLastListedCountry and would fail the range test below.
    if (countryId == kRebels)
        return true;
    return countryId >= 1 && countryId <= kLastListedCountry && countryId != 12 && countryId != 200;
}

void FillCountryCombo(CDialog& dialog, int comboId, bool existingOnly, int excludedId, bool catholicOnly)
{
    dialog.ComboReset(comboId);
    for (int id = 1; id <= kLastListedCountry; ++id) {
        if (!IsListedCountry(id) || id == excludedId)
            continue;
        const bool exists = CountryExists(id);
        if (existingOnly && !exists)
            continue;
        if (catholicOnly && !HoldsCatholicFaith(id))
            continue;
        std::string name = CountryName(id);
        // The mark tells something only where absent countries are listed too; with existingOnly
        // each item would carry it.
        if (!existingOnly && exists)
            name += " *";
        AddItem(dialog, comboId, name, id);
    }
    // Added after the loop, which ends at 334, so neither excludedId nor catholicOnly applies to
    // the rebels.
    if (!existingOnly)
        AddItem(dialog, comboId, std::string(CountryName(kRebels)) + " *", kRebels);
}

void FillDateCombos(CDialog& dialog, int yearId, int monthId, int dayId, bool startEmpty)
{
    dialog.ComboReset(yearId);
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year)
        AddItem(dialog, yearId, std::to_string(year), year);
    dialog.ComboReset(monthId);
    // The text counts from 1 and the data from 0: January reads "01" and carries 0, which is also
    // its position in the list.
    for (int month = 1; month <= 12; ++month)
        AddItem(dialog, monthId, TwoDigits(month), month - 1);
    dialog.ComboSetSelection(monthId, startEmpty ? -1 : 0);
    dialog.ComboReset(dayId);
    for (int day = 1; day <= 30; ++day)
        AddItem(dialog, dayId, TwoDigits(day), day);
    dialog.ComboSetSelection(dayId, startEmpty ? -1 : 0);
}

void SetDateCombos(CDialog& dialog, int yearId, int monthId, int dayId, const CDate& date)
{
    const bool listed = date.year >= kFirstListedYear && date.year <= kLastListedYear;
    // The position is the distance from the first year: 1418 is item 0, 1500 item 82 and 1821 item
    // 403. The value -1 selects nothing.
    dialog.ComboSetSelection(yearId, listed ? date.year - kFirstListedYear : -1);
    dialog.ComboSetSelection(monthId, date.month);
    dialog.ComboSetSelection(dayId, date.day - 1);
}

void ClearDateCombos(CDialog& dialog, int yearId, int monthId, int dayId)
{
    for (int id : {yearId, monthId, dayId})
        dialog.ComboSetSelection(id, -1);
}

void FillProvinceCombo(CDialog& dialog, int comboId, bool naval, int countryId, bool settledOnly)
{
    dialog.ComboReset(comboId);
    for (int id = 1; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr)
            continue;
        bool listed;
        if (naval) {
            // The owner is tested for null before its id is read, so an unowned coast is simply no
            // port of the country.
            const bool ownPort = province->owner != nullptr && province->owner->Id() == countryId &&
                                 province->portSeaZone != 0;
            listed = province->terrain == kSeaTerrain || ownPort;
        } else if (settledOnly) {
            listed = province->city != nullptr || province->tradingPost != nullptr;
        } else {
            listed = province->terrain < kFirstWaterTerrain;
        }
        if (listed)
            AddItem(dialog, comboId, province->name, id);
    }
}

CCity* GetOrCreateCity(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr)
        return nullptr;
    if (province->city != nullptr)
        return province->city;
    CCountry* owner = province->owner;
    if (owner == nullptr)
        return nullptr; // nobody to own a new city
    // The owner was read before this call, so the new city goes to the same country whatever the
    // call does to the province's own fields.
    province->ClearOwnership();
    return owner->AddCity(provinceId);
}

CTradingPost* GetOrCreateTradingPost(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr)
        return nullptr;
    if (province->tradingPost != nullptr)
        return province->tradingPost;
    CCountry* owner = province->owner;
    if (owner == nullptr)
        return nullptr;
    // Also reached when a city stands there: the province is cleared first, and the owner read
    // above then gets the new trading post.
    province->ClearOwnership();
    return owner->AddTradingPost(provinceId);
}

bool ConfirmRemoval(const std::string& caption, const std::string& question)
{
    CMessageBox box;
    box.caption = caption;
    box.text = question + "\n\nEdit > Undo brings it back.";
    box.buttons = BoxButtons::YesNo;
    box.icon = BoxIcon::Question;
    // Any answer other than Yes counts as a refusal. The removal itself is left to the caller.
    return Platform().MessageBox(box) == BoxAnswer::Yes;
}
