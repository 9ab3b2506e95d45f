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

// World pixels per screen pixel.
long long Scale()
{
    return 1LL << zoom;
}

long long TileSpan()
{
    return kTileSize * Scale();
}

// Rounds down to the tile grid of the current zoom, below 0 too.
long long FloorToTile(long long value)
{
    return value & ~(TileSpan() - 1);
}

long long WrapX(long long x)
{
    x %= WORLD_WIDTH;
    return x < 0 ? x + WORLD_WIDTH : x;
}

// Half the view in world pixels.
long long HalfWidth()
{
    return (viewRect.Width() / 2) * Scale();
}

long long HalfHeight()
{
    return (viewRect.Height() / 2) * Scale();
}

// The lowest origin y: the view's bottom edge no lower than the world's.
long long HighestOriginY()
{
    return std::max(0LL, FloorToTile(WORLD_HEIGHT - viewRect.Height() * Scale()));
}

// The rule for zooming out: a view as wide as the world at the level, or
// wider, would show parts of it twice.
bool FitsAtZoom(int level)
{
    return level == 0 || viewRect.Width() < ((WORLD_WIDTH - 1) >> level);
}

} // namespace

void CMapView::SetViewRect(int left, int top, int right, int bottom)
{
    viewRect = CRect{left, top, std::max(right, ClampToInt(left + 1LL)), std::max(bottom, ClampToInt(top + 1LL))};
    while (!FitsAtZoom(zoom)) {
        --zoom;
        MarkMapDirty();
    }
}

void CMapView::SetViewRectFromDisplay(int displayWidth, int displayHeight)
{
    SetViewRect(0, 0, displayWidth, displayHeight);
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
    // A centre further out than one world width stays where the seam puts it.
    centreX = std::clamp(WrapWorldX(x), 0, WORLD_WIDTH - 1);
    centreY = std::clamp(y, 0, WORLD_HEIGHT - 1);
}

void CMapView::MoveViewCentre(int dx, int dy)
{
    // From the edge the view stops at, so that moving back shows at once.
    const long long lowest = HalfHeight();
    const long long highest = std::max(lowest, HighestOriginY() + HalfHeight());
    const long long y = std::clamp<long long>(centreY, lowest, highest) + dy;
    SetViewCentre(static_cast<int>(WrapX(static_cast<long long>(centreX) + dx)), ClampToInt(y));
}

void CMapView::PanView(int dx, int dy)
{
    MoveViewCentre(ClampToInt(dx * Scale()), ClampToInt(dy * Scale()));
}

CPoint CMapView::ViewCentre()
{
    return CPoint{centreX, centreY};
}

CPoint CMapView::ViewOrigin()
{
    const long long x = FloorToTile(WrapX(centreX - HalfWidth()));
    const long long y = std::clamp(FloorToTile(centreY - HalfHeight()), 0LL, HighestOriginY());
    return CPoint{static_cast<int>(x), static_cast<int>(y)};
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
    return true;
}

bool CMapView::ZoomOut()
{
    if (zoom >= kMaxZoom || !FitsAtZoom(zoom + 1))
        return false;
    ++zoom;
    MarkMapDirty();
    return true;
}

bool CMapView::ZoomAt(int sx, int sy, int steps)
{
    const CPoint origin = ViewOrigin();
    const long long vx = static_cast<long long>(sx) - viewRect.left;
    const long long vy = static_cast<long long>(sy) - viewRect.top;
    const long long worldX = origin.x + vx * Scale();
    const long long worldY = origin.y + vy * Scale();
    const int before = zoom;
    while (steps > 0 && ZoomIn())
        --steps;
    while (steps < 0 && ZoomOut())
        ++steps;
    if (zoom == before)
        return false;
    // The centre whose origin, rounded to the nearest tile, puts the point
    // back under (sx, sy).
    const long long halfTile = TileSpan() / 2;
    SetViewCentre(static_cast<int>(WrapX(worldX - vx * Scale() + HalfWidth() + halfTile)),
                  ClampToInt(worldY - vy * Scale() + HalfHeight() + halfTile));
    return true;
}

CPoint CMapView::ScreenToWorld(int sx, int sy)
{
    const CPoint origin = ViewOrigin();
    long long x = origin.x + (static_cast<long long>(sx) - viewRect.left) * Scale();
    long long y = origin.y + (static_cast<long long>(sy) - viewRect.top) * Scale();
    if (x < 0)
        x += WORLD_WIDTH;
    else if (x >= WORLD_WIDTH)
        x -= WORLD_WIDTH;
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    if (x >= WORLD_WIDTH || y >= WORLD_HEIGHT)
        y = WORLD_HEIGHT;
    return CPoint{ClampToInt(x), static_cast<int>(y)};
}

namespace {

// The view-relative position of a world point, the short way round.
CPoint RelativeToOrigin(int x, int y)
{
    const CPoint origin = CMapView::ViewOrigin();
    // Wide arithmetic: a point from a file may lie anywhere in the int range.
    long long wx = x;
    if (wx < 0)
        wx += WORLD_WIDTH;
    // The world wraps east to west: a point is placed on the side of the
    // view's middle where it is nearer, so a picture just west of the seam
    // still shows at the left edge of a view that starts at x 0, and every
    // point of a view wider than half the world lies in it.
    long long d = wx - origin.x - HalfWidth();
    if (d < -WORLD_WIDTH / 2)
        d += WORLD_WIDTH;
    else if (d > WORLD_WIDTH / 2)
        d -= WORLD_WIDTH;
    d += HalfWidth();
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
