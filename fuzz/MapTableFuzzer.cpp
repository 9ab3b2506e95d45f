// Feeds bytes to the loaders of the map tables: the neighbour lists, the
// bounding boxes with the shade grid they update, the id grid with shade
// values, the shade records, a tile level and the colour scales. The first
// byte chooses the table; with its bit 7 set the rest is repeated to the
// table's full size (or shaped so that it passes the size checks), so that
// the loaders get past their checks and the data is used.

#include "FuzzSupport.h"

#include "map/BoundingBoxTable.h"
#include "map/ColourScale.h"
#include "map/LightmapLevel.h"
#include "map/NeighbourTable.h"
#include "map/ShadeGrid.h"
#include "base/DataPath.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The input repeated end to end and cut at `length`. An empty input gives all zeros, so callers
// need no check of their own. Three bytes "abc" with length 10 grow from 3 to 6 to 10 filled bytes
// and end as "abcabcabca".
std::vector<std::uint8_t> Repeated(const std::uint8_t* data, std::size_t size, std::size_t length)
{
    std::vector<std::uint8_t> bytes(length);
    if (size == 0 || length == 0)
        return bytes;
    // Doubling copies: the whole tables are large and the fuzzer's time short.
    std::size_t filled = std::min(size, length);
    std::memcpy(bytes.data(), data, filled);
    // Before each pass the filled part is a whole number of repeats, so copying from the start
    // keeps the pattern in step. As n is never more than `filled`, source and destination do not
    // overlap, which memcpy requires.
    while (filled < length) {
        const std::size_t n = std::min(filled, length - filled);
        std::memcpy(bytes.data() + filled, bytes.data(), n);
        filled += n;
    }
    return bytes;
}

// Overwrites four bytes with the value, lowest byte first: 0x01020304 becomes 04 03 02 01. The
// vector must already reach at + 4, as it is not grown here.
void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Adjacency(const std::uint8_t* data, std::size_t size, bool shaped)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    if (shaped && size > 0) {
        // Rising starts taken from the input, then that many entries.
        bytes.assign(CNeighbourTable::kStartBytes, 0);
        std::uint32_t count = 0;
        // Each start is written before its province's 0 to 3 entries are added, so the starts
        // never fall and the last one holds the total. With the input bytes 5, 2 the first starts
        // are 0, 2 and 3: province 1 takes 2 % 4 entries and province 2 takes 5 % 4.
        for (int p = 1; p <= kMapProvinceCount; ++p) {
            PutLe32(bytes, static_cast<std::size_t>(p) * 4, count);
            if (p < kMapProvinceCount)
                count += data[static_cast<std::size_t>(p) % size] % 4;
        }
        const std::vector<std::uint8_t> entries = Repeated(data, size, count * CNeighbourTable::kEntryBytes);
        bytes.insert(bytes.end(), entries.begin(), entries.end());
    }
    CNeighbourTable table;
    if (!table.Parse(bytes))
        return;
    // The lists go into a table of their own, so the neighbours in FuzzProvinces() stay the same
    // for later inputs.
    CMapProvinceTable scratch;
    table.HandTo(scratch);
    for (int p = 0; p < kProvinceRecordCount; ++p) {
        for (int k = 0; k < scratch.NeighbourCount(p); ++k)
            FUZZ_CHECK(IsProvinceRecordId(scratch.NeighbourId(p, k)));
        FUZZ_CHECK(scratch.LeadingNeighbourCount(p) <= scratch.NeighbourCount(p));
    }
}

void BoundingBoxes(const std::uint8_t* data, std::size_t size, bool shaped)
{
    const std::vector<std::uint8_t> bytes =
        shaped ? Repeated(data, size, kBoundingBoxFileBytes) : std::vector<std::uint8_t>(data, data + size);
    // All boxes are read into a local table and just one is passed on to the shared provinces,
    // which keeps the work for each input to a single grid update.
    CMapProvinceTable boxes;
    if (!ReadBoundingBoxes(bytes, boxes))
        return;
    CMapProvinceTable& provinces = FuzzProvinces();
    CShadeGrid& grid = ShadeGrid();
    // Spreads the first byte over the table: 0 gives province 1, 10 gives 61 and 255 gives 1531,
    // which is still a map province. An empty input also gives 1.
    const int p = 1 + (size > 0 ? data[0] : 0) * 6;
    provinces.SetBoundingBox(p, boxes.GetBoundingBox(p));
    grid.UpdateShadeGrid(p);
    // The steps of 13 and 17 sample the grid instead of reading every cell.
    for (int row = 0; row < CShadeGrid::kRows; row += 13) {
        for (int column = 0; column < CShadeGrid::kColumns; column += 17)
            FUZZ_CHECK(grid.Cell(row, column) <= 127);
    }
}

void IdGrid(const std::uint8_t* data, std::size_t size, bool shaped)
{
    const std::vector<std::uint8_t> bytes =
        shaped ? Repeated(data, size, CMapTiles::kIdGridBytes) : std::vector<std::uint8_t>(data, data + size);
    if (!MapTiles().LoadIdGrid(bytes))
        return;
    // Eight bytes make one record, four for k and four for d; a shorter remainder is not used. The
    // loop runs over the original input, not the repeated bytes, so its length follows the input's
    // size.
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        ShadeRecord record;
        for (int k = 0; k < 4; ++k) {
            record.k[k] = data[i + static_cast<std::size_t>(k)];
            record.d[k] = data[i + 4 + static_cast<std::size_t>(k)];
        }
        // x runs from one world width left of the map to one right of it, so wrapping is exercised
        // too, while y stays on the map. Both depend on the record's position alone.
        const int x = static_cast<int>(i * 977) % (3 * WORLD_WIDTH) - WORLD_WIDTH;
        const int y = static_cast<int>(i * 613) % WORLD_HEIGHT;
        FUZZ_CHECK(IsProvinceRecordId(MapTiles().IdGridLookup(x, y, record.k[0])));
        const int value = CShadeGrid::ShadeValue(x, y, record);
        FUZZ_CHECK(value >= 0 && value <= 255);
    }
}

void ShadeRecords(const std::uint8_t* data, std::size_t size, bool shaped)
{
    const std::vector<std::uint8_t> bytes =
        shaped ? Repeated(data, size, CShadeGrid::kRecordFileBytes) : std::vector<std::uint8_t>(data, data + size);
    if (!ShadeGrid().LoadRecords(bytes))
        return;
    // The negative values make the update handle positions below zero as well as on the map. The
    // box is stored first because the update is given only the province number.
    FuzzProvinces().SetBoundingBox(1, BoundingBox{-200, -200, 300, 300});
    ShadeGrid().UpdateShadeGrid(1);
}

void Level(const std::uint8_t* data, std::size_t size, bool shaped)
{
    // The zoom byte must exist, and the sampling loop further down divides by `size`.
    if (size < 1)
        return;
    const int zoom = data[0] % kZoomLevelCount;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (shaped) {
        // Offsets repeated from the input, then the input as the data block.
        const std::size_t offsetBytes = static_cast<std::size_t>(TileCount(zoom)) * 3;
        // The four extra bytes make room for the block's size, which PutLe32 then writes over the
        // repeated input. With 100 input bytes that field reads 64 00 00 00 and exactly 100 bytes
        // follow it.
        bytes = Repeated(data, size, offsetBytes + 4);
        PutLe32(bytes, offsetBytes, static_cast<std::uint32_t>(size));
        bytes.insert(bytes.end(), data, data + size);
    }
    LightmapLevel level;
    if (!ParseLightmapLevel(bytes, zoom, level))
        return;
    FUZZ_CHECK(level.data.size() == level.dataSize);
    CMapTiles& tiles = MapTiles();
    // The level is moved from here, so its size is checked before this call.
    tiles.SetLevel(zoom, std::move(level));
    const int side = kTileSize << zoom;
    // The large factors scatter the 24 positions over the map, and the input bytes shift them. The
    // biggest sum is 255 * 29 + 23 * 104729 = 2416162, so it fits an int and the remainders are
    // not negative.
    for (std::size_t i = 0; i < 24; ++i) {
        const int x = static_cast<int>(data[i % size] * 61 + i * 7919) % WORLD_WIDTH;
        const int y = static_cast<int>(data[(i + 1) % size] * 29 + i * 104729) % WORLD_HEIGHT;
        DecodeAndCheck(tiles, x, y, zoom);
        // Half a tile further right, the position may lie in the next tile or past WORLD_WIDTH, so
        // the lookup cannot count on the tile just decoded.
        FUZZ_CHECK(IsProvinceRecordId(tiles.ProvinceAt(x + side / 2, y, zoom)));
    }
}

void ColourScales(const std::uint8_t* data, std::size_t size)
{
    // Set up once per process. The process id in the name keeps fuzzers running side by side from
    // overwriting each other's file.
    static const std::string directory = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("tarnowyn-fuzz-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(path + "/map");
        SetDataDirectory(path);
        return path;
    }();
    std::FILE* file = std::fopen((directory + "/map/colorscales.csv").c_str(), "wb");
    if (file == nullptr)
        return;
    // ReadColourScales takes no bytes, so the input has to go through a real file. Closing it
    // first makes sure that buffered bytes are written before they are read.
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    ReadColourScales();
    for (int s = 0; s < kColourScaleCount; ++s) {
        for (const ColourStop& stop : GetColourScale(s).stops)
            FUZZ_CHECK(!(stop.red > 255) && !(stop.green > 255) && !(stop.blue > 255));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzProvinces();
    if (size < 1)
        return 0;
    const bool shaped = (data[0] & 0x80) != 0;
    const std::uint8_t* rest = data + 1;
    const std::size_t length = size - 1;
    // Bit 7 is masked off, so it does not affect the choice: 0x83 gives shaped shade records (3 %
    // 6), 0x0B the colour scales (11 % 6 = 5). The colour scales have no shaped form.
    switch ((data[0] & 0x7F) % 6) {
    case 0:
        Adjacency(rest, length, shaped);
        break;
    case 1:
        BoundingBoxes(rest, length, shaped);
        break;
    case 2:
        IdGrid(rest, length, shaped);
        break;
    case 3:
        ShadeRecords(rest, length, shaped);
        break;
    case 4:
        Level(rest, length, shaped);
        break;
    default:
        ColourScales(rest, length);
        break;
    }
    return 0;
}
