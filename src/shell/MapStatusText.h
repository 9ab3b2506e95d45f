#pragma once

#include <string>

// What the status bar says of the province under the cursor: what its colour
// means in the map mode shown (seen from the country; nothing in the terrain
// mode), its id and name, owner and controller, terrain and the centre of
// trade it belongs to. Empty for no province, water, or a border.
std::string ProvinceStatusText(int provinceId, int mapMode, int country);

// The zoom level as a scale: "Zoom 1:1", "Zoom 1:2", "Zoom 1:4".
std::string ZoomStatusText(int zoomLevel);
