/*
 * Runs the country panel: a selector and a drop button above a set of sub-pages, of which one is
 * shown at a time. The chosen country lives in the shared selection and is handed to a page when
 * it is refreshed. OnInit makes the overview page; the others are made when first opened and are
 * then kept hidden or shown. Choosing a country brings the selection, the map mode and the shown
 * page into line, and clicks on the map go to the units page or the overview, whichever is
 * current. OnInit has to come first, because the panel's dialog is known only from then on.
 */
#include "panels/CountryPanel.h"

#include "base/AsciiCase.h"
#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "document/ScenarioCountries.h"
#include "panels/MapLink.h"
#include "panels/PanelHelpers.h"
#include "panels/PolicyPage.h"
#include "panels/RelationsPage.h"
#include "panels/TechPage.h"
#include "panels/UnitsPage.h"
#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

using C = CCountryPanel;

// The country with this id cannot be dropped from the panel.
constexpr int kRebels = 339;

struct CSubPageButton {
    int id;
    C::SubPage page;
};
// OnCommand searches this table for the clicked button, so a button missing here opens no page.
const CSubPageButton kSubPageButtons[] = {
    {C::ID_OVERVIEW, C::PAGE_OVERVIEW}, {C::ID_UNITS, C::PAGE_UNITS},     {C::ID_POLICY, C::PAGE_POLICY},
    {C::ID_RELATIONS, C::PAGE_RELATIONS}, {C::ID_TECH, C::PAGE_TECH},
};

// The page's handler and layout, placed below the panel's own controls (the
// overview page is made with the panel).
std::unique_ptr<ICountrySubPage> MakeSubPage(int page, const CPanelSelection& selection, CDialogTemplate& layout)
{
    std::unique_ptr<ICountrySubPage> handler;
    switch (page) {
    case C::PAGE_POLICY:
        handler = std::make_unique<CPolicyPage>(selection);
        layout = CPolicyPage::Layout();
        break;
    case C::PAGE_UNITS:
        handler = std::make_unique<CUnitsPage>(selection);
        layout = CUnitsPage::Layout();
        break;
    case C::PAGE_RELATIONS:
        handler = std::make_unique<CRelationsPage>(selection);
        layout = CRelationsPage::Layout();
        break;
    // Only the tech page is left for this case: ShowSubPage has checked the range, and the
    // overview already has its dialog.
    default:
        handler = std::make_unique<CTechPage>(selection);
        layout = CTechPage::Layout();
        break;
    }
    layout.x = 0;
    layout.y = C::kSubPageTop;
    return handler;
}

// Ids below 1 are turned away before the lookup, and an id without a province record is not land.
// After a true answer a caller can therefore use GetProvince without a null check.
bool IsLand(int provinceId)
{
    const CProvince* province = provinceId >= 1 ? GetProvince(provinceId) : nullptr;
    return province != nullptr && province->terrain < kFirstWaterTerrain;
}

} // namespace

// The overview moves the selector through this callback, which changes only the item shown there
// and not the selection. It does nothing while panel is null.
CCountryPanel::CCountryPanel(CPanelSelection& shared, const bool& loaded)
    : selection(shared), scenarioLoaded(loaded), overview(shared, [this](int id) { ShowInSelector(id); })
{
}

CCountryPanel::~CCountryPanel()
{
    // The pages go before the panel that holds them.
    for (auto& page : pages)
        page.reset();
}

// The captions here are placeholders that OnInit replaces with translated ones. The last button
// ends at 126 (102 plus its height of 24), and the sub-pages go below it.
CDialogTemplate CCountryPanel::Layout()
{
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    layout.height = 500;
    layout.Add(ID_TITLE, ControlKind::Static, 4, 4, 90, 18, "COUNTRY");
    layout.Add(ID_DROP, ControlKind::PushButton, 98, 0, 80, 24, "Drop");
    layout.Add(ID_SELECTOR, ControlKind::ListCombo, 4, 26, 174, 22, "", ComboOrder::Sorted);
    layout.Add(ID_OVERVIEW, ControlKind::PushButton, 4, 50, 86, 24, "Overview");
    layout.Add(ID_UNITS, ControlKind::PushButton, 92, 50, 86, 24, "Units");
    layout.Add(ID_POLICY, ControlKind::PushButton, 4, 76, 86, 24, "DP");
    layout.Add(ID_RELATIONS, ControlKind::PushButton, 92, 76, 86, 24, "Relations");
    layout.Add(ID_TECH, ControlKind::PushButton, 4, 102, 174, 24, "Tech/Traits");
    return layout;
}

void CCountryPanel::OnInit(CDialog& dialog)
{
    // ShowSubPage, EnableControls and the selector updates do nothing while this is null.
    panel = &dialog;
    FillCountryCombo(dialog, ID_SELECTOR, false, 0, false);
    dialog.SetItemText(ID_TITLE, AsciiUpper(Translate("T_COUNTRY")));
    dialog.SetItemText(ID_DROP, Translate("T_DROP"));
    dialog.SetItemText(ID_OVERVIEW, Translate("T_OVERVIEW"));
    dialog.SetItemText(ID_RELATIONS, Translate("T_RELATIONS"));
    dialog.SetItemText(ID_POLICY, Translate("T_DP"));
    dialog.SetItemText(ID_UNITS, Translate("T_UNITS"));
    dialog.SetItemText(ID_TECH, std::string(Translate("T_TECH")) + "/" + Translate("T_TRAITS"));

    // The overview's handler is a member, so handlers holds nothing for this page, and
    // SubPageHandler and RefreshSubPage treat it as a case of its own.
    pages[PAGE_OVERVIEW] =
        Platform().CreateDialog(COverviewPage::Layout(0, kSubPageTop), &dialog, &overview);
    pages[PAGE_OVERVIEW]->Show(true);
    current = PAGE_OVERVIEW;
}

// Null stands for a number out of range as well as for a page not opened yet, so callers use this
// to ask whether a page exists.
CDialog* CCountryPanel::SubPageDialog(int page) const
{
    return page >= 0 && page < kSubPageCount ? pages[page].get() : nullptr;
}

ICountrySubPage* CCountryPanel::SubPageHandler(int page)
{
    if (page == PAGE_OVERVIEW)
        return &overview;
    return page > 0 && page < kSubPageCount ? handlers[page].get() : nullptr;
}

void CCountryPanel::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    if (controlId == ID_SELECTOR && notification == ControlNotification::SelectionChange) {
        ChooseCountry(dialog);
        return;
    }
    if (notification != ControlNotification::Clicked)
        return;
    if (controlId == ID_DROP) {
        DropChosenCountry(dialog);
        return;
    }
    for (const CSubPageButton& button : kSubPageButtons) {
        if (controlId == button.id)
            ShowSubPage(button.page);
    }
}

// Hides the current page and shows the wanted one, making it on its first use. Asking for the page
// already shown does nothing, not even a refresh.
void CCountryPanel::ShowSubPage(int page)
{
    if (page < 0 || page >= kSubPageCount || page == current || panel == nullptr)
        return;
    if (CDialog* shown = SubPageDialog(current))
        shown->Show(false);
    if (!pages[page]) {
        CDialogTemplate layout;
        // The handler comes before the dialog, which is given a plain pointer to it; handlers
        // keeps the object alive for later showings.
        handlers[page] = MakeSubPage(page, selection, layout);
        pages[page] = Platform().CreateDialog(layout, panel, handlers[page].get());
    }
    pages[page]->Show(true);
    current = page;
    // A page made before any scenario was open stays disabled like the rest.
    if (scenarioLoaded)
        EnableControls();
    else
        pages[page]->ForEachDescendant([](CDialog& owner, CControl* control) {
            // A descendant may come without a control, and then there is no id to disable.
            if (control != nullptr)
                owner.EnableItem(control->Id(), false);
        });
    // ChooseCountry refreshes only the page then shown, so a page may have missed a change while
    // hidden and is filled again whenever it comes up. This follows the enabling above, so that
    // EnableControls cannot undo what the refresh sets. Without a chosen country the page is left
    // unfilled.
    if (selection.country != CPanelSelection::kNoCountry)
        RefreshSubPage(page);
}

void CCountryPanel::EnableControls()
{
    if (panel == nullptr)
        return;
    // This enables every control without regard to the country, so the overview's restrictions
    // have to be applied after it.
    panel->EnableAllDescendants();
    if (CDialog* page = SubPageDialog(PAGE_OVERVIEW))
        overview.ShowRestrictions(*page, selection.country);
}

// Notes which army, fleet and other country the pages show, so that ShowPlace can bring them back.
// A page not opened yet leaves its fields in the view untouched.
void CCountryPanel::KeepPlace(CPanelView& view) const
{
    if (const CDialog* units = SubPageDialog(PAGE_UNITS)) {
        // The cast holds because MakeSubPage puts a CUnitsPage, and nothing else, under
        // PAGE_UNITS.
        const auto& page = static_cast<const CUnitsPage&>(*handlers[PAGE_UNITS]);
        view.army = page.ShownIdentifier(*units, false);
        view.fleet = page.ShownIdentifier(*units, true);
    }
    if (const CDialog* relations = SubPageDialog(PAGE_RELATIONS))
        view.relationsOther = CRelationsPage::OtherCountry(*relations);
}

// The counterpart of KeepPlace. It opens no page, and the relations page uses the country selected
// now, so the selection must be set before this call.
void CCountryPanel::ShowPlace(const CPanelView& view)
{
    if (CDialog* units = SubPageDialog(PAGE_UNITS)) {
        auto& page = static_cast<CUnitsPage&>(*handlers[PAGE_UNITS]);
        page.ShowIdentified(*units, view.army);
        page.ShowIdentified(*units, view.fleet);
    }
    if (CDialog* relations = SubPageDialog(PAGE_RELATIONS))
        static_cast<CRelationsPage&>(*handlers[PAGE_RELATIONS]).ShowOther(*relations, selection.country,
                                                                            view.relationsOther);
}

// Works on a hidden page too, but passes over one that has not been made.
void CCountryPanel::RefreshSubPage(int page)
{
    CDialog* dialog = SubPageDialog(page);
    if (dialog == nullptr)
        return;
    ICountrySubPage* handler = page == PAGE_OVERVIEW ? &overview : handlers[page].get();
    if (handler != nullptr)
        handler->Refresh(*dialog, selection.country);
}

// Brings the selector, map mode and shown page into line with a selection set elsewhere. It only
// reads the selection and, unlike ChooseCountry, does not move the view to the capital.
void CCountryPanel::ShowSelectedCountry()
{
    if (panel == nullptr)
        return;
    SelectInSelector(*panel, selection.country);
    MapLink().SetMapMode(selection.country, selection.countryMapMode);
    MapLink().MarkMapDirty();
    RefreshSubPage(current);
}

// By id: two countries may share a name, and the mark " *" moves an item
// when a country is created.
void CCountryPanel::ShowInSelector(int countryId)
{
    if (panel != nullptr)
        SelectInSelector(*panel, countryId);
}

void CCountryPanel::SelectInSelector(CDialog& dialog, int countryId)
{
    // kNoCountry is not searched for; it clears the choice.
    const int index = countryId != CPanelSelection::kNoCountry ? dialog.ComboFindData(ID_SELECTOR, countryId)
                                                                 : CDialog::kNoSelection;
    dialog.ComboSetSelection(ID_SELECTOR, index);
}

void CCountryPanel::ChooseCountry(CDialog& dialog)
{
    const int index = dialog.ComboGetSelection(ID_SELECTOR);
    const int countryId = static_cast<int>(dialog.ComboGetItemData(ID_SELECTOR, index));
    // No choice, or an item without a positive id, leaves the selection as it was.
    if (index < 0 || countryId <= 0)
        return;
    if (const CCountry* country = GetCountry(countryId)) {
        ShowCapital(*country);
    } else {
        if (!AskToCreate(dialog, countryId))
            return;
        // The refill may move the new country's item, so it is chosen again by its id.
        RefillCountryLists(dialog);
        SelectInSelector(dialog, countryId);
    }
    // Set only after the user has answered, since AskToCreate needs the previous country here to
    // put the selector back.
    selection.country = countryId;
    MapLink().SetMapMode(countryId, selection.countryMapMode);
    MapLink().MarkMapDirty();
    RefreshSubPage(current);
}

// A country the scenario lacks is created only when the user says so; else
// the selector goes back to the country chosen before.
bool CCountryPanel::AskToCreate(CDialog& dialog, int countryId)
{
    CMessageBox box;
    box.text = Translate("T_ADD_COUNTRY");
    box.caption = "Query";
    box.buttons = BoxButtons::YesNo;
    box.icon = BoxIcon::Question;
    // The country is added only after a Yes. A No and a failed creation end the same way, with the
    // old choice restored.
    if (Platform().MessageBox(box) == BoxAnswer::Yes && AddCountryToScenario(countryId) != nullptr)
        return true;
    SelectInSelector(dialog, selection.country);
    return false;
}

// The view goes to the capital, which becomes the selected province.
void CCountryPanel::ShowCapital(const CCountry& country)
{
    MapLink().FocusMap();
    const CProvince* capital = GetProvince(country.capital);
    if (capital == nullptr)
        return;
    MapLink().CentreView(capital->centre[0], capital->centre[1]);
    // The view goes to the capital in either case, but only land becomes the selected province.
    if (IsLand(country.capital)) {
        selection.province = country.capital;
        MapLink().SelectProvince(country.capital);
    }
}

// The selector and the overview's copy list both offer countries, so they are refilled together
// after one is created or dropped.
void CCountryPanel::RefillCountryLists(CDialog& dialog)
{
    FillCountryCombo(dialog, ID_SELECTOR, false, 0, false);
    if (pages[PAGE_OVERVIEW])
        overview.RefillCopyList(*pages[PAGE_OVERVIEW]);
}

// Drops the country the pages show, whatever item of the selector holds
// the same name.
void CCountryPanel::DropChosenCountry(CDialog& dialog)
{
    const int countryId = selection.country;
    // Without a chosen country that exists there is nothing to drop, and the question is not
    // asked.
    if (countryId == kRebels || !CountryExists(countryId))
        return;
    const std::string question = std::string("Drop ") + CountryName(countryId) + " (" + CountryIdToTag(countryId) +
                                 ") from the scenario?\nIts provinces are left without owner, and its units, "
                                 "treaty memberships and merchants go with it.";
    if (!ConfirmRemoval("Drop country", question))
        return;
    DropCountryFromScenario(countryId);
    RefillCountryLists(dialog);
    dialog.ComboSetSelection(ID_SELECTOR, CDialog::kNoSelection);
    // From here on ShowSubPage leaves the pages it opens unfilled, until a country is chosen
    // again.
    selection.country = CPanelSelection::kNoCountry;
    MapLink().SetMapMode(CPanelSelection::kNoCountry, selection.countryMapMode);
    MapLink().MarkMapDirty();
}

// While the units page is shown, each click is a move for the selected army, with or without ctrl.
// On the overview a plain click on land chooses the province's owner and ctrl adds the province in
// the page's mode; at sea only ctrl has an effect. The other pages ignore the click.
void CCountryPanel::OnMapLeftClick(int provinceId, bool ctrl)
{
    if (current == PAGE_UNITS && pages[PAGE_UNITS]) {
        // The handler exists here, because ShowSubPage makes it before the page's dialog.
        static_cast<CUnitsPage&>(*SubPageHandler(PAGE_UNITS)).MoveSelectedArmy(*pages[PAGE_UNITS], provinceId);
        return;
    }
    CDialog* page = SubPageDialog(PAGE_OVERVIEW);
    if (!ShowsOverview() || page == nullptr)
        return;
    if (IsLand(provinceId)) {
        if (ctrl)
            overview.AddProvinceInMode(*page, provinceId);
        else
            overview.SelectOwner(*page, GetProvince(provinceId)->owner);
    } else if (ctrl) {
        overview.AddProvinceInMode(*page, provinceId);
    }
}

// The same split as for the left button, but it moves the selected fleet or removes a province. On
// land ctrl does not replace the plain action: the province is shown first and then removed in the
// page's mode.
void CCountryPanel::OnMapRightClick(int provinceId, bool ctrl)
{
    if (current == PAGE_UNITS && pages[PAGE_UNITS]) {
        static_cast<CUnitsPage&>(*SubPageHandler(PAGE_UNITS)).MoveSelectedFleet(*pages[PAGE_UNITS], provinceId);
        return;
    }
    CDialog* page = SubPageDialog(PAGE_OVERVIEW);
    if (!ShowsOverview() || page == nullptr)
        return;
    if (IsLand(provinceId))
        overview.ShowSelectedProvince(*page); // the side panel made it the selected one
    if (ctrl)
        overview.RemoveProvinceInMode(*page, provinceId);
}
