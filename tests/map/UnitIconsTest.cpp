#include "map/UnitIcons.h"

#include "data/CountryTags.h"
#include "graphics/MapProjection.h"
#include "map/MapView.h"
#include "script/IdentifierRegistry.h"
#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"
#include "world/Army.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Fleet.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

void PlaceProvince(int id, int terrain, CPoint army, CPoint fleet)
{
    CProvince& province = *GetProvince(id);
    province.terrain = terrain;
    province.armyPosition[0] = army.x;
    province.armyPosition[1] = army.y;
    province.fleetPosition[0] = fleet.x;
    province.fleetPosition[1] = fleet.y;
}

// One country's units on provinces placed by hand.
class UnitIconsTest : public CGraphicsTest {
protected:
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        InitIdentifiers({});
        DestroyCountries();
        ResetAllProvinces();
        sweden = CreateCountry(TagToCountryId("SWE"));
    }
    void TearDown() override
    {
        DestroyCountries();
        ResetAllProvinces();
        InitIdentifiers({});
        CMapView::SetViewRect(0, 0, 608, 544);
        CMapView::Reset();
        CGraphicsTest::TearDown();
    }

    CCountry* sweden = nullptr;
};

TEST_F(UnitIconsTest, UnitsStackPerProvinceFromTheArmyOrThePortsFleetPosition)
{
    PlaceProvince(10, 0, {1000, 500}, {1100, 520}); // land with a port
    PlaceProvince(11, 5, {2000, 600}, {2100, 620}); // sea
    PlaceProvince(12, 2, {3000, 700}, {3100, 720}); // land

    // Raised units are not on the map and take no place in a stack.
    auto* raised = new CArmy(*sweden);
    raised->SetLocation(10);
    sweden->unitsInDevelopment.Add(raised);

    sweden->CreateArmy(10);
    sweden->CreateFleet(11);
    sweden->CreateArmy(10);
    sweden->CreateArmy(12);
    sweden->CreateArmy(0); // stands nowhere
    sweden->CreateArmy(10);
    sweden->CreateFleet(10);
    sweden->CreateFleet(11);

    const std::vector<CUnitIconPlace> expected = {
        {{980, 500}, false},  // the first in 10: (-20, 0) from its army position
        {{1980, 600}, true},  // a fleet at sea stands at the army position
        {{985, 505}, false},  // (-15, 5)
        {{2980, 700}, false}, // another province has its own stack
        {{990, 510}, false},  // (-10, 10)
        {{1095, 535}, true},  // the fourth in 10, a fleet in port: (-5, 15) from the fleet position
        {{1985, 605}, true},
    };
    EXPECT_EQ(UnitIconPlaces(*sweden), expected);
}

TEST_F(UnitIconsTest, PositionsAtTheEndOfTheIntRangeAreHeldThere)
{
    PlaceProvince(10, 0, {2147483647, 2147483647}, {0, 0});
    sweden->CreateArmy(10);
    sweden->CreateArmy(10);
    const std::vector<CUnitIconPlace> places = UnitIconPlaces(*sweden);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1].world, (CPoint{2147483632, 2147483647}));
}

// Icons on a 64 x 32 view at zoom 0, with a 4 x 4 red army picture and a
// 6 x 4 blue fleet picture, each placed by its centre.
class UnitIconsDrawingTest : public UnitIconsTest {
protected:
    void SetUp() override
    {
        UnitIconsTest::SetUp();
        WriteData("gfx/infantry.bmp", Bmp8(4, 4, std::vector<std::uint8_t>(16, 2)));
        WriteData("gfx/boat.bmp", Bmp8(6, 4, std::vector<std::uint8_t>(24, 4)));
        ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 64, 32));
        CMapView::SetViewRect(0, 0, 64, 32);
        SetMapProjection(&CMapView::Projection());
    }

    static void FillScreen(std::uint16_t pixel)
    {
        CImageBase& screen = *CDisplay::ScreenImage();
        for (int y = 0; y < screen.Height(); ++y)
            for (int x = 0; x < screen.Width(); ++x)
                std::memcpy(screen.Row(y) + 2 * x, &pixel, 2);
    }

    static std::uint16_t Colour(int index)
    {
        const auto rgb = TestPaletteColour(index);
        return CDisplay::RgbToPixel(rgb[0], rgb[1], rgb[2]);
    }

    struct Box {
        CRect rect;
        std::uint16_t pixel;
    };

    // Shows the screen image; then every pixel of the picture shown must
    // have the colour of the box it lies in, else the background.
    void ExpectShown(const std::vector<Box>& boxes, std::uint16_t background)
    {
        CDisplay::Present();
        for (int y = 0; y < target->Height(); ++y) {
            for (int x = 0; x < target->Width(); ++x) {
                std::uint16_t expected = background;
                for (const Box& box : boxes)
                    if (x >= box.rect.left && x < box.rect.right && y >= box.rect.top && y < box.rect.bottom)
                        expected = box.pixel;
                ASSERT_EQ(target->FramePixel(x, y), expected) << x << "," << y;
            }
        }
    }
};

TEST_F(UnitIconsDrawingTest, IconsNearTheSeamAreDrawnOnBothSidesOfIt)
{
    // Three armies stack from (-4, 80) across the seam to (6, 90); the port's
    // fleet is the fourth unit there: (30, 70) + (-5, 15).
    PlaceProvince(20, 0, {16, 80}, {30, 70});
    for (int i = 0; i < 3; ++i)
        sweden->CreateArmy(20);
    sweden->CreateFleet(20);
    CUnitIcons icons;
    const std::uint16_t background = CDisplay::RgbToPixel(10, 10, 10);

    // The view from world x 18912 over the seam to 31, y 64 to 95.
    CMapView::SetViewCentre(0, 100);
    ASSERT_EQ(CMapView::ViewOrigin(), (CPoint{18912, 64}));
    FillScreen(background);
    icons.Draw(sweden->Id());
    const std::uint16_t red = Colour(2);
    const std::uint16_t blue = Colour(4);
    ExpectShown(
        {
            // corner (-6, 78): world x 18938 is 26 right of the origin
            {{26, 14, 30, 18}, red},
            // corner (-1, 83) runs over the seam; drawn from the even column
            // 30, as every picture is
            {{30, 19, 34, 23}, red},
            // corner (4, 88): 32 for the world's east end, plus 4
            {{36, 24, 40, 28}, red},
            // corner (25 - 3, 85 - 2)
            {{54, 19, 60, 23}, blue},
        },
        background);

    // A position past the world's east end, as a database may give it,
    // shows at the west end: (18970 - 20, 70) is (6, 70) there, its corner
    // (4, 68).
    PlaceProvince(21, 0, {18970, 70}, {0, 0});
    sweden->CreateArmy(21);
    CMapView::SetViewCentre(32, 100);
    ASSERT_EQ(CMapView::ViewOrigin(), (CPoint{0, 64}));
    FillScreen(background);
    icons.Draw(sweden->Id());
    CDisplay::Present();
    for (int y = 3; y <= 8; ++y)
        for (int x = 3; x <= 8; ++x)
            EXPECT_EQ(target->FramePixel(x, y), x >= 4 && x < 8 && y >= 4 && y < 8 ? red : background) << x << "," << y;
    // The icon across the seam shows its east half at the left edge here:
    // drawn from column -2, its columns 0 and 1.
    for (int y = 19; y < 23; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target->FramePixel(x, y), x < 2 ? red : background) << x << "," << y;

    // Far from the units, and for a country without units or without a
    // record, nothing is drawn.
    CMapView::SetViewCentre(9000, 100);
    FillScreen(background);
    icons.Draw(sweden->Id());
    ExpectShown({}, background);

    CMapView::SetViewCentre(0, 100);
    FillScreen(background);
    icons.Draw(TagToCountryId("DAN"));
    CreateCountry(TagToCountryId("NOR"));
    icons.Draw(TagToCountryId("NOR"));
    ExpectShown({}, background);
}

// On a 128 x 64 view centred at (1280, 1152), whatever the zoom: a 32 x 32
// army picture and a 4 x 4 fleet picture 48 world pixels west of it, at sea.
// The army is halved at zoom 1 and no further; the fleet, smaller than the
// least size, keeps its own. Each stays centred on its point.
TEST_F(UnitIconsDrawingTest, IconsShrinkWithTheZoomOnlyDownToTheLeastSize)
{
    WriteData("gfx/infantry.bmp", Bmp8(32, 32, std::vector<std::uint8_t>(32 * 32, 2)));
    WriteData("gfx/boat.bmp", Bmp8(4, 4, std::vector<std::uint8_t>(16, 4)));
    ASSERT_TRUE(CDisplay::SetDisplayMode(128, 64, 16, true));
    CMapView::SetViewRect(0, 0, 128, 64);
    PlaceProvince(10, 0, {1300, 1152}, {0, 0});
    PlaceProvince(11, 5, {1252, 1152}, {0, 0});
    sweden->CreateArmy(10);
    sweden->CreateFleet(11);
    CUnitIcons icons;
    const std::uint16_t background = CDisplay::RgbToPixel(10, 10, 10);
    struct Case {
        int zoom;
        CRect army, fleet;
    };
    const Case cases[] = {
        {0, {48, 16, 80, 48}, {14, 30, 18, 34}},
        {1, {56, 24, 72, 40}, {38, 30, 42, 34}},
        {2, {56, 24, 72, 40}, {50, 30, 54, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
        CMapView::SetZoom(c.zoom);
        CMapView::SetViewCentre(1280, 1152);
        FillScreen(background);
        icons.Draw(sweden->Id());
        ExpectShown({{c.army, Colour(2)}, {c.fleet, Colour(4)}}, background);
    }
}

} // namespace
