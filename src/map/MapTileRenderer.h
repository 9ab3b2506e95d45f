#pragma once

#include "map/TileEdgeCache.h"

#include <cstdint>

class CMapTiles;

// Draws one 32 x 32 tile of the view: the relief light of its edges from
// the tiles below and to the right, the coarse shade from the shade grid,
// then each leaf of its quadtree in 16.16 fixed point, every pixel looked up
// in the colour table by light row and province colour column. Works in the
// fixed buffers of CMapTiles and allocates nothing while drawing.
class CMapTileRenderer {
public:
    explicit CMapTileRenderer(CMapTiles& mapTiles) : tiles(mapTiles) {}

    // Called before the tiles of a pass are drawn; forgets the edges kept
    // in the last one. A tile drawn after the tiles below and to the right
    // of it takes their edges without decoding them again.
    void NewPass() { edges.NewPass(); }

    // Draws the tile at world (wx, wy), wx inside the world and wy within
    // its rows, into the 32 x 32 pixels at `pixels` (rows `pitch` bytes
    // apart).
    void DrawTile(int wx, int wy, int zoom, std::uint16_t* pixels, int pitch);

    // Fills the base buffer from the shade grid; true when the tile is flat
    // (zoom 0 and all four shade cells around it 0), which leaves the buffer
    // as it was.
    bool ComputeBaseBuffer(int wx, int wy, int zoom);

private:
    void DrawLeaves();
    void Leaf(int x, int y, int depth, int symbol, long long l);
    void Pixels(int x, int y, const std::uint8_t* symbols, const std::uint8_t* lights);
    void Plot(int x, int y, int light, int symbol);

    CMapTiles& tiles;
    CTileEdgeCache edges;
    std::uint8_t* light = nullptr;
    // The base buffer, or zeros for a flat tile.
    const std::uint8_t* shade = nullptr;
    std::uint16_t* destination = nullptr;
    const std::uint16_t* colourTable = nullptr;
    int pitchPixels = 0;
    int rounding = 0;
    // Per list entry of the decoded tile: colour column and brightness offset.
    std::uint8_t columns[256] = {};
    std::uint8_t offsets[256] = {};
};
