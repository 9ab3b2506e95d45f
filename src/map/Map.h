#pragma once

#include "base/Result.h"
#include "graphics/Rect.h"
#include "script/Drawable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CImageBase;
class CMapTileRenderer;

// The world map as the main loop draws it. The map keeps its own view image,
// a ring buffer of whole tiles covering the view (the last column and row
// may show only in part): a scroll of one tile moves the ring
// origin and redraws only the uncovered row or column of tiles, a pass with
// nothing changed draws nothing, anything that marks the map dirty makes
// the next pass redraw every tile, and a province marked dirty has the next
// pass redraw the tiles under its bounding box. Layer 0 updates the view image, layer 2
// copies it into the display's screen image, layer 3 closes the pass.
class CMap : public CDrawable {
public:
    // Takes the view rectangle from the display's size and creates the view
    // image; the display must be up.
    CMap();
    ~CMap() override;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    int Draw(int layer) override;

    // The display's size changed: takes the view rectangle from it again and
    // makes the view image anew, so that the next pass redraws every tile.
    void FollowDisplay();

    // Loads the map tables (LoadMap), centres the view at its start, builds
    // the colour table and applies the terrain mode. Kept apart from LoadMap
    // so that the table loaders stand without the display.
    static CResult LoadTables();

    // Tiles drawn since construction: what the passes so far cost.
    long long TilesDrawn() const { return tilesDrawn; }
    const CImageBase& ViewImage() const { return *viewImage; }
    // The rectangle, in view pixels, that the last update left unchanged.
    CRect UpdateRect() const { return updateRect; }
    int TileColumnCount() const { return tileColumns; }
    int TileRowCount() const { return tileRows; }

private:
    void ShiftView(int stepX, int stepY, int ox, int oy);
    void RenderTiles(int ox, int oy);
    void FillOutside(std::uint16_t* pixels, int pitch);
    void MarkAllTiles(bool dirty);
    // Marks the tiles of the view at this origin that show a province marked
    // dirty since the last pass.
    void MarkChangedProvinces(int ox, int oy);

    std::unique_ptr<CImageBase> viewImage;
    std::unique_ptr<CMapTileRenderer> renderer;
    std::vector<std::uint8_t> dirtyTiles;
    std::vector<int> changedProvinces;
    int tileColumns = 0;
    int tileRows = 0;
    int lastOriginX = 0;
    int lastOriginY = 0;
    CRect updateRect;
    long long tilesDrawn = 0;
};
