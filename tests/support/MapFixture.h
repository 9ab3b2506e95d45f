#pragma once

#include "map/LightmapLevel.h"
#include "map/MapProvinces.h"
#include "mapencoder/MapTableEncoder.h"
#include "mapencoder/TileEncoder.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class CTempDir;

// Map tables for tests, written with the project's own encoder. Every tile
// of every level holds the default record unless one is set for it; the
// other tables start empty (all zeros) and tests fill in what they need.
struct CMapFixture {
    CMapFixture();

    std::array<BoundingBox, kMapProvinceCount> boxes{};
    std::vector<std::vector<NeighbourEntry>> neighbours;
    IdGrid idGrid{};
    std::vector<ShadeRecord> shade;
    std::vector<std::uint8_t> defaultTile;
    std::map<std::tuple<int, int, int>, std::vector<std::uint8_t>> tiles; // (zoom, column, row)
    std::string colourScales;

    // Writes every table under dir/map with the names the loader resolves.
    void Write(const CTempDir& dir) const;

    // One level's bytes as its file holds them.
    std::vector<std::uint8_t> LevelFile(int zoom) const;
    std::vector<std::uint8_t> AdjacencyFile() const;
    std::vector<std::uint8_t> ShadeFile() const;
};

// A colour-scale file of 26 blocks with LF line ends; scale s has stops of colour
// (s, s + 1, s + 2) + 10 k at positions 0, 20, 40, 64.
std::string PlainColourScales();
// A colour-scale file whose every scale is one warm gradient, unlike the
// plain scales: a table built from it after them differs in every column.
std::string WarmColourScales();

// A record whose every pixel is one province, with one light value.
std::vector<std::uint8_t> OneProvinceTile(std::uint16_t id, std::uint8_t light = 0);

// Encodes a tile; a failure fails the test.
std::vector<std::uint8_t> EncodeOrFail(const TileContent& content,
                                       TreeSplit split = TreeSplit::WhereAnythingChanges);

// A level in memory: every tile holds fill, except those of `tiles`
// ((column, row) to record). Records are stored in this order: fill first,
// then the others, so the last one set ends the data block.
LightmapLevel MakeLevel(int zoom, const std::vector<std::uint8_t>& fill,
                        const std::map<std::pair<int, int>, std::vector<std::uint8_t>>& tiles = {});

// Installs a set of province records for the lifetime of the object.
class CMapProvincesScope {
public:
    explicit CMapProvincesScope(CMapProvinces& provinces) { SetMapProvinces(&provinces); }
    ~CMapProvincesScope() { SetMapProvinces(nullptr); }
    CMapProvincesScope(const CMapProvincesScope&) = delete;
    CMapProvincesScope& operator=(const CMapProvincesScope&) = delete;
};
