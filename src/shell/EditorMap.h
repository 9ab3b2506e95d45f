#pragma once

// What the shell asks of the world map: drawing its layers and the unit
// icons into the screen image, scrolling and zooming the view, picking
// provinces, and the map modes. The renderer implements it; tests use a
// stand-in.
class IEditorMap {
public:
    virtual ~IEditorMap() = default;
    virtual void Draw(int layer) = 0;
    virtual void ScrollView(int dx, int dy) = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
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
