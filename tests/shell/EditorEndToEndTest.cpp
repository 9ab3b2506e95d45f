#include "shell/EditorShell.h"

#include "map/MapLoader.h"
#include "map/MapView.h"
#include "panels/ProvincePanel.h"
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
// data: open the template through File > Open, pick a land province on the
// map, change its income in the province page, save under a new name (outside
// the shared data directory).
TEST(EditorEndToEnd, PickEditAndSaveOnTheSampleData)
{
    CTempDir dir;
    SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
    CRecordingPlatform platform;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start(CreateEditorMap));
        shell.RunPass();
        EXPECT_GE(shell.Window().presentedFrames, 1);

        platform.QueueFileName(ResolveDataPath("Scenarios\\Scenario Template"));
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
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
