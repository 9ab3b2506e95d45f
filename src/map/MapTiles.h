#pragma once

#include "base/Result.h"
#include "map/LightmapLevel.h"
#include "map/MapGeometry.h"
#include "map/Quadtree.h"
#include "map/TreeBitReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The world's province map and relief. The map is never expanded in memory:
// a pixel's province is found by decoding one 32 x 32 tile on demand into
// fixed scratch buffers, and picking keeps the last decoded tile. The
// renderer shares the scratch state and buffers. Decoding allocates nothing.
//
// A tile record that does not fit its table (an offset outside the data, a
// list or stream cut off by the end of the data, a list of more than 256
// entries) decodes as one leaf of province 0 with light 0.
class CMapTiles {
public:
    static constexpr int kMaxListEntries = 256;
    static constexpr int kMaxSymbols = 1024; // 256 single-pixel splits
    static constexpr int kBufferStride = 64;
    static constexpr int kBufferBytes = kBufferStride * kBufferStride;
    static constexpr int kBaseStride = 32;
    static constexpr int kBaseBytes = kBaseStride * kBaseStride;
    static constexpr std::size_t kIdGridBytes = static_cast<std::size_t>(kBlockCount) * kIdsPerBlock * 4;

    CMapTiles();
    CMapTiles(const CMapTiles&) = delete;
    CMapTiles& operator=(const CMapTiles&) = delete;

    // The block id table from the bytes of map\idgrid.tbl (40 blocks of 256
    // uint32). An id outside the province records is traced and read as 0.
    CResult LoadIdGrid(std::span<const std::uint8_t> bytes);

    // The id grid entry k of the block holding world pixel (x, y); 0 for a
    // pixel outside every block.
    std::uint32_t IdGridLookup(int x, int y, std::uint8_t k) const;

    // Installs a level (0..2) and invalidates the picking cache.
    void SetLevel(int zoom, LightmapLevel level);
    const LightmapLevel& Level(int zoom) const;

    // Frees the levels and clears the block id table.
    void Release();

    // Decodes the tile of zoom level `zoom` that holds world pixel (x, y)
    // into the scratch state: the resolved province list, the leaves of its
    // quadtree, the index symbols and the light values, with the tree reader
    // on the first tree bit. Invalidates the picking cache, since the scratch
    // state now belongs to another tile.
    void DecodeTile(int x, int y, int zoom);

    // Writes each symbol into the pixels its leaf covers in the index buffer
    // (row stride 64). The root square (0, 0, 5) takes the decoded leaves;
    // any other square inside the tile is walked from the first tree bit.
    void FillIndexBuffer(int x, int y, int depth);

    // The province at world pixel (x, y) of zoom level `zoom`. Rows at y <= 0
    // and at or below the world's bottom answer 0; x wraps once. The last
    // decoded tile is kept until the cache is invalidated.
    std::uint32_t ProvinceAtPixel(int x, int y, int zoom);

    // The province at (x, y), or 0 outside the world (no wrapping).
    std::uint32_t ProvinceAt(int x, int y, int zoom);

    // The renderer calls this whenever it starts drawing.
    void InvalidateDecodeCache() { decodeCacheInvalid = true; }
    bool IsDecodeCacheInvalid() const { return decodeCacheInvalid; }

    // The decoded tile. List entries beyond the count read as 0, so a
    // symbol that names no entry gives province 0.
    int ListCount() const { return listCount; }
    std::uint32_t ListEntry(int symbol) const
    {
        const auto i = static_cast<std::uint8_t>(symbol);
        return i < listCount ? list[i] : 0;
    }
    int SymbolCount() const { return symbolCount; }
    // Every symbol of the decoded tile is below this: the number of values
    // of the symbol width its list length gives (1, 2, 4, 16 or 256).
    int SymbolLimit() const { return symbolLimit; }
    // Reads of the streams past their end answer 0.
    std::uint8_t Symbol(int i) const { return i >= 0 && i < symbolCount ? symbols[static_cast<std::size_t>(i)] : 0; }
    std::uint8_t Light(int i) const { return i >= 0 && i < symbolCount ? lights[static_cast<std::size_t>(i)] : 0; }

    // The leaves of the decoded tree in walk order, and both streams whole,
    // which follow the same order.
    std::span<const QuadLeaf> Leaves() const { return {leaves.data(), static_cast<std::size_t>(leafCount)}; }
    std::span<const std::uint8_t> Symbols() const { return {symbols.data(), static_cast<std::size_t>(symbolCount)}; }
    std::span<const std::uint8_t> Lights() const { return {lights.data(), static_cast<std::size_t>(symbolCount)}; }

    // Sequential reading of a decoded tile, as the walks do it: the tree
    // bits, and the next symbol's index and light.
    CTreeBitReader& TreeBits() { return treeBits; }
    std::uint8_t NextSymbol() { return Symbol(symbolRead++); }
    std::uint8_t NextLight() { return Light(lightRead++); }
    // Back to the first tree bit, symbol and light.
    void RewindStreams();

    // Scratch buffers shared with the renderer.
    std::uint8_t* LightBuffer() { return lightBuffer.data(); }
    std::uint8_t* IndexBuffer() { return indexBuffer.data(); }
    const std::uint8_t* IndexBuffer() const { return indexBuffer.data(); }
    std::uint8_t* BaseBuffer() { return baseBuffer.data(); }

    // Where the renderer draws the current tile.
    void SetDestination(void* pixels, int pitchBytes)
    {
        destination = pixels;
        pitch = pitchBytes;
    }
    void* Destination() const { return destination; }
    int Pitch() const { return pitch; }

    // Tiles decoded so far, for measuring the picking cache.
    long long DecodeCount() const { return decodeCount; }

private:
    // Decodes into the scratch state; on a malformed record leaves it
    // untouched and answers why.
    const char* DecodeRecord(int x, int y, int zoom);
    void DecodeEmptyTile();
    void ResolveDerivedEntries();
    void Decode(int x, int y, int zoom);
    // The index of the symbol that holds tile pixel (x, y).
    int SymbolIndexAt(int x, int y) const;

    bool decodeCacheInvalid = true;
    std::array<std::uint32_t, static_cast<std::size_t>(kBlockCount) * kIdsPerBlock> blockIds{};
    void* destination = nullptr;
    int pitch = 0;
    std::array<LightmapLevel, kZoomLevelCount> levels;

    std::array<std::uint32_t, kMaxListEntries> list{};
    std::array<std::uint8_t, kMaxSymbols> symbols{};
    std::array<std::uint8_t, kMaxSymbols> lights{};
    std::array<QuadLeaf, kMaxQuadLeaves> leaves{};
    CTreeBitReader treeBits;
    int leafCount = 0;
    int symbolRead = 0;
    int lightRead = 0;
    int listCount = 0;
    int symbolCount = 0;
    int symbolLimit = 1;

    std::array<std::uint8_t, kBufferBytes> lightBuffer{};
    std::array<std::uint8_t, kBufferBytes> indexBuffer{};
    std::array<std::uint8_t, kBaseBytes> baseBuffer{};

    int lastX = -1;
    int lastY = -1;
    int lastZoom = -1;
    bool pickFilled = false;
    long long decodeCount = 0;
};

// The program's one instance.
CMapTiles& MapTiles();
