/*
 * Draws the world map in passes over a ring image of 32-pixel tiles. On layer 0 Draw compares the
 * view origin with the one saved by the last pass and picks an update: a full redraw, a one-tile
 * shift, the tiles under changed provinces, or nothing. The first three end in RenderTiles, which
 * draws the tiles flagged in dirtyTiles and clears their flags. Layer 2 copies the ring to the
 * screen, and layer 3 saves the origin and clears the map's dirty state, so the layers must come
 * in rising order.
 */
#include "map/Map.h"

#include "graphics/Display.h"
#include "graphics/ImageBase.h"
#include "graphics/MapProjection.h"
#include "map/MapGeometry.h"
#include "map/MapLoader.h"
#include "map/MapModes.h"
#include "map/MapProvinces.h"
#include "map/MapTileRenderer.h"
#include "map/MapTiles.h"
#include "map/MapView.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A move of this many screen pixels or more is redrawn whole.
constexpr int kShiftLimit = 128;

// The tile's pixels in the ring image.
std::uint16_t* TilePixels(CImageBase& image, int x, int y)
{
    // Pitch counts bytes, so the row offset is added before the cast; x is added after it, in
    // 16-bit pixels.
    return reinterpret_cast<std::uint16_t*>(image.LockPixels() + static_cast<std::ptrdiff_t>(y) * image.Pitch()) + x;
}

} // namespace

CMap::CMap() : renderer(std::make_unique<CMapTileRenderer>(MapTiles()))
{
    FollowDisplay();
    // Map sprites now place themselves through the view.
    SetMapProjection(&CMapView::Projection());
}

void CMap::FollowDisplay()
{
    CMapView::SetViewRectFromDisplay(CDisplay::GetScreenWidth(), CDisplay::GetScreenHeight());
    // Whole tiles, so that every tile lies in one piece inside the ring.
    tileColumns = (CMapView::ViewWidth() + kTileSize - 1) / kTileSize;
    // Rounded up: a view 1080 pixels high takes 34 rows, so the image is 1088 high and the last
    // row shows only in part.
    tileRows = (CMapView::ViewHeight() + kTileSize - 1) / kTileSize;
    viewImage = std::make_unique<CImageBase>(tileColumns * kTileSize, tileRows * kTileSize, 16, CImageBase::kMemory);
    viewImage->SetKeyPixelsFlag(false);
    viewImage->UnlockPixels();
    dirtyTiles.assign(static_cast<std::size_t>(tileColumns * tileRows), 1);
    updateRect = CRect{};
    // Without this the next pass could find the origin unmoved and draw nothing into the new
    // image.
    MarkMapDirty();
}

CResult CMap::LoadTables()
{
    CMapView::SetViewCentre(11000, 2300);
    // A failed load leaves the view centred, but no colour table built and no mode applied.
    if (CResult loaded = LoadMap(); !loaded)
        return loaded;
    BuildColourTable();
    SetMapMode(0, kMapModeTerrain);
    return CResult::Ok();
}

CMap::~CMap()
{
    SetMapProjection(nullptr);
}

void CMap::MarkAllTiles(bool dirty)
{
    std::fill(dirtyTiles.begin(), dirtyTiles.end(), static_cast<std::uint8_t>(dirty ? 1 : 0));
}

int CMap::Draw(int layer)
{
    const CPoint origin = CMapView::ViewOrigin();
    const int ox = origin.x;
    const int oy = origin.y;
    int dx = ox - lastOriginX;
    // The shorter way round the world: from 18912 to 0 the plain difference is -18912, which
    // becomes 32, one tile to the right at zoom 0.
    if (dx > WORLD_WIDTH / 2)
        dx -= WORLD_WIDTH;
    else if (dx < -WORLD_WIDTH / 2)
        dx += WORLD_WIDTH;
    const int dy = oy - lastOriginY;
    const int zoom = CMapView::Zoom();

    bool redrawAll = IsMapDirty();
    bool update = false;
    if (layer == 0)
        changedProvinces = TakeDirtyProvinces();
    if (!redrawAll) {
        // World pixels become view pixels: a move of 64 at zoom 1 is one tile of 32.
        const int sdx = dx >> zoom;
        const int sdy = dy >> zoom;
        if (std::abs(sdx) < kShiftLimit && std::abs(sdy) < kShiftLimit) {
            if ((dx != 0 || dy != 0) && layer == 0) {
                // The ring shifts by one tile at most: any other move is
                // drawn afresh rather than left half stale.
                const bool oneTile = (sdx == 0 || std::abs(sdx) == kTileSize) && (sdy == 0 || std::abs(sdy) == kTileSize);
                if (oneTile) {
                    updateRect = CRect{0, 0, CMapView::ViewWidth(), CMapView::ViewHeight()};
                    ShiftView(sdx, sdy, ox, oy);
                    return 0;
                }
                redrawAll = true;
            }
        } else {
            redrawAll = true;
        }
    }
    if (redrawAll) {
        // Only the view layer draws; the later layers of the same pass must
        // not leave the tiles it has just drawn marked.
        update = layer == 0;
        if (update) {
            MarkAllTiles(true);
            changedProvinces.clear();
        }
        updateRect = CRect{};
    }
    if (update) {
        RenderTiles(ox, oy);
        return 0;
    }
    if (layer == 0 && !changedProvinces.empty()) {
        // RenderTiles has left the flags clear, so only the tiles marked here are drawn;
        // updateRect is emptied because those tiles can lie anywhere in the view.
        updateRect = CRect{};
        MarkChangedProvinces(ox, oy);
        RenderTiles(ox, oy);
        return 0;
    }

    switch (layer) {
    case 2:
        if (CImageBase* screen = CDisplay::ScreenImage()) {
            const CRect view = CMapView::ViewRect();
            viewImage->CopyRingTo(view.left, view.top, viewImage->RingX(), viewImage->RingY(), screen);
        }
        // Only visible provinces show decorations; asking that first keeps
        // the pass cheap.
        for (int id = 1; id <= kLastMapProvince; ++id)
            if (MapProvinces().IsVisible(id) && CMapView::IsProvinceOnScreen(id))
                MapProvinces().DrawDecorations(id);
        break;
    case 4:
        // The provinces' own layer: a province record draws nothing there.
        break;
    case 3:
        // Saved only now: the next layer 0 measures its move from the origin that the ring was
        // last drawn for.
        lastOriginX = ox;
        lastOriginY = oy;
        ClearMapDirty();
        break;
    default:
        break;
    }
    return 0;
}

// Moves the ring by a tile and redraws the edge that came into view. Draw sets updateRect to the
// whole view first, and each step cuts the new column or row off it: in a view 800 wide, a move
// right leaves 0..768 and a move left 32..800.
void CMap::ShiftView(int sdx, int sdy, int ox, int oy)
{
    MarkAllTiles(false);
    const int stepX = sdx == 0 ? 0 : (sdx > 0 ? kTileSize : -kTileSize);
    const int stepY = sdy == 0 ? 0 : (sdy > 0 ? kTileSize : -kTileSize);
    viewImage->ShiftRing(stepX, stepY);
    const auto mark = [this](int column, int row) {
        dirtyTiles[static_cast<std::size_t>(row * tileColumns + column)] = 1;
    };
    if (stepX != 0) {
        const int column = stepX < 0 ? 0 : tileColumns - 1;
        for (int row = 0; row < tileRows; ++row)
            mark(column, row);
        if (stepX < 0)
            updateRect.left += kTileSize;
        else
            updateRect.right = std::min(updateRect.right, column * kTileSize);
    }
    if (stepY != 0) {
        const int row = stepY < 0 ? 0 : tileRows - 1;
        for (int column = 0; column < tileColumns; ++column)
            mark(column, row);
        if (stepY < 0)
            updateRect.top += kTileSize;
        else
            updateRect.bottom = std::min(updateRect.bottom, row * kTileSize);
    }
    if (!changedProvinces.empty()) {
        MarkChangedProvinces(ox, oy);
        // A changed province may lie inside the part that the steps above kept, so no part counts
        // as unchanged.
        updateRect = CRect{};
    }
    RenderTiles(ox, oy);
}

void CMap::MarkChangedProvinces(int ox, int oy)
{
    const int span = kTileSize << CMapView::Zoom();
    for (int p : changedProvinces) {
        BoundingBox box = MapProvinces().GetBoundingBox(p);
        // Tested before the box grows: an empty box 0..-1 would become -1..0 and mark tiles.
        if (box.x2 < box.x1 || box.y2 < box.y1)
            continue;
        // A pixel more on every side: the neighbours draw their side of a
        // border by the province's owner.
        --box.x1;
        --box.y1;
        ++box.x2;
        ++box.y2;
        for (int row = 0; row < tileRows; ++row) {
            const int top = oy + row * span;
            if (top > box.y2 || top + span - 1 < box.y1)
                continue;
            for (int column = 0; column < tileColumns; ++column) {
                const int left = ((ox + column * span) % WORLD_WIDTH + WORLD_WIDTH) % WORLD_WIDTH;
                // The box as it lies on either side of the east-west seam.
                for (int shift : {-WORLD_WIDTH, 0, WORLD_WIDTH}) {
                    // A tile at 18930 reaches to 18961, past the seam at 18944; a box at 5..10
                    // meets it only when shifted to 18949..18954.
                    if (left <= box.x2 + shift && left + span - 1 >= box.x1 + shift) {
                        dirtyTiles[static_cast<std::size_t>(row * tileColumns + column)] = 1;
                        break;
                    }
                }
            }
        }
    }
    changedProvinces.clear();
}

void CMap::FillOutside(std::uint16_t* pixels, int pitch)
{
    const std::uint16_t outside = ColourTableEntry(kOutsideRow, 0);
    const int stride = pitch / static_cast<int>(sizeof(std::uint16_t));
    for (int y = 0; y < kTileSize; ++y)
        std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * stride, kTileSize, outside);
}

void CMap::RenderTiles(int ox, int oy)
{
    CMapTiles& tiles = MapTiles();
    // With owner borders on, decoding depends on the owners, so tiles decoded in an earlier pass
    // could show old borders.
    tiles.InvalidateDecodeCache();
    const int zoom = CMapView::Zoom();
    const int span = kTileSize << zoom;
    if (ox >= WORLD_WIDTH)
        ox -= WORLD_WIDTH;
    renderer->NewPass();
    const int width = viewImage->Width();
    const int height = viewImage->Height();
    const int pitch = viewImage->Pitch();
    // From the bottom-right tile backwards: a tile takes the light along its
    // right and bottom edges from the tiles there.
    for (int j = tileRows - 1; j >= 0; --j) {
        for (int i = tileColumns - 1; i >= 0; --i) {
            std::uint8_t& dirty = dirtyTiles[static_cast<std::size_t>(j * tileColumns + i)];
            if (dirty == 0)
                continue;
            // Cleared before the outside test, so a tile filled by FillOutside does not stay
            // marked either.
            dirty = 0;
            ++tilesDrawn;
            int wx = ox + i * span;
            const int wy = oy + j * span;
            int px = viewImage->RingX() + kTileSize * i;
            int py = viewImage->RingY() + kTileSize * j;
            // The ring may start inside the image: with a width of 800 and RingX at 64, column 24
            // falls at 832 and wraps to 32.
            if (px >= width)
                px -= width;
            if (py >= height)
                py -= height;
            std::uint16_t* pixels = TilePixels(*viewImage, px, py);
            if (wy < 0 || wy >= WORLD_HEIGHT) {
                FillOutside(pixels, pitch);
                continue;
            }
            while (wx >= WORLD_WIDTH)
                wx -= WORLD_WIDTH;
            renderer->DrawTile(wx, wy, zoom, pixels, pitch);
        }
    }
    viewImage->UnlockPixels();
}
