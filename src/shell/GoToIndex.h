#pragma once

#include "script/JumpTarget.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One thing Go To can take the user to, as its list shows it.
struct CGoToResult {
    std::string text; // "Paris (province 123)", "France (FRA) *", "Centre of trade: Venice"
    CJumpTarget target;
};

// What Go To searches: the land provinces by name and id, the countries the
// country lists offer by name and tag (marked " *" when in the scenario),
// and the centres of trade by their province's name, as the open scenario
// holds them when the index is made. Names match without regard to case or
// accents.
class CGoToIndex {
public:
    static constexpr std::size_t kMaxResults = 50;

    CGoToIndex();

    // The best results for the typed text, at most kMaxResults: an exact id
    // or tag first, then names starting with it, then names with a later
    // word starting with it, then names holding it anywhere. Within each of
    // these, countries of the scenario come before the others, then names
    // in alphabetical order. Nothing for blank text.
    std::vector<CGoToResult> Find(std::string_view typed) const;

private:
    struct CEntry {
        CGoToResult result;
        std::string name; // folded; empty for none
        std::string key;  // the id or tag, folded, matched only whole
        bool outsideScenario = false;
    };

    void AddProvinces();
    void AddCountries();
    void AddTradeCentres();

    std::vector<CEntry> entries;
};
