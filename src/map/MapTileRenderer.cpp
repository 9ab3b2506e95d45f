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
constexpr int kEdge = kTileSize; // row and column 32 of the light buffer
constexpr std::uint8_t kBelowWorldLight = 6;
constexpr int kLightRowBias = 47;
constexpr int kFlatShade = 24;
constexpr int kFullShade = 94;
constexpr std::uint8_t kFullBase = 128;
constexpr int kShadeBelowGrid = 127;
// Shade blocks along a tile's side at the farthest zoom.
constexpr int kMaxBlocks = 1 << (kZoomLevelCount - 1);

// What a flat tile reads as its shade.
constexpr std::array<std::uint8_t, CMapTiles::kBaseBytes> kNoShade{};

// The colour of a light value in a province's column of the colour table.
std::uint16_t Colour(const std::uint16_t* column, int value)
{
    return column[std::clamp(value + kLightRowBias, kOutsideRow, kColourTableRows - 1) * kColourTableColumns];
}

// How much a shade value darkens: nothing up to kFlatShade, then more with
// each step, and kFullBase from kFullShade on. Shade varies across a tile in
// no pattern a branch could learn.
std::uint8_t ShadeBase(int shade)
{
    return static_cast<std::uint8_t>(shade >= kFullShade ? kFullBase : std::max(shade - kFlatShade, 0));
}

// Bytes as the light buffer stores them.
std::uint8_t LightByte(long long v)
{
    return static_cast<std::uint8_t>(v);
}

} // namespace

void CMapTileRenderer::Plot(int x, int y, int lightValue, int symbol)
{
    const int value = lightValue - offsets[symbol] - shade[y * CMapTiles::kBaseStride + x];
    destination[y * pitchPixels + x] = Colour(colourTable + columns[symbol], value);
}

void CMapTileRenderer::Leaf(int x, int y, int depth, int symbol, long long l)
{
    const int size = 1 << depth;
    const long long tr = light[y * kStride + x + size];
    const long long bl = light[(y + size) * kStride + x];
    const long long br = light[(y + size) * kStride + x + size];
    const long long h = rounding;

    const long long topStep = ((tr - l) * 65536) >> depth;
    for (int i = 0; i < size; ++i)
        light[y * kStride + x + i] = LightByte((l * 65536 + i * topStep + h) >> 16);

    const std::uint16_t* column = colourTable + columns[symbol];
    const int offset = offsets[symbol];
    // Locals, since the byte stores into the light buffer could otherwise
    // change any member as far as the compiler knows.
    std::uint8_t* edge = light + y * kStride + x;
    std::uint16_t* out = destination + y * pitchPixels + x;
    const std::uint8_t* under = shade + y * CMapTiles::kBaseStride + x;
    const int pitch = pitchPixels;
    long long left = l * 65536;
    long long right = tr * 65536;
    const long long leftStep = ((bl - l) * 65536) >> depth;
    const long long rightStep = ((br - tr) * 65536) >> depth;
    for (int r = 0; r < size; ++r, edge += kStride, out += pitch, under += CMapTiles::kBaseStride) {
        *edge = LightByte((left + h) >> 16);
        const long long step = (left - right) >> depth;
        long long v = right + 32768;
        for (int i = size - 1; i >= 0; --i) {
            out[i] = Colour(column, static_cast<int>(v >> 16) - offset - under[i]);
            v += step;
        }
        left += leftStep;
        right += rightStep;
    }
}

void CMapTileRenderer::Pixels(int x, int y, const std::uint8_t* symbols, const std::uint8_t* lights)
{
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int k = SplitPixelSymbol(dx, dy);
            light[(y + dy) * kStride + x + dx] = lights[k];
            Plot(x + dx, y + dy, lights[k], symbols[k]);
        }
    }
}

void CMapTileRenderer::DrawLeaves()
{
    const std::uint8_t* symbols = tiles.Symbols().data();
    const std::uint8_t* lights = tiles.Lights().data();
    for (const QuadLeaf leaf : tiles.Leaves()) {
        if (leaf.pixels) {
            Pixels(leaf.x, leaf.y, symbols, lights);
            symbols += kSymbolsPerSplit;
            lights += kSymbolsPerSplit;
        } else {
            Leaf(leaf.x, leaf.y, leaf.depth, *symbols++, *lights++);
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
            const int tl = top[bx];
            const int tr = top[bx + 1];
            const int bl = bottom[bx];
            const int br = bottom[bx + 1];
            std::uint8_t* block = out + by * n * CMapTiles::kBaseStride + bx * n;
            // The shade inside a block stays between its corners' values, so
            // a block with equal corners, or with none above the flat shade,
            // has one value throughout, as much of the map has.
            const int highest = std::max({tl, tr, bl, br});
            if (highest <= kFlatShade || (tl == tr && tl == bl && tl == br)) {
                // Eight bytes at a time: a block's side is 8, 16 or 32.
                const std::uint64_t pattern = 0x0101010101010101ull * ShadeBase(highest);
                for (int py = 0; py < n; ++py) {
                    for (int px = 0; px < n; px += 8)
                        std::memcpy(block + py * CMapTiles::kBaseStride + px, &pattern, 8);
                }
                continue;
            }
            int left = tl * 65536;
            int right = tr * 65536;
            const int leftStep = ((bl - tl) * 65536) >> shift;
            const int rightStep = ((br - tr) * 65536) >> shift;
            for (int py = 0; py < n; ++py) {
                int v = left;
                const int step = (right - left) >> shift;
                std::uint8_t* line = block + py * CMapTiles::kBaseStride;
                for (int px = 0; px < n; ++px) {
                    line[px] = ShadeBase(v >> 16);
                    v += step;
                }
                left += leftStep;
                right += rightStep;
            }
        }
    }
    return false;
}

void CMapTileRenderer::DrawTile(int wx, int wy, int zoom, std::uint16_t* pixels, int pitch)
{
    const int span = kTileSize << zoom;
    light = tiles.LightBuffer();
    colourTable = ColourTableData();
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
    const CMapProvinces& provinces = MapProvinces();
    const int count = std::min(tiles.ListCount(), CMapTiles::kMaxListEntries);
    // Symbols beyond the list name province 0. Fields from another record
    // set are held to the table's columns and the offset's range.
    for (int i = 0; i <= count && i < CMapTiles::kMaxListEntries; ++i) {
        const int p = i < count ? static_cast<int>(tiles.ListEntry(i)) : 0;
        columns[i] = static_cast<std::uint8_t>(provinces.ColourColumn(p) & (kColourTableColumns - 1));
        offsets[i] = static_cast<std::uint8_t>(std::clamp(provinces.BrightnessOffset(p), 0, 31));
    }
    if (count < CMapTiles::kMaxListEntries) {
        std::fill(columns + count + 1, columns + CMapTiles::kMaxListEntries, columns[count]);
        std::fill(offsets + count + 1, offsets + CMapTiles::kMaxListEntries, offsets[count]);
    }
    DrawLeaves();
}
