#include "map/TileEdges.h"

#include "map/MapTiles.h"
#include "map/Quadtree.h"

#include <bit>

namespace {

// Notes the light at place `at` of an edge, and that a leaf starts there
// when `starts` holds. Every leaf notes places within the columns (rows) it
// covers, on the edge or not: of all the leaves that cover a column, the one
// in the top row lies in an upper quadrant, which the walk visits last, so
// the light at a place where a leaf of the edge starts is that leaf's. This
// spares branches on where a leaf lies, which follow no pattern a predictor
// learns.
void Note(TileEdge& edge, int at, bool starts, std::uint8_t light)
{
    edge.starts |= std::uint32_t{starts} << at;
    edge.light[static_cast<std::size_t>(at)] = light;
}

} // namespace

TileEdges EdgesOfDecodedTile(const CMapTiles& tiles)
{
    TileEdges edges;
    const std::uint8_t* light = tiles.Lights().data();
    for (const QuadLeaf leaf : tiles.Leaves()) {
        // A split's pixels have lights of their own; a leaf's second place
        // takes the leaf's one light, which no start there reads. Products
        // with `split` instead of choices keep branches out.
        const int split = leaf.pixels ? 1 : 0;
        const auto at = [&](int dx, int dy) { return light[split * SplitPixelSymbol(dx, dy)]; };
        const bool top = leaf.y == 0;
        const bool left = leaf.x == 0;
        Note(edges.top, leaf.x + 1, top && split != 0, at(1, 0));
        Note(edges.top, leaf.x, top, at(0, 0));
        Note(edges.left, leaf.y + 1, left && split != 0, at(0, 1));
        Note(edges.left, leaf.y, left, at(0, 0));
        light += 1 + split * (kSymbolsPerSplit - 1);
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
            out[(at + c) * stride] = static_cast<std::uint8_t>((l * (1LL << 24) + c * step) >> 24);
        next = at;
    }
}
