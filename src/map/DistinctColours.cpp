/*
 * Gives each value held by a province a colour that stands apart from those of the values it
 * borders, as far as the palette allows. AssignDistinctColours first gathers which values touch,
 * then colours them in rising order. Each choice weighs only neighbours coloured before it and is
 * not revisited, so low values choose first and the same input gives the same result as long as
 * the preferred function does.
 */
#include "map/DistinctColours.h"

#include "map/MapProvinces.h"
#include "map/ModePalette.h"

#include <algorithm>
#include <limits>

namespace {

// What each value borders: other values, and whether the neutral colour.
struct CBorders {
    // Both lists are indexed by value; the inner ones end up sorted and without repeats.
    std::vector<std::vector<int>> values;
    std::vector<bool> neutral;
};

int ValueAt(std::span<const int> provinceValues, std::int64_t p)
{
    // A neighbour id outside the span counts as having no value, so the span may cover fewer
    // provinces than the neighbour lists name.
    return p >= 0 && p < static_cast<std::int64_t>(provinceValues.size()) ? provinceValues[static_cast<std::size_t>(p)]
                                                                          : kNoModeValue;
}

CBorders BordersOfValues(std::span<const int> provinceValues, const CMapProvinces& provinces, int valueCount)
{
    CBorders borders{std::vector<std::vector<int>>(static_cast<std::size_t>(valueCount)),
                     std::vector<bool>(static_cast<std::size_t>(valueCount), false)};
    for (std::size_t p = 0; p < provinceValues.size(); ++p) {
        const int value = provinceValues[p];
        if (value < 0)
            continue;
        const int id = static_cast<int>(p);
        for (int i = 0; i < provinces.NeighbourCount(id); ++i) {
            const int other = ValueAt(provinceValues, provinces.NeighbourId(id, i));
            if (other >= 0 && other != value)
                borders.values[static_cast<std::size_t>(value)].push_back(other);
            else if (other == kNeutralLand)
                borders.neutral[static_cast<std::size_t>(value)] = true;
        }
    }
    for (std::vector<int>& list : borders.values) {
        // Sorting comes first because unique removes only repeats that stand side by side.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return borders;
}

// The colours around one value, and how unlike them a candidate is.
class CSurroundings {
public:
    CSurroundings(const CBorders& borders, int value, const std::vector<int>& colours)
    {
        for (const int other : borders.values[static_cast<std::size_t>(value)]) {
            // A neighbour whose turn has not come still holds kNoModeValue and is left out.
            if (const int colour = colours[static_cast<std::size_t>(other)]; colour != kNoModeValue)
                around.push_back(ModeColourRgb(colour));
        }
        if (borders.neutral[static_cast<std::size_t>(value)])
            around.push_back(ModeColourRgb(kNoModeValue));
    }

    double Distance(int colour) const
    {
        // With no colours around, the distance stays at the largest double, so the first candidate
        // tried is accepted.
        double nearest = std::numeric_limits<double>::max();
        for (const CModeRgb& rgb : around)
            nearest = std::min(nearest, ColourDistance(ModeColourRgb(colour), rgb));
        return nearest;
    }

    bool Stands(int colour) const { return Distance(colour) >= kDistinctColourDistance; }

private:
    std::vector<CModeRgb> around;
};

int ChooseColour(int value, const CSurroundings& surroundings, std::span<const int> palette,
                 PreferredColourFunction preferred)
{
    // The preferred function must answer kNoModeValue at some rank, or this loop would not end
    // when none of its colours stands apart.
    for (int rank = 0;; ++rank) {
        const int colour = preferred(value, rank);
        if (colour == kNoModeValue)
            break;
        if (surroundings.Stands(colour))
            return colour;
    }
    const int first = preferred(value, 0);
    if (palette.empty())
        return first;
    const auto found = std::find(palette.begin(), palette.end(), first);
    // The search starts just after the first preferred colour and wraps round: found at index 3 of
    // 8, it tries 4 to 7, then 0 to 3. Found last, start equals the size and the modulo brings it
    // back to 0.
    const std::size_t start = found == palette.end() ? 0 : static_cast<std::size_t>(found - palette.begin()) + 1;
    int best = palette[start % palette.size()];
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int colour = palette[(start + i) % palette.size()];
        if (surroundings.Stands(colour))
            return colour;
        // If nothing stands apart, the colour farthest from its nearest neighbour wins; a tie
        // keeps the one met earlier.
        if (surroundings.Distance(colour) > surroundings.Distance(best))
            best = colour;
    }
    return best;
}

} // namespace

std::vector<int> AssignDistinctColours(std::span<const int> provinceValues, const CMapProvinces& provinces,
                                       std::span<const int> palette, PreferredColourFunction preferred)
{
    int largest = kNoModeValue;
    for (const int value : provinceValues)
        largest = std::max(largest, value);
    const int valueCount = largest + 1;
    // The result is indexed by value: provinces holding only 0 and 5 give six entries, of which 1
    // to 4 stay kNoModeValue.
    std::vector<int> colours(static_cast<std::size_t>(valueCount), kNoModeValue);
    std::vector<bool> shown(static_cast<std::size_t>(valueCount), false);
    for (const int value : provinceValues) {
        if (value >= 0)
            shown[static_cast<std::size_t>(value)] = true;
    }
    const CBorders borders = BordersOfValues(provinceValues, provinces, valueCount);
    for (int value = 0; value < valueCount; ++value) {
        if (shown[static_cast<std::size_t>(value)]) {
            // Built inside the loop because it reads the colours chosen so far.
            const CSurroundings surroundings(borders, value, colours);
            colours[static_cast<std::size_t>(value)] = ChooseColour(value, surroundings, palette, preferred);
        }
    }
    return colours;
}
