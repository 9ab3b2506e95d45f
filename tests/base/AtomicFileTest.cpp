/*
 * Checks that written data reaches the target only through Commit, and that a failed write leaves
 * the former file as it was. The file object lives in an inner scope, so the folder is inspected
 * after its destructor has run.
 */
#include "base/AtomicFile.h"

#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Counts regular files directly in the folder; a leftover temporary file would raise the count
// above 1.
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
        // The 64-byte limit ends with the lambda. The later Write and Commit therefore fail
        // because the first failure sticks, not because space is still short.
        const bool written = [&file] {
            const CFileSizeLimit smallDisk(64);
            return file.Write(std::string(1000, 'x'));
        }();

        EXPECT_FALSE(written);
        EXPECT_FALSE(file.Write("more"));
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(ReadWholeFile(target), "old");
    EXPECT_EQ(FileCount(dir.Path()), 1); // no temporary file is left
}

} // namespace
