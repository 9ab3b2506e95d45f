#pragma once

#include <vector>

class CMapProvinces;
struct CMapModeEntry;

// The colours of a whole-world map mode: the value each province shows and
// the colour of each value, kept from one change to the next, so that a
// change to one province redraws only its tiles unless the colours of the
// values change with it.
class CWorldModeColours {
public:
    // Takes every province's value anew and colours the values; answers
    // whether any value shown before and after has another colour now.
    bool Update(const CMapModeEntry& mode, const CMapProvinces& provinces);

    // The colour scale of province p (0..1614) after the last update: the
    // terrain mode's for water and the world's outside, the neutral scale for
    // land that shows no value.
    int Scale(const CMapProvinces& provinces, int p) const;

private:
    std::vector<int> provinceValues;
    std::vector<int> valueColours;
};
