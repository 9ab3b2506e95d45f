/*
 * Keeps two row-major arrays, one shade record and one shade byte per tile, and recomputes parts
 * of the second from the first. LoadRecords fills the records but leaves the cells alone, so
 * UpdateShadeGrid has to run afterwards for each province whose surroundings need a value. It
 * walks the tiles around the province and passes each one's record to ShadeValue, which reads
 * terrain and visibility from the shared map tables.
 */
#include "map/ShadeGrid.h"

#include "map/MapProvinces.h"
#include "map/MapTiles.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLakeTerrain = 6;
constexpr int kShadeMargin = 64;

} // namespace

CShadeGrid::CShadeGrid() : records(kCellCount), cells(kCellCount, 0) {}

CShadeGrid& ShadeGrid()
{
    static CShadeGrid grid;
    return grid;
}

void CShadeGrid::Clear()
{
    std::fill(records.begin(), records.end(), ShadeRecord{});
    std::fill(cells.begin(), cells.end(), 0);
}

CResult CShadeGrid::LoadRecords(std::span<const std::uint8_t> bytes)
{
    // The size is checked before anything is copied, so a short file leaves the old records whole;
    // bytes past the needed length are ignored.
    if (bytes.size() < kRecordFileBytes) {
        return CResult::Failure("it needs " + std::to_string(kRecordFileBytes) + " bytes, the file has " + std::to_string(bytes.size()));
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Four index bytes come first, then four distances. With 592 columns, the record of row 1,
        // column 0 starts at byte 592 * 8 = 4736.
        const std::uint8_t* at = bytes.data() + i * kShadeRecordBytes;
        std::copy(at, at + 4, records[i].k);
        std::copy(at + 4, at + 8, records[i].d);
    }
    return CResult::Ok();
}

const ShadeRecord& CShadeGrid::Record(int row, int column) const
{
    // Static, because the function returns a reference that must outlive the call. Its zero
    // indices send ShadeValue down the k[0] == 0 path.
    static const ShadeRecord kNone;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return kNone;
    return records[static_cast<std::size_t>(row * kColumns + column)];
}

std::uint8_t CShadeGrid::Cell(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return 0;
    return cells[static_cast<std::size_t>(row * kColumns + column)];
}

void CShadeGrid::SetCell(int row, int column, std::uint8_t value)
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
        cells[static_cast<std::size_t>(row * kColumns + column)] = value;
}

int CShadeGrid::ShadeValue(int x, int y, const ShadeRecord& record)
{
    const CMapTiles& tiles = MapTiles();
    const CMapProvinces& provinces = MapProvinces();
    int terrain[4];
    bool visible[4];
    for (int k = 0; k < 4; ++k) {
        const int id = static_cast<int>(tiles.IdGridLookup(x, y, record.k[k]));
        terrain[k] = provinces.Terrain(id);
        visible[k] = provinces.IsVisible(id);
    }

    // Without a first index only the nearest visible sea counts: distances 90 and 40 to two such
    // provinces give 40, and none gives 255.
    if (record.k[0] == 0) {
        int result = 255;
        for (int k = 1; k < 4; ++k) {
            if (terrain[k] == kSeaTerrain && visible[k])
                result = std::min<int>(result, record.d[k]);
        }
        return result;
    }

    const bool sea = terrain[0] == kSeaTerrain;
    if (!sea && terrain[0] > kSeaTerrain)
        return 0;
    // A visible province starts dark and is raised by near neighbours, a hidden one starts at 255
    // and is lowered. A visible land pixel 55 from a matching neighbour gets 255 - 55 = 200,
    // stored as 100.
    int result = visible[0] ? 0 : 255;
    for (int k = 1; k < 4; ++k) {
        if (terrain[k] == kLakeTerrain)
            return 0;
        const int near = record.d[k];
        if (visible[0]) {
            // Brighter towards a neighbour of the other kind.
            const bool other = sea ? terrain[k] == kSeaTerrain && !visible[k] : terrain[k] > kLakeTerrain;
            if (other)
                result = std::max(result, 255 - near);
        } else {
            const bool other = sea ? terrain[k] < kSeaTerrain && visible[k] : terrain[k] <= kSeaTerrain && visible[k];
            if (other)
                result = std::min(result, near);
        }
    }
    return result;
}

void CShadeGrid::UpdateShadeGrid(int p)
{
    const BoundingBox box = MapProvinces().GetBoundingBox(p);
    std::int64_t left = std::int64_t{box.x1} - kShadeMargin;
    std::int64_t right = std::int64_t{box.x2} + kShadeMargin;
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{box.y1} - kShadeMargin, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{box.y2} + kShadeMargin, WORLD_HEIGHT);
    // Only x within one wrap of the world finds a cell; a box from the file
    // may reach much further, and skipping whole steps keeps each x on its
    // cell.
    constexpr std::int64_t kFirstX = -WORLD_WIDTH;
    constexpr std::int64_t kEndX = 2 * WORLD_WIDTH;
    // Rounds up to whole tiles: a left of -18950 lies 6 short of -18944, so one step of 32 moves
    // it to -18918.
    if (left < kFirstX)
        left += (kFirstX - left + kTileSize - 1) / kTileSize * kTileSize;
    right = std::min(right, kEndX);

    for (std::int64_t y = top; y < bottom; y += kTileSize) {
        for (std::int64_t x = left; x < right; x += kTileSize) {
            const int wrapped = WrapWorldX(static_cast<int>(x));
            if (wrapped < 0 || wrapped >= WORLD_WIDTH)
                continue;
            const int row = static_cast<int>(y) / kTileSize;
            const int column = wrapped / kTileSize;
            const int value = ShadeValue(wrapped, static_cast<int>(y), Record(row, column));
            // Halving brings 0..255 into the cell's 0..127.
            SetCell(row, column, static_cast<std::uint8_t>(value / 2));
        }
    }
}
