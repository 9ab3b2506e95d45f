#pragma once

#include "base/Result.h"
#include "map/MapGeometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Writes tile records that the map's tile decoder reads back: the province
// list, the quadtree, the packed index symbols and the packed light values.

inline constexpr int kTilePixels = kTileSize * kTileSize;

// One tile's content at its zoom level, rows top to bottom.
struct TileContent {
    // The province list as stored: province ids up to 1615, or derived
    // entries (see DerivedEntry). 1 to 256 entries.
    std::vector<std::uint16_t> entries;
    // Per pixel, the index of its entry.
    std::array<std::uint8_t, kTilePixels> index{};
    // Per pixel, the relief light 0..63.
    std::array<std::uint8_t, kTilePixels> light{};
};

enum class TreeSplit {
    // A square becomes a leaf when it holds one entry; its light is that of
    // its top-left pixel (the renderer interpolates between leaves).
    WhereEntryChanges,
    // A square becomes a leaf only when entry and light are the same
    // throughout, so every pixel's light is kept.
    WhereAnythingChanges,
};

// Encodes a tile record. Fails when the content cannot be stored: no
// entries or more than 256, an entry above 15 bits, a pixel index beyond the
// list, or a light above 63.
CResult EncodeTile(const TileContent& content, TreeSplit split, std::vector<std::uint8_t>& record);

// The entry that names another list entry as its base: `base` is that
// entry's list index (0..59, below the derived entry's own index); the entry
// reads as the base's neighbour number `neighbour` (0..14), or as the base
// itself for kSameAsBase; with owner borders on, it becomes a border record
// where the base's owner differs from that of its neighbour number
// `borderNeighbour` (0..15).
inline constexpr int kSameAsBase = 15;
std::uint16_t DerivedEntry(int base, int neighbour, int borderNeighbour);

// A tile content from per-pixel province ids: the list holds the distinct
// ids in order of first appearance. Fails when there are more than 256.
CResult TileFromProvinces(std::span<const std::uint32_t, kTilePixels> provinces,
                          std::span<const std::uint8_t, kTilePixels> light, TileContent& content);

// A tile's province ids with one more column (east) and row (south), rows
// top to bottom, so that the tile's last column and row see across its edge.
inline constexpr int kBorderedSide = kTileSize + 1;
using BorderedIds = std::array<std::uint32_t, kBorderedSide * kBorderedSide>;

// The number of `other` in the neighbour array of province `id`, or -1.
using NeighbourNumber = std::function<int(std::uint32_t id, std::uint32_t other)>;

// A tile content with one-pixel owner borders: the plain ids in order of
// first appearance, then a derived entry (kSameAsBase) for every pixel whose
// east neighbour, or else south neighbour, is another province in its
// neighbour array, so each boundary carries a border on its west or north
// side only. A pixel keeps its plain entry where no derived entry can stand:
// a base beyond list index 59, or a list already at 256 entries. Fails when
// an id is above 1615 or there are more than 256 plain ids.
CResult TileWithBorders(const BorderedIds& ids, std::span<const std::uint8_t, kTilePixels> light,
                        const NeighbourNumber& neighbourNumber, TileContent& content);
