#include "map/TileEdges.h"

#include "map/MapTiles.h"
#include "map/Quadtree.h"

#include <bit>

namespace {

// Notes the light at place `at` of an edge, and that a leaf starts there
// when `starts` holds. A place on the edge is written last by the leaf that
// starts there, if one does: of two leaves that start in the same column,
// the one in the top row lies in an upper quadrant, which the walk visits
// later, and the same holds for rows and left quadrants. So the places are
// written whether or not the leaf lies on the edge, which spares a branch
// per leaf that no predictor learns.
void Note(TileEdge& edge, int at, bool starts, std::uint8_t light)
{
    edge.starts |= std::uint32_t{starts} << at;
    edge.light[static_cast<std::size_t>(at)] = light;
}

// Bytes as the light buffer stores them.
std::uint8_t LightByte(long long v)
{
    return static_cast<std::uint8_t>(v);
}

// The tile's place in the world's grid of tiles of its level.
int TileIndex(int pixel, int zoom)
{
    return (pixel >> zoom) >> kTileDepth;
}

} // namespace

TileEdges EdgesOfDecodedTile(const CMapTiles& tiles)
{
    TileEdges edges;
    const std::uint8_t* light = tiles.Lights().data();
    for (const QuadLeaf leaf : tiles.Leaves()) {
        const bool top = leaf.y == 0;
        const bool left = leaf.x == 0;
        if (leaf.pixels) {
            const auto at = [light](int dx, int dy) { return light[SplitPixelSymbol(dx, dy)]; };
            Note(edges.top, leaf.x + 1, top, at(1, 0));
            Note(edges.top, leaf.x, top, at(0, 0));
            Note(edges.left, leaf.y + 1, left, at(0, 1));
            Note(edges.left, leaf.y, left, at(0, 0));
            light += kSymbolsPerSplit;
        } else {
            Note(edges.top, leaf.x, top, *light);
            Note(edges.left, leaf.y, left, *light);
            ++light;
        }
    }
    edges.corner = tiles.Light(tiles.SymbolCount() - 1);
    return edges;
}

void SpreadEdge(const TileEdge& edge, std::uint8_t* out, int stride)
{
    int next = kTileSize;
    for (std::uint32_t starts = edge.starts; starts != 0;) {
        const int at = std::bit_width(starts) - 1;
        starts &= ~(1u << at);
        const int depth = std::countr_zero(static_cast<unsigned>(next - at));
        const long long l = edge.light[static_cast<std::size_t>(at)];
        const long long r = out[next * stride];
        const long long step = ((r - l) * (1LL << 24)) >> depth;
        for (int c = 0; c < next - at; ++c)
            out[(at + c) * stride] = LightByte((l * (1LL << 24) + c * step) >> 24);
        next = at;
    }
}

CTileEdgeCache::CTileEdgeCache() : slots(static_cast<std::size_t>(kGridColumns * kGridRows)) {}

void CTileEdgeCache::NewPass()
{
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
