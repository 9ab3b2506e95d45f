#include "base/FileStamp.h"

#include "support/TestFiles.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr std::int64_t kSecond = 1000000000;

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The stamp of a read that happened `secondsLater` after the file was last
// written: the file had been left alone that long when it was read.
CFileStamp ReadLater(const std::string& path, int secondsLater)
{
    CFileStamp stamp = CFileStamp::Of(path.c_str()).value();
    stamp.takenNs += secondsLater * kSecond;
    return stamp;
}

TEST(FileStamp, OnlyAFileLeftAloneBeforeItWasReadAndUntouchedSinceIsVouchedFor)
{
    CTempDir dir;
    const std::string path = dir.Path() + "/provinces.csv";
    Write(path, "1;2;3\n");

    const CFileStamp settled = ReadLater(path, 3);
    EXPECT_TRUE(CFileStamp::Of(path.c_str())->SurelyUnchangedSince(settled));
    // Read right after it was written: a write in the same step of the file
    // clock could have kept every time.
    EXPECT_FALSE(CFileStamp::Of(path.c_str())->SurelyUnchangedSince(ReadLater(path, 0)));

    // The same size written again, even with its old modification time put
    // back, changes the file's change time.
    Write(path, "4;5;6\n");
    timespec times[2] = {{0, UTIME_OMIT}, {settled.modifiedNs / kSecond, settled.modifiedNs % kSecond}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(CFileStamp::Of(path.c_str())->modifiedNs, settled.modifiedNs);
    EXPECT_FALSE(CFileStamp::Of(path.c_str())->SurelyUnchangedSince(settled));
}

TEST(FileStamp, AFileReplacedByAnotherIsNotTheSame)
{
    CTempDir dir;
    const std::string path = dir.Path() + "/provinces.csv";
    Write(path, "1;2;3\n");
    const CFileStamp settled = ReadLater(path, 3);
    Write(path + ".new", "1;2;3\n");
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    EXPECT_FALSE(CFileStamp::Of(path.c_str())->SurelyUnchangedSince(settled));
}

TEST(FileStamp, NoStampForAMissingFileOrAFolder)
{
    CTempDir dir;
    EXPECT_FALSE(CFileStamp::Of((dir.Path() + "/missing.csv").c_str()).has_value());
    EXPECT_FALSE(CFileStamp::Of(dir.Path().c_str()).has_value());
}

} // namespace
