/*
 * Drives CDataFile over a temporary file of 16 bytes in which each byte equals its own offset, so
 * a value read tells where it came from. Reads and seeks move one shared position. A failed read
 * or seek leaves the file marked as failed, and the tests show later reads refused in that state
 * and a new Open clearing it.
 */
#include "data/DataFile.h"

#include "support/TestFiles.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class DataFileTest : public testing::Test {
protected:
    // 16 bytes: 0, 1, ..., 15.
    std::string SixteenBytes()
    {
        std::string bytes;
        for (int i = 0; i < 16; ++i)
            bytes += static_cast<char>(i);
        return dir.Write("table.tbl", bytes);
    }

    CTempDir dir;
};

TEST_F(DataFileTest, MeasuresTheFileAndCountsWhatItReads)
{
    CDataFile file(SixteenBytes().c_str());
    EXPECT_FALSE(file.Failed());
    EXPECT_EQ(file.Size(), 16);
    EXPECT_EQ(file.Position(), 0);

    unsigned char bytes[4] = {};
    ASSERT_TRUE(file.Read(bytes, 4));
    EXPECT_EQ(bytes[3], 3);
    EXPECT_EQ(file.Position(), 4);
    EXPECT_EQ(file.Tell(), 4);

    // Three items of two bytes follow the four bytes already read, so they cover offsets 4 to 9
    // and the last byte is 9.
    unsigned char pairs[3][2] = {};
    ASSERT_TRUE(file.ReadItems(pairs, 2, 3));
    EXPECT_EQ(pairs[2][1], 9);
    EXPECT_EQ(file.Position(), 10);
}

TEST_F(DataFileTest, SeeksMoveThePosition)
{
    CDataFile file(SixteenBytes().c_str());
    unsigned char byte = 0;
    ASSERT_TRUE(file.Seek(12));
    EXPECT_EQ(file.Position(), 12);
    ASSERT_TRUE(file.Read(&byte, 1));
    EXPECT_EQ(byte, 12);

    // Reading the byte at 12 moved the position to 13, and 13 - 3 gives 10.
    ASSERT_TRUE(file.SeekRelative(-3));
    EXPECT_EQ(file.Position(), 10);
    ASSERT_TRUE(file.Read(&byte, 1));
    EXPECT_EQ(byte, 10);

    ASSERT_TRUE(file.SeekToEnd());
    EXPECT_EQ(file.Position(), 16);
    EXPECT_EQ(file.Tell(), 16);
}

TEST_F(DataFileTest, AShortReadFailsAndLaterReadsFailAtOnce)
{
    CDataFile file(SixteenBytes().c_str());
    ASSERT_TRUE(file.Seek(12));
    // Only four bytes remain after offset 12, so a request for ten must come up short.
    unsigned char bytes[10] = {};
    EXPECT_FALSE(file.Read(bytes, 10));
    EXPECT_TRUE(file.Failed());
    EXPECT_NE(std::strstr(file.Message(), " Error reading file "), nullptr) << file.Message();
    EXPECT_NE(std::strstr(file.Message(), "table.tbl"), nullptr) << file.Message();
    // The position counts completed reads only, so the short read leaves it where the seek put it.
    EXPECT_EQ(file.Position(), 12);

    // Even a read that would fit now fails without reading.
    ASSERT_TRUE(file.Seek(0));
    // The byte at offset 0 of the file is 0, so 0xAA can survive only if the refused read leaves
    // the buffer alone.
    bytes[0] = 0xAA;
    EXPECT_FALSE(file.Read(bytes, 1));
    EXPECT_EQ(bytes[0], 0xAA);
    // Tell answers -1 for a failed file even though the seek just before it succeeded.
    EXPECT_EQ(file.Tell(), -1);
}

TEST_F(DataFileTest, AMissingFileFailsEverything)
{
    const std::string path = dir.Path() + "/missing.tbl";
    CDataFile file(path.c_str());
    EXPECT_TRUE(file.Failed());
    EXPECT_EQ(file.Size(), 0);
    EXPECT_FALSE(CDataFile::FileExists(path.c_str()));
    unsigned char byte = 0;
    EXPECT_FALSE(file.Read(&byte, 1));
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_FALSE(file.Seek(0));
    // The seek error is now the message, whatever the failed open had reported.
    EXPECT_NE(std::strstr(file.Message(), " Error seeking in file "), nullptr) << file.Message();
    EXPECT_FALSE(file.SeekToEnd());
}

TEST_F(DataFileTest, AFailedSeekMarksTheFileFailed)
{
    CDataFile file(SixteenBytes().c_str());
    EXPECT_FALSE(file.Seek(-1));
    EXPECT_TRUE(file.Failed());
    EXPECT_NE(std::strstr(file.Message(), " Error seeking in file "), nullptr) << file.Message();
}

TEST_F(DataFileTest, ReopeningStartsFresh)
{
    CDataFile file((dir.Path() + "/missing.tbl").c_str());
    ASSERT_TRUE(file.Failed());
    EXPECT_TRUE(file.Open(SixteenBytes().c_str()));
    EXPECT_FALSE(file.Failed());
    EXPECT_EQ(file.Size(), 16);
    EXPECT_TRUE(CDataFile::FileExists(file.Name()));
}

TEST_F(DataFileTest, AnOverflowingItemCountFails)
{
    CDataFile file(SixteenBytes().c_str());
    unsigned char byte = 0;
    // Three times SIZE_MAX / 2 does not fit in size_t, so the product would wrap. The call has to
    // fail before anything is written, as the buffer holds a single byte.
    EXPECT_FALSE(file.ReadItems(&byte, SIZE_MAX / 2, 3));
    EXPECT_TRUE(file.Failed());
}

TEST_F(DataFileTest, KeepsTheNameCutAt99Characters)
{
    const std::string longName = std::string(150, 'n') + ".tbl";
    const std::string path = dir.Write(longName, "x");
    CDataFile file(path.c_str());
    // The open uses the whole path, and only the stored name is cut. Opening the file again
    // through Name() would therefore not find it.
    EXPECT_FALSE(file.Failed());
    EXPECT_EQ(std::strlen(file.Name()), 99u);
    EXPECT_EQ(std::string(file.Name()), path.substr(0, 99));
}

} // namespace
