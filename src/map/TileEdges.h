#pragma once

#include "map/MapGeometry.h"

#include <array>
#include <cstdint>

class CMapTiles;

// The light a tile hands to its neighbours: the renderer draws a tile's
// relief towards the top row of the tile below it, the left column of the
// tile to its right and the pixel (0, 0) of the tile diagonally below and
// to the right.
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
