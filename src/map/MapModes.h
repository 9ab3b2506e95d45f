#pragma once

#include <cstdint>
#include <vector>

// How the map colours its provinces: the colour table the renderer looks
// pixels up in, the map mode that gives each province its colour scale and
// brightness, and the dirty flag that makes the next pass redraw every tile.

inline constexpr int kColourTableRows = 128;
inline constexpr int kColourTableColumns = 64;
// Column c + 32 holds scale c at half brightness.
inline constexpr int kHalfBrightColumns = 32;
// Row 4 of column 0: the colour of everything outside the world.
inline constexpr int kOutsideRow = 4;

enum MapModeId {
    kMapModeTerrain = 1,
    kMapModeKnown = 2,
    kMapModeControl = 3,
    kMapModeOwnership = 4,
    kMapModeNational = 5,
};

// Fills the colour table from the colour scales in the display's current
// pixel format, and marks the map dirty. Stop positions are held to the 64
// rows of a gradient.
void BuildColourTable();
// Rows and columns outside the table read as 0.
std::uint16_t ColourTableEntry(int row, int column);
const std::uint16_t* ColourTableData();

// Gives every province 0..1614 its colour scale and brightness for the mode
// (1 terrain, 2 known by the country, 3 control, 4 ownership, 5 national
// provinces) seen from the country with this id, darkens the selected
// province except in mode 2, and marks the map dirty. Mode 1 also turns the
// display flags to 0x243FF.
void SetMapMode(int country, int mode);
int MapMode();
int MapModeCountry();

// Gives one province its colour in the current mode again, after a change
// to what the mode reads (terrain, owner, controller), and marks it dirty.
void RefreshProvinceColour(int p);

void MarkMapDirty();
bool IsMapDirty();
void ClearMapDirty();

// The next pass redraws the tiles under the province's bounding box, so a
// change to one province shows without redrawing the whole map.
void MarkProvinceDirty(int p);
// The provinces marked since the last call; the list is then empty.
std::vector<int> TakeDirtyProvinces();
