#include "base/AtomicFile.h"

#include "support/TestFiles.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace {

int FileCount(const std::string& folder)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.is_regular_file() ? 1 : 0;
    return files;
}

TEST(AtomicFile, TheWritesReplaceTheTargetOnlyAtCommit)
{
    CTempDir dir;
    const std::string target = dir.Path() + "/file.scn";
    {
        CAtomicFile file(target);
        ASSERT_TRUE(file.IsReady());
        EXPECT_TRUE(file.Write("first "));
        EXPECT_TRUE(file.Write(""));
        EXPECT_TRUE(file.Write("second"));
        EXPECT_FALSE(std::filesystem::exists(target));
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadWholeFile(target), "first second");
    EXPECT_EQ(FileCount(dir.Path()), 1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile)
{
    CTempDir dir;
    const std::string target = dir.Write("file.scn", "old");
    {
        CAtomicFile file(target);
        ASSERT_TRUE(file.IsReady());
        // Writes past a small size limit fail, as on a full disk.
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit small = saved;
        small.rlim_cur = 64;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool written = file.Write(std::string(1000, 'x'));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(written);
        EXPECT_FALSE(file.Write("more"));
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(ReadWholeFile(target), "old");
    EXPECT_EQ(FileCount(dir.Path()), 1); // no temporary file is left
}

} // namespace
