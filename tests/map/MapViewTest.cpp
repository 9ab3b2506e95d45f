/*
 * Checks the static map view: its rectangle, centre, zoom and selected province. The cases follow
 * one path: the centre minus half the view, rounded down to a tile of the current zoom, gives the
 * origin, and screen and world points are then converted as offsets from that origin, scaled by
 * the zoom. World x wraps at 18944 while y does not wrap. Being static, this state outlives a
 * test, so the fixture resets it on both sides of the body.
 */
#include "map/MapView.h"

#include "map/MapModes.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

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

TEST_F(MapViewTest, TheViewRectangleComesFromTheDisplayInWholeTiles)
{
    CMapView::SetViewRectFromDisplay(620, 530);
    // The width comes down from 620 to 608, 19 tiles of 32, but the height goes up from 530 to
    // 544, 17 tiles, so the view can be taller than the display.
    EXPECT_EQ(CMapView::ViewRect(), (CRect{0, 0, 608, 544}));
    CMapView::SetViewRect(3, 17, 100, 200);
    // The edges given here come down to multiples of 16, not 32: 17 becomes 16 and 200 becomes
    // 192.
    EXPECT_EQ(CMapView::ViewRect(), (CRect{0, 16, 96, 192}));
}

TEST_F(MapViewTest, TheOriginIsTheTileAtTheTopLeftOfTheCentredView)
{
    struct Case {
        int zoom, x, y, originX, originY;
    };
    // In the first row 11000 - 304 is 10696, which rounds down to 10688, and 2300 - 272 is 2028,
    // which becomes 2016. In the second 100 - 304 is -204, rounds down to -224 and wraps to 18720,
    // while y stays negative.
    const Case cases[] = {
        {0, 11000, 2300, 10688, 2016},
        // West of the seam and above the world: half a screen of outside.
        {0, 100, 0, 18720, -288},
        // Rounded down to 64 and 128 world pixels.
        {1, 11000, 2300, 10368, 1728},
        {2, 11000, 2300, 9728, 1152},
        // Clamped to the world's last row and column.
        {0, 18943 + 18944 * 3, 9000, 18624, 7008},
        {0, -5, 3000, 18624, 2720},
    };
    for (const Case& c : cases) {
        CMapView::SetZoom(c.zoom);
        CMapView::SetViewCentre(c.x, c.y);
        EXPECT_EQ(CMapView::ViewOrigin(), (CPoint{c.originX, c.originY})) << c.zoom << " " << c.x << "," << c.y;
        // Wrapping x keeps it on a tile boundary at each zoom, because 18944 is exactly 148 of the
        // largest tiles, 128 world pixels wide.
        EXPECT_EQ(CMapView::ViewOrigin().x % (32 << c.zoom), 0);
    }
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
    // Cleared first, so that the flag tells whether the next call alone asked for a redraw; a
    // refused zoom must not.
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

    // A view wider than half the world at the next level cannot zoom out.
    CMapView::SetViewRect(0, 0, 4800, 544);
    // At zoom 1 this view spans 9600 world pixels. At zoom 2 it would span 19200, more than the
    // world's 18944, and the same column could appear twice.
    EXPECT_FALSE(CMapView::ZoomOut());
}

TEST_F(MapViewTest, ScreenAndWorldConvertAcrossTheSeamAndOutsideTheWorld)
{
    CMapView::SetViewCentre(100, 0); // origin (18720, -288)
    struct ToWorld {
        int sx, sy, x, y;
    };
    const ToWorld toWorld[] = {
        {0, 300, 18720, 12},
        {224, 300, 0, 12},   // east of the seam
        {230, 0, 6, 0},      // above the world
        {10, 287, 18730, 0}, // the last row above the world
    };
    for (const ToWorld& c : toWorld)
        EXPECT_EQ(CMapView::ScreenToWorld(c.sx, c.sy), (CPoint{c.x, c.y})) << c.sx << "," << c.sy;

    CMapView::SetViewCentre(5000, 7295); // origin y 7008: rows from 288 down lie below the world
    // Points above the world come back as row 0, but 7008 + 300 lies below it and gives
    // WORLD_HEIGHT, one past the last row, which a caller can tell from a real row.
    EXPECT_EQ(CMapView::ScreenToWorld(5, 300), (CPoint{4677, WORLD_HEIGHT}));

    CMapView::SetViewCentre(100, 3000);
    CPoint screen;
    // Just east of the seam while the view shows it from the west.
    EXPECT_TRUE(CMapView::WorldToScreen(10, 3000, screen));
    // The origin's x is 18720, so 10 is first taken as 10 + 18944, and the difference is 234.
    EXPECT_EQ(screen.x, 234);
    EXPECT_TRUE(CMapView::WorldToScreen(18730, 3000, screen));
    EXPECT_EQ(screen.x, 10);
    EXPECT_TRUE(CMapView::WorldToScreen(-18934, 3000, screen)); // -18934 + 18944 = 10
    EXPECT_EQ(screen.x, 234);
    EXPECT_FALSE(CMapView::WorldToScreen(9000, 3000, screen));
    EXPECT_FALSE(CMapView::WorldToScreen(18700, 3000, screen));
    // The point is written even when the answer is false: 18700 lies 20 pixels west of the origin.
    EXPECT_LT(screen.x, 0);

    CMapView::SetZoom(1);
    CMapView::SetViewCentre(1000, 1000); // origin (384, 448)
    // One screen pixel covers two world pixels at zoom 1, so 10 on screen adds 20 to the origin.
    EXPECT_EQ(CMapView::ScreenToWorld(10, 10), (CPoint{404, 468}));
    EXPECT_TRUE(CMapView::WorldToScreen(404, 468, screen));
    EXPECT_EQ(screen, (CPoint{10, 10}));
    CPoint view;
    EXPECT_TRUE(CMapView::WorldToView(384, 448, view));
    EXPECT_EQ(view, (CPoint{0, 0}));
    // The view's right edge is exclusive: 608 screen pixels cover 1216 world pixels, from 384 up
    // to 1599.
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
    // Ids that name no selectable province are refused without touching the selection or marking
    // the map dirty.
    EXPECT_FALSE(CMapView::SelectProvince(0));
    EXPECT_FALSE(CMapView::SelectProvince(5000));
    EXPECT_FALSE(IsMapDirty());
    EXPECT_EQ(CMapView::SelectedProvince(), 7);

    // Below the world nothing is found.
    CMapView::SetViewCentre(11000, 7295);
    // Screen row 500 is world row 7508, past the end at 7296, so the pick fails and the earlier
    // selection stays.
    EXPECT_FALSE(CMapView::PickProvince(40, 500));
    EXPECT_EQ(CMapView::SelectedProvince(), 7);
}

} // namespace
