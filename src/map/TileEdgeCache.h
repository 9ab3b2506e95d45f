#pragma once

#include "map/TileEdges.h"

#include <vector>

class CMapTiles;

// The edges of the tiles decoded during one pass, so that each tile is
// decoded once per pass instead of once more for each neighbour that needs
// it. A pass draws a row of tiles after the row below, so tiles are kept by
// their world column and the parity of their row: a view of any width, also
// across the seam, finds the row below it whole, and a tile two rows further
// down has made way. Allocates only when constructed.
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
    static constexpr int kGridColumns = TileColumns(0);
    static constexpr int kGridRows = 2;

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
