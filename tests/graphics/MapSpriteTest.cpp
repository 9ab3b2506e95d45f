/*
 * Checks sprites that are placed by world position and shown through a map projection. CMapSprite
 * takes its position minus its hotspot, asks the registered projection for the screen point, and
 * reduces the picture by the zoom. Draw, HitTest and Overlaps all depend on that same screen box.
 * The tests set zoom, frame and position first, then compare single screen pixels with colours
 * worked out from the picture's index formula.
 */
#include "graphics/MapSprite.h"

#include "graphics/ImageBase.h"
#include "graphics/MapProjection.h"
#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A view whose top-left corner shows world point origin, at a zoom.
class CTestProjection : public CMapProjection {
public:
    int Zoom() const override { return zoom; }
    CRect ViewRect() const override { return view; }
    CPoint WorldToScreen(int x, int y) const override
    {
        // The offset from the origin is reduced before the view's corner is added. At zoom 1,
        // world point (120, 60) gives (20 >> 1) + 4 = 14 and (10 >> 1) + 0 = 5.
        return {((x - origin.x) >> zoom) + view.left, ((y - origin.y) >> zoom) + view.top};
    }

    int zoom = 0;
    // Narrower than the 32-pixel screen on both sides, so drawing outside the view can be told
    // from drawing outside the screen.
    CRect view{4, 0, 28, 16};
    CPoint origin{100, 50};
};

class MapSpriteTest : public CGraphicsTest {
protected:
    // Writes the pictures before any sprite exists, because a new sprite loads the dummy at once.
    // The display is started before sprites and colours need its screen image and pixel format.
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        WriteData("gfx/dummy.bmp", Bmp8(6, 4, std::vector<std::uint8_t>(24, 2)));
        // 16 x 4 in two frames of 8; index 0 on the even columns of the top
        // row, colour 10 + x + 16 y elsewhere.
        std::vector<std::uint8_t> pixels(64);
        // Opaque indices run from 11 to 10 + 15 + 48 = 73, which keeps them clear of index 1, also
        // transparent in 8-bit images.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x)
                pixels[static_cast<std::size_t>(16 * y + x)] =
                    (y == 0 && x % 2 == 0) ? 0 : static_cast<std::uint8_t>(10 + x + 16 * y);
        WriteData("gfx/infantry.bmp", Bmp8(16, 4, pixels));
        ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 32, 16));
        // The tests change projection.zoom after this call and the sprites follow it, so the
        // registered object has to be this member and not a copy.
        SetMapProjection(&projection);
    }

    // Gives the screen pixel expected for a palette index. It uses the display's format, so it is
    // valid only after StartDisplay.
    static std::uint16_t Colour(int index)
    {
        const auto rgb = TestPaletteColour(index);
        return CDisplay::RgbToPixel(rgb[0], rgb[1], rgb[2]);
    }

    CTestProjection projection;
};

TEST_F(MapSpriteTest, ANewMapSpriteStandsAtTheWorldOriginByTheCentreOfItsPicture)
{
    CMapSprite sprite;
    EXPECT_EQ(sprite.GetPosition(), (CPoint{0, 0}));
    // Half of the 6 x 4 dummy picture.
    EXPECT_EQ(sprite.Hotspot(), (CPoint{3, 2}));
    sprite.SetPosition(120, 60);
    sprite.MovePosition(-4, 2);
    EXPECT_EQ(sprite.GetPosition(), (CPoint{116, 62}));
    sprite.SetValue(17);
    EXPECT_EQ(sprite.GetValue(), 17);
}

TEST_F(MapSpriteTest, ANewPictureStartsAtSomeFrameWithTheHotspotAtTheFramesCentre)
{
    CMapSprite sprite;
    sprite.SetPicture("gfx\\infantry.bmp");
    EXPECT_EQ(sprite.FrameCount(), 1);
    EXPECT_EQ(sprite.Hotspot(), (CPoint{8, 2}));
    // The starting frame may differ from call to call, so the loop repeats the call and checks
    // only what holds for both frames. The hotspot moves from the centre of the 16-pixel picture
    // to that of an 8-pixel frame.
    for (int i = 0; i < 20; ++i) {
        sprite.SetFrameCount(2);
        EXPECT_GE(sprite.CurrentFrame(), 0);
        EXPECT_LT(sprite.CurrentFrame(), 2);
        EXPECT_EQ(sprite.FrameRect().left, 8 * sprite.CurrentFrame());
        EXPECT_EQ(sprite.Hotspot(), (CPoint{4, 2}));
    }
}

TEST_F(MapSpriteTest, ItIsDrawnWhereTheViewShowsItsWorldPointReducedByTheZoom)
{
    projection.zoom = 1;
    CMapSprite sprite;
    sprite.SetPicture("gfx\\infantry.bmp");
    sprite.SetFrameCount(2);
    sprite.SelectFrame(1);
    sprite.SetPosition(124, 62); // minus hotspot (4, 2): (120, 60), on screen (14, 5)
    CImageBase* screen = CDisplay::ScreenImage();
    ASSERT_TRUE(sprite.Draw(0));
    EXPECT_EQ(sprite.Picture()->Scale(), 1);
    EXPECT_EQ(sprite.ClipRect(), (CRect{4, 0, 28, 16}));
    // 8 x 4 reduced to 4 x 2 at (14, 5): picture pixel (8 + 2i, 2j).
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            // Each screen pixel shows one picture pixel out of a 2 x 2 block. For i = 1 and j = 1
            // that is column 10, row 2, so index 10 + 10 + 32 = 52. Row 0 lands on even columns,
            // which are transparent.
            const int index = (2 * j == 0) ? 0 : 10 + 8 + 2 * i + 16 * 2 * j;
            EXPECT_EQ(Get16(*screen, 14 + i, 5 + j), index == 0 ? 0 : Colour(index)) << i << "," << j;
        }
    // The first pixels to the right of and below the reduced frame must be untouched.
    EXPECT_EQ(Get16(*screen, 18, 6), 0);
    EXPECT_EQ(Get16(*screen, 14, 7), 0);

    // The sprite's own scale adds to the zoom.
    sprite.SetScale(1);
    sprite.Draw(0);
    EXPECT_EQ(sprite.Picture()->Scale(), 2);
}

TEST_F(MapSpriteTest, ItIsClippedToTheViewOnTheLeft)
{
    CMapSprite sprite;
    sprite.SetPicture("gfx\\infantry.bmp");
    sprite.SetFrameCount(2);
    sprite.SelectFrame(0);
    sprite.SetPosition(102, 52); // corner (98, 50), on screen (2, 0)
    ASSERT_TRUE(sprite.Draw(0));
    CImageBase* screen = CDisplay::ScreenImage();
    // These two pixels would show the opaque indices 26 and 27, so finding 0 proves the clipping
    // at view column 4.
    EXPECT_EQ(Get16(*screen, 2, 1), 0);
    EXPECT_EQ(Get16(*screen, 3, 1), 0);
    EXPECT_EQ(Get16(*screen, 4, 1), Colour(10 + 2 + 16));
    EXPECT_EQ(Get16(*screen, 9, 3), Colour(10 + 7 + 48));
}

TEST_F(MapSpriteTest, LayerSixDrawsAtTheWorldPositionAsAScreenPosition)
{
    projection.zoom = 2;
    CMapSprite sprite;
    sprite.SetPicture("gfx\\infantry.bmp");
    sprite.SetFrameCount(2);
    sprite.SelectFrame(0);
    sprite.SetPosition(6, 3); // minus hotspot (4, 2): (2, 1)
    ASSERT_TRUE(sprite.Draw(6));
    // The zoom of 2 must not reach a sprite drawn on this layer.
    EXPECT_EQ(sprite.Picture()->Scale(), 0);
    CImageBase* screen = CDisplay::ScreenImage();
    // Column 3 lies left of the view, which starts at 4, so this layer isn't clipped to the view
    // either.
    EXPECT_EQ(Get16(*screen, 3, 1), Colour(11));
    EXPECT_EQ(Get16(*screen, 9, 4), Colour(10 + 7 + 48));
    EXPECT_EQ(Get16(*screen, 10, 4), 0);
}

TEST_F(MapSpriteTest, HitsTestThePicturePixelTheScreenPixelShows)
{
    projection.zoom = 1;
    CMapSprite sprite;
    sprite.SetPicture("gfx\\infantry.bmp");
    sprite.SetFrameCount(2);
    sprite.SelectFrame(1);
    sprite.SetPosition(124, 62); // box (14, 5) to (18, 7)
    // Row 0 of the box shows the picture's top row at even columns: all
    // transparent. Row 1 shows picture row 2.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(sprite.HitTest(14 + i, 5)) << i;
        EXPECT_TRUE(sprite.HitTest(14 + i, 6)) << i;
    }
    // The box's right and bottom edges are exclusive: column 18 and row 7 are already outside.
    EXPECT_FALSE(sprite.HitTest(18, 6));
    EXPECT_FALSE(sprite.HitTest(13, 6));
    EXPECT_FALSE(sprite.HitTest(14, 7));
    // With exact hits on, the whole box counts, including its transparent pixels.
    sprite.SetExactHits(true);
    EXPECT_TRUE(sprite.HitTest(17, 5));
}

TEST_F(MapSpriteTest, OverlapsCountsTouchingEdges)
{
    projection.zoom = 1;
    CMapSprite sprite;
    sprite.SetPicture("gfx\\infantry.bmp");
    sprite.SetFrameCount(2);
    sprite.SetPosition(124, 62); // box (14, 5) to (18, 7)
    struct Case {
        CRect rect;
        bool overlaps;
    };
    // Edges count as part of both rectangles, unlike in HitTest. A rectangle ending at x = 14
    // touches the box and one ending at 13 misses it; on the other side 18 touches and 19 misses.
    for (const Case& c : {Case{{0, 0, 14, 5}, true}, Case{{0, 0, 13, 5}, false}, Case{{18, 7, 30, 16}, true},
                          Case{{19, 7, 30, 16}, false}, Case{{15, 0, 16, 4}, false}, Case{{15, 0, 16, 5}, true},
                          Case{{15, 8, 16, 9}, false}, Case{{0, 0, 31, 15}, true}}) {
        EXPECT_EQ(sprite.Overlaps(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom), c.overlaps)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
}

} // namespace
