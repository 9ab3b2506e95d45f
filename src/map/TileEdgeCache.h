#pragma once

#include "map/TileEdges.h"

#include <vector>

class CMapTiles;

// The edges of the tiles decoded during one pass, so that each tile is
// decoded once per pass instead of once more for each neighbour that needs
// it. Tiles are kept by their place in a small grid: one that another tile
// has taken since is decoded again. Allocates only when constructed.
class CTileEdgeCache {
public:
    CTileEdgeCache();

    // Forgets every tile: the tiles may change between passes.
    void NewPass();

    // The edges of the tile of zoom level `zoom` at world pixel (x, y),
    // decoding it when the pass has not kept them.
    TileEdges Find(CMapTiles& tiles, int x, int y, int zoom);

    // Keeps the edges of the tile CMapTiles has just decoded for (x, y).
    const TileEdges& Keep(const CMapTiles& tiles, int x, int y, int zoom);

private:
    // A view of 608 x 544 pixels shows 19 x 17 tiles and takes its edges
    // from one column and one row more.
    static constexpr int kGridColumns = 32;
    static constexpr int kGridRows = 32;

    struct Slot {
        TileEdges edges;
        int column = 0;
        int row = 0;
        int zoom = 0;
        unsigned pass = 0;
    };

    Slot& SlotOf(int column, int row);

    std::vector<Slot> slots;
    unsigned pass = 1;
};
