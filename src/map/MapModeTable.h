#pragma once

#include "map/DistinctColours.h"

#include <span>
#include <string>
#include <string_view>

class CMapProvinces;

// The map modes, one entry each: how the map colours its provinces, what the
// View menu and the command line call the mode, and what the colour under
// the cursor says. Ids 1..5 are those that files and scripts name.

enum MapModeId {
    kMapModeTerrain = 1,
    kMapModeKnown = 2,
    kMapModeControl = 3,
    kMapModeOwnership = 4,
    kMapModeNational = 5,
    kMapModePolitical = 6,
    kMapModeReligion = 7,
    kMapModeCulture = 8,
    kMapModeTrade = 9,
};

// A mode of one country colours the provinces by what they are to the
// country it is seen from; a whole-world mode colours every province by
// something of its own (its terrain, its owner, ...), and the country's
// provinces only stand out.
enum class MapModeScope { OneCountry, WholeWorld };

// The brightness offset every mode starts a province from.
inline constexpr int kModeBrightness = 15;

struct CModeColour {
    int scale = 0;
    int brightness = kModeBrightness;
};

struct CMapModeEntry {
    int id;
    // The View menu's text, and the legend's in front of what it says.
    const char* name;
    // The command line's word for the mode.
    const char* word;
    MapModeScope scope;
    // How the mode colours, in a few words for the usage text.
    const char* colouring;
    // A mode colours by fixed scales or by values. By fixed scales: the
    // colour of province p (1..1614, and 0 in the terrain mode) seen from
    // the country.
    CModeColour (*colour)(const CMapProvinces& provinces, int p, int country);
    // By values: the value land province p shows (kNoModeValue: the neutral
    // colour), the colours each value would rather have, and the palette it
    // takes another from (colour codes, see ModePalette.h). Water and the
    // world's outside keep their terrain colours.
    int (*value)(const CMapProvinces& provinces, int p);
    PreferredColourFunction preferredColour;
    std::span<const int> palette;
    // What the colour of land province p means, seen from the country;
    // empty when it says nothing the status bar does not.
    std::string (*legend)(const CMapModeEntry& mode, const CMapProvinces& provinces, int p, int country);
    // Whether the selected province is drawn darker.
    bool darkensSelection;
};

// Every mode, by rising id.
std::span<const CMapModeEntry> MapModeTable();

// Null for an id or word no mode has; words are matched without regard to
// ASCII case.
const CMapModeEntry* FindMapMode(int id);
const CMapModeEntry* FindMapModeByWord(std::string_view word);

// The legend of the province (1..1614) under the cursor in the mode seen
// from the country, from the records the map works on: "Political: France",
// "Religion: Catholic"; empty for the terrain mode, water, and anything else
// whose colour says nothing more.
std::string MapModeLegend(int mode, int province, int country);

// The terrain mode's scale of a terrain, which water and the world's outside
// keep in the whole-world modes.
int TerrainColourScale(int terrain);
bool IsWaterTerrain(int terrain);
