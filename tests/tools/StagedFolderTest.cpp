#include "sampledata/StagedFolder.h"

#include "support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every file and folder below the folder, a folder as "/", a file as its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        contents[name] = entry.is_directory() ? "/" : ReadWholeFile(entry.path().string());
    }
    return contents;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The staged files of the tests: two in a subfolder, one at the top.
void Stage(const CStagedFolder& folder)
{
    WriteFile(fs::path(folder.Path()) / "db" / "a.csv", "new a");
    WriteFile(fs::path(folder.Path()) / "db" / "b.csv", "new b");
    WriteFile(fs::path(folder.Path()) / "top.txt", "new top");
}

TEST(StagedFolder, ANewFolderAppearsWholeOnlyAtTheCommit)
{
    CTempDir dir;
    const fs::path target = fs::path(dir.Path()) / "made" / "data";
    {
        CStagedFolder folder(target.string());
        ASSERT_TRUE(folder.Begin());
        Stage(folder);
        EXPECT_FALSE(fs::exists(target));
        ASSERT_TRUE(folder.Commit());
    }
    EXPECT_EQ(Contents(target), (std::map<std::string, std::string>{
                                    {"db", "/"}, {"db/a.csv", "new a"}, {"db/b.csv", "new b"}, {"top.txt", "new top"}}));
    EXPECT_EQ(Contents(dir.Path()).size(), 6u); // made, made/data and its four: nothing beside them
}

TEST(StagedFolder, WithoutACommitNothingIsLeft)
{
    CTempDir dir;
    {
        CStagedFolder folder(dir.Path() + "/made/data");
        ASSERT_TRUE(folder.Begin());
        Stage(folder);
    }
    EXPECT_TRUE(Contents(dir.Path()).empty()); // nor the parent Begin made
}

TEST(StagedFolder, AnExistingFolderKeepsItsOtherFilesAndTakesTheNewOnes)
{
    CTempDir dir;
    const fs::path target = dir.Path();
    WriteFile(target / "mine.txt", "mine");
    WriteFile(target / "db" / "a.csv", "old a");
    {
        CStagedFolder folder(target.string());
        ASSERT_TRUE(folder.Begin());
        Stage(folder);
        ASSERT_TRUE(folder.Commit());
    }
    EXPECT_EQ(Contents(target),
              (std::map<std::string, std::string>{{"db", "/"}, {"db/a.csv", "new a"}, {"db/b.csv", "new b"},
                                                  {"mine.txt", "mine"}, {"top.txt", "new top"}}));
}

// A target reached through a link: the files go into the folder it names,
// and the link stays a link.
TEST(StagedFolder, ALinkedFolderTakesTheFilesWhereItPoints)
{
    CTempDir dir;
    const fs::path real = fs::path(dir.Path()) / "elsewhere" / "data";
    WriteFile(real / "mine.txt", "mine");
    const fs::path link = fs::path(dir.Path()) / "link";
    fs::create_directory_symlink(real, link);
    {
        CStagedFolder folder(link.string());
        ASSERT_TRUE(folder.Begin());
        Stage(folder);
        ASSERT_TRUE(folder.Commit());
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real).size(), 5u); // mine.txt, db, its two files and top.txt
    EXPECT_EQ(ReadWholeFile((real / "top.txt").string()), "new top");
    EXPECT_EQ(Contents(dir.Path()).size(), 8u); // and elsewhere, data and the link: no staging folder left
}

// A name taken by a folder, or by a file where a folder must go: refused
// before anything moves, and the folder stays as it was.
TEST(StagedFolder, AFailedCommitLeavesTheExistingFolderAsItWas)
{
    struct Case {
        const char* taken;
        bool asFolder;
        const char* message;
    };
    const Case cases[] = {
        {"top.txt", true, "top.txt: it is a folder"},
        {"db", false, "db/a.csv: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        CTempDir dir;
        const fs::path target = dir.Path();
        WriteFile(target / "mine.txt", "mine");
        if (c.asFolder)
            WriteFile(target / c.taken / "inside", "inside");
        else
            WriteFile(target / c.taken, "a file");
        const auto before = Contents(target);
        {
            CStagedFolder folder(target.string());
            ASSERT_TRUE(folder.Begin());
            Stage(folder);
            const CResult committed = folder.Commit();
            ASSERT_FALSE(committed);
            EXPECT_EQ(committed.Message().rfind("cannot write " + (target / c.message).string(), 0), 0u)
                << committed.Message();
        }
        EXPECT_EQ(Contents(target), before);
    }
}

// A folder that cannot be written part way through the moves: the files
// moved before it go out again and the one they replaced comes back. Root
// writes any folder, so only another user can see this.
TEST(StagedFolder, AMoveThatFailsIsTakenBackWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores the permissions this needs";
    CTempDir dir;
    const fs::path target = dir.Path();
    WriteFile(target / "db" / "a.csv", "old a");
    WriteFile(target / "mine.txt", "mine");
    const auto before = Contents(target);
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::remove); // the top file cannot go in
    {
        CStagedFolder folder(target.string());
        // The staging folder goes beside the target, in a folder that can be written.
        ASSERT_TRUE(folder.Begin());
        Stage(folder);
        EXPECT_FALSE(folder.Commit());
    }
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Contents(target), before);
}

TEST(StagedFolder, ATargetThatIsAFileOrUnderOneIsRefused)
{
    CTempDir dir;
    const std::string file = dir.Write("file", "x");
    EXPECT_FALSE(CStagedFolder(file).Begin());
    EXPECT_FALSE(CStagedFolder(file + "/data").Begin());
    EXPECT_EQ(Contents(dir.Path()).size(), 1u);
}

} // namespace
