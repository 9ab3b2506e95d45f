#include "map/MapTiles.h"

#include "map/LittleEndian.h"
#include "map/MapDisplayFlags.h"
#include "map/MapProvinces.h"
#include "map/Quadtree.h"
#include "base/DebugTrace.h"

#include <algorithm>
#include <cstring>

namespace {

// The tree of a tile that decodes as nothing: one leaf.
constexpr std::uint8_t kOneLeafTree[1] = {0};

// Values above this in a tile's province list are derived entries.
constexpr std::uint32_t kLastPlainEntry = kBorderProvince;
constexpr std::uint8_t kLastEntryBit = 0x80;

// Bits per index symbol for a province list of n entries.
int SymbolWidth(int n)
{
    if (n <= 1)
        return 0;
    if (n == 2)
        return 1;
    if (n <= 4)
        return 2;
    if (n <= 16)
        return 4;
    return 8;
}

struct SymbolCounter {
    int count = 0;
    void Leaf(int, int, int) { ++count; }
    void Pixels(int, int) { count += kSymbolsPerSplit; }
};

} // namespace

CMapTiles::CMapTiles()
{
    DecodeEmptyTile();
}

CMapTiles& MapTiles()
{
    static CMapTiles tiles;
    return tiles;
}

CResult CMapTiles::LoadIdGrid(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kIdGridBytes) {
        return CResult::Failure("it needs " + std::to_string(kIdGridBytes) + " bytes, the file has " + std::to_string(bytes.size()));
    }
    for (std::size_t i = 0; i < blockIds.size(); ++i) {
        std::uint32_t id = ReadLe32(bytes.data() + 4 * i);
        if (!IsProvinceRecordId(id)) {
            DebugTraceF("map\\idgrid.tbl: block %zu entry %zu names province %u, which does not exist; read as 0\n",
                        i / kIdsPerBlock, i % kIdsPerBlock, id);
            id = 0;
        }
        blockIds[i] = id;
    }
    return CResult::Ok();
}

std::uint32_t CMapTiles::IdGridLookup(int x, int y, std::uint8_t k) const
{
    x = WrapWorldX(x);
    const int column = x / kBlockSize;
    const int row = y / kBlockSize;
    if (x < 0 || column >= kBlockColumns || row < 0 || row >= kBlockRows)
        return 0;
    return blockIds[static_cast<std::size_t>((column * kBlockRows + row) * kIdsPerBlock + k)];
}

void CMapTiles::SetLevel(int zoom, LightmapLevel level)
{
    if (zoom < 0 || zoom >= kZoomLevelCount)
        return;
    levels[static_cast<std::size_t>(zoom)] = std::move(level);
    decodeCacheInvalid = true;
    // The scratch state may point into the level just replaced.
    DecodeEmptyTile();
}

const LightmapLevel& CMapTiles::Level(int zoom) const
{
    static const LightmapLevel kNone;
    if (zoom < 0 || zoom >= kZoomLevelCount)
        return kNone;
    return levels[static_cast<std::size_t>(zoom)];
}

void CMapTiles::Release()
{
    for (LightmapLevel& level : levels)
        level = LightmapLevel{};
    blockIds.fill(0);
    decodeCacheInvalid = true;
    DecodeEmptyTile();
}

void CMapTiles::RewindStreams()
{
    treeBits.Rewind();
    symbolRead = 0;
    lightRead = 0;
}

void CMapTiles::DecodeEmptyTile()
{
    list.fill(0);
    listCount = 1;
    symbols[0] = 0;
    lights[0] = 0;
    symbolCount = 1;
    treeBits.Load(kOneLeafTree, sizeof kOneLeafTree);
    RewindStreams();
}

void CMapTiles::DecodeTile(int x, int y, int zoom)
{
    decodeCacheInvalid = true;
    Decode(x, y, zoom);
}

void CMapTiles::Decode(int x, int y, int zoom)
{
    ++decodeCount;
    if (const char* fault = DecodeRecord(x, y, zoom)) {
        DebugTraceF("Map tile at (%d, %d) of zoom %d: %s; it reads as province 0\n", x, y, zoom, fault);
        DecodeEmptyTile();
    }
}

const char* CMapTiles::DecodeRecord(int x, int y, int zoom)
{
    if (zoom < 0 || zoom >= kZoomLevelCount)
        return "there is no such zoom level";
    x = WrapWorldX(x);
    const int column = (x >> zoom) >> kTileDepth;
    const int row = (y >> zoom) >> kTileDepth;
    if (x < 0 || column >= TileColumns(zoom) || row < 0 || row >= TileRows(zoom))
        return "the pixel lies outside the world";
    const LightmapLevel& level = levels[static_cast<std::size_t>(zoom)];
    const std::size_t tile = static_cast<std::size_t>(row) * static_cast<std::size_t>(TileColumns(zoom)) +
                             static_cast<std::size_t>(column);
    if (level.offsets.size() < (tile + 1) * 3)
        return "the level has no tiles";
    const std::uint8_t* data = level.data.data();
    const std::size_t size = level.data.size();
    std::size_t at = ReadLe24(level.offsets.data() + tile * 3);
    if (at >= size)
        return "its offset lies outside the tile data";

    // 1. The province list, up to the entry with the last-entry bit.
    int n = 0;
    for (;;) {
        if (n == kMaxListEntries)
            return "its province list has more than 256 entries";
        if (size - at < 2)
            return "its province list runs past the tile data";
        const std::uint8_t lo = data[at];
        const std::uint8_t hi = data[at + 1];
        at += 2;
        list[static_cast<std::size_t>(n++)] = lo + 256u * (hi & 0x7Fu);
        if ((hi & kLastEntryBit) != 0)
            break;
    }
    std::fill(list.begin() + n, list.end(), 0u);
    listCount = n;
    ResolveDerivedEntries();

    // 2. The quadtree: a counting walk finds the number of symbols and where
    // the tree ends.
    treeBits.Load(data + at, size - at);
    SymbolCounter counter;
    WalkQuadtree(treeBits, 0, 0, kTileDepth, counter);
    if (treeBits.Overran())
        return "its quadtree runs past the tile data";
    at += treeBits.BytesUsed();
    const int s = counter.count;

    // 3. Index symbols, packed by the width the list's length needs.
    const int width = SymbolWidth(n);
    const std::size_t symbolBytes = (static_cast<std::size_t>(s) * static_cast<std::size_t>(width) + 7) / 8;
    if (size - at < symbolBytes)
        return "its index symbols run past the tile data";
    const std::uint8_t* packed = data + at;
    switch (width) {
    case 0:
        std::fill_n(symbols.begin(), s, std::uint8_t{0});
        break;
    case 1:
        for (int i = 0; i < s; ++i)
            symbols[static_cast<std::size_t>(i)] = (packed[i >> 3] >> (i & 7)) & 1;
        break;
    case 2:
        for (int i = 0; i < s; ++i)
            symbols[static_cast<std::size_t>(i)] = (packed[i >> 2] >> ((i & 3) * 2)) & 3;
        break;
    case 4:
        for (int i = 0; i < s; ++i)
            symbols[static_cast<std::size_t>(i)] = (packed[i >> 1] >> ((i & 1) * 4)) & 15;
        break;
    default:
        std::memcpy(symbols.data(), packed, static_cast<std::size_t>(s));
        break;
    }
    at += symbolBytes;

    // 4. Light values, 6 bits each, four to three bytes. The last group may
    // be cut short, so it is unpacked from a zero-padded copy.
    const std::size_t lightBytes = (static_cast<std::size_t>(s) * 6 + 7) / 8;
    if (size - at < lightBytes)
        return "its light values run past the tile data";
    std::uint8_t light[kMaxSymbols * 6 / 8 + 3];
    std::memcpy(light, data + at, lightBytes);
    std::memset(light + lightBytes, 0, 3);
    for (int i = 0, b = 0; i < s; i += 4, b += 3) {
        const std::uint8_t b0 = light[b];
        const std::uint8_t b1 = light[b + 1];
        const std::uint8_t b2 = light[b + 2];
        std::uint8_t* out = lights.data() + i;
        out[0] = b0 & 63;
        out[1] = static_cast<std::uint8_t>((b0 >> 6) | ((b1 & 15) << 2));
        out[2] = static_cast<std::uint8_t>((b1 >> 4) | ((b2 & 3) << 4));
        out[3] = static_cast<std::uint8_t>(b2 >> 2);
    }

    symbolCount = s;
    RewindStreams();
    return nullptr;
}

// A derived entry v names an earlier entry j of the list as its base and
// becomes either the base itself, one of the base's neighbours, or, with
// owner borders on, a border record where the base and the neighbour it
// names have different owners.
void CMapTiles::ResolveDerivedEntries()
{
    const bool borders = (MapDisplayFlags() & kDisplayOwnerBorders) != 0;
    const CMapProvinces& provinces = MapProvinces();
    for (int i = 0; i < listCount; ++i) {
        const std::uint32_t v = list[static_cast<std::size_t>(i)];
        if (v <= kLastPlainEntry)
            continue;
        const int j = static_cast<int>((v >> 9) & 63) - 4;
        // Only an entry already resolved can serve as a base.
        std::uint32_t base = (j >= 0 && j < i) ? list[static_cast<std::size_t>(j)] : 0;
        if (base > kLastPlainEntry)
            base = 0;
        const int baseId = static_cast<int>(base);
        if (borders) {
            const std::int64_t other = provinces.NeighbourId(baseId, static_cast<int>((v >> 1) & 15));
            if (other >= 0 && provinces.Owner(baseId) != provinces.Owner(static_cast<int>(other))) {
                list[static_cast<std::size_t>(i)] =
                    provinces.IsFullBright(baseId) ? kBorderProvince : kHalfBorderProvince;
                continue;
            }
        }
        const int n = static_cast<int>((v >> 5) & 15);
        if (n == 15) {
            list[static_cast<std::size_t>(i)] = base;
            continue;
        }
        const std::int64_t neighbour = provinces.NeighbourId(baseId, n);
        list[static_cast<std::size_t>(i)] = IsProvinceRecordId(neighbour) ? static_cast<std::uint32_t>(neighbour) : 0;
    }
}

namespace {

// Fills a square of side kSide with one byte, eight bytes at a time: leaves
// are mostly small, and a library call per row would cost more than the row.
template <int kSide>
void FillSquare(std::uint8_t* row, std::uint64_t pattern)
{
    for (int r = 0; r < kSide; ++r, row += CMapTiles::kBufferStride) {
        if constexpr (kSide < 8) {
            std::memcpy(row, &pattern, kSide);
        } else {
            for (int c = 0; c < kSide; c += 8)
                std::memcpy(row + c, &pattern, 8);
        }
    }
}

struct IndexFiller {
    CMapTiles& tiles;
    std::uint8_t* buffer;

    void Leaf(int x, int y, int depth)
    {
        const std::uint64_t pattern = 0x0101010101010101ull * tiles.NextSymbol();
        std::uint8_t* row = buffer + y * CMapTiles::kBufferStride + x;
        switch (depth) {
        case 1:
            FillSquare<2>(row, pattern);
            break;
        case 2:
            FillSquare<4>(row, pattern);
            break;
        case 3:
            FillSquare<8>(row, pattern);
            break;
        case 4:
            FillSquare<16>(row, pattern);
            break;
        default:
            FillSquare<32>(row, pattern);
            break;
        }
    }
    void Pixels(int x, int y)
    {
        std::uint8_t* top = buffer + y * CMapTiles::kBufferStride + x;
        std::uint8_t* bottom = top + CMapTiles::kBufferStride;
        bottom[1] = tiles.NextSymbol();
        bottom[0] = tiles.NextSymbol();
        top[1] = tiles.NextSymbol();
        top[0] = tiles.NextSymbol();
    }
};

} // namespace

void CMapTiles::FillIndexBuffer(int x, int y, int depth)
{
    if (depth < 1 || depth > kTileDepth || x < 0 || y < 0 || x + (1 << depth) > kTileSize ||
        y + (1 << depth) > kTileSize)
        return;
    RewindStreams();
    IndexFiller filler{*this, indexBuffer.data()};
    WalkQuadtree(treeBits, x, y, depth, filler);
}

std::uint32_t CMapTiles::ProvinceAtPixel(int x, int y, int zoom)
{
    if (zoom < 0 || zoom >= kZoomLevelCount)
        return 0;
    // Above the world's first row and below its last nothing is found, even
    // while the cache holds a tile of the top row.
    if (y <= 0 || y >= WORLD_HEIGHT)
        return 0;
    const int tileMask = -kTileSize << zoom;
    if (decodeCacheInvalid || (x & tileMask) != (lastX & tileMask) || (y & tileMask) != (lastY & tileMask) ||
        zoom != lastZoom) {
        lastX = x;
        lastY = y;
        lastZoom = zoom;
        decodeCacheInvalid = false;
        Decode(WrapWorldX(x), y, zoom);
        FillIndexBuffer(0, 0, kTileDepth);
    }
    const int pixelMask = (kTileSize << zoom) - 1;
    const int lx = (x & pixelMask) >> zoom;
    const int ly = (y & pixelMask) >> zoom;
    return list[indexBuffer[static_cast<std::size_t>(ly * kBufferStride + lx)]];
}

std::uint32_t CMapTiles::ProvinceAt(int x, int y, int zoom)
{
    if (x < 0 || x >= WORLD_WIDTH || y < 0 || y >= WORLD_HEIGHT)
        return 0;
    return ProvinceAtPixel(x, y, zoom);
}
