#include "shell/RecentFiles.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace {

// Newest first, each file once however it is named, at most eight, and kept
// in the settings for the next start.
TEST(RecentFiles, NewestFirstOnceEachAtMostEight)
{
    const std::string here = std::filesystem::current_path().string();
    CSettings settings;
    {
        CRecentFiles recent(settings);
        for (int i = 0; i < 10; ++i)
            recent.Add("/s/" + std::to_string(i) + ".scn");
        recent.Add("/s/5.scn");
        recent.Add("rel.scn");
        recent.Add("./rel.scn");
        EXPECT_EQ(recent.Files(), (std::vector<std::string>{here + "/rel.scn", "/s/5.scn", "/s/9.scn", "/s/8.scn",
                                                            "/s/7.scn", "/s/6.scn", "/s/4.scn", "/s/3.scn"}));
        recent.Remove("/s/9.scn");
        recent.Remove("/s/none.scn");
    }
    CRecentFiles again(settings);
    ASSERT_EQ(again.Files().size(), 7u);
    EXPECT_EQ(again.Files()[2], "/s/8.scn");
}

// A list edited by hand keeps its first eight names, once each.
TEST(RecentFiles, AHandEditedListIsTrimmed)
{
    CSettings settings;
    settings.SetList(CRecentFiles::kKey, {"/a", "", "/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i"});
    EXPECT_EQ(CRecentFiles(settings).Files(),
              (std::vector<std::string>{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

} // namespace
