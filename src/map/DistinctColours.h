#pragma once

#include <span>
#include <vector>

class CMapProvinces;

// A province whose colour no value decides (water, the world's outside),
// and the end of a list of preferred colours.
inline constexpr int kNoModeValue = -1;
// Land in the neutral colour: it shows no value, but its colour counts.
inline constexpr int kNeutralLand = -2;

// The colour a value would rather have, best first, by rank 0, 1, ...;
// kNoModeValue after the last.
using PreferredColourFunction = int (*)(int value, int rank);

// Colours the values a whole-world map mode shows (owners, religions, ...)
// with the colour codes of ModePalette.h. provinceValues[p] is the value
// province p shows (0 or more), or kNoModeValue or kNeutralLand; a value
// borders another value, or the neutral colour, where one of its provinces
// neighbours a province that shows it. Values are taken in rising order, so
// a lower value keeps its wish. Each takes the first of its preferred colours
// that looks unlike every colour it borders (kDistinctColourDistance), else
// the first such colour of the palette after its first preference, else the
// palette colour least like the colours it borders. Answers the colour of
// every value up to the largest shown (kNoModeValue for a value no province
// shows).
std::vector<int> AssignDistinctColours(std::span<const int> provinceValues, const CMapProvinces& provinces,
                                       std::span<const int> palette, PreferredColourFunction preferred);
