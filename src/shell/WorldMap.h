#pragma once

#include "base/Result.h"
#include "shell/EditorMap.h"

#include <memory>

class CMap;
class CUnitIcons;

// The world map the editor shows: the map tables of the data directory,
// drawn by CMap into the display's screen image. The map is created at its
// first pass, once the display is up and its pixel format known.
class CWorldMap : public IEditorMap {
public:
    CWorldMap();
    ~CWorldMap() override;

    // Loads the map tables; fails, saying why, when one is
    // missing or malformed.
    static CResult LoadTables();

    void Draw(int layer) override;
    void ScrollView(int dx, int dy) override;
    void ZoomIn() override;
    void ZoomOut() override;
    void PickProvince(int x, int y) override;
    // Outside any map province (ids 1..1614) answers kNoProvince, as a
    // border pixel does.
    int ProvinceAtScreen(int x, int y) override;
    void CentreView(int worldX, int worldY) override;
    void SetMapMode(int countryId, int mode) override;
    void MarkMapDirty() override;
    void SelectProvince(int provinceId) override;
    void ProvinceChanged(int provinceId) override;
    void DrawUnitIcons(int countryId) override;
    void ResizeView(int width, int height) override;
    void ZoomAt(int x, int y, int steps) override;
    void PanView(int dx, int dy) override;
    int ZoomLevel() const override;

    // The renderer, once created.
    CMap* Renderer() const { return map.get(); }

private:
    std::unique_ptr<CMap> map;
    // Made at the first pass that shows icons, once the display is up.
    std::unique_ptr<CUnitIcons> unitIcons;
};
