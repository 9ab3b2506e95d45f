#pragma once

#include "graphics/MapSprite.h"

// A landscape decoration: a picture of a province's terrain (a wood, a hill,
// waves) standing at a world point and drawn with the map, reduced with the
// view's zoom. The pictures use the landscape palette.
class CLandscapeSprite : public CMapSprite {
public:
    // Shows picture `number` of the terrain: 0 plains, 1 forest, 2 mountain,
    // 3 desert, 4 marsh, 5 sea. Any other terrain leaves the sprite as it is.
    void LoadLandscapePicture(int terrain, int number);
    int Number() const { return number; }
    // Whether the picture shown is the one LoadLandscapePicture(terrain,
    // number) loads.
    bool Shows(int terrain, int number) const;

private:
    int number = 0;
    int shownTerrain = -1; // none loaded
};
