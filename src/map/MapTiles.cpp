#include "map/MapTiles.h"

#include "map/LittleEndian.h"
#include "map/MapDisplayFlags.h"
#include "map/MapProvinces.h"
#include "map/Quadtree.h"
#include "base/DebugTrace.h"

#include <algorithm>
#include <array>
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

// Each packed byte of symbols of width w (1, 2 or 4) spreads into 8 / w
// symbols, the first in its lowest bits; a table gives them for every byte.
template <int kWidth>
constexpr auto kSpreadSymbols = [] {
    constexpr int kPerByte = 8 / kWidth;
    std::array<std::array<std::uint8_t, kPerByte>, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (int i = 0; i < kPerByte; ++i)
            table[byte][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((byte >> (i * kWidth)) & ((1u << kWidth) - 1));
    }
    return table;
}();

// Whole bytes are spread, so up to one byte's worth of symbols past the last
// is written; a tile's symbol count is at most kMaxSymbols, a multiple of 8.
template <int kWidth>
void SpreadSymbols(const std::uint8_t* packed, std::size_t bytes, std::uint8_t* out)
{
    for (std::size_t b = 0; b < bytes; ++b, out += 8 / kWidth)
        std::memcpy(out, kSpreadSymbols<kWidth>[packed[b]].data(), 8 / kWidth);
}

// Bytes that `count` values of `bits` bits each take.
std::size_t PackedBytes(int count, int bits)
{
    return (static_cast<std::size_t>(count) * static_cast<std::size_t>(bits) + 7) / 8;
}

void UnpackSymbols(const std::uint8_t* packed, int count, int width, std::uint8_t* out)
{
    const std::size_t bytes = PackedBytes(count, width);
    switch (width) {
    case 0:
        std::memset(out, 0, static_cast<std::size_t>(count));
        break;
    case 1:
        SpreadSymbols<1>(packed, bytes, out);
        break;
    case 2:
        SpreadSymbols<2>(packed, bytes, out);
        break;
    case 4:
        SpreadSymbols<4>(packed, bytes, out);
        break;
    default:
        std::memcpy(out, packed, bytes);
        break;
    }
}

// Four 6-bit values from three bytes, the first in the lowest bits.
void UnpackLightGroup(const std::uint8_t* in, std::uint8_t* out)
{
    out[0] = in[0] & 63;
    out[1] = static_cast<std::uint8_t>((in[0] >> 6) | ((in[1] & 15) << 2));
    out[2] = static_cast<std::uint8_t>((in[1] >> 4) | ((in[2] & 3) << 4));
    out[3] = static_cast<std::uint8_t>(in[2] >> 2);
}

// The last group may be cut short, so it is unpacked from a zero-padded copy.
void UnpackLights(const std::uint8_t* packed, std::size_t bytes, std::uint8_t* out)
{
    const std::size_t whole = bytes / 3;
    for (std::size_t g = 0; g < whole; ++g)
        UnpackLightGroup(packed + 3 * g, out + 4 * g);
    if (const std::size_t rest = bytes - 3 * whole; rest > 0) {
        std::uint8_t last[3] = {};
        for (std::size_t b = 0; b < rest; ++b)
            last[b] = packed[3 * whole + b];
        UnpackLightGroup(last, out + 4 * whole);
    }
}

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
    symbolLimit = 1;
    leaves[0] = QuadLeaf{0, 0, kTileDepth, false};
    leafCount = 1;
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
    listCount = n;
    ResolveDerivedEntries();

    // 2. The quadtree: its leaves give the number of symbols, and the bits
    // read where the tree ends.
    treeBits.Load(data + at, size - at);
    const int leafTotal = ReadQuadtree(treeBits, 0, 0, kTileDepth, leaves.data());
    if (treeBits.Overran())
        return "its quadtree runs past the tile data";
    at += treeBits.BytesUsed();
    int s = leafTotal;
    for (int i = 0; i < leafTotal; ++i)
        s += (kSymbolsPerSplit - 1) * static_cast<int>(leaves[static_cast<std::size_t>(i)].pixels);

    // 3. Index symbols, packed by the width the list's length needs.
    const int width = SymbolWidth(n);
    const std::size_t symbolBytes = PackedBytes(s, width);
    if (size - at < symbolBytes)
        return "its index symbols run past the tile data";
    UnpackSymbols(data + at, s, width, symbols.data());
    at += symbolBytes;

    // 4. Light values, 6 bits each, four to three bytes.
    const std::size_t lightBytes = PackedBytes(s, 6);
    if (size - at < lightBytes)
        return "its light values run past the tile data";
    UnpackLights(data + at, lightBytes, lights.data());

    symbolCount = s;
    symbolLimit = 1 << width;
    leafCount = leafTotal;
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
    const std::uint8_t* symbols;
    std::uint8_t* buffer;

    void Leaf(int x, int y, int depth)
    {
        const std::uint64_t pattern = 0x0101010101010101ull * *symbols++;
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
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx)
                top[dy * CMapTiles::kBufferStride + dx] = symbols[SplitPixelSymbol(dx, dy)];
        }
        symbols += kSymbolsPerSplit;
    }
};

} // namespace

void CMapTiles::FillIndexBuffer(int x, int y, int depth)
{
    if (depth < 1 || depth > kTileDepth || x < 0 || y < 0 || x + (1 << depth) > kTileSize ||
        y + (1 << depth) > kTileSize)
        return;
    if (x == 0 && y == 0 && depth == kTileDepth) {
        IndexFiller filler{symbols.data(), indexBuffer.data()};
        VisitQuadLeaves(leaves.data(), leafCount, filler);
        return;
    }
    // A smaller square may take more symbols than the tile has; those read
    // as 0, as the stream answers past its end.
    RewindStreams();
    QuadLeaf square[kMaxQuadLeaves];
    const int count = ReadQuadtree(treeBits, x, y, depth, square);
    std::array<std::uint8_t, kMaxSymbols> padded{};
    std::copy_n(symbols.begin(), symbolCount, padded.begin());
    IndexFiller filler{padded.data(), indexBuffer.data()};
    VisitQuadLeaves(square, count, filler);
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
    const int pixelMask = (kTileSize << zoom) - 1;
    const int lx = (x & pixelMask) >> zoom;
    const int ly = (y & pixelMask) >> zoom;
    if (decodeCacheInvalid || (x & tileMask) != (lastX & tileMask) || (y & tileMask) != (lastY & tileMask) ||
        zoom != lastZoom) {
        lastX = x;
        lastY = y;
        lastZoom = zoom;
        decodeCacheInvalid = false;
        Decode(WrapWorldX(x), y, zoom);
        // A pick often leaves the tile at once, so the first one looks
        // through the leaves and a second one fills the index buffer.
        pickFilled = false;
        return ListEntry(Symbol(SymbolIndexAt(lx, ly)));
    }
    if (!pickFilled) {
        FillIndexBuffer(0, 0, kTileDepth);
        pickFilled = true;
    }
    return ListEntry(indexBuffer[static_cast<std::size_t>(ly * kBufferStride + lx)]);
}

int CMapTiles::SymbolIndexAt(int x, int y) const
{
    int first = 0;
    for (int i = 0; i < leafCount; ++i) {
        const QuadLeaf leaf = leaves[static_cast<std::size_t>(i)];
        const int size = 1 << leaf.depth;
        const int dx = x - leaf.x;
        const int dy = y - leaf.y;
        if (dx >= 0 && dx < size && dy >= 0 && dy < size)
            return leaf.pixels ? first + SplitPixelSymbol(dx, dy) : first;
        first += leaf.pixels ? kSymbolsPerSplit : 1;
    }
    return first;
}

std::uint32_t CMapTiles::ProvinceAt(int x, int y, int zoom)
{
    if (x < 0 || x >= WORLD_WIDTH || y < 0 || y >= WORLD_HEIGHT)
        return 0;
    return ProvinceAtPixel(x, y, zoom);
}
