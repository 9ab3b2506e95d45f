/*
 * Holds one pointer to the current map projection and falls back to an identity view of the whole
 * screen while it is null.
 */
#include "graphics/MapProjection.h"

#include "graphics/Display.h"

namespace {

class CIdentityProjection : public CMapProjection {
public:
    int Zoom() const override { return 0; }
    CRect ViewRect() const override { return {0, 0, CDisplay::GetScreenWidth(), CDisplay::GetScreenHeight()}; }
    CPoint WorldToScreen(int x, int y) const override { return {x, y}; }
};

const CMapProjection*& Installed()
{
    static const CMapProjection* projection = nullptr;
    return projection;
}

} // namespace

const CMapProjection& MapProjection()
{
    static const CIdentityProjection identity;
    // The pointer is read on every call, so code that kept an earlier reference still uses the old
    // projection.
    return Installed() != nullptr ? *Installed() : identity;
}

void SetMapProjection(const CMapProjection* projection)
{
    Installed() = projection;
}
