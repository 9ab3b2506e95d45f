#pragma once

// What the side-panel pages have chosen, shared by all of them: the
// province picked on the map or in a page's list, the country the country
// tab edits, and the map mode that tab shows. Every New and Open resets it.
struct CPanelSelection {
    static constexpr int kNoProvince = -1;
    static constexpr int kNoCountry = 0;
    // The country tab's map modes (the mode is also the list its overview
    // page edits by clicks on the map).
    enum CountryMapMode : int { MODE_KNOWN = 2, MODE_CONTROLLED = 3, MODE_OWNED = 4, MODE_NATIONAL = 5 };

    int province = kNoProvince;
    int country = kNoCountry;
    int countryMapMode = MODE_OWNED;

    void Reset() { *this = CPanelSelection(); }
};
