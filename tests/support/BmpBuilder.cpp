/*
 * Assembles BMP images as byte strings in memory. The Bmp functions turn pixel values into file
 * order, fill in a CBmpFields and hand both to BuildBmp, which writes the headers, colour table
 * and pixel data in sequence. Uncompressed pixels pass through BottomUpRows on the way; run-length
 * data does not. ActPalette stands apart and yields bare palette bytes.
 */
#include "support/BmpBuilder.h"

namespace {

// Shifts put the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

std::string BuildBmp(const CBmpFields& fields, const std::string& colourTable, const std::string& pixelData)
{
    // At least 40 info bytes are written even if a smaller size is asked for, which also keeps the
    // padding count below from wrapping. The header still states the requested size.
    const std::uint32_t infoSize = fields.infoSize < 40 ? 40 : fields.infoSize;
    // A negative pixelOffset means the real position: with a 1024-byte table and 40 info bytes, 14
    // + 40 + 1024 = 1078. An explicit value changes only the header field, not where the pixels
    // go.
    const std::uint32_t offset = fields.pixelOffset >= 0
        ? static_cast<std::uint32_t>(fields.pixelOffset)
        : 14 + infoSize + static_cast<std::uint32_t>(colourTable.size());
    std::string out = fields.magic.substr(0, 2);
    Put32(out, static_cast<std::uint32_t>(14 + infoSize + colourTable.size() + pixelData.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, fields.infoSize);
    Put32(out, static_cast<std::uint32_t>(fields.width));
    Put32(out, static_cast<std::uint32_t>(fields.height));
    Put16(out, 1);
    Put16(out, fields.bitCount);
    Put32(out, fields.compression);
    Put32(out, static_cast<std::uint32_t>(pixelData.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, fields.coloursUsed);
    Put32(out, 0);
    out.append(infoSize - 40, '\0');
    out += colourTable;
    out += pixelData;
    return out;
}

std::string BottomUpRows(const std::string& topDownRows, int rowBytes, int height)
{
    // Rounds up to a multiple of four, as BMP rows require: 9 bytes become 12, 8 stay 8.
    const int padded = (rowBytes + 3) & ~3;
    std::string out;
    for (int row = height - 1; row >= 0; --row) {
        // The input rows carry no padding. A short last row is zero-filled by the resize, but
        // substr throws if a row starts beyond the end of the input.
        std::string line = topDownRows.substr(static_cast<std::size_t>(row) * rowBytes, rowBytes);
        line.resize(static_cast<std::size_t>(padded), '\0');
        out += line;
    }
    return out;
}

std::string GreyColourTable()
{
    std::string table;
    for (int i = 0; i < 256; ++i) {
        // Blue, green and red are equal, so index i shows as grey level i; the fourth byte is
        // reserved.
        table.append(3, static_cast<char>(i));
        table += '\0';
    }
    return table;
}

std::string Bmp8(int width, int height, const std::vector<std::uint8_t>& pixels)
{
    CBmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.coloursUsed = 256;
    return BuildBmp(fields, GreyColourTable(),
                    BottomUpRows(std::string(pixels.begin(), pixels.end()), width, height));
}

std::string Bmp24(int width, int height, const std::vector<std::uint8_t>& rgb)
{
    std::string bgr;
    // BMP stores blue first, so each triple is reversed. An incomplete triple at the end is
    // dropped.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        bgr += static_cast<char>(rgb[i + 2]);
        bgr += static_cast<char>(rgb[i + 1]);
        bgr += static_cast<char>(rgb[i]);
    }
    CBmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = 24;
    return BuildBmp(fields, "", BottomUpRows(bgr, 3 * width, height));
}

std::string Bmp16(int width, int height, const std::vector<std::uint16_t>& pixels)
{
    std::string bytes;
    for (std::uint16_t pixel : pixels)
        Put16(bytes, pixel);
    CBmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = 16;
    return BuildBmp(fields, "", BottomUpRows(bytes, 2 * width, height));
}

// The data goes in unchanged, so the caller supplies the run codes and end markers, with rows
// already bottom-up.
std::string BmpRle8(int width, int height, const std::vector<std::uint8_t>& data)
{
    CBmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.compression = 1;
    fields.coloursUsed = 256;
    return BuildBmp(fields, GreyColourTable(), std::string(data.begin(), data.end()));
}

// Red, green, blue order is kept, without header or padding, and the length is not checked.
std::string ActPalette(const std::vector<std::uint8_t>& rgbTriples)
{
    return std::string(rgbTriples.begin(), rgbTriples.end());
}
