#pragma once

#include "base/Result.h"
#include "map/MapGeometry.h"
#include "map/ShadeRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The coarse shade of the map: one value 0..127 per zoom-0 tile (228 rows
// of 592), computed from each tile's shade record and the visibility and
// terrain of the provinces it names. The renderer lightens tiles by it.
class CShadeGrid {
public:
    static constexpr int kColumns = WORLD_WIDTH / kTileSize;
    static constexpr int kRows = WORLD_HEIGHT / kTileSize;
    static constexpr int kCellCount = kColumns * kRows;
    static constexpr std::size_t kRecordFileBytes = static_cast<std::size_t>(kCellCount) * kShadeRecordBytes;

    CShadeGrid();

    // The shade records from the bytes of map\incgrid.tbl, one per zoom-0
    // tile, row-major. Fails, saying why, when the file is too short.
    CResult LoadRecords(std::span<const std::uint8_t> bytes);
    const ShadeRecord& Record(int row, int column) const;

    // The cell's value; rows or columns outside the grid read as 0.
    std::uint8_t Cell(int row, int column) const;
    void SetCell(int row, int column, std::uint8_t value);

    // 0..255 from the provinces a shade record names around world pixel
    // (x, y): how far the pixel lies from a change between sea and land or
    // between visible and hidden provinces.
    static int ShadeValue(int x, int y, const ShadeRecord& record);

    // Recomputes every cell within 64 pixels of province p's bounding box,
    // on both sides of the east-west seam when the box crosses it.
    void UpdateShadeGrid(int p);

    // Every cell back to 0 and every record cleared.
    void Clear();

private:
    std::vector<ShadeRecord> records;
    std::vector<std::uint8_t> cells;
};

// The program's one instance.
CShadeGrid& ShadeGrid();
