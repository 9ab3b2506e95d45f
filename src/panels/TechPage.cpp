/*
 * Shows one country's stability, technology levels, group, religion and cultures in a dialog page
 * and writes the user's changes straight into that country's record. Layout places the controls,
 * OnInit fills the fixed lists and translated labels, and Refresh copies a record into the
 * controls. OnCommand then sends each notification to the edit, selection or click handler. The
 * page keeps no country pointer between calls: commands look the country up again through the
 * shared selection. List items carry the table index as item data, so handlers never depend on an
 * item's position or text.
 */
#include "panels/TechPage.h"

#include "base/Numbers.h"
#include "data/CultureTable.h"
#include "data/Religion.h"
#include "data/TechGroup.h"
#include "data/TextDatabase.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "world/Country.h"
#include "world/CountryTable.h"

#include <algorithm>
#include <string>

namespace {

using T = CTechPage;

// Ties an edit to the technology category it changes. The pointer to member lets OnEdit treat the
// four levels alike: it is applied to the selected country's CTechnology at the time of the edit.
struct CLevelEdit {
    int id;
    CTechCategory CTechnology::*category;
    int limit;
};

// The four technology levels; stability has an edit of its own rules.
const CLevelEdit kLevelEdits[] = {
    {T::ID_LAND, &CTechnology::land, CTechnology::kMaxLandLevel},
    {T::ID_NAVAL, &CTechnology::naval, CTechnology::kMaxNavalLevel},
    {T::ID_TRADE, &CTechnology::trade, CTechnology::kMaxTradeLevel},
    {T::ID_INFRA, &CTechnology::infra, CTechnology::kMaxInfraLevel},
};

// Null for ids outside the table, which includes the stability edit; OnEdit therefore has to deal
// with stability before it uses the result.
const CLevelEdit* FindLevelEdit(int id)
{
    for (const CLevelEdit& edit : kLevelEdits) {
        if (edit.id == id)
            return &edit;
    }
    return nullptr;
}

// OnCommand's gate for OnEdit, which uses the FindLevelEdit result without a null check. A new
// number edit needs a row in kLevelEdits or a branch of its own in OnEdit as well as here.
bool IsEdit(int id)
{
    return id == T::ID_STABILITY || FindLevelEdit(id) != nullptr;
}

// Answers where the item landed.
int AddItem(CDialog& dialog, int id, const char* text, int data)
{
    // The index has to come from the insertion itself: in a sorted combo the new item may land
    // anywhere, and the data must go to that same item.
    const int index = dialog.ComboAddString(id, text);
    dialog.ComboSetItemData(id, index, data);
    return index;
}

// Selects the item of that name, or none: a value without an item must not
// leave the previous country's choice on show.
void SelectByName(CDialog& dialog, int id, const char* name)
{
    if (dialog.ComboSelectString(id, name) < 0)
        dialog.ComboSetSelection(id, CDialog::kNoSelection);
}

} // namespace

CDialogTemplate CTechPage::Layout()
{
    // 182 pixels wide: the five numbers with their labels on the left, then
    // the lists under their labels, each culture list with its button below
    // it on the right.
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    const struct {
        int labelId;
        const char* label;
        int editId;
        ControlKind kind;
    } rows[] = {
        {ID_STABILITY_LABEL, "Stability (-3 - 3):", ID_STABILITY, ControlKind::SignedEdit},
        {ID_LAND_LABEL, "Land (0 - 60):", ID_LAND, ControlKind::NumberEdit},
        {ID_NAVAL_LABEL, "Naval (0 - 60):", ID_NAVAL, ControlKind::NumberEdit},
        {ID_TRADE_LABEL, "Trade: (0 - 10):", ID_TRADE, ControlKind::NumberEdit},
        {ID_INFRA_LABEL, "Infra: (0 - 10):", ID_INFRA, ControlKind::NumberEdit},
    };
    // y runs down the page. The five rows of 24 end at 124, the gap makes it 128, and the two list
    // blocks of 44 put the culture block at 216, so the height comes to 342.
    int y = 4;
    for (const auto& row : rows) {
        layout.Add(row.labelId, ControlKind::Static, 4, y + 3, 136, 18, row.label);
        layout.Add(row.editId, row.kind, 142, y, 36, 22);
        y += 24;
    }
    y += 4;
    layout.Add(ID_TECH_GROUP_LABEL, ControlKind::Static, 4, y, 174, 18, "Technology Group");
    layout.Add(ID_TECH_GROUP, ControlKind::ListCombo, 4, y + 18, 174, 22);
    y += 44;
    layout.Add(ID_RELIGION_LABEL, ControlKind::Static, 4, y, 174, 18, "State Religion");
    layout.Add(ID_RELIGION, ControlKind::ListCombo, 4, y + 18, 174, 22);
    y += 44;
    layout.Add(ID_CULTURES_LABEL, ControlKind::Static, 4, y, 174, 18, "Country Culture(s)");
    layout.Add(ID_CULTURES, ControlKind::ListCombo, 4, y + 18, 174, 22, "", ComboOrder::Sorted);
    layout.Add(ID_ADD, ControlKind::PushButton, 98, y + 44, 80, 24, "Add");
    layout.Add(ID_COUNTRY_CULTURES, ControlKind::ListCombo, 4, y + 72, 174, 22, "", ComboOrder::Sorted);
    layout.Add(ID_DROP, ControlKind::PushButton, 98, y + 98, 80, 24, "Drop");
    layout.height = y + 126;
    return layout;
}

void CTechPage::OnInit(CDialog& dialog)
{
    // Culture index 0 is not offered, while religions and technology groups start at 0. The
    // handlers can thus accept 0 as a real choice and treat only negative data as none.
    for (int culture = 1; culture < kCultureCount; ++culture)
        AddItem(dialog, ID_CULTURES, CultureName(culture), culture);
    for (int religion = 0; religion < kReligionCount; ++religion)
        AddItem(dialog, ID_RELIGION, ReligionName(religion), religion);
    for (int group = 0; group < kTechGroupCount; ++group)
        AddItem(dialog, ID_TECH_GROUP, TechGroupName(group), group);

    // Replaces the English texts from Layout with translated ones. The ranges are not part of the
    // translations, so they are appended here and must agree with those in Layout.
    const struct {
        int id;
        const char* key;
        const char* suffix;
    } labels[] = {
        {ID_STABILITY_LABEL, "T_STABILITY", " (-3 - 3):"},  {ID_LAND_LABEL, "T_LAND", " (0 - 60):"},
        {ID_NAVAL_LABEL, "T_NAVAL", " (0 - 60):"},          {ID_TRADE_LABEL, "T_TRADE", " (0 - 10):"},
        {ID_INFRA_LABEL, "T_INFRA", " (0 - 10):"},          {ID_TECH_GROUP_LABEL, "T_TECHNOLOGY_GROUP", ""},
        {ID_RELIGION_LABEL, "T_STATE_RELIGION", ""},        {ID_CULTURES_LABEL, "T_COUNTRY_CULTURES", ""},
        {ID_ADD, "T_ADD", ""},                              {ID_DROP, "T_DROP", ""},
    };
    for (const auto& label : labels)
        dialog.SetItemText(label.id, std::string(Translate(label.key)) + label.suffix);
}

CCountry* CTechPage::Selected() const
{
    return selection.country != CPanelSelection::kNoCountry ? GetCountry(selection.country) : nullptr;
}

// Without a country the controls keep what they show. Otherwise the record is only read here, and
// the culture list is emptied first so that the previous country's cultures do not stay in it.
void CTechPage::Refresh(CDialog& dialog, int countryId)
{
    const CCountry* country = countryId != CPanelSelection::kNoCountry ? GetCountry(countryId) : nullptr;
    if (country == nullptr)
        return;
    const CTechnology& technology = country->technology;
    dialog.SetItemInt(ID_STABILITY, technology.stability.GetLevel());
    dialog.SetItemInt(ID_LAND, technology.land.GetLevel());
    dialog.SetItemInt(ID_NAVAL, technology.naval.GetLevel());
    dialog.SetItemInt(ID_INFRA, technology.infra.GetLevel());
    dialog.SetItemInt(ID_TRADE, technology.trade.GetLevel());

    SelectByName(dialog, ID_RELIGION, ReligionName(country->religion.type));
    SelectByName(dialog, ID_TECH_GROUP, TechGroupName(technology.group));

    dialog.ComboReset(ID_COUNTRY_CULTURES);
    for (int culture : country->cultures.indexes)
        AddItem(dialog, ID_COUNTRY_CULTURES, CultureName(culture), culture);
    dialog.ComboSetSelection(ID_COUNTRY_CULTURES, 0);
}

void CTechPage::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    CCountry* country = Selected();
    switch (notification) {
    case ControlNotification::EditChange:
        // Changes the dialog does not report as modified are passed over, so they write nothing
        // into the record.
        if (!IsEdit(controlId) || !dialog.IsItemModified(controlId))
            return;
        if (country == nullptr)
            dialog.SetItemText(controlId, ""); // nothing to edit: the number would mislead
        else
            OnEdit(dialog, controlId, *country);
        return;
    case ControlNotification::SelectionChange:
        if (country != nullptr)
            OnSelection(dialog, controlId, *country);
        return;
    case ControlNotification::Clicked:
        if (country != nullptr)
            OnClick(dialog, controlId, *country);
        return;
    case ControlNotification::ReleasedCapture:
        return;
    }
}

void CTechPage::OnEdit(CDialog& dialog, int id, CCountry& country)
{
    CTechnology& technology = country.technology;
    if (id == ID_STABILITY) {
        bool isNumber = false;
        const int typed = dialog.GetItemInt(ID_STABILITY, &isNumber);
        // Typing 5 with a maximum of 3 gives 3, which differs from what was typed, so the edit is
        // rewritten. A valid number leaves the text alone, and the user's typing is not disturbed.
        const int level = std::clamp(typed, CStabilityCategory::kMinLevel, CStabilityCategory::kMaxLevel);
        // Out of range, or no number at all (empty, a lone "-", read as 0):
        // the edit shows what is stored.
        if (level != typed || !isNumber)
            dialog.SetItemInt(ID_STABILITY, level);
        technology.stability.SetLevel(level);
        return;
    }
    // Not null here, because OnCommand lets only ids accepted by IsEdit through and stability has
    // already returned.
    const CLevelEdit* edit = FindLevelEdit(id);
    // Digits only: beyond the int range is beyond the limit too.
    int level = SaturatingAtoi(dialog.GetItemText(id).c_str());
    // With a limit of 60, typing 75 stores 60 and shows 60. There is no lower check because the
    // edit takes no minus sign.
    if (level > edit->limit) {
        level = edit->limit;
        dialog.SetItemInt(id, level);
    }
    (technology.*edit->category).SetLevel(level);
}

void CTechPage::OnSelection(CDialog& dialog, int id, CCountry& country)
{
    // Negative data means no item is chosen, and nothing is stored. Choices in the two culture
    // lists change nothing at this point: they are read when Add or Drop is clicked.
    const int value = static_cast<int>(dialog.ComboSelectedData(id));
    if (value < 0)
        return;
    if (id == ID_RELIGION)
        country.religion.SetStateReligion(value);
    else if (id == ID_TECH_GROUP)
        country.technology.group = value;
}

void CTechPage::OnClick(CDialog& dialog, int id, CCountry& country)
{
    if (id == ID_ADD) {
        const int culture = static_cast<int>(dialog.ComboSelectedData(ID_CULTURES));
        // Add's answer decides whether the list grows: when the record does not take the culture,
        // no item is added, so list and record stay in step.
        if (culture < 0 || !country.cultures.Add(culture))
            return;
        dialog.ComboSetSelection(ID_COUNTRY_CULTURES,
                                 AddItem(dialog, ID_COUNTRY_CULTURES, CultureName(culture), culture));
    } else if (id == ID_DROP) {
        // The position is needed to delete the list item and the culture index to change the
        // record, so both are read before either is altered. The first remaining item is then
        // selected, ready for another Drop.
        const int chosen = dialog.ComboGetSelection(ID_COUNTRY_CULTURES);
        const int culture = static_cast<int>(dialog.ComboGetItemData(ID_COUNTRY_CULTURES, chosen));
        if (chosen < 0 || culture < 0)
            return;
        country.cultures.Remove(culture);
        dialog.ComboDeleteItem(ID_COUNTRY_CULTURES, chosen);
        dialog.ComboSetSelection(ID_COUNTRY_CULTURES, 0);
    }
}
