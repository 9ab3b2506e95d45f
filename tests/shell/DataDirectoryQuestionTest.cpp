#include "shell/DataDirectoryQuestion.h"

#include "platform/HeadlessPlatform.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kChooseFolder = 0;
constexpr std::size_t kMakeSample = 1;
constexpr std::size_t kQuit = 2;

// The question asked on a headless platform, with a sample writer that
// records where it was asked to write and answers as told.
class DataDirectoryQuestionTest : public ::testing::Test {
protected:
    DataDirectoryQuestionTest() : scope(platform) {}

    std::optional<std::string> Ask(const std::string& sampleFolder = "/user/data/sample-data")
    {
        return AskForDataDirectory(sampleFolder, [this](const std::string& directory) {
            written.push_back(directory);
            return writeFailure.empty() ? CResult::Ok() : CResult::Failure(writeFailure);
        });
    }

    CHeadlessPlatform platform{nullptr};
    CPlatformScope scope;
    std::vector<std::string> written;
    std::string writeFailure;
};

TEST_F(DataDirectoryQuestionTest, MakingTheSampleWorldWritesItToTheUsersFolderAndOpensIt)
{
    platform.QueueChoice(kMakeSample);
    EXPECT_EQ(Ask(), "/user/data/sample-data");
    EXPECT_EQ(written, std::vector<std::string>{"/user/data/sample-data"});
    ASSERT_EQ(platform.ChoiceRequests().size(), 1u);
    const CChoiceRequest& asked = platform.ChoiceRequests()[0];
    EXPECT_EQ(asked.choices, (std::vector<std::string>{"Choose a Folder...", "Make the Sample World", "Quit"}));
    EXPECT_NE(asked.text.find("/user/data/sample-data"), std::string::npos) << asked.text;
    EXPECT_TRUE(platform.Shown().empty());
}

// A folder that is no data directory is refused by name, with what it lacks,
// and the question comes again; a data directory is then taken.
TEST_F(DataDirectoryQuestionTest, AFolderWithoutTheTablesIsRefusedByWhatItLacks)
{
    CTempDir notData;
    notData.Write("config/text.csv", "x\n");
    platform.QueueChoice(kChooseFolder);
    platform.QueueFolder(notData.Path());
    platform.QueueChoice(kChooseFolder);
    platform.QueueFolder(std::string(TARNOWYN_TEST_DATA_DIR));
    EXPECT_EQ(Ask(), std::string(TARNOWYN_TEST_DATA_DIR));
    EXPECT_EQ(platform.ChoiceRequests().size(), 2u);
    ASSERT_EQ(platform.Shown().size(), 1u);
    const std::string& refusal = platform.Shown()[0].box.text;
    EXPECT_EQ(refusal.rfind(notData.Path() + "\nis not the game's data directory: it has no config\\editor.csv, ", 0), 0u)
        << refusal;
    EXPECT_NE(refusal.find(" and db\\religion.csv."), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find("text.csv"), std::string::npos) << refusal;
    EXPECT_TRUE(written.empty());
}

// Cancelling the folder dialog, or a sample world that cannot be written,
// leads back to the question; Quit or closing it answers nothing.
TEST_F(DataDirectoryQuestionTest, CancelAndFailuresAskAgainUntilQuit)
{
    const struct {
        const char* what;
        std::optional<std::size_t> last;
    } endings[] = {{"quit", kQuit}, {"closed", std::nullopt}};
    for (const auto& ending : endings) {
        CHeadlessPlatform fresh(nullptr);
        CPlatformScope freshScope(fresh);
        written.clear();
        writeFailure = "the disk is full";
        fresh.QueueChoice(kChooseFolder);
        fresh.QueueFolder(std::nullopt);
        fresh.QueueChoice(kMakeSample);
        fresh.QueueChoice(ending.last);
        EXPECT_EQ(Ask(), std::nullopt) << ending.what;
        EXPECT_EQ(fresh.ChoiceRequests().size(), 3u) << ending.what;
        EXPECT_EQ(fresh.FolderRequests().size(), 1u) << ending.what;
        ASSERT_EQ(fresh.Shown().size(), 1u) << ending.what;
        EXPECT_NE(fresh.Shown()[0].box.text.find("the disk is full"), std::string::npos);
        EXPECT_EQ(written.size(), 1u) << ending.what;
    }
}

// Without a user data folder there is nowhere to make the sample world: the
// box offers the folder and Quit alone.
TEST_F(DataDirectoryQuestionTest, WithoutAUserDataFolderOnlyAFolderOrQuitIsOffered)
{
    platform.QueueChoice(1);
    EXPECT_EQ(Ask(""), std::nullopt);
    ASSERT_EQ(platform.ChoiceRequests().size(), 1u);
    EXPECT_EQ(platform.ChoiceRequests()[0].choices, (std::vector<std::string>{"Choose a Folder...", "Quit"}));
    EXPECT_TRUE(written.empty());
}

TEST(SampleWorldFolder, IsInTheUsersDataFolder)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string keptDataHome = dataHome != nullptr ? dataHome : "";
    const std::string keptHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(SampleWorldFolder(), "/data/home/tarnowyn-scenario-editor/sample-data");
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/author", 1);
    EXPECT_EQ(SampleWorldFolder(), "/home/author/.local/share/tarnowyn-scenario-editor/sample-data");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(SampleWorldFolder(), "");
    if (dataHome != nullptr)
        setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1);
    if (!keptHome.empty())
        setenv("HOME", keptHome.c_str(), 1);
}

} // namespace
