/*
 * Runs the policy page in a dialog over a small scenario and checks both directions: stored policy
 * values to track bar positions, and released track bars to stored values. The page works out the
 * country to edit from the shared selection when a bar is let go, while Refresh is told which
 * country to show. One table ties each track bar to its slider and label, and the tests loop over
 * it.
 */
#include "panels/PolicyPage.h"

#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "support/ScenarioFixture.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/DomesticPolicy.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>

namespace {

using D = CDomesticPolicy;

// Each track bar of the page, the policy slider it sets, and its label with
// the keys of its two ends.
struct CSliderCase {
    int trackBar;
    int slider;
    int label;
    const char* left;
    const char* right;
};
// The track bar ids are not consecutive (1069 is followed by 1040, then 1072), so the pairing is
// spelled out. The left key names the end at position 0.
const CSliderCase kSliders[] = {
    {1065, D::SLIDER_ARISTOCRACY, 1154, "T_PLUTOCRACY", "T_ARISTOCRACY"},
    {1066, D::SLIDER_CENTRALIZATION, 1155, "T_DECENTRALIZED", "T_CENTRALIZED"},
    {1067, D::SLIDER_INNOVATIVE, 1156, "T_NARROWMINDED", "T_INNOVATIVE"},
    {1068, D::SLIDER_MERCANTILISM, 1157, "T_FREE_TRADE", "T_MERCANTILISM"},
    {1069, D::SLIDER_OFFENSIVE, 1158, "T_DEFENSIVE", "T_OFFENSIVE"},
    {1040, D::SLIDER_LAND, 1159, "T_NAVAL", "T_LAND"},
    {1072, D::SLIDER_QUALITY, 1160, "T_QUANTITY", "T_QUALITY"},
    {1073, D::SLIDER_SERFDOM, 1161, "T_FREE_SUBJECTS", "T_SERFS"},
};

class PolicyPageTest : public testing::Test, public CScenarioFixture {
protected:
    PolicyPageTest()
    {
        // The sliders the block leaves out keep the country database's 5.
        OpenText("country = { tag = ENG policy = { aristocracy = 3 centralization = 0 land = 8 serfdom = 1 } }\n");
        england = TagToCountryId("ENG");
        selection.country = england;
        dialog = std::make_unique<CDialog>(CPolicyPage::Layout(), &page);
        dialog->Initialise();
        page.Refresh(*dialog, england);
    }
    // Looks the country up on each call, so a check reads the value as it is stored at that
    // moment.
    CDomesticPolicy& Policy() { return GetCountry(england)->policy; }

    // The declaration order matters: the page works on this selection and the dialog is given a
    // pointer to the page. Members are destroyed in reverse, so the dialog goes first.
    CPanelSelection selection;
    CPolicyPage page{selection};
    std::unique_ptr<CDialog> dialog;
    int england = 0;
};

TEST_F(PolicyPageTest, SlidersRunFromZeroToTenUnderTheirTranslatedEnds)
{
    EXPECT_EQ(dialog->GetItemText(1154), "UNKNOWN STRING WANTED\n - UNKNOWN STRING WANTED\n");
    // Each key translated to its own word: the label names the left end first.
    for (const CSliderCase& c : kSliders) {
        // Adding 2 skips the "T_" of the key, so label 1159 is expected to read "NAVAL - LAND".
        TextDatabase().Add(c.left, c.left + 2);
        TextDatabase().Add(c.right, c.right + 2);
    }
    // The fixture's labels were made before these texts existed, so a new page and dialog are
    // needed to show them.
    CPolicyPage fresh(selection);
    CDialog other(CPolicyPage::Layout(), &fresh);
    other.Initialise();
    for (const CSliderCase& c : kSliders) {
        EXPECT_EQ(other.GetItemText(c.label), std::string(c.left + 2) + " - " + (c.right + 2));
        EXPECT_EQ(other.Control(c.trackBar)->rangeMin, 0) << c.trackBar;
        EXPECT_EQ(other.Control(c.trackBar)->rangeMax, 10) << c.trackBar;
    }
}

TEST_F(PolicyPageTest, ShowsTheCountrysPolicy)
{
    EXPECT_EQ(dialog->TrackPosition(1065), 3);
    EXPECT_EQ(dialog->TrackPosition(1040), 8);
    EXPECT_EQ(dialog->TrackPosition(1073), 1);
    EXPECT_EQ(dialog->TrackPosition(1067), 5);

    // No country: the sliders keep what they show (a dropped country's values).
    Policy().SetSlider(D::SLIDER_ARISTOCRACY, 9);
    // England now stores 9 but the bar shows 3, so a refresh that still read England would be
    // noticed.
    page.Refresh(*dialog, CPanelSelection::kNoCountry);
    EXPECT_EQ(dialog->TrackPosition(1065), 3);
}

TEST_F(PolicyPageTest, EachSliderStoresItsOwnPolicyValueWhenLetGo)
{
    int value = 1;
    // The bars get 1 to 8 in table order, all different, and are checked after the last release. A
    // bar wired to another's slider would leave a wrong number behind.
    for (const CSliderCase& c : kSliders)
        dialog->UserReleaseTrack(c.trackBar, value++);
    value = 1;
    for (const CSliderCase& c : kSliders)
        EXPECT_EQ(Policy().Slider(c.slider), value++) << c.trackBar;
}

TEST_F(PolicyPageTest, NothingIsStoredWithoutASelectedCountry)
{
    selection.country = CPanelSelection::kNoCountry;
    dialog->UserReleaseTrack(1065, 9);
    selection.country = TagToCountryId("FRA"); // chosen, but the scenario does not hold it
    ASSERT_EQ(GetCountry(selection.country), nullptr);
    dialog->UserReleaseTrack(1066, 9);
    EXPECT_EQ(Policy().Slider(D::SLIDER_ARISTOCRACY), 3);
    EXPECT_EQ(Policy().Slider(D::SLIDER_CENTRALIZATION), 0);
}

TEST_F(PolicyPageTest, AStoredValueIsSaved)
{
    dialog->UserReleaseTrack(1065, 7);
    dialog->UserReleaseTrack(1072, 10);
    // Runs of white space become one blank, so the expected block can be written as a single line
    // whatever the indentation.
    const std::string saved = std::regex_replace(SaveToText(), std::regex("\\s+"), " ");
    // The 7 and 10 come from the released bars; the sliders that the scenario left out are written
    // with their 5.
    EXPECT_NE(saved.find("policy = { aristocracy = 7 centralization = 0 innovative = 5 mercantilism = 5 "
                         "offensive = 5 land = 8 quality = 10 serfdom = 1 }"),
              std::string::npos)
        << saved;
}

} // namespace
