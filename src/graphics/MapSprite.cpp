/*
 * Keeps sprites at world points and works out their screen place anew from the installed
 * projection whenever they are drawn or tested, so a moved or zoomed view needs no update here.
 * ScreenCorner and ShownScale give Draw, HitTest and Overlaps the same corner and reduction, so
 * hits match the picture drawn on the map. First frames come from one sequence shared by all map
 * sprites, which makes the order of SetFrameCount calls matter.
 */
#include "graphics/MapSprite.h"

#include "graphics/CachedImage.h"
#include "graphics/Display.h"
#include "graphics/MapProjection.h"
#include "base/Numbers.h"

#include <algorithm>

namespace {

// The pseudo-random first frames of map sprites: a fixed sequence, so that a
// run can be repeated.
int NextRandom()
{
    static unsigned state = 12345;
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

int ViewZoom()
{
    return std::clamp(MapProjection().Zoom(), 0, 4);
}

} // namespace

CMapSprite::CMapSprite()
{
    // Virtual calls made while the base is constructed stay in CSprite, so the dummy picture got
    // no centred hotspot from SetFrameCount; it is centred here.
    hotspot = {PictureWidth() / 2, PictureHeight() / 2};
}

int CMapSprite::ShownScale() const
{
    // A scale of -1 shows full size at zooms 0 and 1 and half size at zoom 2.
    return std::clamp(scale + MapProjection().Zoom(), 0, 4);
}

CPoint CMapSprite::ScreenCorner() const
{
    // The hotspot in world pixels: a picture pixel covers 2^(zoom - shown
    // scale) of them.
    const int zoom = ViewZoom();
    const int shown = ShownScale();
    // Shifting up before down keeps the precision: hotspot 20 at zoom 3 and shown scale 2 gives
    // 160 >> 2 = 40 world pixels.
    const long long hx = (static_cast<long long>(hotspot.x) << zoom) >> shown;
    const long long hy = (static_cast<long long>(hotspot.y) << zoom) >> shown;
    return MapProjection().WorldToScreen(ClampToInt(world.x - hx), ClampToInt(world.y - hy));
}

bool CMapSprite::Draw(int layer)
{
    if (layer == 6) {
        position = world;
        return CSprite::Draw(layer);
    }
    if (hidden || picture == nullptr)
        return false;
    const CMapProjection& view = MapProjection();
    picture->SetScale(ShownScale());
    picture->SetPaletteVariant(paletteVariant);
    target = CDisplay::ScreenImage();
    if (target == nullptr)
        return false;
    const CRect viewRect = view.ViewRect();
    clipRect = {viewRect.left, viewRect.top, viewRect.right, CDisplay::GetScreenHeight()};
    position = ScreenCorner();
    return picture->Draw(position.x, position.y, frameRect, &clipRect, target);
}

void CMapSprite::SetPosition(int x, int y)
{
    world = {x, y};
}

void CMapSprite::MovePosition(int dx, int dy)
{
    world.x += dx;
    world.y += dy;
}

CPoint CMapSprite::GetPosition() const
{
    return world;
}

bool CMapSprite::HitTest(int x, int y)
{
    if (picture == nullptr)
        return false;
    const int shown = ShownScale();
    const CPoint corner = ScreenCorner();
    const long long dx = static_cast<long long>(x) - corner.x;
    const long long dy = static_cast<long long>(y) - corner.y;
    if (dx < 0 || dy < 0 || dx >= (frameWidth >> shown) || dy >= (PictureHeight() >> shown))
        return false;
    // The picture pixel shown at (dx, dy): the frame's own column plus the
    // offset scaled back up.
    return exactHits || !picture->IsTransparentAt(frameRect.left + static_cast<int>(dx << shown),
                                                  static_cast<int>(dy << shown));
}

bool CMapSprite::Overlaps(int left, int top, int right, int bottom) const
{
    const int shown = ShownScale();
    const CPoint corner = ScreenCorner();
    const long long boxRight = static_cast<long long>(corner.x) + (frameWidth >> shown);
    const long long boxBottom = static_cast<long long>(corner.y) + (PictureHeight() >> shown);
    return corner.x <= right && boxRight >= left && corner.y <= bottom && boxBottom >= top;
}

void CMapSprite::SetPicture(const char* fileName)
{
    // The hotspot needs no reset, since AttachCachedPicture calls the overridden SetFrameCount,
    // which centres it.
    AttachCachedPicture(fileName);
}

void CMapSprite::PassOverFirstFrames(int count)
{
    for (int i = 0; i < count; ++i)
        NextRandom();
}

void CMapSprite::SetFrameCount(int n)
{
    // The base call must come first: it makes frameCount at least 1 for the modulo and sets the
    // frameWidth used below.
    CSprite::SetFrameCount(n);
    SelectFrame(NextRandom() % frameCount);
    hotspot = {frameWidth / 2, PictureHeight() / 2};
}
