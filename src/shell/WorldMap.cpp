/*
 * Passes the editor's map calls on to static functions of CMapView and to free functions for map
 * modes and province colours. The object itself holds the size asked for and two drawing objects,
 * each made at its first use. Scrolling, zooming and picking therefore go through view state
 * shared by the whole program and do not touch the CMap. LoadTables has to succeed before the
 * first Draw, which builds the colour table.
 */
#include "shell/WorldMap.h"

#include "graphics/Bitmap.h"
#include "graphics/Display.h"
#include "map/Map.h"
#include "map/MapGeometry.h"
#include "map/MapLoader.h"
#include "map/MapModes.h"
#include "map/MapTiles.h"
#include "map/MapView.h"
#include "map/UnitIcons.h"

#include <algorithm>

CWorldMap::CWorldMap() = default;

CWorldMap::~CWorldMap() = default;

CResult CWorldMap::LoadTables()
{
    return CMap::LoadTables();
}

void CWorldMap::Draw(int layer)
{
    if (!map) {
        // The size goes to the display first, so that the CMap is constructed after any change of
        // display mode.
        ApplyViewSize();
        map = std::make_unique<CMap>();
        // The tables were loaded before the display chose its pixel format.
        BuildColourTable();
    }
    map->Draw(layer);
}

void CWorldMap::ScrollView(int dx, int dy)
{
    CMapView::ScrollView(dx, dy);
}

void CWorldMap::ZoomIn()
{
    CMapView::ZoomIn();
}

void CWorldMap::ZoomOut()
{
    CMapView::ZoomOut();
}

void CWorldMap::ResizeView(int width, int height)
{
    // With both sides held to at least 1, 0 stays free to mean that no size was asked for: a width
    // of -5 is stored as 1.
    viewWidth = std::clamp(width, 1, CBitmap::kMaxSide);
    viewHeight = std::clamp(height, 1, CBitmap::kMaxSide);
    // Picking and zooming go by the new size before the next pass too.
    CMapView::SetViewRectFromDisplay(viewWidth, viewHeight);
    ApplyViewSize();
    if (map)
        map->FollowDisplay();
}

void CWorldMap::ApplyViewSize()
{
    // Without a screen image the size just stays stored, and the first Draw applies it.
    if (viewWidth == 0 || CDisplay::ScreenImage() == nullptr)
        return;
    if (CDisplay::GetScreenWidth() != viewWidth || CDisplay::GetScreenHeight() != viewHeight)
        CDisplay::SetDisplayMode(viewWidth, viewHeight, 16, true);
}

void CWorldMap::ZoomAt(int x, int y, int steps)
{
    CMapView::ZoomAt(x, y, steps);
}

void CWorldMap::PanView(int dx, int dy)
{
    CMapView::PanView(dx, dy);
}

int CWorldMap::ZoomLevel() const
{
    return CMapView::Zoom();
}

void CWorldMap::PickProvince(int x, int y)
{
    CMapView::PickProvince(x, y);
}

int CWorldMap::ProvinceAtScreen(int x, int y)
{
    const CPoint world = CMapView::ScreenToWorld(x, y);
    const auto p = MapTiles().ProvinceAt(world.x, world.y, CMapView::Zoom());
    // The id is tested while still unsigned, before the cast: 1614 is answered as it is, 0 and
    // 1615 give kNoProvince.
    if (p < 1 || p > static_cast<std::uint32_t>(kLastMapProvince))
        return kNoProvince;
    return static_cast<int>(p);
}

void CWorldMap::CentreView(int worldX, int worldY)
{
    CMapView::SetViewCentre(worldX, worldY);
}

void CWorldMap::SetMapMode(int countryId, int mode)
{
    ::SetMapMode(countryId, mode);
}

void CWorldMap::MarkMapDirty()
{
    ::MarkMapDirty();
}

void CWorldMap::SelectProvince(int provinceId)
{
    CMapView::SelectProvince(provinceId);
}

void CWorldMap::ProvinceChanged(int provinceId)
{
    RefreshProvinceColour(provinceId);
}

void CWorldMap::DrawUnitIcons(int countryId)
{
    if (!unitIcons)
        unitIcons = std::make_unique<CUnitIcons>();
    unitIcons->Draw(countryId);
}
