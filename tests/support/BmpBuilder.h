#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds BMP files byte by byte for the graphics tests, so that every field a
// reader looks at can be set, including to values no real file holds.
struct CBmpFields {
    std::string magic = "BM";
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t infoSize = 40;
    // Where the pixels start; by default right after the colour table.
    std::int64_t pixelOffset = -1;
};

// The file: 14-byte file header, info header (infoSize bytes, the first 40
// filled from the fields), the colour table, then the pixel data as given.
std::string BuildBmp(const CBmpFields& fields, const std::string& colourTable, const std::string& pixelData);

// Rows given top-down, rowBytes each, laid out as a BMP stores them: the
// bottom row first, each padded with zero bytes to a multiple of 4.
std::string BottomUpRows(const std::string& topDownRows, int rowBytes, int height);

// A 256-entry colour table (blue, green, red, reserved) of grey levels.
std::string GreyColourTable();

// An 8-bit BMP with a grey colour table; pixels top-down, width per row.
std::string Bmp8(int width, int height, const std::vector<std::uint8_t>& pixels);

// A 24-bit BMP; pixels top-down as red, green, blue triples.
std::string Bmp24(int width, int height, const std::vector<std::uint8_t>& rgb);

// A 16-bit BMP; pixels top-down, stored as written.
std::string Bmp16(int width, int height, const std::vector<std::uint16_t>& pixels);

// A run-length encoded 8-bit BMP with the given encoded data.
std::string BmpRle8(int width, int height, const std::vector<std::uint8_t>& data);

// An .act palette: 256 triples red, green, blue.
std::string ActPalette(const std::vector<std::uint8_t>& rgbTriples);
