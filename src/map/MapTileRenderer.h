#pragma once

#include <cstdint>

class CMapTiles;

// Draws one 32 x 32 tile of the view: the relief light of its corners from
// the tiles below and to the right, the coarse shade from the shade grid,
// then each leaf of its quadtree in 16.16 fixed point, every pixel looked up
// in the colour table by light row and province colour column. Works in the
// fixed buffers of CMapTiles and allocates nothing.
class CMapTileRenderer {
public:
    explicit CMapTileRenderer(CMapTiles& mapTiles) : tiles(mapTiles) {}

    // Draws the tile at world (wx, wy), wx inside the world and wy within
    // its rows, into the 32 x 32 pixels at `pixels` (rows `pitch` bytes
    // apart).
    void DrawTile(int wx, int wy, int zoom, std::uint16_t* pixels, int pitch);

    // Fills the base buffer from the shade grid; true when the tile is flat
    // (zoom 0 and all four shade cells around it 0), which leaves the buffer
    // as it was.
    bool ComputeBaseBuffer(int wx, int wy, int zoom);

private:
    void Skip(int depth);
    void BottomEdge(int x, int depth);
    void RightEdge(int y, int depth);
    void Walk(int x, int y, int depth);
    void Leaf(int x, int y, int depth);
    void Plot(int x, int y, int light, int symbol);

    CMapTiles& tiles;
    std::uint8_t* light = nullptr;
    const std::uint8_t* base = nullptr;
    std::uint16_t* destination = nullptr;
    int pitchPixels = 0;
    bool flat = false;
    int rounding = 0;
    // Per list entry of the decoded tile: colour column and brightness offset.
    std::uint8_t columns[256] = {};
    std::uint8_t offsets[256] = {};
};
