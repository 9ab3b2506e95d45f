#pragma once

#include "graphics/Rect.h"

// What a map sprite needs to know of the map view: the zoom (one screen pixel
// covers 2^zoom world pixels), the part of the screen image that shows the
// map, and where a world point appears on the screen image. The map view
// installs its own; until then world and screen coordinates coincide at zoom
// 0 and the view is the whole screen image.
class CMapProjection {
public:
    virtual ~CMapProjection() = default;

    virtual int Zoom() const = 0;
    virtual CRect ViewRect() const = 0;
    virtual CPoint WorldToScreen(int x, int y) const = 0;
};

// The installed projection.
const CMapProjection& MapProjection();

// Installs a projection (null restores the default). The caller keeps it
// alive while it is installed.
void SetMapProjection(const CMapProjection* projection);
