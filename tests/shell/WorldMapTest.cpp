#include "shell/WorldMap.h"

#include "graphics/ImageBase.h"
#include "map/Map.h"
#include "map/MapDisplayFlags.h"
#include "map/MapLoader.h"
#include "map/MapModes.h"
#include "map/MapView.h"
#include "shell/EditorMapFactory.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class WorldMapTest : public CGraphicsTest {
protected:
    // Province 7 everywhere, with light 20.
    std::unique_ptr<IEditorMap> CreateMap()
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
        return CreateEditorMap();
    }

    // One pass; answers the tiles it drew.
    static long long Pass(IEditorMap& map)
    {
        const CMap* renderer = static_cast<CWorldMap&>(map).Renderer();
        const long long before = renderer != nullptr ? renderer->TilesDrawn() : 0;
        for (int layer : {0, 2, 4, 3})
            map.Draw(layer);
        return static_cast<CWorldMap&>(map).Renderer()->TilesDrawn() - before;
    }

    static std::uint16_t Pixel(int x, int y)
    {
        return reinterpret_cast<const std::uint16_t*>(CDisplay::ScreenImage()->Row(y))[x];
    }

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
    std::unique_ptr<IEditorMap> map = CreateMap();
    ASSERT_NE(map, nullptr);
    // The display comes up after the map is created, as in the editor.
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
    for (int layer : {0, 2, 4, 3})
        map->Draw(layer);
    const auto pixel = [](int x, int y) { return reinterpret_cast<const std::uint16_t*>(CDisplay::ScreenImage()->Row(y))[x]; };
    EXPECT_NE(pixel(100, 100), 0);
    EXPECT_EQ(pixel(100, 100), ColourTableEntry(20 - 15 + 47, 2));

    EXPECT_EQ(map->ProvinceAtScreen(100, 100), 7);
    map->PickProvince(100, 100);
    EXPECT_EQ(CMapView::SelectedProvince(), 7);
    for (int layer : {0, 2, 4, 3})
        map->Draw(layer);
    EXPECT_EQ(pixel(100, 100), ColourTableEntry(20 + 47, 2));

    map->CentreView(100, 7295);
    EXPECT_EQ(map->ProvinceAtScreen(100, 544), IEditorMap::kNoProvince); // below the world
    map->ZoomOut();
    EXPECT_EQ(CMapView::Zoom(), 1);
    map->ScrollView(1, 0);
    EXPECT_EQ(CMapView::ViewCentre().x, 164);
}

// The window's map area changes size: the display, the view and the renderer
// follow, the next pass redraws once at the new size, and the tables are not
// read again (they are gone from the data directory by then; the selection
// and the map mode they would reset stay).
TEST_F(WorldMapTest, AResizedMapRedrawsOnceWithoutReadingItsTablesAgain)
{
    std::unique_ptr<IEditorMap> map = CreateMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
    map->CentreView(9000, 3000);
    EXPECT_EQ(Pass(*map), 323);
    map->PickProvince(10, 10);
    ASSERT_EQ(CMapView::SelectedProvince(), 7);
    Pass(*map);
    const std::uint16_t selected = ColourTableEntry(20 + 47, 2);
    ASSERT_EQ(Pixel(607, 543), selected);
    std::filesystem::remove_all(dir.Path() + "/map");
    std::filesystem::remove_all(dir.Path() + "/db");

    map->ResizeView(1904, 1024);
    EXPECT_EQ(CDisplay::GetScreenWidth(), 1904);
    EXPECT_EQ(CDisplay::GetScreenHeight(), 1024);
    EXPECT_EQ(Pass(*map), 60 * 32);
    EXPECT_EQ(Pass(*map), 0);
    EXPECT_EQ(Pixel(1903, 1023), selected);
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{9000, 3000}));
    EXPECT_EQ(map->ProvinceAtScreen(1903, 1023), 7);

    map->ResizeView(0, -3);
    EXPECT_EQ(CDisplay::GetScreenWidth(), 1);
    EXPECT_EQ(CDisplay::GetScreenHeight(), 1);
    EXPECT_EQ(Pass(*map), 1);
    EXPECT_EQ(Pixel(0, 0), selected);
}

// Before the first pass there is no renderer yet: the first pass is made at
// the size asked for, whether the display came up before or after.
TEST_F(WorldMapTest, AResizeBeforeTheFirstPassSizesIt)
{
    for (bool displayFirst : {true, false}) {
        SCOPED_TRACE(displayFirst ? "display first" : "resize first");
        std::unique_ptr<IEditorMap> map = CreateMap();
        ASSERT_NE(map, nullptr);
        if (displayFirst) {
            ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
        }
        map->ResizeView(333, 217);
        if (!displayFirst) {
            ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
        }
        EXPECT_EQ(Pass(*map), 11 * 7);
        EXPECT_EQ(CDisplay::GetScreenWidth(), 333);
        EXPECT_EQ(CDisplay::GetScreenHeight(), 217);
        EXPECT_EQ(Pixel(332, 216), ColourTableEntry(20 - 15 + 47, 2));
        map.reset();
        ReleaseMap();
        display.reset();
    }
}

TEST_F(WorldMapTest, ZoomingAtTheCursorAndPanningReachTheView)
{
    std::unique_ptr<IEditorMap> map = CreateMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
    Pass(*map);
    map->CentreView(9000, 3000);
    map->ZoomAt(600, 500, -2);
    EXPECT_EQ(map->ZoomLevel(), 2);
    EXPECT_EQ(CMapView::Zoom(), 2);
    map->ZoomAt(600, 500, 1);
    EXPECT_EQ(map->ZoomLevel(), 1);
    const CPoint centre = CMapView::ViewCentre();
    map->PanView(-3, 2);
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{centre.x - 6, centre.y + 4}));
}

} // namespace
