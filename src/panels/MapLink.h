#pragma once

// What the panels ask of the map: to centre the view on a world point, to
// show a map mode, to mark the selected province, to show a change to one
// province, to redraw, and to take the keyboard back. The shell connects the real map; without
// one the requests go nowhere.
class IMapLink {
public:
    virtual ~IMapLink() = default;
    virtual void CentreView(int worldX, int worldY) = 0;
    virtual void SetMapMode(int countryId, int mode) = 0;
    virtual void MarkMapDirty() = 0;
    // The province chosen on a page becomes the one selected on the map.
    virtual void SelectProvince(int provinceId) = 0;
    // A province's terrain or owner changed: its colour and its tiles follow.
    virtual void ProvinceChanged(int provinceId) = 0;
    // Gives the keyboard back to the map, so the scroll keys work again
    // after a click on a page.
    virtual void FocusMap() {}
};

// The link in use (never null).
IMapLink& MapLink();
// Installs a link; null goes back to the one that does nothing.
void SetMapLink(IMapLink* link);
