#include "map/MapTileRenderer.h"

#include "map/MapGeometry.h"
#include "map/MapModes.h"
#include "map/MapProvinces.h"
#include "map/MapTiles.h"
#include "map/ShadeGrid.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kStride = CMapTiles::kBufferStride;
constexpr int kBaseStride = CMapTiles::kBaseStride;
constexpr int kEdge = kTileSize; // row and column 32 of the light buffer
constexpr std::uint8_t kBelowWorldLight = 6;
constexpr int kFlatShade = 24;
constexpr int kFullShade = 94;
constexpr std::uint8_t kFullBase = 128;
constexpr int kShadeBelowGrid = 127;
constexpr int kMaxBrightnessOffset = 31;
// Shade blocks along a tile's side at the farthest zoom.
constexpr int kMaxBlocks = 1 << (kZoomLevelCount - 1);

// A pixel's light value is a light byte less its entry's offset and its
// shade, all of which a colour column answers for.
static_assert(kMaxBrightnessOffset + kFullBase <= CLightColourCache::kMaxDarkening);

// What a flat tile reads as its shade.
constexpr std::array<std::uint8_t, CMapTiles::kBaseBytes> kNoShade{};

// How much a shade value darkens: nothing up to kFlatShade, then more with
// each step, and kFullBase from kFullShade on. Shade varies across a tile in
// no pattern a branch could learn.
constexpr std::uint8_t ShadeBase(int shade)
{
    return static_cast<std::uint8_t>(shade >= kFullShade ? kFullBase : std::max(shade - kFlatShade, 0));
}

// ShadeBase of every value a cell can hold, for the blocks whose shade
// changes from pixel to pixel: a load costs less there than the choices.
constexpr auto kShadeBases = [] {
    std::array<std::uint8_t, 256> table{};
    for (int shade = 0; shade < 256; ++shade)
        table[static_cast<std::size_t>(shade)] = ShadeBase(shade);
    return table;
}();

// Bytes as the light buffer stores them.
std::uint8_t LightByte(int v)
{
    return static_cast<std::uint8_t>(v);
}

// A square block of the base buffer, side 1 << kShift, whose shade runs
// between the values at its corners. A block with equal corners, or with
// none above the flat shade, has one value throughout, as much of the map
// has. The side is a constant so that the rows compile to a few wide
// stores, not a loop of bytes.
template <int kShift>
void FillShadeBlock(std::uint8_t* block, int tl, int tr, int bl, int br)
{
    constexpr int kSide = 1 << kShift;
    const int highest = std::max({tl, tr, bl, br});
    if (highest <= kFlatShade || (tl == tr && tl == bl && tl == br)) {
        const std::uint8_t base = ShadeBase(highest);
        for (int py = 0; py < kSide; ++py)
            std::fill_n(block + py * kBaseStride, kSide, base);
        return;
    }
    int left = tl * 65536;
    int right = tr * 65536;
    const int leftStep = ((bl - tl) * 65536) >> kShift;
    const int rightStep = ((br - tr) * 65536) >> kShift;
    for (int py = 0; py < kSide; ++py, left += leftStep, right += rightStep) {
        const int step = (right - left) >> kShift;
        std::uint8_t* line = block + py * kBaseStride;
        for (int px = 0; px < kSide; ++px)
            line[px] = kShadeBases[static_cast<std::uint8_t>((left + px * step) >> 16)];
    }
}

// What drawing a tile's leaves reads, passed by value: the stores into the
// light buffer are bytes, which as far as the compiler knows could change
// any member, so members would be read again after each of them.
struct LeafCanvas {
    std::uint8_t* light;
    const std::uint8_t* shade;
    std::uint16_t* pixels;
    int pitch;
    int rounding;
};

// A leaf of side 1 << kDepth at (x, y) with light l at its top-left corner:
// the light runs towards the values the light buffer holds at its other
// corners, and the leaf leaves its own light along its top row and left
// column for the leaves above and to the left of it. The side is a constant
// so that the small leaves, most of a tile, cost little more than their few
// pixels: no loop set-up, no shifts by a variable.
template <int kDepth>
void DrawLeaf(LeafCanvas canvas, int x, int y, const std::uint16_t* colours, int l)
{
    constexpr int kSize = 1 << kDepth;
    std::uint8_t* edge = canvas.light + y * kStride + x;
    const int tr = edge[kSize];
    const int bl = edge[kSize * kStride];
    const int br = edge[kSize * kStride + kSize];
    const int h = canvas.rounding;

    const int topStep = ((tr - l) * 65536) >> kDepth;
    for (int i = 0; i < kSize; ++i)
        edge[i] = LightByte((l * 65536 + i * topStep + h) >> 16);

    std::uint16_t* out = canvas.pixels + y * canvas.pitch + x;
    const std::uint8_t* under = canvas.shade + y * kBaseStride + x;
    int left = l * 65536;
    int right = tr * 65536;
    const int leftStep = ((bl - l) * 65536) >> kDepth;
    const int rightStep = ((br - tr) * 65536) >> kDepth;
    for (int r = 0; r < kSize; ++r, out += canvas.pitch, under += kBaseStride) {
        edge[r * kStride] = LightByte((left + h) >> 16);
        // The light of pixel i lies kSize - 1 - i steps from the right
        // edge, rounded to the nearer value.
        const int step = (left - right) >> kDepth;
        const int first = right + 32768 + (kSize - 1) * step;
        for (int i = 0; i < kSize; ++i)
            out[i] = colours[((first - i * step) >> 16) - under[i]];
        left += leftStep;
        right += rightStep;
    }
}

// A 2 x 2 square split into single pixels, each with its own entry and
// light, which it also leaves in the light buffer.
void DrawSplit(LeafCanvas canvas, int x, int y, const std::uint16_t* const* entryColours, const std::uint8_t* symbols,
               const std::uint8_t* lights)
{
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int k = SplitPixelSymbol(dx, dy);
            const std::uint8_t value = lights[k];
            canvas.light[(y + dy) * kStride + x + dx] = value;
            canvas.pixels[(y + dy) * canvas.pitch + x + dx] =
                entryColours[symbols[k]][value - canvas.shade[(y + dy) * kBaseStride + x + dx]];
        }
    }
}

} // namespace

void CMapTileRenderer::DrawLeaves()
{
    const LeafCanvas canvas{light, shade, destination, pitchPixels, rounding};
    const std::uint8_t* symbols = tiles.Symbols().data();
    const std::uint8_t* lights = tiles.Lights().data();
    for (const QuadLeaf leaf : tiles.Leaves()) {
        if (leaf.pixels) {
            DrawSplit(canvas, leaf.x, leaf.y, entryColours.data(), symbols, lights);
            symbols += kSymbolsPerSplit;
            lights += kSymbolsPerSplit;
            continue;
        }
        const std::uint16_t* colours = entryColours[*symbols++];
        const int l = *lights++;
        // A tile's leaves lie within its root square of depth kTileDepth.
        switch (leaf.depth) {
        case 0:
            DrawLeaf<0>(canvas, leaf.x, leaf.y, colours, l);
            break;
        case 1:
            DrawLeaf<1>(canvas, leaf.x, leaf.y, colours, l);
            break;
        case 2:
            DrawLeaf<2>(canvas, leaf.x, leaf.y, colours, l);
            break;
        case 3:
            DrawLeaf<3>(canvas, leaf.x, leaf.y, colours, l);
            break;
        case 4:
            DrawLeaf<4>(canvas, leaf.x, leaf.y, colours, l);
            break;
        default:
            DrawLeaf<kTileDepth>(canvas, leaf.x, leaf.y, colours, l);
            break;
        }
    }
}

bool CMapTileRenderer::ComputeBaseBuffer(int wx, int wy, int zoom)
{
    const CShadeGrid& grid = ShadeGrid();
    const int gr = wy >> kTileDepth;
    const int gc = wx >> kTileDepth;
    const auto nextColumn = [](int column) { return column + 1 >= CShadeGrid::kColumns ? 0 : column + 1; };
    if (zoom == 0 && grid.Cell(gr, gc) + grid.Cell(gr, nextColumn(gc)) + grid.Cell(gr + 1, gc) +
                             grid.Cell(gr + 1, nextColumn(gc)) ==
                         0)
        return true;

    const int shift = kTileDepth - zoom;
    const int n = 1 << shift;
    const int blocks = 1 << zoom;
    std::uint8_t* out = tiles.BaseBuffer();
    for (int by = 0; by < blocks; ++by) {
        // The cells at the corners of this row of blocks; a row past the
        // grid reads as the shade below it.
        const int row = gr + by;
        const bool inGrid = row < CShadeGrid::kRows;
        int top[kMaxBlocks + 1];
        int bottom[kMaxBlocks + 1];
        for (int k = 0, column = gc; k <= blocks; ++k, column = nextColumn(column)) {
            top[k] = inGrid ? grid.Cell(row, column) : kShadeBelowGrid;
            bottom[k] = inGrid ? grid.Cell(row + 1, column) : kShadeBelowGrid;
        }
        for (int bx = 0; bx < blocks; ++bx) {
            std::uint8_t* block = out + by * n * kBaseStride + bx * n;
            const int tl = top[bx];
            const int tr = top[bx + 1];
            const int bl = bottom[bx];
            const int br = bottom[bx + 1];
            switch (shift) {
            case kTileDepth - 2:
                FillShadeBlock<kTileDepth - 2>(block, tl, tr, bl, br);
                break;
            case kTileDepth - 1:
                FillShadeBlock<kTileDepth - 1>(block, tl, tr, bl, br);
                break;
            default:
                FillShadeBlock<kTileDepth>(block, tl, tr, bl, br);
                break;
            }
        }
    }
    return false;
}

void CMapTileRenderer::ResolveEntryColours()
{
    static_assert(kListEntries == CMapTiles::kMaxListEntries);
    const CMapProvinces& provinces = MapProvinces();
    const int count = tiles.ListCount();
    // Symbols beyond the list name province 0; no symbol reaches the limit.
    // Fields from another record set are held to the table's columns and
    // the offset's range.
    const int limit = std::min(tiles.SymbolLimit(), kListEntries);
    for (int i = 0; i < limit && i <= count; ++i) {
        const int p = i < count ? static_cast<int>(tiles.ListEntry(i)) : 0;
        const int column = provinces.ColourColumn(p) & (kColourTableColumns - 1);
        const int offset = std::clamp(provinces.BrightnessOffset(p), 0, kMaxBrightnessOffset);
        entryColours[static_cast<std::size_t>(i)] = colourCache.Column(column) - offset;
    }
    if (count + 1 < limit)
        std::fill(entryColours.begin() + count + 1, entryColours.begin() + limit,
                  entryColours[static_cast<std::size_t>(count)]);
}

void CMapTileRenderer::DrawTile(int wx, int wy, int zoom, std::uint16_t* pixels, int pitch)
{
    const int span = kTileSize << zoom;
    light = tiles.LightBuffer();
    destination = pixels;
    pitchPixels = pitch / static_cast<int>(sizeof(std::uint16_t));
    const bool flat = ComputeBaseBuffer(wx, wy, zoom);
    shade = flat ? kNoShade.data() : tiles.BaseBuffer();
    rounding = flat ? 32768 : 0;
    const int east = WrapWorldX(wx + span);

    // Row and column 32 of the light buffer come from the tiles below and to
    // the right, which the pass has mostly drawn already.
    if (wy + span < WORLD_HEIGHT) {
        light[kEdge * kStride + kEdge] = edges.Find(tiles, east, wy + span, zoom).corner;
        SpreadEdge(edges.Find(tiles, wx, wy + span, zoom).top, light + kEdge * kStride, 1);
    } else {
        std::memset(light, kBelowWorldLight, CMapTiles::kBufferBytes);
        std::memset(tiles.IndexBuffer(), 0, CMapTiles::kBufferBytes);
    }
    SpreadEdge(edges.Find(tiles, east, wy, zoom).left, light + kEdge, kStride);

    tiles.DecodeTile(wx, wy, zoom);
    edges.Keep(tiles, wx, wy, zoom);
    tiles.SetDestination(pixels, pitch);
    ResolveEntryColours();
    DrawLeaves();
}
