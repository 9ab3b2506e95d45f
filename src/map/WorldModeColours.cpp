/*
 * Turns a map mode's value for each land province into a colour scale. Update collects the values
 * and gives each one a colour; Scale goes from province to value to colour, so it answers from the
 * last Update, while terrain is read as it is now.
 */
#include "map/WorldModeColours.h"

#include "map/DistinctColours.h"
#include "map/MapGeometry.h"
#include "map/MapModeTable.h"
#include "map/MapProvinces.h"
#include "map/ModePalette.h"

#include <algorithm>

namespace {

bool ShowsTerrain(const CMapProvinces& provinces, int p)
{
    return p == 0 || IsWaterTerrain(provinces.Terrain(p));
}

// Compares only values that have a colour in both lists, so a value that appears or vanishes is no
// change.
bool ColoursChanged(const std::vector<int>& before, const std::vector<int>& after)
{
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t value = 0; value < common; ++value) {
        if (before[value] != kNoModeValue && after[value] != kNoModeValue && before[value] != after[value])
            return true;
    }
    return false;
}

} // namespace

bool CWorldModeColours::Update(const CMapModeEntry& mode, const CMapProvinces& provinces)
{
    provinceValues.assign(kMapProvinceCount, kNoModeValue);
    for (int p = 1; p <= kLastMapProvince; ++p) {
        if (!ShowsTerrain(provinces, p)) {
            const int value = mode.value(provinces, p);
            // Negative answers of a mode all become kNeutralLand, apart from the kNoModeValue that
            // water keeps.
            provinceValues[static_cast<std::size_t>(p)] = value >= 0 ? value : kNeutralLand;
        }
    }
    std::vector<int> colours = AssignDistinctColours(provinceValues, provinces, mode.palette, mode.preferredColour);
    const bool changed = ColoursChanged(valueColours, colours);
    valueColours = std::move(colours);
    return changed;
}

int CWorldModeColours::Scale(const CMapProvinces& provinces, int p) const
{
    if (ShowsTerrain(provinces, p))
        return TerrainColourScale(provinces.Terrain(p));
    const bool recorded = p >= 0 && p < static_cast<int>(provinceValues.size());
    const int value = recorded ? provinceValues[static_cast<std::size_t>(p)] : kNoModeValue;
    // Before the first Update both lists are empty, so land gets the neutral scale.
    if (value < 0 || value >= static_cast<int>(valueColours.size()))
        return kNeutralScale;
    return ModeColourScaleIndex(valueColours[static_cast<std::size_t>(value)]);
}
