#pragma once

#include "graphics/MapProjection.h"
#include "graphics/Rect.h"

// Where the map view looks: the part of the screen image that shows the map
// (any size), the zoom (one screen pixel covers 2^zoom world pixels), the
// view centre and the tile-aligned origin derived from it, the conversions
// between screen and world coordinates, and the selected province. There is
// one map per program, so the state is shared and the operations are static.
//
// The origin is always a multiple of one tile (32 << zoom world pixels). Its
// x wraps at the east-west seam; its y stays within the world: from 0 to the
// world's height less the view's, rounded down to the tile grid, so the view
// stops at the world's top and bottom edges (a view taller than the world
// shows it from its top, the renderer filling the rest with the outside
// colour).
class CMapView {
public:
    // Stores the rectangle, at least one pixel wide and high. The zoom
    // steps in while the view is too wide for it (see ZoomOut).
    static void SetViewRect(int left, int top, int right, int bottom);
    // The whole display shows the map.
    static void SetViewRectFromDisplay(int displayWidth, int displayHeight);
    static CRect ViewRect();
    static int ViewWidth();
    static int ViewHeight();

    static int Zoom();
    // Held to 0..2.
    static void SetZoom(int zoom);

    // Back to the start state: zoom 0, centre (11000, 2300), selection 1.
    static void Reset();

    // The centre is held inside the world (x wrapped at the seam) and kept
    // as given, even where the view stops at the world's edge, so that a
    // resize shows the same place again.
    static void SetViewCentre(int x, int y);
    // Moves from the centre the view shows (a centre past the world's top
    // or bottom counts as the edge's), wrapping x at the seam.
    static void MoveViewCentre(int dx, int dy);
    // A drag by screen pixels: the centre moves by (dx << zoom, dy << zoom).
    static void PanView(int dx, int dy);
    static CPoint ViewCentre();
    static CPoint ViewOrigin();

    // One tile per nonzero axis in the sign's direction.
    static void ScrollView(int dirX, int dirY);
    // True when the zoom level changed; zooming keeps the centre. Zooming
    // out is refused while the view is as wide as the world at the next
    // level or wider.
    static bool ZoomIn();
    static bool ZoomOut();
    // One level in (steps > 0) or out (steps < 0) per step while allowed,
    // keeping the world point under screen point (sx, sy) there to the
    // nearest tile. True when the zoom level changed.
    static bool ZoomAt(int sx, int sy, int steps);

    // World point under a screen-image point. Points above the world read
    // y 0, points below or east of the world y 7296 (where no province is).
    static CPoint ScreenToWorld(int sx, int sy);
    // The difference in x is taken the short way across the east-west seam.
    static bool WorldToScreen(int x, int y, CPoint& screen);
    static bool WorldToView(int x, int y, CPoint& view);

    static bool PickProvince(int sx, int sy);
    static bool SelectProvince(int p);
    static int SelectedProvince();
    static bool IsProvinceOnScreen(int p);
    // -1 stands for province 1.
    static CPoint ProvinceCentre(int p);

    // The projection map sprites draw through; installed by the map.
    static const CMapProjection& Projection();
};
