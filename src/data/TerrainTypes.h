#pragma once

// The names of the ten terrain codes, from "map\terrain types.csv". Codes 0
// to 4 are land, 5 sea, 6 the second kind of water (lakes); the panel lists
// the land terrains by these names.

inline constexpr int kTerrainTypeCount = 10;
inline constexpr int kTerrainNameSize = 32;
inline constexpr const char* kTerrainTypesFileName = "map\\terrain types.csv";

// Reads the table: a header line, then ten lines "unused;name;number". A
// missing file shows the table reader's box and leaves the names empty.
void LoadTerrainTypes();

// The name of a terrain code; empty for a code outside 0..9.
const char* TerrainName(int code);
