#pragma once

#include "map/MapModes.h"

#include <array>
#include <bitset>
#include <cstdint>

// The columns of the colour table as the renderer reads them: indexed by a
// pixel's light value itself, with the light's row bias and the hold to the
// table's rows folded in, so that a pixel's colour is one load without a
// branch or a clamp. A column is laid out when a pass first asks for it, so
// a pass that draws a few tiles lays out only the columns they show.
class CLightColourCache {
public:
    // The light values a column answers for: a light byte darkened by a
    // brightness offset and a shade of up to kMaxDarkening together.
    static constexpr int kMaxDarkening = 160;
    static constexpr int kLowestValue = -kMaxDarkening;
    static constexpr int kHighestValue = 255;

    // Forgets every column: the colour table may have changed since the
    // last pass.
    void NewPass() { laidOut.reset(); }

    // The colours of column `column` of the colour table, to be
    // indexed by values from kLowestValue to kHighestValue: the colour at
    // value v is the table's row v + 47, held to rows 4..127.
    const std::uint16_t* Column(int column)
    {
        if (!laidOut.test(static_cast<std::size_t>(column))) {
            LayOut(column);
            laidOut.set(static_cast<std::size_t>(column));
        }
        return columns[static_cast<std::size_t>(column)].data() - kLowestValue;
    }

private:
    static constexpr int kValues = kHighestValue - kLowestValue + 1;

    void LayOut(int column);

    // Which columns this pass has laid out.
    std::bitset<kColourTableColumns> laidOut;
    std::array<std::array<std::uint16_t, kValues>, kColourTableColumns> columns{};
};
