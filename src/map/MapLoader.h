#pragma once

#include "base/Result.h"

// Loading the map tables at start-up, in this order: the shade records, the
// province records' reset, bounding boxes, neighbour lists, the id grid, the
// three tile levels, the colour scales, then each province made visible in
// turn with its part of the shade grid computed.

inline constexpr const char* kBoundingBoxFileName = "map\\boundbox.tbl";
inline constexpr const char* kAdjacencyFileName = "map\\adjacent.tbl";
inline constexpr const char* kIdGridFileName = "map\\idgrid.tbl";
inline constexpr const char* kShadeRecordFileName = "map\\incgrid.tbl";

// Fails when a table is missing, shorter than it must be or malformed (the
// editor cannot work without them), naming the table and the fault; the
// failure also goes to the debug trace.
CResult LoadMap();

// Reads map\adjacent.tbl and hands every province its neighbour list, with
// the leading counts taken from the terrain the records have now. The
// province database runs it again once terrain is known.
CResult LoadNeighbours();

// Frees the tile levels and tables at shutdown.
void ReleaseMap();
