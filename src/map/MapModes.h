#pragma once

#include "map/MapModeTable.h"

#include <cstdint>
#include <vector>

// How the map colours its provinces: the colour table the renderer looks
// pixels up in, the map mode that gives each province its colour scale and
// brightness, and the dirty flag that makes the next pass redraw every tile.

inline constexpr int kColourTableRows = 128;
// Scales 0..63: the colour-scale file's, then the whole-world modes' colours.
inline constexpr int kColourTableColumns = 128;
// Column c + 64 holds scale c dimmed: the file's at half brightness, the
// whole-world modes' faded towards grey.
inline constexpr int kHalfBrightColumns = 64;
// Row 4 of column 0: the colour of everything outside the world.
inline constexpr int kOutsideRow = 4;

// Fills the colour table from the colour scales of the file and those of the
// whole-world modes (ModePalette.h) in the display's current pixel format,
// and marks the map dirty. Stop positions are held to the 64 rows of a
// gradient.
void BuildColourTable();
// Rows and columns outside the table read as 0.
std::uint16_t ColourTableEntry(int row, int column);
const std::uint16_t* ColourTableData();

// Gives every province 0..1614 its colour scale and brightness for the mode
// of the mode table seen from the country with this id, darkens the selected
// province except in mode 2, and marks the map dirty. Mode 1 also turns the
// display flags to 0x243FF. In a whole-world mode the country's provinces
// stand out: every other land province shows its colour dimmed (with no
// country, none does).
void SetMapMode(int country, int mode);
int MapMode();
int MapModeCountry();

// Gives one province its colour in the current mode again, after a change
// to what the mode reads (terrain, owner, controller), and marks it dirty.
// Where the change gives values of a whole-world mode other colours, every
// province is coloured again and the whole map is marked dirty.
void RefreshProvinceColour(int p);

void MarkMapDirty();
bool IsMapDirty();
void ClearMapDirty();

// The next pass redraws the tiles under the province's bounding box, so a
// change to one province shows without redrawing the whole map.
void MarkProvinceDirty(int p);
// The provinces marked since the last call; the list is then empty.
std::vector<int> TakeDirtyProvinces();
