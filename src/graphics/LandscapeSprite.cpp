/*
 * Builds the bitmap path for a terrain and picture number, sets it as the sprite's picture with
 * the landscape palette, and records the pair that Shows compares against.
 */
#include "graphics/LandscapeSprite.h"

#include "graphics/CachedImage.h"
#include "graphics/Palette.h"

#include <cstdio>
#include <iterator>

namespace {

// The pictures of terrain type t are named gfx\map\landscape\<name of t><n>.bmp.
constexpr const char* kLandscapeNames[] = {"Plains", "Forest", "Mountain", "Desert", "Marsh", "Sea"};

constexpr const char* kLandscapePalette = "landscape_palette.bmp";

} // namespace

void CLandscapeSprite::LoadLandscapePicture(int terrain, int pictureNumber)
{
    if (terrain < 0 || terrain >= static_cast<int>(std::size(kLandscapeNames)))
        return;
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, "gfx\\map\\landscape\\%s%d.bmp", kLandscapeNames[terrain], pictureNumber);
    SetPicture(fileName);
    if (CImageBase* image = Picture())
        image->SetPalette(FindPalette(kLandscapePalette));
    number = pictureNumber;
    shownTerrain = terrain;
}

bool CLandscapeSprite::Shows(int terrain, int pictureNumber) const
{
    // The fields start as terrain -1 and number 0, so without the first test Shows(-1, 0) would
    // answer true before anything is loaded.
    return shownTerrain >= 0 && shownTerrain == terrain && number == pictureNumber;
}
