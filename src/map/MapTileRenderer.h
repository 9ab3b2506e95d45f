#pragma once

#include "map/LightColourCache.h"
#include "map/TileEdgeCache.h"

#include <array>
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
    // in the last one and the colour table as it was. A tile drawn after
    // the tiles below and to the right of it takes their edges without
    // decoding them again.
    void NewPass()
    {
        edges.NewPass();
        colourCache.NewPass();
    }

    // Draws the tile at world (wx, wy), wx inside the world and wy within
    // its rows, into the 32 x 32 pixels at `pixels` (rows `pitch` bytes
    // apart).
    void DrawTile(int wx, int wy, int zoom, std::uint16_t* pixels, int pitch);

    // Fills the base buffer from the shade grid; true when the tile is flat
    // (zoom 0 and all four shade cells around it 0), which leaves the buffer
    // as it was.
    bool ComputeBaseBuffer(int wx, int wy, int zoom);

private:
    // As many as a tile's province list holds.
    static constexpr int kListEntries = 256;

    void ResolveEntryColours();
    void DrawLeaves();

    CMapTiles& tiles;
    CTileEdgeCache edges;
    CLightColourCache colourCache;
    std::uint8_t* light = nullptr;
    // The base buffer, or zeros for a flat tile.
    const std::uint8_t* shade = nullptr;
    std::uint16_t* destination = nullptr;
    int pitchPixels = 0;
    int rounding = 0;
    // Per list entry of the decoded tile: its colours by light value, moved
    // by its brightness offset, so that a pixel's colour is the entry's
    // colours at its light less its shade.
    std::array<const std::uint16_t*, kListEntries> entryColours{};
};
