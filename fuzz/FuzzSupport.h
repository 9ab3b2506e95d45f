#pragma once

#include "map/MapGeometry.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "map/Quadtree.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Shared by the map fuzzers: checks that stop the run with a crash report
// when a property fails, and a province table with neighbour lists and
// owners so that derived tile entries have something to resolve through.

#define FUZZ_CHECK(condition)        \
    do {                             \
        if (!(condition))            \
            __builtin_trap();        \
    } while (false)

// Provinces 1..1614 with up to 16 neighbours each and owners that differ
// between neighbours now and then.
inline CMapProvinceTable& FuzzProvinces()
{
    static CMapProvinceTable* table = [] {
        auto* provinces = new CMapProvinceTable;
        for (int p = 1; p <= kLastMapProvince; ++p) {
            std::vector<NeighbourEntry> list;
            for (int k = 0; k < p % 17; ++k)
                list.push_back(NeighbourEntry{static_cast<std::uint32_t>((p * 7 + k * 13) % 1619), 0, 0});
            provinces->SetNeighbours(p, static_cast<int>(list.size()), list);
            provinces->SetOwner(p, p % 5);
            provinces->SetFullBright(p, p % 2 == 0);
            provinces->SetTerrain(p, p % 10);
            provinces->SetVisible(p, p % 3 != 0);
        }
        SetMapProvinces(provinces);
        return provinces;
    }();
    return *table;
}

// Walks the decoded tile the way the renderer does, reading a symbol and a
// light value for every leaf and pixel, and checks what it reads.
struct CFuzzWalker {
    CMapTiles& tiles;
    int symbols = 0;

    void Take()
    {
        const std::uint32_t province = tiles.ListEntry(tiles.NextSymbol());
        FUZZ_CHECK(IsProvinceRecordId(province));
        FUZZ_CHECK(tiles.NextLight() < 64);
        ++symbols;
    }
    void Leaf(int, int, int) { Take(); }
    void Pixels(int, int)
    {
        for (int i = 0; i < 4; ++i)
            Take();
    }
};

// Decodes the tile holding (x, y) of a level and checks everything the
// renderer and picking read from it.
inline void DecodeAndCheck(CMapTiles& tiles, int x, int y, int zoom)
{
    tiles.DecodeTile(x, y, zoom);
    FUZZ_CHECK(tiles.ListCount() >= 1 && tiles.ListCount() <= CMapTiles::kMaxListEntries);
    FUZZ_CHECK(tiles.SymbolCount() >= 1 && tiles.SymbolCount() <= CMapTiles::kMaxSymbols);
    tiles.FillIndexBuffer(0, 0, kTileDepth);
    tiles.RewindStreams();
    CFuzzWalker walker{tiles};
    WalkQuadtree(tiles.TreeBits(), 0, 0, kTileDepth, walker);
    FUZZ_CHECK(walker.symbols == tiles.SymbolCount());
    for (int i = 0; i < kTileSize * kTileSize; i += 7) {
        const int px = i % kTileSize;
        const int py = i / kTileSize;
        FUZZ_CHECK(IsProvinceRecordId(tiles.ListEntry(tiles.IndexBuffer()[py * CMapTiles::kBufferStride + px])));
    }
}
