#pragma once

#include "base/Result.h"
#include "shell/EditorMap.h"

#include <memory>

class CMap;
class CUnitIcons;

// The world map the editor shows: the map tables of the data directory,
// drawn by CMap into the display's screen image. The map is created at its
// first pass, once the display is up and its pixel format known; a size
// asked for before then is the display's at that pass.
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
    // Also holds the size to what the display can make (CBitmap::kMaxSide).
    void ResizeView(int width, int height) override;
    void ZoomAt(int x, int y, int steps) override;
    void PanView(int dx, int dy) override;
    int ZoomLevel() const override;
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

    // The renderer, once created.
    CMap* Renderer() const { return map.get(); }

private:
    // Sets the display to the size asked for, unless it has it already.
    void ApplyViewSize();

    std::unique_ptr<CMap> map;
    // The size ResizeView asked for; 0 while none was.
    int viewWidth = 0;
    int viewHeight = 0;
    // Made at the first pass that shows icons, once the display is up.
    std::unique_ptr<CUnitIcons> unitIcons;
};
