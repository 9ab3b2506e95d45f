/*
 * Computes a province id and a light value for each world pixel from sine tables, and encodes them
 * into a lightmap level. The constructor fills the four tables, which nothing changes afterwards.
 * BuildLevel samples them tile by tile, passes each tile through border derivation and encoding
 * into a builder, then parses the finished bytes back into the caller's level. Border entries name
 * a neighbour by its position in the list from Neighbours, so a province table must be filled by
 * FillNeighbours to resolve them.
 */
#include "SyntheticWorld.h"

#include "map/MapGeometry.h"
#include "mapencoder/LightmapBuilder.h"
#include "mapencoder/TileEncoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CSyntheticWorld::CSyntheticWorld()
    : shiftX(WORLD_HEIGHT), shiftY(WORLD_WIDTH), lightX(WORLD_WIDTH), lightY(WORLD_HEIGHT)
{
    for (int y = 0; y < WORLD_HEIGHT; ++y) {
        shiftX[static_cast<std::size_t>(y)] = static_cast<int>(40 * std::sin(y / 53.0) + 20 * std::sin(y / 17.0));
        // Each light table holds 0 to 31, so the sum in LightAt is at most 62.
        lightY[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(15.5 + 15.5 * std::cos(y / 57.0));
    }
    for (int x = 0; x < WORLD_WIDTH; ++x) {
        // Whole periods across the width, so the seam shows no step.
        const double angle = 2 * std::numbers::pi * x / WORLD_WIDTH;
        shiftY[static_cast<std::size_t>(x)] = static_cast<int>(35 * std::sin(angle * 300) + 15 * std::sin(angle * 1111));
        lightX[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(15.5 + 15.5 * std::sin(angle * 400));
    }
}

std::uint32_t CSyntheticWorld::ProvinceAt(int x, int y) const
{
    const int cellWidth = WORLD_WIDTH / kColumns;
    int px = x + shiftX[static_cast<std::size_t>(y)];
    // The shift is under 60 pixels either way, so adding one width is enough to keep the remainder
    // from going negative.
    px = (px + WORLD_WIDTH) % WORLD_WIDTH;
    const int py = y + shiftY[static_cast<std::size_t>(x)];
    const int column = px / cellWidth;
    // The shift can push py past the map's edges: 7345 * 25 / 7296 gives 25, which the clamp
    // brings back to row 24.
    const int row = std::clamp(py * kRows / WORLD_HEIGHT, 0, kRows - 1);
    return static_cast<std::uint32_t>(row * kColumns + column + 1);
}

std::uint8_t CSyntheticWorld::LightAt(int x, int y) const
{
    return static_cast<std::uint8_t>(lightX[static_cast<std::size_t>(x)] + lightY[static_cast<std::size_t>(y)]);
}

std::vector<std::uint32_t> CSyntheticWorld::Neighbours(std::uint32_t id) const
{
    const int row = static_cast<int>(id - 1) / kColumns;
    const int column = static_cast<int>(id - 1) % kColumns;
    std::vector<std::uint32_t> list;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            if ((dr == 0 && dc == 0) || r < 0 || r >= kRows)
                continue;
            // Columns wrap but rows do not. Id 1 gets 64, 2, 128, 65, 66, in that order.
            const int c = (column + dc + kColumns) % kColumns;
            list.push_back(static_cast<std::uint32_t>(r * kColumns + c + 1));
        }
    }
    return list;
}

void CSyntheticWorld::FillNeighbours(CMapProvinceTable& provinces) const
{
    for (std::uint32_t id = 1; id <= kColumns * kRows; ++id) {
        std::vector<NeighbourEntry> entries;
        for (const std::uint32_t other : Neighbours(id))
            entries.push_back(NeighbourEntry{other, 0, 0});
        provinces.SetNeighbours(static_cast<int>(id), static_cast<int>(entries.size()), entries);
        // Ids 1 or 64 apart get different owners; ids 63 apart, such as 1 and 64 across the seam,
        // share one.
        provinces.SetOwner(static_cast<int>(id), static_cast<int>(id % 7));
        provinces.SetFullBright(static_cast<int>(id), true);
    }
}

CResult CSyntheticWorld::BuildLevel(int zoom, LightmapLevel& level) const
{
    CLightmapBuilder builder(zoom);
    const int width = WORLD_WIDTH >> zoom;
    const int height = WORLD_HEIGHT >> zoom;
    // Must count positions in the same order as FillNeighbours stores them; -1 means the two
    // provinces do not touch.
    const NeighbourNumber neighbourNumber = [this](std::uint32_t id, std::uint32_t other) {
        const std::vector<std::uint32_t> near = Neighbours(id);
        const auto at = std::find(near.begin(), near.end(), other);
        return at == near.end() ? -1 : static_cast<int>(at - near.begin());
    };
    BorderedIds ids{};
    std::array<std::uint8_t, kTilePixels> light{};
    TileContent content;
    for (int row = 0; row < TileRows(zoom); ++row) {
        for (int column = 0; column < TileColumns(zoom); ++column) {
            // The tile's pixels with one more column and row for the borders.
            for (int py = 0; py <= kTileSize; ++py) {
                // Below the last row the row itself is repeated, so the map's bottom edge makes no
                // boundary. The shift turns level pixels into zoom-0 ones.
                const int y = std::min(row * kTileSize + py, height - 1) << zoom;
                for (int px = 0; px <= kTileSize; ++px) {
                    const int x = ((column * kTileSize + px) % width) << zoom;
                    ids[static_cast<std::size_t>(py * kBorderedSide + px)] = ProvinceAt(x, y);
                    if (px < kTileSize && py < kTileSize)
                        light[static_cast<std::size_t>(py * kTileSize + px)] = LightAt(x, y);
                }
            }
            if (CResult tile = TileWithBorders(ids, light, neighbourNumber, content); !tile)
                return tile;
            std::vector<std::uint8_t> record;
            if (CResult encoded = EncodeTile(content, TreeSplit::WhereEntryChanges, record); !encoded)
                return encoded;
            if (CResult set = builder.SetTile(column, row, record); !set)
                return set;
        }
    }
    std::vector<std::uint8_t> file;
    if (CResult built = builder.Build(file); !built)
        return built;
    // The level is touched only here, so an earlier failure leaves it as it was.
    return ParseLightmapLevel(file, zoom, level);
}
