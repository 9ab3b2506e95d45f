// Feeds bytes to the tile decoder, as a raw tile store and as tile content
// that is encoded and decoded again (which must give it back exactly).

#include "FuzzSupport.h"

#include "map/MapDisplayFlags.h"
#include "mapencoder/TileEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kZoom = 2;

CMapTiles& Tiles()
{
    // One object serves all inputs and is never deleted; a DecodeRaw that gets past its size check
    // replaces the level it holds.
    static CMapTiles* tiles = new CMapTiles;
    return *tiles;
}

// The bytes as the data block of zoom level 2: tile 0 starts at 0, tile 1
// where the first three bytes say, every other tile at the last byte.
void DecodeRaw(const std::uint8_t* data, std::size_t size)
{
    // Tile 1's offset takes three bytes, and the check also keeps size - 1 from wrapping.
    if (size < 3)
        return;
    LightmapLevel level;
    level.offsets.assign(static_cast<std::size_t>(TileCount(kZoom)) * 3, 0);
    // Offsets are three bytes each, so + 3 is tile 1's entry. Its value comes straight from the
    // input and may point past the data.
    std::memcpy(level.offsets.data() + 3, data, 3);
    const std::uint32_t last = static_cast<std::uint32_t>(size - 1);
    // Lowest byte first: 300 bytes make last 299 (0x12B), stored as 2B 01 00.
    for (std::size_t tile = 2; tile < static_cast<std::size_t>(TileCount(kZoom)); ++tile) {
        level.offsets[tile * 3] = static_cast<std::uint8_t>(last);
        level.offsets[tile * 3 + 1] = static_cast<std::uint8_t>(last >> 8);
        level.offsets[tile * 3 + 2] = static_cast<std::uint8_t>(last >> 16);
    }
    level.data.assign(data, data + size);
    level.dataSize = static_cast<std::uint32_t>(size);
    CMapTiles& tiles = Tiles();
    tiles.SetLevel(kZoom, std::move(level));

    // The three x positions are one tile apart, so they meet a start at 0, one the input chose and
    // one at the last byte.
    const int side = kTileSize << kZoom;
    DecodeAndCheck(tiles, 0, 0, kZoom);
    DecodeAndCheck(tiles, side, 0, kZoom);
    DecodeAndCheck(tiles, 2 * side, 0, kZoom);
    for (int i = 0; i < 16; ++i)
        FUZZ_CHECK(IsProvinceRecordId(tiles.ProvinceAtPixel((i * 37) % (3 * side), 1 + (i * 53) % side, kZoom)));
}

// Reads the next byte of the input, cycling.
struct CByteSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    // size must not be zero, which RoundTrip's check ensures. With 4 bytes the fifth call gives
    // data[0] again.
    std::uint8_t Next() { return data[at++ % size]; }
};

// The bytes as tile content: a list of up to 256 entries (some derived,
// reading as their base), then runs of pixels with an entry and a light.
void RoundTrip(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return;
    CByteSource in{data, size};
    const std::uint8_t flags = in.Next();
    // 1 to 256 entries, so each list position fits the one-byte pixel index.
    const int n = 1 + in.Next();
    TileContent content;
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t a = in.Next();
        const std::uint8_t b = in.Next();
        // Entry 0 has nothing before it to derive from, and min(i, 60) would be a zero divisor.
        // For i = 10 and b = 25 the base is entry 5.
        if (i > 0 && (a & 1) != 0) {
            const int base = b % std::min(i, 60);
            // A base must be a plain id, so derivation is one level deep and expected can copy the
            // base's value; otherwise a plain id is added below.
            if (content.entries[static_cast<std::size_t>(base)] <= kBorderProvince) {
                content.entries.push_back(DerivedEntry(base, kSameAsBase, a >> 4));
                expected.push_back(expected[static_cast<std::size_t>(base)]);
                continue;
            }
        }
        const std::uint16_t id = static_cast<std::uint16_t>((a | (b << 8)) % (kBorderProvince + 1));
        content.entries.push_back(id);
        expected.push_back(id);
    }
    // The inner loop advances i. A run is 1 to 64 pixels (byte 130 gives 3), so the loop ends, and
    // the last run is cut at the tile's end.
    for (int i = 0; i < kTileSize * kTileSize;) {
        const int run = 1 + in.Next() % 64;
        const auto entry = static_cast<std::uint8_t>(in.Next() % n);
        const auto light = static_cast<std::uint8_t>(in.Next() % 64);
        for (int k = 0; k < run && i < kTileSize * kTileSize; ++k, ++i) {
            content.index[static_cast<std::size_t>(i)] = entry;
            content.light[static_cast<std::size_t>(i)] = light;
        }
    }
    const TreeSplit split = (flags & 1) != 0 ? TreeSplit::WhereAnythingChanges : TreeSplit::WhereEntryChanges;
    std::vector<std::uint8_t> record;
    FUZZ_CHECK(EncodeTile(content, split, record));

    DecodeRaw(record.data(), record.size());
    CMapTiles& tiles = Tiles();
    // DecodeRaw went on to other positions after tile 0, so the tile that holds the record is
    // decoded again before its list is read.
    tiles.DecodeTile(0, 0, kZoom);
    FUZZ_CHECK(tiles.ListCount() == n);
    tiles.FillIndexBuffer(0, 0, kTileDepth);
    for (int i = 0; i < kTileSize * kTileSize; ++i) {
        const int x = i % kTileSize;
        const int y = i / kTileSize;
        const std::uint8_t symbol = tiles.IndexBuffer()[y * CMapTiles::kBufferStride + x];
        FUZZ_CHECK(symbol == content.index[static_cast<std::size_t>(i)]);
        FUZZ_CHECK(tiles.ListEntry(symbol) == expected[symbol]);
    }

    // Each leaf's light is its top-left pixel's; with exact light, every
    // pixel's.
    struct CLightCheck {
        CMapTiles& tiles;
        const TileContent& content;
        TreeSplit split;
        void Check(int x, int y, int side, std::uint8_t light)
        {
            for (int r = 0; r < side; ++r) {
                for (int c = 0; c < side; ++c) {
                    if ((r == 0 && c == 0) || split == TreeSplit::WhereAnythingChanges)
                        FUZZ_CHECK(content.light[static_cast<std::size_t>((y + r) * kTileSize + x + c)] == light);
                }
            }
        }
        // The symbol is dropped, but taking one per light keeps the two streams in step.
        void Leaf(int x, int y, int depth)
        {
            tiles.NextSymbol();
            Check(x, y, 1 << depth, tiles.NextLight());
        }
        void Pixels(int x, int y)
        {
            // As x, y offsets: bottom right comes first, top left last. Another order would hold
            // lights against the wrong pixels.
            const int order[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
            for (const auto& at : order) {
                tiles.NextSymbol();
                Check(x + at[0], y + at[1], 1, tiles.NextLight());
            }
        }
    } lights{tiles, content, split};
    tiles.RewindStreams();
    WalkQuadtree(tiles.TreeBits(), 0, 0, kTileDepth, lights);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzProvinces();
    if (size < 1)
        return 0;
    // The top bit picks the mode: 0x80 makes a round trip, 0x01 a raw decode with owner borders.
    // Both set the flags, so none carry over from the previous input.
    if ((data[0] & 0x80) != 0) {
        SetMapDisplayFlags(0);
        RoundTrip(data + 1, size - 1);
    } else {
        SetMapDisplayFlags((data[0] & 1) != 0 ? kDisplayOwnerBorders : 0);
        DecodeRaw(data + 1, size - 1);
    }
    return 0;
}
