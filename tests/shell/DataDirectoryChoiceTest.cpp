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

TEST(DataDirectoryChoice, GivenThenHereThenRemembered)
{
    const std::string data = TARNOWYN_TEST_DATA_DIR;
    CSettings settings;
    CInEmptyFolder empty;
    EXPECT_EQ(ChooseDataDirectory("/given", settings), "/given");
    EXPECT_EQ(ChooseDataDirectory("", settings), "."); // nothing remembered
    RememberDataDirectory(settings, data);
    EXPECT_TRUE(std::filesystem::path(settings.Text(kDataDirectoryKey)).is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(ChooseDataDirectory("", settings), data));
    settings.SetText(kDataDirectoryKey, "/no/such/data");
    EXPECT_EQ(ChooseDataDirectory("", settings), "."); // gone: start-up says what is missing

    // The current directory holding the data wins over the remembered one.
    std::filesystem::current_path(data);
    RememberDataDirectory(settings, "/elsewhere");
    EXPECT_EQ(ChooseDataDirectory("", settings), ".");
}

} // namespace
