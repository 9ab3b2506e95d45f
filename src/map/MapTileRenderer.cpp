#include "map/MapTileRenderer.h"

#include "map/MapGeometry.h"
#include "map/MapModes.h"
#include "map/MapProvinces.h"
#include "map/MapTiles.h"
#include "map/ShadeGrid.h"

#include <algorithm>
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

// Bytes as the light buffer stores them.
std::uint8_t LightByte(long long v)
{
    return static_cast<std::uint8_t>(v);
}

} // namespace

void CMapTileRenderer::Skip(int depth)
{
    CTreeBitReader& bits = tiles.TreeBits();
    if (!bits.ReadBit()) {
        tiles.NextLight();
        tiles.NextSymbol();
        return;
    }
    if (depth <= 1) {
        for (int i = 0; i < 4; ++i) {
            tiles.NextLight();
            tiles.NextSymbol();
        }
        return;
    }
    for (int i = 0; i < 4; ++i)
        Skip(depth - 1);
}

void CMapTileRenderer::BottomEdge(int x, int depth)
{
    CTreeBitReader& bits = tiles.TreeBits();
    std::uint8_t* row = light + kEdge * kStride;
    for (;;) {
        const int size = 1 << depth;
        if (!bits.ReadBit()) {
            const long long l = tiles.NextLight();
            const long long r = row[x + size];
            const long long step = ((r - l) * (1LL << 24)) >> depth;
            for (int c = 0; c < size; ++c)
                row[x + c] = LightByte((l * (1LL << 24) + c * step) >> 24);
            return;
        }
        if (depth <= 1) {
            tiles.NextLight();
            tiles.NextLight();
            row[x + 1] = tiles.NextLight();
            row[x] = tiles.NextLight();
            return;
        }
        --depth;
        Skip(depth);
        Skip(depth);
        BottomEdge(x + (1 << depth), depth);
    }
}

void CMapTileRenderer::RightEdge(int y, int depth)
{
    CTreeBitReader& bits = tiles.TreeBits();
    for (;;) {
        const int size = 1 << depth;
        if (!bits.ReadBit()) {
            const long long l = tiles.NextLight();
            const long long b = light[(y + size) * kStride + kEdge];
            const long long step = ((b - l) * (1LL << 24)) >> depth;
            for (int r = 0; r < size; ++r)
                light[(y + r) * kStride + kEdge] = LightByte((l * (1LL << 24) + r * step) >> 24);
            return;
        }
        if (depth <= 1) {
            tiles.NextLight();
            light[(y + 1) * kStride + kEdge] = tiles.NextLight();
            tiles.NextLight();
            light[y * kStride + kEdge] = tiles.NextLight();
            return;
        }
        --depth;
        Skip(depth);
        RightEdge(y + (1 << depth), depth);
        Skip(depth);
    }
}

void CMapTileRenderer::Plot(int x, int y, int lightValue, int symbol)
{
    int v = lightValue - offsets[symbol];
    if (!flat)
        v -= base[y * CMapTiles::kBaseStride + x];
    const int row = std::clamp(v + kLightRowBias, kOutsideRow, kColourTableRows - 1);
    destination[y * pitchPixels + x] = ColourTableData()[row * kColourTableColumns + columns[symbol]];
}

void CMapTileRenderer::Leaf(int x, int y, int depth)
{
    const int size = 1 << depth;
    const int symbol = tiles.NextSymbol();
    const long long l = tiles.NextLight();
    const long long tr = light[y * kStride + x + size];
    const long long bl = light[(y + size) * kStride + x];
    const long long br = light[(y + size) * kStride + x + size];
    const long long h = rounding;

    const long long topStep = ((tr - l) * 65536) >> depth;
    for (int i = 0; i < size; ++i)
        light[y * kStride + x + i] = LightByte((l * 65536 + i * topStep + h) >> 16);

    long long left = l * 65536;
    long long right = tr * 65536;
    const long long leftStep = ((bl - l) * 65536) >> depth;
    const long long rightStep = ((br - tr) * 65536) >> depth;
    for (int r = 0; r < size; ++r) {
        light[(y + r) * kStride + x] = LightByte((left + h) >> 16);
        const long long step = (left - right) >> depth;
        long long v = right + 32768;
        for (int i = size - 1; i >= 0; --i) {
            Plot(x + i, y + r, static_cast<int>(v >> 16), symbol);
            v += step;
        }
        left += leftStep;
        right += rightStep;
    }
}

void CMapTileRenderer::Walk(int x, int y, int depth)
{
    CTreeBitReader& bits = tiles.TreeBits();
    for (;;) {
        if (!bits.ReadBit()) {
            Leaf(x, y, depth);
            return;
        }
        if (depth <= 1) {
            const int px[4] = {x + 1, x, x + 1, x};
            const int py[4] = {y + 1, y + 1, y, y};
            for (int i = 0; i < 4; ++i) {
                const int symbol = tiles.NextSymbol();
                const std::uint8_t l = tiles.NextLight();
                light[py[i] * kStride + px[i]] = l;
                Plot(px[i], py[i], l, symbol);
            }
            return;
        }
        --depth;
        const int half = 1 << depth;
        Walk(x + half, y + half, depth);
        Walk(x, y + half, depth);
        Walk(x + half, y, depth);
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
        const int row = gr + by;
        int column = gc;
        for (int bx = 0; bx < blocks; ++bx, column = nextColumn(column)) {
            int tl = kShadeBelowGrid;
            int bl = kShadeBelowGrid;
            int tr = kShadeBelowGrid;
            int br = kShadeBelowGrid;
            if (row < CShadeGrid::kRows) {
                tl = grid.Cell(row, column);
                bl = grid.Cell(row + 1, column);
                tr = grid.Cell(row, nextColumn(column));
                br = grid.Cell(row + 1, nextColumn(column));
            }
            int left = tl * 65536;
            int right = tr * 65536;
            const int leftStep = ((bl - tl) * 65536) >> shift;
            const int rightStep = ((br - tr) * 65536) >> shift;
            for (int py = 0; py < n; ++py) {
                int v = left;
                const int step = (right - left) >> shift;
                std::uint8_t* line = out + (by * n + py) * CMapTiles::kBaseStride + bx * n;
                for (int px = 0; px < n; ++px) {
                    const int g = v >> 16;
                    line[px] = g <= kFlatShade ? 0 : (g >= kFullShade ? kFullBase : static_cast<std::uint8_t>(g - kFlatShade));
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
    base = tiles.BaseBuffer();
    destination = pixels;
    pitchPixels = pitch / static_cast<int>(sizeof(std::uint16_t));
    flat = ComputeBaseBuffer(wx, wy, zoom);
    rounding = flat ? 32768 : 0;
    const int east = WrapWorldX(wx + span);

    if (wy + span < WORLD_HEIGHT) {
        tiles.DecodeTile(east, wy + span, zoom);
        light[kEdge * kStride + kEdge] = tiles.Light(tiles.SymbolCount() - 1);
        tiles.DecodeTile(wx, wy + span, zoom);
        BottomEdge(0, kTileDepth);
    } else {
        std::memset(light, kBelowWorldLight, CMapTiles::kBufferBytes);
        std::memset(tiles.IndexBuffer(), 0, CMapTiles::kBufferBytes);
    }
    tiles.DecodeTile(east, wy, zoom);
    RightEdge(0, kTileDepth);

    tiles.DecodeTile(wx, wy, zoom);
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
    Walk(0, 0, kTileDepth);
}
