#include "map/MapView.h"

#include "map/MapModes.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class MapViewTest : public CGraphicsTest {
protected:
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
        // The rectangle is set before the reset and is still in force after it. Tests therefore
        // start with a view of 608 by 544 at zoom 0, and with province 1 selected.
        CMapView::SetViewRectFromDisplay(608, 544);
        CMapView::Reset();
    }
    void TearDown() override
    {
        // The view and the tiles are reached through static calls, not fixture members, so
        // whatever a test selected or loaded would still be there for the next one.
        CMapView::Reset();
        MapTiles().Release();
        CGraphicsTest::TearDown();
    }

    CMapProvinceTable provinces;
    // Declared after the table, so it is destroyed first and does not outlast what it refers to.
    // Members are built before SetUp runs, so the table exists when the view is reset.
    CMapProvincesScope scope{provinces};
};

TEST_F(MapViewTest, TheViewRectangleIsTheWholeDisplayAtAnySize)
{
    CMapView::SetViewRectFromDisplay(620, 530);
    EXPECT_EQ(CMapView::ViewRect(), (CRect{0, 0, 620, 530}));
    CMapView::SetViewRect(3, 17, 100, 200);
    EXPECT_EQ(CMapView::ViewRect(), (CRect{3, 17, 100, 200}));
    CMapView::SetViewRectFromDisplay(0, -4);
    EXPECT_EQ(CMapView::ViewRect(), (CRect{0, 0, 1, 1}));
}

TEST_F(MapViewTest, TheOriginIsTheTileAtTheTopLeftOfTheCentredView)
{
    struct Case {
        int zoom, x, y, originX, originY;
    };
    const Case cases[] = {
        {0, 11000, 2300, 10688, 2016},
        // West of the seam and at the world's top, where the view stops.
        {0, 100, 0, 18720, 0},
        // Rounded down to 64 and 128 world pixels.
        {1, 11000, 2300, 10368, 1728},
        {2, 11000, 2300, 9728, 1152},
        // Clamped to the world's last column; the view stops at its bottom:
        // 7296 - 544, and 7296 - 2176 at zoom 2.
        {0, 18943 + 18944 * 3, 9000, 18624, 6752},
        {2, 5000, 7295, 3712, 5120},
        {0, -5, 3000, 18624, 2720},
    };
    for (const Case& c : cases) {
        CMapView::SetZoom(c.zoom);
        CMapView::SetViewCentre(c.x, c.y);
        EXPECT_EQ(CMapView::ViewOrigin(), (CPoint{c.originX, c.originY})) << c.zoom << " " << c.x << "," << c.y;
        EXPECT_EQ(CMapView::ViewOrigin().x % (32 << c.zoom), 0);
    }
}

// Views of the editor's window made large and made tall, and one of a size
// that is no multiple of a tile, at each zoom. The centre is near the seam
// and at the world's bottom; the far corner's world point is hand-counted
// from the origin (e.g. 1904 x 1024 at zoom 0: origin (17920, 6272), so the
// corner (1903, 1023) is 19823 - 18944 = 879 across the seam and row 7295).
TEST_F(MapViewTest, LargeAndTallViewsStopAtTheWorldsEdgesAndReachTheirFarCorner)
{
    struct Case {
        int width, height, zoom, bottomOriginY;
        CPoint corner;
    };
    const Case cases[] = {
        {1904, 1024, 0, 6272, {879, 7295}},  {1904, 1024, 1, 5248, {1822, 7294}},
        {1904, 1024, 2, 3200, {3644, 7292}}, {704, 1300, 0, 5984, {287, 7283}},
        {704, 1300, 1, 4672, {638, 7270}},   {704, 1300, 2, 2048, {1276, 7244}},
        {700, 1299, 0, 5984, {283, 7282}},
        // Wider than half the world: the corner is still placed in the view.
        {2560, 1440, 2, 1536, {4988, 7292}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " zoom " << c.zoom);
        CMapView::SetViewRect(0, 0, c.width, c.height);
        CMapView::SetZoom(c.zoom);
        const int tile = 32 << c.zoom;

        CMapView::SetViewCentre(18900, 7295);
        EXPECT_EQ(CMapView::ViewOrigin().y, c.bottomOriginY);
        EXPECT_EQ(CMapView::ScreenToWorld(c.width - 1, c.height - 1), c.corner);
        CPoint back;
        EXPECT_TRUE(CMapView::WorldToView(c.corner.x, c.corner.y, back));
        EXPECT_EQ(back, (CPoint{c.width - 1, c.height - 1}));
        // Scrolling on stops at the edge, and scrolling back moves at once.
        CMapView::ScrollView(0, 1);
        EXPECT_EQ(CMapView::ViewOrigin().y, c.bottomOriginY);
        CMapView::ScrollView(0, -1);
        EXPECT_EQ(CMapView::ViewOrigin().y, c.bottomOriginY - tile);

        CMapView::SetViewCentre(18900, 0);
        EXPECT_EQ(CMapView::ViewOrigin().y, 0);
        CMapView::ScrollView(0, -1);
        EXPECT_EQ(CMapView::ViewOrigin().y, 0);
        CMapView::ScrollView(0, 1);
        EXPECT_EQ(CMapView::ViewOrigin().y, tile);
    }
}

TEST_F(MapViewTest, AViewTallerThanTheWorldShowsItFromItsTop)
{
    CMapView::SetViewRect(0, 0, 700, 2000);
    CMapView::SetZoom(2); // the world is 1824 rows high
    for (int y : {0, 3648, 7295}) {
        CMapView::SetViewCentre(9000, y);
        EXPECT_EQ(CMapView::ViewOrigin().y, 0) << y;
        CMapView::ScrollView(0, 1);
        EXPECT_EQ(CMapView::ViewOrigin().y, 0) << y;
    }
    EXPECT_EQ(CMapView::ScreenToWorld(10, 1823).y, 7292);
    EXPECT_EQ(CMapView::ScreenToWorld(10, 1824).y, WORLD_HEIGHT);
}

TEST_F(MapViewTest, AScrollStepIsOneTileOfTheCurrentZoom)
{
    for (int zoom = 0; zoom <= 2; ++zoom) {
        CMapView::SetZoom(zoom);
        CMapView::SetViewCentre(5000, 3000);
        const CPoint origin = CMapView::ViewOrigin();
        CMapView::ScrollView(1, 0);
        EXPECT_EQ(CMapView::ViewCentre(), (CPoint{5000 + (32 << zoom), 3000}));
        EXPECT_EQ(CMapView::ViewOrigin(), (CPoint{origin.x + (32 << zoom), origin.y}));
        // Only the sign of a step counts: -5 moves the centre back by one tile, not five.
        CMapView::ScrollView(-5, -1);
        EXPECT_EQ(CMapView::ViewCentre(), (CPoint{5000, 3000 - (32 << zoom)}));
        CMapView::ScrollView(0, 0);
        EXPECT_EQ(CMapView::ViewCentre(), (CPoint{5000, 3000 - (32 << zoom)}));
    }
    // Across the seam eastwards.
    CMapView::SetZoom(0);
    CMapView::SetViewCentre(18930, 3000);
    CMapView::ScrollView(1, 0);
    // 18930 + 32 is 18962, which is 18 past the seam at 18944.
    EXPECT_EQ(CMapView::ViewCentre().x, 18);
}

TEST_F(MapViewTest, ZoomStopsAtItsLimitsAndKeepsTheCentre)
{
    CMapView::SetViewCentre(9000, 3000);
    ClearMapDirty();
    EXPECT_FALSE(CMapView::ZoomIn());
    EXPECT_FALSE(IsMapDirty());
    EXPECT_TRUE(CMapView::ZoomOut());
    EXPECT_TRUE(IsMapDirty());
    EXPECT_EQ(CMapView::Zoom(), 1);
    EXPECT_TRUE(CMapView::ZoomOut());
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{9000, 3000}));
    EXPECT_EQ(CMapView::ViewOrigin(), (CPoint{(9000 - 1216) & -128, (3000 - 1088) & -128}));
    ClearMapDirty();
    EXPECT_FALSE(CMapView::ZoomOut());
    EXPECT_FALSE(IsMapDirty());
    EXPECT_EQ(CMapView::Zoom(), 2);
    EXPECT_TRUE(CMapView::ZoomIn());
    EXPECT_EQ(CMapView::Zoom(), 1);

    // A view wider than the world at the next level cannot zoom out.
    CMapView::SetViewRect(0, 0, 4800, 544);
    EXPECT_FALSE(CMapView::ZoomOut());
    CMapView::SetViewRect(0, 0, 4700, 544);
    EXPECT_TRUE(CMapView::ZoomOut());

    // Grown too wide for its zoom, the view steps in.
    CMapView::SetViewRect(0, 0, 5000, 544);
    EXPECT_EQ(CMapView::Zoom(), 1);
    CMapView::SetViewRect(0, 0, 9500, 544);
    EXPECT_EQ(CMapView::Zoom(), 0);
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{9000, 3000}));
}

// Zooming at a point of the view keeps the world point under it within half
// a tile (16 screen pixels), on views of three sizes, near the seam too; a
// plain zoom would move it by up to half the view.
TEST_F(MapViewTest, ZoomingAtAPointKeepsTheWorldPointUnderIt)
{
    struct Size {
        int width, height;
    };
    struct Case {
        int fromZoom, steps, toZoom;
        int centreX;
        // The point as a fraction of the view: x = width * nx / 4.
        int nx, ny;
    };
    const Size sizes[] = {{608, 544}, {1904, 1024}, {704, 1300}};
    const Case cases[] = {
        {0, -1, 1, 9000, 1, 1}, {0, -2, 2, 9000, 3, 2}, {0, -5, 2, 18900, 3, 2},
        {2, 1, 1, 9000, 3, 3},  {2, 2, 0, 9000, 1, 2},  {2, 2, 0, 18900, 4, 4},
        {1, 1, 0, 200, 0, 2},
    };
    for (const Size& size : sizes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " zoom " << c.fromZoom << " by "
                                            << c.steps << " at " << c.nx << "/4," << c.ny << "/4");
            CMapView::SetViewRect(0, 0, size.width, size.height);
            CMapView::SetZoom(c.fromZoom);
            CMapView::SetViewCentre(c.centreX, 3648);
            const int sx = std::min(size.width * c.nx / 4, size.width - 1);
            const int sy = std::min(size.height * c.ny / 4, size.height - 1);
            const CPoint world = CMapView::ScreenToWorld(sx, sy);
            ClearMapDirty();
            EXPECT_TRUE(CMapView::ZoomAt(sx, sy, c.steps));
            EXPECT_TRUE(IsMapDirty());
            EXPECT_EQ(CMapView::Zoom(), c.toZoom);
            CPoint screen;
            CMapView::WorldToScreen(world.x, world.y, screen); // may lie just past the far corner
            EXPECT_LE(std::abs(screen.x - sx), 16) << screen.x;
            EXPECT_LE(std::abs(screen.y - sy), 16) << screen.y;
        }
    }
    // At a limit nothing moves.
    CMapView::SetZoom(0);
    CMapView::SetViewCentre(9000, 3648);
    ClearMapDirty();
    EXPECT_FALSE(CMapView::ZoomAt(10, 10, 1));
    EXPECT_FALSE(CMapView::ZoomAt(10, 10, 0));
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{9000, 3648}));
    EXPECT_FALSE(IsMapDirty());
}

TEST_F(MapViewTest, APanMovesTheCentreByScreenPixelsAtTheZoom)
{
    CMapView::SetZoom(1);
    CMapView::SetViewCentre(9000, 3600);
    CMapView::PanView(-10, 7);
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{8980, 3614}));
    CMapView::SetZoom(2);
    CMapView::SetViewCentre(10, 3600);
    CMapView::PanView(-5, 0); // across the seam
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{18934, 3600}));

    // From a centre past the top, a pan moves the view at once: it starts
    // from the centre the view shows, half a view (272) down.
    CMapView::SetZoom(0);
    CMapView::SetViewCentre(9000, 0);
    CMapView::PanView(0, 40);
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{9000, 312}));
    EXPECT_EQ(CMapView::ViewOrigin().y, 32);
}

TEST_F(MapViewTest, ScreenAndWorldConvertAcrossTheSeamAndOutsideTheWorld)
{
    CMapView::SetViewCentre(100, 0); // origin (18720, 0)
    struct ToWorld {
        int sx, sy, x, y;
    };
    const ToWorld toWorld[] = {
        {0, 300, 18720, 300},
        {224, 300, 0, 300},  // east of the seam
        {230, 0, 6, 0},      // the world's top row
        {10, -5, 18730, 0},  // above the world
    };
    for (const ToWorld& c : toWorld)
        EXPECT_EQ(CMapView::ScreenToWorld(c.sx, c.sy), (CPoint{c.x, c.y})) << c.sx << "," << c.sy;

    CMapView::SetViewCentre(5000, 7295); // origin y 6752: rows from 544 down lie below the world
    EXPECT_EQ(CMapView::ScreenToWorld(5, 543), (CPoint{4677, 7295}));
    EXPECT_EQ(CMapView::ScreenToWorld(5, 544), (CPoint{4677, WORLD_HEIGHT}));

    CMapView::SetViewCentre(100, 3000);
    CPoint screen;
    // Just east of the seam while the view shows it from the west.
    EXPECT_TRUE(CMapView::WorldToScreen(10, 3000, screen));
    EXPECT_EQ(screen.x, 234);
    EXPECT_TRUE(CMapView::WorldToScreen(18730, 3000, screen));
    EXPECT_EQ(screen.x, 10);
    EXPECT_TRUE(CMapView::WorldToScreen(-18934, 3000, screen)); // -18934 + 18944 = 10
    EXPECT_EQ(screen.x, 234);
    EXPECT_FALSE(CMapView::WorldToScreen(9000, 3000, screen));
    EXPECT_FALSE(CMapView::WorldToScreen(18700, 3000, screen));
    EXPECT_LT(screen.x, 0);

    CMapView::SetZoom(1);
    CMapView::SetViewCentre(1000, 1000); // origin (384, 448)
    EXPECT_EQ(CMapView::ScreenToWorld(10, 10), (CPoint{404, 468}));
    EXPECT_TRUE(CMapView::WorldToScreen(404, 468, screen));
    EXPECT_EQ(screen, (CPoint{10, 10}));
    CPoint view;
    EXPECT_TRUE(CMapView::WorldToView(384, 448, view));
    EXPECT_EQ(view, (CPoint{0, 0}));
    EXPECT_FALSE(CMapView::WorldToView(384 + 1216, 448, view));
}

TEST_F(MapViewTest, ViewCoordinatesStartAtTheViewRectangle)
{
    CMapView::SetViewRect(32, 16, 320, 272);
    CMapView::SetViewCentre(2000, 2000); // half size (144, 128): origin (1856, 1856)
    EXPECT_EQ(CMapView::ViewOrigin(), (CPoint{1856, 1856}));
    EXPECT_EQ(CMapView::ScreenToWorld(32, 16), (CPoint{1856, 1856}));
    CPoint screen;
    CPoint view;
    CMapView::WorldToScreen(1856, 1856, screen);
    CMapView::WorldToView(1856, 1856, view);
    // Screen points include the rectangle's own corner and view points do not, so one world point
    // gives (32, 16) and (0, 0).
    EXPECT_EQ(screen, (CPoint{32, 16}));
    EXPECT_EQ(view, (CPoint{0, 0}));
}

TEST_F(MapViewTest, ProvinceCentreAndWhetherItIsOnScreen)
{
    provinces.SetBoundingBox(1, BoundingBox{100, 200, 301, 401});
    provinces.SetBoundingBox(2, BoundingBox{10700, 2100, 10800, 2200});
    provinces.SetBoundingBox(3, BoundingBox{-9, -9, -9, -9});
    // The centre is the mean of opposite edges with the half dropped: (100 + 301) / 2 gives 200
    // and (200 + 401) / 2 gives 300.
    EXPECT_EQ(CMapView::ProvinceCentre(1), (CPoint{200, 300}));
    EXPECT_EQ(CMapView::ProvinceCentre(-1), (CPoint{200, 300}));
    EXPECT_EQ(CMapView::ProvinceCentre(3), (CPoint{-9, -9}));

    CMapView::SetViewCentre(11000, 2300); // origin (10688, 2016)
    EXPECT_TRUE(CMapView::IsProvinceOnScreen(2));
    EXPECT_FALSE(CMapView::IsProvinceOnScreen(1));
    // A box whose far corner touches the view's left edge counts.
    provinces.SetBoundingBox(4, BoundingBox{10000, 2100, 10688, 2200});
    EXPECT_TRUE(CMapView::IsProvinceOnScreen(4));
    provinces.SetBoundingBox(4, BoundingBox{10000, 2100, 10687, 2200});
    EXPECT_FALSE(CMapView::IsProvinceOnScreen(4));
}

TEST_F(MapViewTest, PickingSelectsTheProvinceUnderTheClick)
{
    // Zoom 0: province 7 everywhere except one tile of 9 (impassable).
    MapTiles().SetLevel(0, MakeLevel(0, OneProvinceTile(7), {{{334, 64}, OneProvinceTile(9)}}));
    provinces.SetTerrain(9, 8);
    CMapView::SetViewCentre(11000, 2300); // origin (10688, 2016)
    SetMapMode(0, kMapModeTerrain);

    EXPECT_EQ(CMapView::SelectedProvince(), 1);
    ClearMapDirty();
    EXPECT_TRUE(CMapView::PickProvince(40, 40));
    EXPECT_EQ(CMapView::SelectedProvince(), 7);
    EXPECT_TRUE(IsMapDirty());
    // The new selection is darkened, the old one restored.
    EXPECT_EQ(provinces.BrightnessOffset(7), 0);
    EXPECT_EQ(provinces.BrightnessOffset(1), 15);

    ClearMapDirty();
    EXPECT_FALSE(CMapView::PickProvince(41, 40)); // already selected
    EXPECT_FALSE(CMapView::PickProvince(5, 5));   // tile (334, 64): terrain 8
    EXPECT_FALSE(CMapView::SelectProvince(0));
    EXPECT_FALSE(CMapView::SelectProvince(5000));
    EXPECT_FALSE(IsMapDirty());
    EXPECT_EQ(CMapView::SelectedProvince(), 7);

    // Below the world nothing is found; the view's far corner is inside it.
    ASSERT_TRUE(CMapView::SelectProvince(3));
    CMapView::SetViewCentre(11000, 7295);
    EXPECT_FALSE(CMapView::PickProvince(40, 544));
    EXPECT_EQ(CMapView::SelectedProvince(), 3);
    EXPECT_TRUE(CMapView::PickProvince(607, 543));
    EXPECT_EQ(CMapView::SelectedProvince(), 7);
}

} // namespace
