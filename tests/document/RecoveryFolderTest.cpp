/*
 * Exercises the recovery folder on real files in a temporary directory: a scenario path is mapped
 * to a recovery file, edits are written and read back, and modification times decide which files
 * are offered or removed. The tests about age set those times by hand after writing, so nothing
 * has to wait. Two tests also change process-wide state, the data directory and the environment,
 * and set it again before they end.
 */
#include "document/RecoveryFolder.h"

#include "base/DataPath.h"
#include "document/Game.h"
#include "support/TestFiles.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Call this after the last write to a file, since writing again would give it a fresh time.
void SetWriteTime(const std::string& path, fs::file_time_type time)
{
    fs::last_write_time(path, time);
}

// Scenarios get a file each (two of one name in different folders too); an
// untitled one, and the template File > New opens, share the untitled file.
TEST(RecoveryFolder, EachScenarioHasItsOwnFile)
{
    CTempDir dir;
    const CRecoveryFolder folder(dir.Path() + "/recovery");
    const std::string a = CRecoveryFolder::ScenarioKey(dir.Path() + "/one/My War.scn");
    const std::string b = CRecoveryFolder::ScenarioKey(dir.Path() + "/two/My War.scn");
    EXPECT_EQ(a, dir.Path() + "/one/My War.scn");
    // Both are called My War.scn, so the file name has to depend on the whole path.
    EXPECT_NE(folder.FileFor(a), folder.FileFor(b));
    EXPECT_EQ(fs::path(folder.FileFor(a)).parent_path(), dir.Path() + "/recovery");
    // Seven characters cover the stem, with its space turned into an underscore, and the dash;
    // what follows the dash is left open.
    EXPECT_EQ(fs::path(folder.FileFor(a)).filename().string().substr(0, 7), "My_War-");
    EXPECT_EQ(CRecoveryFolder::ScenarioKey(""), "");
    EXPECT_EQ(CRecoveryFolder::ScenarioKey(CGame::kTemplateName), "");
    EXPECT_EQ(fs::path(folder.FileFor("")).filename(), "untitled.scn");

    // A data name is the file under the data directory.
    SetDataDirectory(dir.Path());
    EXPECT_EQ(CRecoveryFolder::ScenarioKey("Scenarios\\Mine.scn"), dir.Path() + "/Scenarios/Mine.scn");
    // The setting outlives the test, so it must not stay on the temporary directory.
    SetDataDirectory(".");
}

TEST(RecoveryFolder, AWrittenFileReadsBackWithItsScenarioAndBytes)
{
    CTempDir dir;
    // Neither level exists yet, so Write has to create both.
    const CRecoveryFolder folder(dir.Path() + "/deep/recovery");
    const std::string scenario = dir.Path() + "/gone.scn";
    // Carriage returns, a tab and a closing blank line would show up any newline translation or
    // trimming.
    const std::string bytes = "country = {\r\n\ttag = ENG\r\n}\r\n\r\n";
    ASSERT_TRUE(folder.Write(scenario, bytes));
    // The mask drops the set-id and sticky bits, leaving only the access bits to compare with
    // 0700.
    EXPECT_EQ(fs::status(folder.Path()).permissions() & fs::perms::all, fs::perms::owner_all);

    const std::optional<CRecovery> read = CRecoveryFolder::Read(folder.FileFor(scenario));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->scenario, scenario);
    EXPECT_EQ(read->bytes, bytes);
    EXPECT_EQ(read->path, folder.FileFor(scenario));
    // Written again, replaced whole; nothing else is left in the folder.
    ASSERT_TRUE(folder.Write(scenario, "x"));
    EXPECT_EQ(CRecoveryFolder::Read(folder.FileFor(scenario))->bytes, "x");
    int files = 0;
    // Counts every entry, so a temporary file left behind by the second Write would make it 2.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1);

    // An ordinary scenario file is not taken for a recovery file, even with the same extension.
    EXPECT_FALSE(CRecoveryFolder::Read(dir.Write("other.scn", "country = { tag = ENG }\r\n")).has_value());
    // A line break in the scenario path makes Write fail, though the same bytes were accepted
    // above.
    EXPECT_FALSE(folder.Write(dir.Path() + "/bad\nname.scn", bytes));
    EXPECT_TRUE(folder.Remove(scenario));
    EXPECT_FALSE(CRecoveryFolder::Read(folder.FileFor(scenario)).has_value());
}

// A recovery file is offered only while it is newer than its scenario's
// file (or that file is gone); the newest such file is the one offered at
// start-up.
TEST(RecoveryFolder, OnlyFilesNewerThanTheirScenarioAreOffered)
{
    CTempDir dir;
    const CRecoveryFolder folder(dir.Path() + "/recovery");
    const auto now = fs::file_time_type::clock::now();
    const std::string saved = dir.Write("saved.scn", "x");
    const std::string edited = dir.Write("edited.scn", "x");
    const std::string gone = dir.Path() + "/gone.scn";
    // Each file holds its own scenario path as its bytes, so a mix-up would show; the untitled one
    // is therefore empty and must still count as a recovery.
    for (const std::string& scenario : {saved, edited, gone, std::string()})
        ASSERT_TRUE(folder.Write(scenario, scenario));
    SetWriteTime(saved, now);
    // Five minutes older than the scenario, so not offered; the one for edited is nine minutes
    // newer than its scenario.
    SetWriteTime(folder.FileFor(saved), now - std::chrono::minutes(5));
    SetWriteTime(edited, now - std::chrono::minutes(10));
    SetWriteTime(folder.FileFor(edited), now - std::chrono::minutes(1));
    SetWriteTime(folder.FileFor(gone), now - std::chrono::minutes(3));
    SetWriteTime(folder.FileFor(""), now - std::chrono::minutes(2));

    EXPECT_FALSE(folder.NewerThanScenario(saved).has_value());
    ASSERT_TRUE(folder.NewerThanScenario(edited).has_value());
    EXPECT_EQ(folder.NewerThanScenario(edited)->bytes, edited);
    EXPECT_TRUE(folder.NewerThanScenario(gone).has_value());
    EXPECT_TRUE(folder.NewerThanScenario("").has_value());
    // The candidates are edited at 1 minute old, untitled at 2 and gone at 3, so edited wins.
    ASSERT_TRUE(folder.Newest().has_value());
    EXPECT_EQ(folder.Newest()->scenario, edited);

    SetWriteTime(folder.FileFor(""), now);
    EXPECT_EQ(folder.Newest()->scenario, "");
    // A folder that does not exist gives an empty result, not an error.
    EXPECT_FALSE(CRecoveryFolder(dir.Path() + "/none").Newest().has_value());
}

// What no one will be offered again goes: the edits of a scenario saved
// since, and after a month those of a scenario that is gone or untitled.
// Files that are no recovery files are left alone.
TEST(RecoveryFolder, StaleFilesAreRemovedAndOnlyThey)
{
    CTempDir dir;
    const CRecoveryFolder folder(dir.Path() + "/recovery");
    const auto now = fs::file_time_type::clock::now();
    const auto daysAgo = [now](int days) { return now - std::chrono::hours(24 * days); };
    const std::string saved = dir.Write("saved.scn", "x");
    const std::string edited = dir.Write("edited.scn", "x");
    const std::string oldGone = dir.Path() + "/old-gone.scn";
    const std::string newGone = dir.Path() + "/new-gone.scn";
    for (const std::string& scenario : {saved, edited, oldGone, newGone, std::string()})
        ASSERT_TRUE(folder.Write(scenario, "edits"));
    // Goes straight into the recovery folder, which the writes above have created.
    const std::string foreign = dir.Write("recovery/notes.scn", "not a recovery file");
    SetWriteTime(saved, daysAgo(1));
    // Only two days old, but a day older than its scenario, so it goes without waiting for the
    // month.
    SetWriteTime(folder.FileFor(saved), daysAgo(2));
    SetWriteTime(edited, daysAgo(90));
    SetWriteTime(folder.FileFor(edited), daysAgo(60)); // newer than its scenario: kept however old
    // 31 and 29 days lie on either side of the limit for scenarios that are gone.
    SetWriteTime(folder.FileFor(oldGone), daysAgo(31));
    SetWriteTime(folder.FileFor(newGone), daysAgo(29));
    SetWriteTime(folder.FileFor(""), daysAgo(40));

    // The three are those of saved, old-gone and the untitled scenario.
    EXPECT_EQ(folder.RemoveStale(now), 3);
    EXPECT_FALSE(fs::exists(folder.FileFor(saved)));
    EXPECT_FALSE(fs::exists(folder.FileFor(oldGone)));
    EXPECT_FALSE(fs::exists(folder.FileFor("")));
    EXPECT_TRUE(fs::exists(folder.FileFor(edited)));
    EXPECT_TRUE(fs::exists(folder.FileFor(newGone)));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_EQ(folder.RemoveStale(now), 0);
}

TEST(RecoveryFolder, FilesAreReadableByTheUserAlone)
{
    CTempDir dir;
    const CRecoveryFolder folder(dir.Path() + "/recovery");
    ASSERT_TRUE(folder.Write("", "edits"));
    const fs::perms perms = fs::status(folder.FileFor("")).permissions();
    // Exactly 0600: read and write for the owner, nothing for group or others.
    EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(RecoveryFolder, TheDefaultFolderIsInTheUsersDataFolder)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate what getenv returned; dataHome itself
    // is later only compared with null.
    const std::string keptDataHome = dataHome != nullptr ? dataHome : "";
    const std::string keptHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(CRecoveryFolder::DefaultPath(), "/data/home/tarnowyn-scenario-editor/recovery");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/author", 1);
    EXPECT_EQ(CRecoveryFolder::DefaultPath(), "/home/author/.local/share/tarnowyn-scenario-editor/recovery");
    unsetenv("HOME");
    // With neither variable set there is no default folder, and the path is empty.
    EXPECT_EQ(CRecoveryFolder::DefaultPath(), "");
    // The pointer tells an unset variable from an empty one, which the copy cannot. The checks
    // above are EXPECT, not ASSERT, so a failed one still reaches this restoring code.
    if (dataHome != nullptr)
        setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1);
    if (!keptHome.empty())
        setenv("HOME", keptHome.c_str(), 1);
}

} // namespace
