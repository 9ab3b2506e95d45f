/*
 * Turns province ids and light values into the compact record of one tile. TileWithBorders has
 * TileFromProvinces build the plain list and then appends derived entries; EncodeTile checks such
 * content and writes list, tree bits, symbols and lights one after another. CTreeEncoder sends its
 * bits straight to the record but collects symbols and lights aside, because they can only follow
 * once the last tree bit is out.
 */
#include "mapencoder/TileEncoder.h"

#include "mapencoder/ByteWriter.h"

#include <algorithm>

namespace {

constexpr int kMaxEntries = 256;
constexpr std::uint16_t kLastEntryBit = 0x8000;
constexpr int kMaxLight = 63;

// Fills each byte from its lowest bit up and leaves unused high bits of the last byte 0. It sets
// bits in out.back(), so nothing else may append to the vector until the last bit is written.
class CBitWriter {
public:
    explicit CBitWriter(std::vector<std::uint8_t>& bytes) : out(bytes) {}

    void Write(bool bit)
    {
        if (used == 0)
            out.push_back(0);
        if (bit)
            out.back() = static_cast<std::uint8_t>(out.back() | (1u << used));
        used = (used + 1) & 7;
    }

private:
    std::vector<std::uint8_t>& out;
    int used = 0;
};

// Builds the tree bits and the symbol sequence in the decoder's walk order.
class CTreeEncoder {
public:
    CTreeEncoder(const TileContent& tile, TreeSplit rule, std::vector<std::uint8_t>& bytes)
        : content(tile), split(rule), bits(bytes)
    {
    }

    // Writes 0 and one symbol for a leaf, 1 for a split. A split 2x2 square emits its four pixels
    // without further bits, since they cannot divide again. In a 4x4 square where only the
    // top-left pixel differs, the bits are 1, 0, 0, 0, 1 and there are 3 + 4 = 7 symbols.
    void Encode(int x, int y, int depth)
    {
        if (IsLeaf(x, y, 1 << depth)) {
            bits.Write(false);
            Symbol(x, y);
            return;
        }
        bits.Write(true);
        if (depth == 1) {
            Symbol(x + 1, y + 1);
            Symbol(x, y + 1);
            Symbol(x + 1, y);
            Symbol(x, y);
            return;
        }
        const int half = 1 << (depth - 1);
        Encode(x + half, y + half, depth - 1);
        Encode(x, y + half, depth - 1);
        Encode(x + half, y, depth - 1);
        Encode(x, y, depth - 1);
    }

    std::vector<std::uint8_t> symbols;
    std::vector<std::uint8_t> lights;

private:
    static int At(int x, int y) { return y * kTileSize + x; }

    bool IsLeaf(int x, int y, int side) const
    {
        const int first = At(x, y);
        for (int r = 0; r < side; ++r) {
            for (int c = 0; c < side; ++c) {
                const int i = At(x + c, y + r);
                if (content.index[i] != content.index[first])
                    return false;
                if (split == TreeSplit::WhereAnythingChanges && content.light[i] != content.light[first])
                    return false;
            }
        }
        return true;
    }

    void Symbol(int x, int y)
    {
        symbols.push_back(content.index[At(x, y)]);
        lights.push_back(content.light[At(x, y)]);
    }

    const TileContent& content;
    TreeSplit split;
    CBitWriter bits;
};

// The widths above 0 all divide 8, so no symbol straddles two bytes. One entry needs no symbols at
// all, while 5 entries already take 4 bits and 17 take 8.
int SymbolWidth(std::size_t entries)
{
    if (entries <= 1)
        return 0;
    if (entries == 2)
        return 1;
    if (entries <= 4)
        return 2;
    if (entries <= 16)
        return 4;
    return 8;
}

// Earlier symbols take the lower bits. At width 2 the symbols 1, 2, 3, 0, 1 become 1 + 2 * 4 + 3 *
// 16 = 57 and then 1.
void PackSymbols(const std::vector<std::uint8_t>& symbols, int width, std::vector<std::uint8_t>& out)
{
    if (width == 0)
        return;
    const int perByte = 8 / width;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i % static_cast<std::size_t>(perByte) == 0)
            out.push_back(0);
        const int shift = static_cast<int>(i % static_cast<std::size_t>(perByte)) * width;
        out.back() = static_cast<std::uint8_t>(out.back() | (symbols[i] << shift));
    }
}

// Four 6-bit values to three bytes; a last, shorter group keeps only the
// bytes its values reach.
void PackLights(const std::vector<std::uint8_t>& lights, std::vector<std::uint8_t>& out)
{
    // Rounds up to whole bytes: 5 lights are 30 bits, so 4 bytes, while the loop pushes 6 and the
    // final resize drops the 2 spare ones.
    const std::size_t bytes = (lights.size() * 6 + 7) / 8;
    const std::size_t start = out.size();
    for (std::size_t i = 0; i < lights.size(); i += 4) {
        std::uint8_t v[4] = {};
        for (std::size_t k = 0; k < 4 && i + k < lights.size(); ++k)
            v[k] = lights[i + k];
        // The lights 1, 2, 3, 4 give 1 + 128 = 129, then 48 and 16. A value above 63 would spill
        // into its neighbour, so EncodeTile refuses it.
        out.push_back(static_cast<std::uint8_t>(v[0] | (v[1] << 6)));
        out.push_back(static_cast<std::uint8_t>((v[1] >> 2) | (v[2] << 4)));
        out.push_back(static_cast<std::uint8_t>((v[2] >> 4) | (v[3] << 2)));
    }
    out.resize(start + bytes);
}

} // namespace

// Adding 4 to the base keeps the result at 2048 or more, above the plain ids, which end at 1615.
// Base 59 gives 63, the largest six-bit value, and so stays below the last-entry bit. Base 2,
// neighbour 15 and border neighbour 3 give 3072 + 480 + 6 = 3558.
std::uint16_t DerivedEntry(int base, int neighbour, int borderNeighbour)
{
    return static_cast<std::uint16_t>(((base + 4) << 9) | ((neighbour & 15) << 5) | ((borderNeighbour & 15) << 1));
}

CResult EncodeTile(const TileContent& content, TreeSplit split, std::vector<std::uint8_t>& record)
{
    record.clear();
    const std::size_t n = content.entries.size();
    if (n == 0 || n > kMaxEntries) {
        return CResult::Failure("a tile needs 1 to 256 list entries, not " + std::to_string(n));
    }
    for (const std::uint16_t entry : content.entries) {
        if (entry >= kLastEntryBit) {
            return CResult::Failure("list entry " + std::to_string(entry) + " does not fit in 15 bits");
        }
    }
    for (int i = 0; i < kTilePixels; ++i) {
        if (content.index[i] >= n) {
            return CResult::Failure("pixel " + std::to_string(i) + " names entry " +
                                    std::to_string(content.index[i]) + " of " + std::to_string(n));
        }
        if (content.light[i] > kMaxLight) {
            return CResult::Failure("pixel " + std::to_string(i) + " has light " + std::to_string(content.light[i]));
        }
    }

    // The record holds no entry count; the top bit of the last entry marks the end of the list.
    for (std::size_t i = 0; i < n; ++i)
        AppendLe16(record, content.entries[i] | (i + 1 == n ? kLastEntryBit : 0u));
    CTreeEncoder tree(content, split, record);
    tree.Encode(0, 0, kTileDepth);
    PackSymbols(tree.symbols, SymbolWidth(n), record);
    PackLights(tree.lights, record);
    return CResult::Ok();
}

CResult TileFromProvinces(std::span<const std::uint32_t, kTilePixels> provinces,
                          std::span<const std::uint8_t, kTilePixels> light, TileContent& content)
{
    content.entries.clear();
    for (int i = 0; i < kTilePixels; ++i) {
        const std::uint32_t id = provinces[static_cast<std::size_t>(i)];
        if (id > kBorderProvince) {
            return CResult::Failure("province " + std::to_string(id) + " cannot stand in a tile's list");
        }
        auto found = std::find(content.entries.begin(), content.entries.end(), id);
        if (found == content.entries.end()) {
            if (content.entries.size() == kMaxEntries) {
                return CResult::Failure("a tile holds more than 256 provinces");
            }
            content.entries.push_back(static_cast<std::uint16_t>(id));
            // push_back may have moved the list, so the iterator is taken anew.
            found = content.entries.end() - 1;
        }
        content.index[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(found - content.entries.begin());
        content.light[static_cast<std::size_t>(i)] = light[static_cast<std::size_t>(i)];
    }
    return CResult::Ok();
}

CResult TileWithBorders(const BorderedIds& ids, std::span<const std::uint8_t, kTilePixels> light,
                        const NeighbourNumber& neighbourNumber, TileContent& content)
{
    constexpr int kMaxDerivedBase = 59; // the base index has six bits, less the four plain-id codes
    auto at = [&ids](int x, int y) { return ids[static_cast<std::size_t>(y * kBorderedSide + x)]; };
    std::array<std::uint32_t, kTilePixels> plain{};
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x)
            plain[static_cast<std::size_t>(y * kTileSize + x)] = at(x, y);
    }
    if (CResult plainTile = TileFromProvinces(plain, light, content); !plainTile)
        return plainTile;
    // Kept as a position, not an iterator, because push_back below can reallocate. Derived entries
    // go after it, so a base always has a lower index than the entry that names it.
    const auto plainEnd = static_cast<std::ptrdiff_t>(content.entries.size());
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const std::uint32_t id = at(x, y);
            const std::uint32_t other = at(x + 1, y) != id ? at(x + 1, y) : at(x, y + 1);
            if (other == id)
                continue;
            const std::size_t pixel = static_cast<std::size_t>(y * kTileSize + x);
            const int base = content.index[pixel];
            const int number = neighbourNumber(id, other);
            if (number < 0 || base > kMaxDerivedBase)
                continue;
            const std::uint16_t derived = DerivedEntry(base, kSameAsBase, number);
            const auto begin = content.entries.begin();
            const auto found = std::find(begin + plainEnd, content.entries.end(), derived);
            if (found != content.entries.end()) {
                content.index[pixel] = static_cast<std::uint8_t>(found - begin);
            } else if (content.entries.size() < kMaxEntries) {
                content.index[pixel] = static_cast<std::uint8_t>(content.entries.size());
                content.entries.push_back(derived);
            }
        }
    }
    return CResult::Ok();
}
