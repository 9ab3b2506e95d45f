#pragma once

#include "map/MapGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

class CMapTiles;

// The light a tile hands to its neighbours: the renderer draws a tile's
// relief towards the top row of the tile below it, the left column of the
// tile to its right and the pixel (0, 0) of the tile below that one.
//
// Along the row (or column), each leaf that touches it gives its light at
// the place where it starts; a split into pixels counts as leaves of one
// pixel.
struct TileEdge {
    std::uint32_t starts = 0; // bit i: a leaf starts at place i
    std::array<std::uint8_t, kTileSize> light{};
};

struct TileEdges {
    TileEdge top;
    TileEdge left;
    std::uint8_t corner = 0; // the light at pixel (0, 0)
};

// The edges of the tile CMapTiles has just decoded.
TileEdges EdgesOfDecodedTile(const CMapTiles& tiles);

// Writes an edge's light into the 32 places out[0], out[stride], ...: each
// leaf's light runs from its start towards the value at the next leaf's
// start, and the last leaf's towards out[32 * stride], which the caller has
// set.
void SpreadEdge(const TileEdge& edge, std::uint8_t* out, int stride);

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
