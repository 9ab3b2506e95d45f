/*
 * Takes the editor's map through creation from data files, drawing, picking, centring, zooming and
 * scrolling on a headless 565 display. Results are read back from screen pixels and from
 * CMapView's static state, which the teardown resets for the next test. The steps of the long test
 * build on each other, so their order matters.
 */
#include "shell/WorldMap.h"

#include "graphics/ImageBase.h"
#include "map/MapDisplayFlags.h"
#include "map/MapLoader.h"
#include "map/MapModes.h"
#include "map/MapView.h"
#include "shell/EditorMapFactory.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>

namespace {

class WorldMapTest : public CGraphicsTest {
protected:
    // The view, map and display flags are not members of the fixture, so they are cleared here,
    // before the base class teardown runs.
    void TearDown() override
    {
        CMapView::Reset();
        ReleaseMap();
        SetMapDisplayFlags(0);
        CGraphicsTest::TearDown();
    }
};

TEST_F(WorldMapTest, NoMapWithoutItsTables)
{
    EXPECT_EQ(CreateEditorMap(), nullptr);
}

TEST_F(WorldMapTest, TheEditorsMapDrawsPicksAndScrolls)
{
    CMapFixture fixture;
    fixture.defaultTile = OneProvinceTile(7, 20);
    fixture.Write(dir);
    std::string database = "header;\n";
    for (int id = 0; id < 1615; ++id)
        database += std::to_string(id) +
                    ";P;x;exotic;none;0;0;0;0;0;0;0;0;0;0;0;GRAI;0;0;0;0;0;0;0;0;"
                    "0;0;0;0;0;0;0;0;0;-1;0;0;-1;0;0;-1;0;0;-1;0;0;-;-;-;#N/A;0;0;0;\n";
    dir.Write("db/province.csv", database); // the editor's map needs the province database too
    std::unique_ptr<IEditorMap> map = CreateEditorMap();
    ASSERT_NE(map, nullptr);
    // The display comes up after the map is created, as in the editor.
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
    for (int layer : {0, 2, 4, 3})
        map->Draw(layer);
    // Rows are read as 16-bit values to match the 565 target, so x counts pixels, not bytes.
    const auto pixel = [](int x, int y) { return reinterpret_cast<const std::uint16_t*>(CDisplay::ScreenImage()->Row(y))[x]; };
    EXPECT_NE(pixel(100, 100), 0);
    EXPECT_EQ(pixel(100, 100), ColourTableEntry(20 - 15 + 47, 2));

    EXPECT_EQ(map->ProvinceAtScreen(100, 100), 7);
    map->PickProvince(100, 100);
    EXPECT_EQ(CMapView::SelectedProvince(), 7);
    for (int layer : {0, 2, 4, 3})
        map->Draw(layer);
    // With the tile's value of 20, the unselected province read entry 52 (20 - 15 + 47); selected,
    // it reads 67.
    EXPECT_EQ(pixel(100, 100), ColourTableEntry(20 + 47, 2));

    map->CentreView(100, 0);
    EXPECT_EQ(map->ProvinceAtScreen(100, 100), IEditorMap::kNoProvince); // above the world
    map->ZoomOut();
    EXPECT_EQ(CMapView::Zoom(), 1);
    map->ScrollView(1, 0);
    // The x of 100 given to CentreView plus 64 for one step at zoom 1.
    EXPECT_EQ(CMapView::ViewCentre().x, 164);
}

} // namespace
