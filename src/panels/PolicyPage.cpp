/*
 * Shows a country's domestic policy on track bars and writes a changed bar back into the country
 * record. Layout builds the controls, OnInit sets their ranges and translated labels, and Refresh
 * copies the stored values into the bars. OnCommand goes the other way, using SliderIndex to turn
 * a control id into the index that ids, labels, end texts and policy values share. Refresh is told
 * its country while OnCommand reads the shared selection, so both must mean the same country.
 */
#include "panels/PolicyPage.h"

#include "data/TextDatabase.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/DomesticPolicy.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// SliderIndex hands out positions in kSliderIds as policy slider numbers, so the two counts must
// agree.
static_assert(std::size(CPolicyPage::kSliderIds) == CDomesticPolicy::kSliderCount);

struct CSliderEnds {
    const char* resourceText;
    const char* leftKey;
    const char* rightKey;
};

// By slider index; the left end is the value 0.
const CSliderEnds kEnds[CDomesticPolicy::kSliderCount] = {
    {"Plutocracy - Aristocracy", "T_PLUTOCRACY", "T_ARISTOCRACY"},
    {"Decentralized - Centralized", "T_DECENTRALIZED", "T_CENTRALIZED"},
    {"Narrowminded - Innovative", "T_NARROWMINDED", "T_INNOVATIVE"},
    {"Free Trade - Mercantilism", "T_FREE_TRADE", "T_MERCANTILISM"},
    {"Defensive - Offensive", "T_DEFENSIVE", "T_OFFENSIVE"},
    {"Naval - Land", "T_NAVAL", "T_LAND"},
    {"Quantity - Quality", "T_QUANTITY", "T_QUALITY"},
    {"Free Subjects - Serfs", "T_FREE_SUBJECTS", "T_SERFS"},
};

// The slider index of a track bar; -1 for any other control.
int SliderIndex(int controlId)
{
    // The distance from the start of the array is the index: 1067 stands third and gives slider 2.
    const auto* found = std::find(std::begin(CPolicyPage::kSliderIds), std::end(CPolicyPage::kSliderIds), controlId);
    return found != std::end(CPolicyPage::kSliderIds) ? static_cast<int>(found - std::begin(CPolicyPage::kSliderIds))
                                                      : -1;
}

} // namespace

CDialogTemplate CPolicyPage::Layout()
{
    // 182 pixels wide: each slider under the label that names its ends.
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    auto& c = layout.controls;
    int y = 4;
    for (int i = 0; i < CDomesticPolicy::kSliderCount; ++i) {
        c.push_back({kLabelIds[i], ControlKind::Static, 4, y, 174, 18, kEnds[i].resourceText});
        c.push_back({kSliderIds[i], ControlKind::TrackBar, 4, y + 18, 174, 24, ""});
        // A step is the label's 18, the bar's 24 and a gap of 4; eight steps from 4 make the
        // height 372.
        y += 46;
    }
    layout.height = y;
    return layout;
}

void CPolicyPage::OnInit(CDialog& dialog)
{
    for (int i = 0; i < CDomesticPolicy::kSliderCount; ++i) {
        dialog.TrackSetRange(kSliderIds[i], CDomesticPolicy::kMinValue, CDomesticPolicy::kMaxValue);
        dialog.SetItemText(kLabelIds[i],
                           std::string(Translate(kEnds[i].leftKey)) + " - " + Translate(kEnds[i].rightKey));
    }
}

void CPolicyPage::Refresh(CDialog& dialog, int countryId)
{
    const CCountry* country = GetCountry(countryId);
    // Without a country the bars keep the positions they had.
    if (countryId == CPanelSelection::kNoCountry || country == nullptr)
        return;
    for (int i = 0; i < CDomesticPolicy::kSliderCount; ++i)
        dialog.TrackSetPosition(kSliderIds[i], country->policy.Slider(i));
}

void CPolicyPage::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    const int slider = SliderIndex(controlId);
    CCountry* country = GetCountry(selection.country);
    // Other notifications from a bar are passed over, so only the position it is left at gets
    // stored.
    if (notification != ControlNotification::ReleasedCapture || slider < 0 ||
        selection.country == CPanelSelection::kNoCountry || country == nullptr)
        return;
    // Keeps the stored value within the range OnInit gave the bar.
    const int position =
        std::clamp(dialog.TrackPosition(controlId), CDomesticPolicy::kMinValue, CDomesticPolicy::kMaxValue);
    country->policy.SetSlider(slider, position);
}
