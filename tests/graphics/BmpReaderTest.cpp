/*
 * Builds BMP files byte by byte, writes them to the test's data directory and reads them back
 * through ReadBmpFile, where an empty answer means success and any other text is the reason for
 * refusal. Successful reads are checked for size, pitch and pixels, with row 0 at the top; refused
 * ones must leave the bitmap empty. The last two tests go through CImageBase by file name instead,
 * where the reason ends up in the trace log.
 */
#include "graphics/BmpReader.h"

#include "graphics/Bitmap.h"
#include "graphics/ImageBase.h"
#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class BmpReaderTest : public CGraphicsTest {
protected:
    // Writes the bytes as a file and reads it; answers the refusal text.
    std::string Read(const std::string& bytes, CBitmap& bitmap)
    {
        // Each call overwrites the same file, so a test can read many pictures in a row, but the
        // file on disk is always the latest one.
        const std::string path = WriteData("picture.bmp", bytes);
        return ReadBmpFile(path.c_str(), bitmap);
    }

    // The pixel is copied out as bytes because Row gives a byte pointer. The caller must know that
    // the bitmap has 16 bits per pixel.
    static std::uint16_t Pixel16(const CBitmap& bitmap, int x, int y)
    {
        std::uint16_t pixel;
        std::memcpy(&pixel, bitmap.Row(y) + 2 * x, 2);
        return pixel;
    }

    // The 8-bit picture's rows, top-down, as text of numbers.
    static std::vector<std::vector<int>> Rows8(const CBitmap& bitmap)
    {
        // Each row is built from the bytes up to the width, so padding up to the pitch stays out
        // of the comparison.
        std::vector<std::vector<int>> rows;
        for (int y = 0; y < bitmap.Height(); ++y)
            rows.emplace_back(bitmap.Row(y), bitmap.Row(y) + bitmap.Width());
        return rows;
    }
};

TEST_F(BmpReaderTest, EightBitRowsAreStoredBottomUpAndPaddedToFourBytes)
{
    // These widths cover each amount of filler in the file: width 4 needs none, 3 needs one byte,
    // 2 needs two, and 1, 5 and 9 need three. Wrongly skipped filler would shift the following
    // rows.
    for (int width : {1, 2, 3, 4, 5, 7, 9}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const int height = 3;
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(static_cast<std::uint8_t>(16 * y + x + 2));
        CBitmap bitmap;
        ASSERT_EQ(Read(Bmp8(width, height, pixels), bitmap), "");
        EXPECT_EQ(bitmap.Width(), width);
        EXPECT_EQ(bitmap.Height(), height);
        EXPECT_EQ(bitmap.BitsPerPixel(), 8);
        EXPECT_EQ(bitmap.BytesPerPixel(), 1);
        // Rows in memory are padded to 8 bytes, not to the file's 4: width 5 gives 8 and width 9
        // gives 16. The first pixel is aligned to 8 as well, so every row starts aligned.
        EXPECT_EQ(bitmap.Pitch(), (width + 7) & ~7);
        EXPECT_EQ(bitmap.ColourCount(), 256);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bitmap.Pixels()) % 8, 0u);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(bitmap.Row(y)[x], 16 * y + x + 2) << x << "," << y;
    }
}

TEST_F(BmpReaderTest, TwentyFourBitPixelsBecomePixelsOfTheDisplayFormat)
{
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565()));
    // 5 pixels make 15 bytes and one filler byte per row; three rows show
    // whether the filler is passed over.
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // Red rises with x while blue falls from 255 to 95, and green depends on y alone.
            // Swapped channels or mixed-up rows would therefore change the pixels.
            rgb.push_back(static_cast<std::uint8_t>(50 * x));
            rgb.push_back(static_cast<std::uint8_t>(80 * y));
            rgb.push_back(static_cast<std::uint8_t>(255 - 40 * x));
        }
    CBitmap bitmap;
    ASSERT_EQ(Read(Bmp24(5, 3, rgb), bitmap), "");
    EXPECT_EQ(bitmap.BitsPerPixel(), 16);
    EXPECT_EQ(bitmap.BytesPerPixel(), 2);
    // 5 pixels of 2 bytes make 10, rounded up to 16. The pitch follows the converted depth, not
    // the 15 bytes a row has in the file.
    EXPECT_EQ(bitmap.Pitch(), 16);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Pixel16(bitmap, x, y), CDisplay::RgbToPixel(50 * x, 80 * y, 255 - 40 * x)) << x << "," << y;
}

TEST_F(BmpReaderTest, SixteenAndOneBitRowsAreCopiedAsStored)
{
    CBitmap wide;
    // 3 pixels take 6 bytes, so the file adds two filler bytes per row. The values must come back
    // bit for bit, with no conversion to the display's format.
    ASSERT_EQ(Read(Bmp16(3, 2, {0x1234, 0x07E0, 0xFFFF, 0x0001, 0x8000, 0x7C1F}), wide), "");
    EXPECT_EQ(wide.BitsPerPixel(), 16);
    EXPECT_EQ(Pixel16(wide, 0, 0), 0x1234);
    EXPECT_EQ(Pixel16(wide, 1, 0), 0x07E0);
    EXPECT_EQ(Pixel16(wide, 2, 0), 0xFFFF);
    EXPECT_EQ(Pixel16(wide, 0, 1), 0x0001);
    EXPECT_EQ(Pixel16(wide, 2, 1), 0x7C1F);

    // 10 pixels a row at 1 bit: 2 bytes, padded to 4 in the file.
    CBmpFields fields;
    fields.width = 10;
    fields.height = 2;
    fields.bitCount = 1;
    const std::string rows = BottomUpRows(std::string("\xA5\xC0\x0F\x40", 4), 2, 2);
    CBitmap bits;
    // The 8 zero bytes are the colour table of a 1-bit picture: two entries of 4 bytes.
    ASSERT_EQ(Read(BuildBmp(fields, std::string(8, '\0'), rows), bits), "");
    EXPECT_EQ(bits.BitsPerPixel(), 1);
    // Bytes per pixel is 1 even though 8 pixels share a byte, so it cannot be multiplied by the
    // width to get a row's size. The pitch is 2 here, without the rounding to 8 seen for 8-bit
    // rows.
    EXPECT_EQ(bits.BytesPerPixel(), 1);
    EXPECT_EQ(bits.Pitch(), 2);
    EXPECT_EQ(bits.Row(0)[0], 0xA5);
    EXPECT_EQ(bits.Row(0)[1], 0xC0);
    EXPECT_EQ(bits.Row(1)[0], 0x0F);
    EXPECT_EQ(bits.Row(1)[1], 0x40);
}

TEST_F(BmpReaderTest, RunLengthEncodedPicturesDecodeFromTheBottomRowUp)
{
    using Rows = std::vector<std::vector<int>>;
    struct Case {
        const char* what;
        int width;
        int height;
        // Pairs of count and value. A count of 0 introduces a command instead: 0 ends the row, 1
        // ends the picture, 2 moves by the next two bytes, and 3 or more announces that many
        // literal bytes.
        std::vector<std::uint8_t> data;
        Rows expected; // top-down
    };
    // Pixels that no run reaches come out as 0. In the move case, one pixel of 4 leaves the
    // position at column 1, then 2 right and 1 up puts the 3 in column 3 of the middle row. Data
    // that is cut must still be consumed: the 5-byte literal in a 2-pixel row is passed over with
    // its filler, or the end mark would be misread. At width 8 a row has no padding, so an
    // overlong run would land directly in the neighbouring row.
    const Case cases[] = {
        {"0, 0 ends a row and the next run goes on the row above", 4, 3,
         {3, 5, 0, 0, 2, 6, 0, 0, 4, 7, 0, 1},
         {{7, 7, 7, 7}, {6, 6, 0, 0}, {5, 5, 5, 0}}},
        {"0, 1 ends the picture even with rows left", 4, 3,
         {4, 9, 0, 1, 4, 8, 0, 0, 4, 8},
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {9, 9, 9, 9}}},
        {"0, 2 moves right and up", 4, 3,
         {1, 4, 0, 2, 2, 1, 1, 3, 0, 1},
         {{0, 0, 0, 0}, {0, 0, 0, 3}, {4, 0, 0, 0}}},
        {"an odd literal string is followed by one filler byte", 4, 1,
         {0, 3, 10, 11, 12, 0, 1, 13, 0, 1},
         {{10, 11, 12, 13}}},
        {"an even literal string has no filler", 4, 1,
         {0, 4, 20, 21, 22, 23, 0, 1},
         {{20, 21, 22, 23}}},
        {"a run past the row's end is cut, not carried to the next row", 4, 2,
         {6, 4, 0, 0, 2, 5, 0, 1},
         {{5, 5, 0, 0}, {4, 4, 4, 4}}},
        {"a run past the end of a row without padding stays in its row", 8, 2,
         {0, 0, 10, 4, 0, 1},
         {{4, 4, 4, 4, 4, 4, 4, 4}, {0, 0, 0, 0, 0, 0, 0, 0}}},
        {"a literal string past the row's end is cut", 2, 1,
         {0, 5, 1, 2, 3, 4, 5, 0, 0, 1},
         {{1, 2}}},
        {"rows above the top are dropped", 2, 1,
         {2, 1, 0, 0, 2, 2, 0, 0, 0, 2, 0, 9, 2, 3, 0, 1},
         {{1, 1}}},
        {"a move beyond the picture drops what follows", 3, 2,
         {0, 2, 255, 255, 3, 1, 0, 0, 0, 1},
         {{0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBitmap bitmap;
        ASSERT_EQ(Read(BmpRle8(c.width, c.height, c.data), bitmap), "");
        EXPECT_EQ(bitmap.BitsPerPixel(), 8);
        EXPECT_EQ(Rows8(bitmap), c.expected);
    }
}

TEST_F(BmpReaderTest, MalformedFilesAreRefusedWithTheReason)
{
    // Starts from a plain 4 x 2 picture and lets the caller spoil chosen fields, so that the
    // refusal can be traced to that change.
    auto withFields = [](auto change) {
        CBmpFields fields;
        fields.width = 4;
        fields.height = 2;
        change(fields);
        const int bits = fields.bitCount == 0 ? 8 : fields.bitCount;
        // More than a 4 x 2 picture needs: 96 bytes at 8 bits against 8. A short file thus cannot
        // hide the fault under test, while the 8192 x 8192 claim still finds far too little.
        const auto pixelBytes = static_cast<std::size_t>(8 * 4 * bits / 8 + 64);
        return BuildBmp(fields, GreyColourTable(), std::string(pixelBytes, '\x02'));
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // Messages are matched as parts of the full text. The huge sizes must fail on their range,
    // before any product of them could overflow. The file with missing rows keeps 14 + 40 + 1024
    // bytes of headers and colour table plus 8 bytes, two of its four rows. A file of 4 bytes is
    // refused as lacking "BM" although it begins with it.
    const Case cases[] = {
        {"no BM", withFields([](CBmpFields& f) { f.magic = "MB"; }), "does not start with \"BM\""},
        {"compression 2", withFields([](CBmpFields& f) { f.compression = 2; }), "compression 2 is not supported"},
        {"compression 3", withFields([](CBmpFields& f) { f.compression = 3; }), "compression 3 is not supported"},
        {"4 bits", withFields([](CBmpFields& f) { f.bitCount = 4; }), "4 bits per pixel are not supported"},
        {"32 bits", withFields([](CBmpFields& f) { f.bitCount = 32; }), "32 bits per pixel are not supported"},
        {"run-length 24 bits", withFields([](CBmpFields& f) { f.bitCount = 24; f.compression = 1; }),
         "run-length encoding needs 8 bits per pixel"},
        {"width 0", withFields([](CBmpFields& f) { f.width = 0; }), "the size 0 x 2 is outside 1..8192"},
        {"width -4", withFields([](CBmpFields& f) { f.width = -4; }), "the size -4 x 2 is outside 1..8192"},
        {"top-down rows", withFields([](CBmpFields& f) { f.height = -2; }), "the size 4 x -2 is outside 1..8192"},
        {"width 8193", withFields([](CBmpFields& f) { f.width = 8193; }), "the size 8193 x 2 is outside 1..8192"},
        {"height 8193", withFields([](CBmpFields& f) { f.height = 8193; }), "the size 4 x 8193 is outside 1..8192"},
        {"huge sizes", withFields([](CBmpFields& f) { f.width = 0x7FFFFFFF; f.height = 0x7FFFFFFF; }),
         "is outside 1..8192"},
        {"claims 8192 x 8192 but holds little",
         withFields([](CBmpFields& f) { f.width = f.height = 8192; f.bitCount = 24; }), "the pixel data is cut short"},
        {"rows missing", Bmp8(4, 4, std::vector<std::uint8_t>(16, 2)).substr(0, 14 + 40 + 1024 + 8),
         "the pixel data is cut short"},
        {"pixel offset past the end", withFields([](CBmpFields& f) { f.pixelOffset = 0x7FFFFFF0; }),
         "the pixel data starts past the end of the file"},
        {"headers cut", Bmp8(2, 2, {2, 2, 2, 2}).substr(0, 30), "the file ends inside its headers"},
        {"only part of the file header", std::string("BM\x10\x00", 4), "does not start with \"BM\""},
        {"empty file", "", "does not start with \"BM\""},
        {"run-length data without end mark", BmpRle8(4, 2, {4, 3, 0, 0, 4, 3}),
         "the run-length data ends before its end mark"},
        {"run-length data ends in a literal", BmpRle8(4, 2, {0, 4, 1, 2}),
         "the run-length data ends inside a literal string"},
        {"run-length data ends in a move", BmpRle8(4, 2, {0, 2, 1}), "the run-length data ends inside a move"},
        {"run-length without data", BmpRle8(4, 2, {}), "the run-length data ends before its end mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBitmap bitmap;
        const std::string message = Read(c.bytes, bitmap);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // A refusal must leave no partial picture behind, even when decoding had already begun, as
        // in the run-length cases.
        EXPECT_EQ(bitmap.Width(), 0);
        EXPECT_EQ(bitmap.Height(), 0);
        EXPECT_EQ(bitmap.Pixels(), nullptr);
    }

    CBitmap missing;
    EXPECT_EQ(ReadBmpFile((dir.Path() + "/no such.bmp").c_str(), missing), "the file cannot be opened");
}

TEST_F(BmpReaderTest, TheLargestSidesAreAccepted)
{
    CBitmap bitmap;
    // 8192 is the last accepted side, since 8193 is refused above. The final column is read to
    // show that the row is complete.
    ASSERT_EQ(Read(Bmp8(8192, 1, std::vector<std::uint8_t>(8192, 7)), bitmap), "");
    EXPECT_EQ(bitmap.Width(), 8192);
    EXPECT_EQ(bitmap.Row(0)[8191], 7);
}

TEST_F(BmpReaderTest, AnImageFromABadFileIsEmptyDrawsNothingAndTheLogSaysWhy)
{
    ASSERT_TRUE(StartDisplay());
    WriteData("gfx/broken.bmp", "not a picture at all");
    // Must exist before the image is built, because the constructor does the loading and reports
    // the failure.
    CTraceCapture trace;
    CImageBase image("gfx\\Broken.BMP");
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_STREQ(image.Name(), "gfx\\Broken.BMP");
    // The reason is about the content, which shows that the file was found despite the backslash
    // and different case. The log and Name both keep the spelling the caller gave.
    EXPECT_NE(trace.Text().find("BMP 'gfx\\Broken.BMP' not loaded: the file does not start with \"BM\""),
              std::string::npos)
        << trace.Text();
    EXPECT_FALSE(image.Draw(0, 0, {0, 0, 8, 8}, nullptr, CDisplay::ScreenImage()));
    EXPECT_TRUE(platform.Shown().empty());

    CImageBase missing("gfx\\missing.bmp");
    EXPECT_EQ(missing.Width(), 0);
    EXPECT_NE(trace.Text().find("BMP 'gfx\\missing.bmp' not loaded: the file cannot be opened"), std::string::npos);
}

TEST_F(BmpReaderTest, AnImageFromAFileIsFoundWithoutRegardToCaseAndKnowsItsKeyPixels)
{
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565()));
    WriteData("gfx/Units/Boat.bmp", Bmp16(2, 2, {0x1111, 0x07E0, 0x2222, 0x3333}));
    // Differs from the other file in one bit of the second pixel, 0x03E0 in place of 0x07E0. Under
    // 5-6-5 that is not the key, so the flag must stay clear.
    WriteData("gfx/plain16.bmp", Bmp16(2, 2, {0x1111, 0x03E0, 0x2222, 0x3333}));
    CImageBase keyed("GFX\\units\\boat.bmp");
    EXPECT_EQ(keyed.Width(), 2);
    EXPECT_TRUE(keyed.KeyPixelsFlag());
    CImageBase plain("gfx\\plain16.bmp");
    EXPECT_EQ(plain.Width(), 2);
    EXPECT_FALSE(plain.KeyPixelsFlag());
    EXPECT_EQ(plain.Palette(), CDisplay::DefaultPalette());
}

} // namespace
