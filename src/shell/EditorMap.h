#pragma once

// What the shell asks of the world map: drawing its layers and the unit
// icons into the screen image, sizing, scrolling, panning and zooming the
// view, picking provinces, and the map modes. The renderer implements it; tests use a
// stand-in.
class IEditorMap {
public:
    virtual ~IEditorMap() = default;
    virtual void Draw(int layer) = 0;
    virtual void ScrollView(int dx, int dy) = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    // The map area's size changed: the display, the view and the renderer follow it; the next
    // pass redraws everything once, and no table is read again. Sizes below 1 are held to 1.
    virtual void ResizeView(int width, int height) = 0;
    // Zooms one level in (steps > 0, towards zoom 0) or out (steps < 0) for each step, keeping the
    // world point under map pixel (x, y) under it as nearly as the tile grid allows.
    virtual void ZoomAt(int x, int y, int steps) = 0;
    // Moves the view by screen pixels: the view centre moves by (dx << zoom, dy << zoom) world
    // pixels (a drag to the right passes a negative dx).
    virtual void PanView(int dx, int dy) = 0;
    // The zoom level, 0 (closest) to 2.
    virtual int ZoomLevel() const = 0;
    // Marks the province under a map pixel as picked (for the highlight).
    virtual void PickProvince(int x, int y) = 0;
    // The province under a map pixel; kNoProvince when there is none.
    virtual int ProvinceAtScreen(int x, int y) = 0;
    virtual void CentreView(int worldX, int worldY) = 0;
    virtual void SetMapMode(int countryId, int mode) = 0;
    virtual void MarkMapDirty() = 0;
    // Makes a province the selected one, as a pick on it would.
    virtual void SelectProvince(int provinceId) = 0;
    // Recolours one province for the current mode and redraws its tiles.
    virtual void ProvinceChanged(int provinceId) = 0;
    // Draws the icons of a country's armies and fleets over the map layers
    // of this pass (nothing for a country without a record).
    virtual void DrawUnitIcons(int countryId) = 0;

    static constexpr int kNoProvince = 1615;
};
