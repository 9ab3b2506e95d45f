#include "shell/EditorShell.h"

#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "document/ScenarioHeader.h"
#include "map/MapLoader.h"
#include "map/MapView.h"
#include "panels/ProvincePanel.h"
#include "panels/ScenarioDialog.h"
#include "base/DataPath.h"
#include "platform/Dialog.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "shell/EditorMapFactory.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The whole road of an edit on the real map and the build's generated sample
// data: a new scenario through File > New with years and a flag chosen in its
// dialog, a land province picked on the map and its income changed in the
// province page, Save As under a new name (outside the shared data
// directory), and File > Open of the saved file.
TEST(EditorEndToEnd, NewPickEditSaveAndReopenOnTheSampleData)
{
    CTempDir dir;
    SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
    CRecordingPlatform platform;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start(CreateEditorMap));
        shell.RunPass();
        EXPECT_GE(shell.Window().presentedFrames, 1);

        platform.QueueModalScript([](CDialog& dialog) {
            dialog.UserSelect(CScenarioDialog::ID_END_YEAR, 1719 - CScenarioDialog::kFirstYear);
            dialog.UserSelect(CScenarioDialog::ID_START_YEAR, 1492 - CScenarioDialog::kFirstYear);
            dialog.UserClick(CScenarioDialog::ID_FIRST_FLAG + 6);
            dialog.UserClick(CScenarioDialog::ID_OK);
        });
        shell.Window().UserMenu(CEditorShell::CMD_NEW);
        ASSERT_TRUE(shell.ScenarioLoaded());
        shell.Window().UserSelectTab(3);
        shell.RunPass();

        // Click across the map until a land province is picked.
        for (int y = 20; y < 544 && shell.SidePanel().SelectedProvince() < 1; y += 24) {
            for (int x = 200; x < 790 && shell.SidePanel().SelectedProvince() < 1; x += 24)
                shell.Window().UserMouseDown(MouseButton::Left, x, y, false);
        }
        const int picked = shell.SidePanel().SelectedProvince();
        ASSERT_GE(picked, 1);
        EXPECT_LT(GetProvince(picked)->terrain, 5);
        CDialog& page = *shell.SidePanel().CurrentPage();
        EXPECT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), GetProvince(picked)->name);

        page.UserType(CProvincePanel::ID_INCOME, "77");
        EXPECT_EQ(GetProvince(picked)->income, 77);

        const std::string saved = dir.Path() + "/Edited.scn";
        platform.QueueFileName(saved);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        const std::string text = ReadWholeFile(saved);
        const std::string block = "province = { id = " + std::to_string(picked) + " income = 77 ";
        EXPECT_NE(text.find(block), std::string::npos) << text.substr(0, 400);
        // The template is playable: the pre-save check had nothing to say.
        EXPECT_TRUE(platform.Shown().empty());

        platform.QueueFileName(saved);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        EXPECT_EQ(shell.Game().FileName(), saved);
        EXPECT_EQ(GetProvince(picked)->income, 77);
        EXPECT_EQ(GlobalData().startDate, CDate(1492, 0, 0));
        EXPECT_EQ(GlobalData().endDate, CDate(1719, 11, 29));
        EXPECT_EQ(GlobalData().header->startYear, 1492);
        EXPECT_TRUE(GlobalFlags()->IsSet(6));
        EXPECT_TRUE(platform.Shown().empty());

        // Exit ends at once with 0 and asks nothing: any box would end with 3.
        EXPECT_EXIT(
            {
                platform.SetFallbackAnswer(BoxAnswer::Abort);
                shell.Window().UserMenu(CEditorShell::CMD_EXIT);
            },
            testing::ExitedWithCode(0), "");
    }
    ReleaseMap();
    CMapView::Reset();
    SetDataDirectory(".");
}

} // namespace
