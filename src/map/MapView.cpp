/*
 * Holds the one map view in file-level variables and converts between display pixels and world
 * pixels. Callers move the centre; SetViewCentre derives the origin, the world point at the view's
 * top left corner, from it, the zoom and the view size. A change of zoom or rectangle alone leaves
 * the origin as it was, so both directions of conversion first call MoveViewCentre(0, 0) to derive
 * it again. A pick turns a screen point into a world point, looks up its province in the tiles and
 * offers that to SelectProvince.
 */
#include "map/MapView.h"

#include "graphics/Display.h"
#include "map/MapGeometry.h"
#include "map/MapModes.h"
#include "map/MapProvinces.h"
#include "map/MapTiles.h"
#include "base/Numbers.h"

#include <algorithm>

namespace {

constexpr int kStartCentreX = 11000;
constexpr int kStartCentreY = 2300;
constexpr int kMaxZoom = kZoomLevelCount - 1;
constexpr int kImpassableTerrain = 8;

CRect viewRect{0, 0, 608, 544};
int zoom = 0;
int centreX = kStartCentreX;
int centreY = kStartCentreY;
int originX = 0;
int originY = 0;
int selected = 1;

// Forwards to the shared view and has no state of its own, so one constant instance serves. It
// drops the on-display answer of WorldToScreen, so points outside the display come back like the
// others.
class CViewProjection : public CMapProjection {
public:
    int Zoom() const override { return zoom; }
    CRect ViewRect() const override { return viewRect; }
    CPoint WorldToScreen(int x, int y) const override
    {
        CPoint screen;
        CMapView::WorldToScreen(x, y, screen);
        return screen;
    }
};

const CViewProjection projection;

} // namespace

void CMapView::SetViewRect(int left, int top, int right, int bottom)
{
    viewRect = CRect{left & ~15, top & ~15, right & ~15, bottom & ~15};
}

// Width rounds down and height up to whole 32-pixel tiles: 800 x 600 becomes 800 x 608, and the
// last tile row may reach below the display.
void CMapView::SetViewRectFromDisplay(int displayWidth, int displayHeight)
{
    SetViewRect(0, 0, displayWidth & ~31, (displayHeight + 31) & ~31);
}

CRect CMapView::ViewRect()
{
    return viewRect;
}

int CMapView::ViewWidth()
{
    return viewRect.Width();
}

int CMapView::ViewHeight()
{
    return viewRect.Height();
}

int CMapView::Zoom()
{
    return zoom;
}

void CMapView::SetZoom(int value)
{
    zoom = std::clamp(value, 0, kMaxZoom);
}

// Zoom comes before the centre because SetViewCentre computes with it. The view rectangle is kept.
void CMapView::Reset()
{
    zoom = 0;
    selected = 1;
    SetViewCentre(kStartCentreX, kStartCentreY);
}

void CMapView::SetViewCentre(int x, int y)
{
    const int hw = (ViewWidth() >> 1) << zoom;
    const int hh = (ViewHeight() >> 1) << zoom;
    // A centre further out than one world width stays where the seam puts it.
    x = std::clamp(WrapWorldX(x), 0, WORLD_WIDTH - 1);
    y = std::clamp(y, 0, WORLD_HEIGHT - 1);
    centreX = x;
    centreY = y;
    // The origin rounds down to a tile corner while the centre stays exact. With a 608 x 544 view
    // at zoom 0, centre (11000, 2300) gives 10696 and 2028, hence origin (10688, 2016). Near the
    // top of the world originY can be negative.
    const int mask = -32 * (1 << zoom);
    originX = WrapWorldX(x - hw) & mask;
    originY = (y - hh) & mask;
}

void CMapView::MoveViewCentre(int dx, int dy)
{
    SetViewCentre(centreX + dx, centreY + dy);
}

CPoint CMapView::ViewCentre()
{
    return CPoint{centreX, centreY};
}

CPoint CMapView::ViewOrigin()
{
    return CPoint{originX, originY};
}

// Only the signs of the arguments count. A step is one tile, which is 32 screen pixels at each
// zoom.
void CMapView::ScrollView(int dirX, int dirY)
{
    const int tile = kTileSize << zoom;
    const int stepX = dirX == 0 ? 0 : (dirX > 0 ? tile : -tile);
    const int stepY = dirY == 0 ? 0 : (dirY > 0 ? tile : -tile);
    MoveViewCentre(stepX, stepY);
}

bool CMapView::ZoomIn()
{
    if (zoom <= 0)
        return false;
    --zoom;
    MarkMapDirty();
    MoveViewCentre(0, 0);
    return true;
}

bool CMapView::ZoomOut()
{
    // Refuses when the world at the next zoom would be no wider than the view, so no column shows
    // twice.
    if (zoom >= kMaxZoom || ViewWidth() >= ((WORLD_WIDTH - 1) >> (zoom + 1)))
        return false;
    ++zoom;
    MarkMapDirty();
    MoveViewCentre(0, 0);
    return true;
}

CPoint CMapView::ScreenToWorld(int sx, int sy)
{
    MoveViewCentre(0, 0);
    int x = ((sx - viewRect.left) << zoom) + originX;
    int y = ((sy - viewRect.top) << zoom) + originY;
    x = WrapWorldX(x);
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    // Outside the world the row becomes WORLD_HEIGHT, for which ProvinceAt answers 0, so a pick
    // there selects nothing.
    if (x >= WORLD_WIDTH || y >= WORLD_HEIGHT)
        y = WORLD_HEIGHT;
    return CPoint{x, y};
}

namespace {

// The view-relative position of a world point, the short way round.
CPoint RelativeToOrigin(int x, int y)
{
    CMapView::MoveViewCentre(0, 0);
    const CPoint origin = CMapView::ViewOrigin();
    // Wide arithmetic: a point from a file may lie anywhere in the int range.
    long long wx = x;
    if (wx < 0)
        wx += WORLD_WIDTH;
    // The world wraps east to west: a point is placed on the side of the
    // origin where it is nearer, so a picture just west of the seam still
    // shows at the left edge of a view that starts at x 0.
    long long d = wx - origin.x;
    if (d < -WORLD_WIDTH / 2)
        d += WORLD_WIDTH;
    else if (d > WORLD_WIDTH / 2)
        d -= WORLD_WIDTH;
    const long long dy = static_cast<long long>(y) - origin.y;
    return CPoint{ClampToInt(d >> CMapView::Zoom()), ClampToInt(dy >> CMapView::Zoom())};
}

} // namespace

// The point is filled in either way; the result tells whether it lies on the display, not whether
// it lies in the view rectangle.
bool CMapView::WorldToScreen(int x, int y, CPoint& screen)
{
    const CPoint v = RelativeToOrigin(x, y);
    screen = CPoint{ClampToInt(static_cast<long long>(v.x) + viewRect.left),
                    ClampToInt(static_cast<long long>(v.y) + viewRect.top)};
    return screen.x >= 0 && screen.y >= 0 && screen.x < CDisplay::GetScreenWidth() &&
           screen.y < CDisplay::GetScreenHeight();
}

bool CMapView::WorldToView(int x, int y, CPoint& view)
{
    view = RelativeToOrigin(x, y);
    return view.x >= 0 && view.y >= 0 && view.x < ViewWidth() && view.y < ViewHeight();
}

bool CMapView::PickProvince(int sx, int sy)
{
    const CPoint world = ScreenToWorld(sx, sy);
    return SelectProvince(static_cast<int>(MapTiles().ProvinceAt(world.x, world.y, zoom)));
}

// Answers true only when the selection changes. The id check must precede the terrain lookup.
bool CMapView::SelectProvince(int p)
{
    if (p < 1 || p == selected || !IsProvinceRecordId(p) || MapProvinces().Terrain(p) == kImpassableTerrain)
        return false;
    selected = p;
    SetMapMode(MapModeCountry(), MapMode());
    MarkMapDirty();
    return true;
}

int CMapView::SelectedProvince()
{
    return selected;
}

// Tests whether the bounding box overlaps the display, so a box that is only partly visible
// counts, as does one touching the edge.
bool CMapView::IsProvinceOnScreen(int p)
{
    const BoundingBox box = MapProvinces().GetBoundingBox(p);
    CPoint first;
    CPoint second;
    WorldToScreen(box.x1, box.y1, first);
    WorldToScreen(box.x2, box.y2, second);
    const int width = CDisplay::GetScreenWidth();
    const int height = CDisplay::GetScreenHeight();
    return !(first.x > width || first.y > height || second.x < 0 || second.y < 0);
}

// The middle of the bounding box, which may lie outside the province itself. Corners 100 and 205
// give 52 + 100 = 152.
CPoint CMapView::ProvinceCentre(int p)
{
    if (p == -1)
        p = 1;
    const BoundingBox box = MapProvinces().GetBoundingBox(p);
    return CPoint{(box.x2 - box.x1) / 2 + box.x1, (box.y2 - box.y1) / 2 + box.y1};
}

const CMapProjection& CMapView::Projection()
{
    return projection;
}
