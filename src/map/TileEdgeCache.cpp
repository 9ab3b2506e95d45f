/*
 * Remembers tile edges in a fixed table of slots, each stamped with the pass that filled it. Find
 * answers from a slot whose stamp and tile match, and otherwise decodes the tile and lets Keep
 * overwrite the slot.
 */
#include "map/TileEdgeCache.h"

#include "map/MapTiles.h"

namespace {

// The tile's place in the world's grid of tiles of its level.
int TileIndex(int pixel, int zoom)
{
    return (pixel >> zoom) >> kTileDepth;
}

} // namespace

CTileEdgeCache::CTileEdgeCache() : slots(static_cast<std::size_t>(kGridColumns * kGridRows)) {}

void CTileEdgeCache::NewPass()
{
    // Raising the counter outdates every slot without touching it. When it wraps to 0, old stamps
    // could match again, so they are cleared and counting restarts at 1.
    if (++pass == 0) {
        for (Slot& slot : slots)
            slot.pass = 0;
        pass = 1;
    }
}

CTileEdgeCache::Slot& CTileEdgeCache::SlotOf(int column, int row)
{
    const int at = (row % kGridRows) * kGridColumns + column % kGridColumns;
    return slots[static_cast<std::size_t>(at)];
}

TileEdges CTileEdgeCache::Find(CMapTiles& tiles, int x, int y, int zoom)
{
    const int column = TileIndex(x, zoom);
    const int row = TileIndex(y, zoom);
    const Slot& slot = SlotOf(column, row);
    if (slot.pass == pass && slot.column == column && slot.row == row && slot.zoom == zoom)
        return slot.edges;
    tiles.DecodeTile(x, y, zoom);
    return Keep(tiles, x, y, zoom);
}

const TileEdges& CTileEdgeCache::Keep(const CMapTiles& tiles, int x, int y, int zoom)
{
    const int column = TileIndex(x, zoom);
    const int row = TileIndex(y, zoom);
    Slot& slot = SlotOf(column, row);
    slot.edges = EdgesOfDecodedTile(tiles);
    slot.column = column;
    slot.row = row;
    slot.zoom = zoom;
    slot.pass = pass;
    return slot.edges;
}
