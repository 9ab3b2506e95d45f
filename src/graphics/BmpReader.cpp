/*
 * Turns a BMP file into a bitmap: the headers are read into byte arrays, picked apart and checked,
 * and only then is memory taken for the pixels. ReadBmpFile is the way in and does the clean-up,
 * ReadBmp makes the checks and copies uncompressed rows, and DecodeRle8 takes over for run-length
 * data. Problems travel upwards as text, an empty string meaning success. Since 24-bit pixels are
 * converted by CDisplay::RgbToPixel, the display's pixel format must be set before such a picture
 * is read; until then its pixels all become 0.
 */
#include "graphics/BmpReader.h"

#include "data/DataFile.h"
#include "graphics/Bitmap.h"
#include "graphics/Display.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

// Put together from single bytes, low byte first, so neither the machine's byte order nor
// alignment matters: 0x28, 0x01 gives 0x0128.
std::uint32_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t U32(const std::uint8_t* p)
{
    return U16(p) | (U16(p + 2) << 16);
}

// Width and height are signed in the file; a negative one stays negative here and is caught by the
// size check in ReadBmp.
std::int32_t S32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(U32(p));
}

struct CBmpHeader {
    std::uint32_t pixelOffset = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

// Decodes run-length encoded 8-bit data into the bitmap, from the bottom row
// up. Runs and literal strings that reach past a row's end, and rows above
// the top, are dropped; the input is always read to its end mark.
std::string DecodeRle8(const std::vector<std::uint8_t>& data, CBitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    std::size_t at = 0;
    int x = 0;
    int row = 0; // counted from the bottom
    // Stores a pixel only where column and row exist, but moves x on in either case; x == width
    // means the row is full.
    auto put = [&](std::uint8_t value) {
        if (x < width && row < height)
            bitmap.Row(height - 1 - row)[x] = value;
        // Held at the edge so that no count of runs can overflow.
        x = std::min(x + 1, width);
    };
    // Every read is preceded by a length check, which keeps at <= data.size(), so the unsigned
    // difference data.size() - at cannot wrap.
    for (;;) {
        if (data.size() - at < 2)
            return "the run-length data ends before its end mark";
        const std::uint8_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        // A count above 0 is a run: the bytes 3, 7 put three pixels of value 7. A count of 0 makes
        // the second byte a command or a literal length.
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(value);
            continue;
        }
        if (value == 0) { // end of row
            x = 0;
            row = std::min(row + 1, height);
        } else if (value == 1) { // end of picture
            return {};
        } else if (value == 2) { // move right and up
            if (data.size() - at < 2)
                return "the run-length data ends inside a move";
            // Pixels passed over by a move are not written. Both positions stop at the edge, like
            // x in put.
            x = std::min(x + data[at], width);
            row = std::min(row + data[at + 1], height);
            at += 2;
        } else { // literal bytes, padded to a 16-bit boundary
            // An odd literal string has one filler byte: for 3 values, 3 + (3 & 1) = 4 bytes are
            // consumed but only 3 are drawn.
            const std::size_t length = value + (value & 1);
            if (data.size() - at < length)
                return "the run-length data ends inside a literal string";
            for (int i = 0; i < value; ++i)
                put(data[at + static_cast<std::size_t>(i)]);
            at += length;
        }
    }
}

std::string ReadBmp(CDataFile& file, CBitmap& bitmap)
{
    std::uint8_t fileHeader[kFileHeaderSize] = {};
    std::uint8_t info[kInfoHeaderSize] = {};
    if (file.Failed())
        return "the file cannot be opened";
    // 19778 is 0x4D42, the letters B (0x42) and M (0x4D) read low byte first.
    if (!file.Read(fileHeader, sizeof fileHeader) || U16(fileHeader) != 19778)
        return "the file does not start with \"BM\"";
    if (!file.Read(info, sizeof info))
        return "the file ends inside its headers";

    CBmpHeader header;
    header.pixelOffset = U32(fileHeader + 10);
    header.width = S32(info + 4);
    header.height = S32(info + 8);
    header.bitCount = U16(info + 14);
    header.compression = U32(info + 16);
    header.coloursUsed = U32(info + 32);

    if (header.compression != 0 && header.compression != 1)
        return "compression " + std::to_string(header.compression) + " is not supported";
    if (header.bitCount != 1 && header.bitCount != 8 && header.bitCount != 16 && header.bitCount != 24)
        return std::to_string(header.bitCount) + " bits per pixel are not supported";
    if (header.compression == 1 && header.bitCount != 8)
        return "run-length encoding needs 8 bits per pixel";
    // Must come before the size arithmetic and Allocate. It also refuses pictures with a negative
    // height, which is how BMP marks rows stored top-down.
    if (header.width < 1 || header.width > CBitmap::kMaxSide || header.height < 1 ||
        header.height > CBitmap::kMaxSide)
        return "the size " + std::to_string(header.width) + " x " + std::to_string(header.height) +
               " is outside 1..8192";

    // All sizes below fit easily in 64 bits: at most 8192 x 8192 x 3 bytes.
    const std::int64_t fileSize = file.Size();
    // Without this test, an offset past the end would make the size of the run-length data below
    // negative.
    if (header.pixelOffset > static_cast<std::uint64_t>(fileSize))
        return "the pixel data starts past the end of the file";
    // Rows in the file are padded to 4 bytes. A 24-bit row of 5 pixels has 120 bits: (120 + 31) /
    // 32 = 4 words, so 16 bytes.
    const std::int64_t fileRow = ((static_cast<std::int64_t>(header.bitCount) * header.width + 31) / 32) * 4;
    if (header.compression == 0 && header.pixelOffset + fileRow * header.height > fileSize)
        return "the pixel data is cut short";

    const int bits = header.bitCount == 24 ? 16 : static_cast<int>(header.bitCount);
    if (!bitmap.Allocate(header.width, header.height, bits))
        return "no memory for the picture";
    // The file may hold any 32-bit count, so it is held to the largest int before the cast.
    bitmap.SetColourCount(static_cast<int>(std::min<std::uint32_t>(header.coloursUsed, 0x7FFFFFFF)));

    // The pixels are found by the file header's offset, from the file's start.
    if (!file.Seek(static_cast<int>(header.pixelOffset)))
        return "the pixel data cannot be reached";

    if (header.compression == 1) {
        // Takes everything from the pixel offset to the end of the file; the decoder finds the
        // true end by its end mark.
        std::vector<std::uint8_t> data(static_cast<std::size_t>(fileSize - header.pixelOffset));
        if (!data.empty() && !file.Read(data.data(), data.size()))
            return "the pixel data cannot be read";
        return DecodeRle8(data, bitmap);
    }

    std::vector<std::uint8_t> row(static_cast<std::size_t>(fileRow));
    const int height = bitmap.Height();
    const int width = bitmap.Width();
    for (int i = 0; i < height; ++i) {
        if (!file.Read(row.data(), row.size()))
            return "the pixel data cannot be read";
        // The first row in the file is the bottom one, so i = 0 fills row height - 1.
        std::uint8_t* out = bitmap.Row(height - 1 - i);
        switch (header.bitCount) {
        case 1:
            std::memcpy(out, row.data(), static_cast<std::size_t>(bitmap.Pitch()));
            break;
        case 8:
            std::memcpy(out, row.data(), static_cast<std::size_t>(width));
            break;
        case 16:
            for (int x = 0; x < width; ++x) {
                const auto pixel = static_cast<std::uint16_t>(U16(row.data() + 2 * x));
                std::memcpy(out + 2 * x, &pixel, 2);
            }
            break;
        default: { // 24: blue, green, red
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* bgr = row.data() + 3 * x;
                const std::uint16_t pixel = CDisplay::RgbToPixel(bgr[2], bgr[1], bgr[0]);
                std::memcpy(out + 2 * x, &pixel, 2);
            }
            break;
        }
        }
    }
    return {};
}

} // namespace

std::string ReadBmpFile(const char* path, CBitmap& bitmap)
{
    // Freed first, so that a refusal before Allocate leaves no earlier picture behind.
    bitmap.Free();
    CDataFile file(path);
    std::string problem = ReadBmp(file, bitmap);
    // A failure can also come after Allocate, with some rows already filled; this drops the
    // partial picture.
    if (!problem.empty())
        bitmap.Free();
    return problem;
}
