#pragma once

#include "graphics/MapProjection.h"
#include "graphics/Rect.h"

// Where the map view looks: the part of the screen image that shows the map,
// the zoom (one screen pixel covers 2^zoom world pixels), the view centre
// and the tile-aligned origin derived from it, the conversions between
// screen and world coordinates, and the selected province. There is one map
// per program, so the state is shared and the operations are static.
//
// The origin is always a multiple of one tile (32 << zoom world pixels); its
// y may be negative, and the view may show up to half a screen above or
// below the world, which the renderer fills with the outside colour.
class CMapView {
public:
    // Stores the rectangle with the low 4 bits of each value cleared.
    static void SetViewRect(int left, int top, int right, int bottom);
    // From the display size: width rounded down and height rounded up to a
    // multiple of 32.
    static void SetViewRectFromDisplay(int displayWidth, int displayHeight);
    static CRect ViewRect();
    static int ViewWidth();
    static int ViewHeight();

    static int Zoom();
    // Held to 0..2.
    static void SetZoom(int zoom);

    // Back to the start state: zoom 0, centre (11000, 2300), selection 1.
    static void Reset();

    // The centre is held inside the world (x wrapped at the seam).
    static void SetViewCentre(int x, int y);
    static void MoveViewCentre(int dx, int dy);
    static CPoint ViewCentre();
    static CPoint ViewOrigin();

    // One tile per nonzero axis in the sign's direction.
    static void ScrollView(int dirX, int dirY);
    // True when the zoom level changed; zooming keeps the centre.
    static bool ZoomIn();
    static bool ZoomOut();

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
