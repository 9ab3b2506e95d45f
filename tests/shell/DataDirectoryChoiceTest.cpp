#include "shell/DataDirectoryChoice.h"

#include "platform/Settings.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace {

// Runs in a folder that holds no game data, and goes back after.
class CInEmptyFolder {
public:
    CInEmptyFolder() : before(std::filesystem::current_path()) { std::filesystem::current_path(dir.Path()); }
    ~CInEmptyFolder() { std::filesystem::current_path(before); }
    CInEmptyFolder(const CInEmptyFolder&) = delete;
    CInEmptyFolder& operator=(const CInEmptyFolder&) = delete;

private:
    CTempDir dir;
    std::filesystem::path before;
};

TEST(DataDirectoryChoice, GivenThenHereThenRememberedElseNone)
{
    const std::string data = TARNOWYN_TEST_DATA_DIR;
    CSettings settings;
    CInEmptyFolder empty;
    EXPECT_EQ(ChooseDataDirectory("/given", settings), "/given");
    EXPECT_EQ(ChooseDataDirectory("", settings), ""); // nothing remembered: the user is asked
    RememberDataDirectory(settings, data);
    EXPECT_TRUE(std::filesystem::path(settings.Text(kDataDirectoryKey)).is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(ChooseDataDirectory("", settings), data));
    settings.SetText(kDataDirectoryKey, "/no/such/data");
    EXPECT_EQ(ChooseDataDirectory("", settings), ""); // gone

    // The current directory holding the data wins over the remembered one.
    std::filesystem::current_path(data);
    RememberDataDirectory(settings, "/elsewhere");
    EXPECT_EQ(ChooseDataDirectory("", settings), ".");
}

// A directory with only some of the tables is no data directory, and the
// ones it lacks are named in the order the start-up reads them.
TEST(DataDirectoryChoice, MissingTablesAreNamedInReadingOrder)
{
    CTempDir dir;
    EXPECT_EQ(MissingGameData(dir.Path()).size(), 6u);
    dir.Write("Config/Text.csv", "x\n"); // found as the game finds its files, by any case
    dir.Write("Config/editor.csv", "x\n");
    dir.Write("db/country.csv", "x\n");
    dir.Write("db/religion.csv", "x\n");
    EXPECT_EQ(MissingGameData(dir.Path()), (std::vector<std::string>{"map\\terrain types.csv", "db\\province.csv"}));
    EXPECT_FALSE(HoldsGameData(dir.Path()));
    EXPECT_TRUE(HoldsGameData(TARNOWYN_TEST_DATA_DIR));
}

} // namespace
