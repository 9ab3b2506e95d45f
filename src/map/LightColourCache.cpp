/*
 * Lays out one colour-table column by light value, so that the renderer's lookup needs no clamp.
 */
#include "map/LightColourCache.h"

#include <algorithm>

namespace {

constexpr int kLightRowBias = 47;

} // namespace

void CLightColourCache::LayOut(int column)
{
    const std::uint16_t* table = ColourTableData() + column;
    std::uint16_t* out = columns[static_cast<std::size_t>(column)].data();
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
        // Value 0 reads row 47; value -160 gives -113, held to kOutsideRow.
        const int row = std::clamp(value + kLightRowBias, kOutsideRow, kColourTableRows - 1);
        out[value - kLowestValue] = table[row * kColourTableColumns];
    }
}
