#include "graphics/Sprite.h"

#include "graphics/ImageBase.h"
#include "graphics/ImageCache.h"
#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class SpriteTest : public CGraphicsTest {
protected:
    // The dummy has to be on disk before a sprite is made, since construction loads it. Starting
    // the display then supplies the 32 x 16 screen image that new sprites draw on.
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        WriteData("gfx/dummy.bmp", Bmp8(4, 2, {2, 3, 4, 5, 6, 7, 8, 9}));
        // Three frames of 4 x 2; index 0 (transparent) at the even columns
        // of the top row, colours 10 + x + 12 y elsewhere.
        std::vector<std::uint8_t> frames(24);
        // The rows are 12 wide because the three frames lie side by side. Opaque indices run from
        // 11 to 10 + 11 + 12 = 33, so no two opaque pixels share one and a wrong column or row
        // shows up.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 12; ++x)
                frames[static_cast<std::size_t>(12 * y + x)] =
                    (x % 2 == 0 && y == 0) ? 0 : static_cast<std::uint8_t>(10 + x + 12 * y);
        WriteData("gfx/units/soldier.bmp", Bmp8(12, 2, frames));
        ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 32, 16));
    }

    // Converts through the display's current format, so it can be called only once a display has
    // started.
    static std::uint16_t Colour(int index)
    {
        const auto rgb = TestPaletteColour(index);
        return CDisplay::RgbToPixel(rgb[0], rgb[1], rgb[2]);
    }
};

TEST_F(SpriteTest, ANewSpriteShowsTheDummyPictureOnTheScreen)
{
    CSprite sprite;
    EXPECT_STREQ(sprite.Name(), "gfx\\dummy.bmp");
    ASSERT_NE(sprite.Picture(), nullptr);
    EXPECT_EQ(sprite.Picture()->Width(), 4);
    EXPECT_EQ(sprite.FrameCount(), 1);
    EXPECT_EQ(sprite.FrameWidth(), 4);
    EXPECT_EQ(sprite.FrameRect(), (CRect{0, 0, 4, 2}));
    EXPECT_EQ(sprite.Target(), CDisplay::ScreenImage());
    // The clip rectangle starts as the whole screen image, not as the picture's size.
    EXPECT_EQ(sprite.ClipRect(), (CRect{0, 0, 32, 16}));
    EXPECT_EQ(sprite.Hotspot(), (CPoint{0, 0}));
    EXPECT_FALSE(sprite.IsAnimated());
}

TEST_F(SpriteTest, SpritesShowingOneFileShareOneImageUntilTheLastLetsGo)
{
    // Counts are compared with this starting value, because the cache may already hold images that
    // have nothing to do with the test.
    const int before = ImageCacheCount();
    auto first = std::make_unique<CSprite>();
    auto second = std::make_unique<CSprite>();
    EXPECT_EQ(first->Picture(), second->Picture()); // the dummy
    EXPECT_EQ(ImageCacheCount(), before + 1);

    first->SetPicture("gfx\\units\\soldier.bmp");
    // The spelling differs only in case and must lead to the same cached image.
    second->SetPicture("GFX\\Units\\SOLDIER.BMP");
    EXPECT_EQ(first->Picture(), second->Picture());
    EXPECT_EQ(first->Picture()->Width(), 12);
    // The dummy went with its last sprite.
    EXPECT_EQ(ImageCacheCount(), before + 1);

    // The remaining sprite keeps the shared image alive; its picture must stay usable after the
    // other one has gone.
    first.reset();
    EXPECT_EQ(ImageCacheCount(), before + 1);
    EXPECT_EQ(second->Picture()->Width(), 12);
    second.reset();
    EXPECT_EQ(ImageCacheCount(), before);
}

TEST_F(SpriteTest, AHoldKeepsPicturesLetGoForTheNextSpritesUntilItEnds)
{
    const int before = ImageCacheCount();
    // Declared outside the block so that this sprite outlives the hold and can show that a picture
    // in use survives the sweep.
    std::unique_ptr<CSprite> again;
    {
        // Works by scope: while it exists, pictures without a sprite stay in the cache, and its
        // destructor ends that.
        const CImageCacheHold hold;
        auto first = std::make_unique<CSprite>();
        first->SetPicture("gfx\\units\\soldier.bmp");
        // Leaves both the dummy and the soldier without a sprite, which would empty the cache if
        // there were no hold.
        first.reset();
        // The dummy and the soldier stay loaded without a sprite.
        EXPECT_EQ(ImageCacheCount(), before + 2);

        // The next sprite takes the loaded picture: a file rewritten in the
        // meantime is not read again.
        WriteData("gfx/units/soldier.bmp", Bmp8(2, 2, {2, 3, 4, 5}));
        again = std::make_unique<CSprite>();
        again->SetPicture("GFX\\Units\\SOLDIER.BMP");
        EXPECT_EQ(again->Picture()->Width(), 12);
        {
            // Ends while the outer hold is still alive, so the count after it must not drop.
            const CImageCacheHold inner; // only the last hold to end sweeps
        }
        EXPECT_EQ(ImageCacheCount(), before + 2);
    }
    // The dummy no sprite took back went with the hold; the soldier stays
    // with its sprite and goes with it.
    EXPECT_EQ(ImageCacheCount(), before + 1);
    EXPECT_EQ(again->Picture()->Width(), 12);
    again.reset();
    EXPECT_EQ(ImageCacheCount(), before);

    // The old image has left the cache, so the file is read again and the rewritten picture, 2
    // pixels wide, appears.
    CSprite fresh;
    fresh.SetPicture("gfx\\units\\soldier.bmp");
    EXPECT_EQ(fresh.Picture()->Width(), 2);
}

TEST_F(SpriteTest, NamesOutsideASCIIFindTheirBucket)
{
    // The byte 0xE9 is negative where char is signed, so a bucket number taken from it without
    // care could fall outside the table. The letter e is written as \x65 because a plain e after
    // \xE9 would be read as another hex digit of the escape.
    WriteData("gfx/\xE9p\xE9\x65.bmp", Bmp8(2, 2, {2, 2, 2, 2}));
    CSprite first;
    CSprite second;
    first.SetPicture("gfx\\\xE9p\xE9\x65.bmp");
    second.SetPicture("gfx\\\xE9p\xE9\x65.bmp");
    EXPECT_EQ(first.Picture(), second.Picture());
    EXPECT_EQ(first.Picture()->Width(), 2);
}

TEST_F(SpriteTest, AMissingPictureDrawsNothingAndIsNeverHit)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\nowhere.bmp");
    // A missing file still gives the sprite an image object, with no size, so callers can ask for
    // its width without a null check.
    ASSERT_NE(sprite.Picture(), nullptr);
    EXPECT_EQ(sprite.Picture()->Width(), 0);
    EXPECT_FALSE(sprite.Draw(0));
    // Even with transparency ignored, a frame of no size has nothing to hit.
    sprite.SetExactHits(true);
    EXPECT_FALSE(sprite.HitTest(0, 0));
}

TEST_F(SpriteTest, FramesCutThePictureIntoEqualParts)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\units\\soldier.bmp");
    sprite.SetFrameCount(3);
    EXPECT_EQ(sprite.FrameWidth(), 4);
    EXPECT_EQ(sprite.CurrentFrame(), 0);
    EXPECT_EQ(sprite.FrameRect(), (CRect{0, 0, 4, 2}));
    sprite.SelectFrame(2);
    EXPECT_EQ(sprite.FrameRect(), (CRect{8, 0, 12, 2}));
    sprite.SetFrameCount(5); // 12 / 5
    // The division drops the remainder: 12 / 5 = 2, so the last two columns belong to no frame.
    EXPECT_EQ(sprite.FrameWidth(), 2);
    // Counts below 1 are taken as 1, which also keeps the width from being divided by zero.
    for (int n : {0, -4}) {
        sprite.SetFrameCount(n);
        EXPECT_EQ(sprite.FrameCount(), 1);
        EXPECT_EQ(sprite.FrameWidth(), 12);
    }
}

TEST_F(SpriteTest, NextFrameMovesOnAfterTheDelayAndWraps)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\units\\soldier.bmp");
    sprite.SetFrameCount(3);
    // The timer counts these calls although no delay is set, so it stands at 2 when the delay
    // arrives and the first tick in the loop already changes the frame.
    sprite.NextFrame();
    sprite.NextFrame();
    EXPECT_EQ(sprite.CurrentFrame(), 0); // no delay: not animated

    sprite.SetFrameDelay(2);
    EXPECT_TRUE(sprite.IsAnimated());
    std::vector<int> frames;
    for (int tick = 0; tick < 6; ++tick) {
        sprite.NextFrame();
        frames.push_back(sprite.CurrentFrame());
    }
    // The timer had counted 2 ticks already.
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 0, 0}));
    // Wrapping from the last frame to the first marks the animation as ended, although it goes on
    // running.
    EXPECT_TRUE(sprite.HasEnded());
    EXPECT_EQ(sprite.FrameRect(), (CRect{0, 0, 4, 2}));
}

TEST_F(SpriteTest, AdvanceFramesMovesWholeFramesAndCanStopAtTheEnd)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\units\\soldier.bmp");
    sprite.SetFrameCount(3);

    // Without a delay nothing moves (and nothing divides by zero).
    sprite.AdvanceFrames(5);
    EXPECT_EQ(sprite.CurrentFrame(), 0);
    EXPECT_EQ(sprite.FrameTimer(), 0);

    sprite.SetFrameDelay(3);
    // 4 ticks at a delay of 3 give one frame, and the remaining tick stays in the timer for the
    // next call.
    sprite.AdvanceFrames(4);
    EXPECT_EQ(sprite.CurrentFrame(), 1);
    EXPECT_EQ(sprite.FrameTimer(), 1);
    EXPECT_FALSE(sprite.HasEnded());
    sprite.AdvanceFrames(7); // 8 ticks: 2 frames, frame 3 wraps to 0
    EXPECT_EQ(sprite.CurrentFrame(), 0);
    EXPECT_EQ(sprite.FrameTimer(), 2);
    EXPECT_TRUE(sprite.HasEnded());

    CSprite once;
    once.SetPicture("gfx\\units\\soldier.bmp");
    once.SetFrameCount(3);
    once.SetFrameDelay(2);
    // The animation now stops when it steps past the last frame instead of wrapping on.
    once.SetStopAtEnd(true);
    // 4 / 2 = 2 steps reach the last frame but don't end the animation; that takes one more step.
    once.AdvanceFrames(4);
    EXPECT_EQ(once.CurrentFrame(), 2);
    once.AdvanceFrames(2);
    EXPECT_TRUE(once.HasEnded());
    EXPECT_EQ(once.CurrentFrame(), 0);
    EXPECT_EQ(once.FrameTimer(), 0);
    // Stopping clears the delay, so the sprite needs a new SetFrameDelay before it can run again.
    EXPECT_EQ(once.FrameDelay(), 0);
    EXPECT_FALSE(once.IsAnimated());
}

TEST_F(SpriteTest, APlainSpriteDrawsItsFrameAtOffsetPlusPositionMinusHotspot)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\units\\soldier.bmp");
    sprite.SetFrameCount(3);
    sprite.SelectFrame(1);
    sprite.SetPosition(10, 6);
    sprite.SetOffset(4, 1);
    sprite.SetHotspot(2, 1);
    // The corner is (4 + 10 - 2, 1 + 6 - 1) = (12, 6).
    CImageBase* screen = CDisplay::ScreenImage();
    ASSERT_TRUE(sprite.Draw(0));
    // Frame 1 (picture columns 4..7) at (12, 6).
    EXPECT_EQ(Get16(*screen, 12, 6), 0); // index 0 stays transparent
    EXPECT_EQ(Get16(*screen, 13, 6), Colour(15));
    // Three pixels right and one down from the corner is picture column 4 + 3 = 7 in row 1, so
    // index 29.
    EXPECT_EQ(Get16(*screen, 15, 7), Colour(10 + 7 + 12));
    EXPECT_EQ(Get16(*screen, 16, 6), 0);
    EXPECT_EQ(Get16(*screen, 11, 6), 0);

    // Clipped by the sprite's clip rectangle; hidden draws nothing.
    CImageBase canvas(32, 16, 16, CImageBase::kMemory);
    sprite.SetTarget(&canvas);
    sprite.SetClipRect({14, 0, 32, 16});
    ASSERT_TRUE(sprite.Draw(0));
    // The unclipped draw above set this pixel, so 0 here comes from the clip rectangle starting at
    // 14.
    EXPECT_EQ(Get16(canvas, 13, 6), 0);
    EXPECT_EQ(Get16(canvas, 15, 6), Colour(17));
    EXPECT_EQ(Get16(canvas, 14, 7), Colour(10 + 6 + 12));
    CImageBase other(32, 16, 16, CImageBase::kMemory);
    // A fresh image is needed because the previous canvas already holds the sprite.
    sprite.SetTarget(&other);
    sprite.SetHidden(true);
    EXPECT_FALSE(sprite.Draw(0));
    EXPECT_EQ(Get16(other, 15, 6), 0);
}

// A new display mode replaces the screen image: a sprite on the screen draws
// on the new one, clipped to its new size, and never on the image let go.
TEST_F(SpriteTest, ASpriteOnTheScreenFollowsANewDisplayMode)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\units\\soldier.bmp");
    sprite.SetFrameCount(3);
    sprite.SelectFrame(1);
    ASSERT_TRUE(CDisplay::SetDisplayMode(64, 32, 16, true));
    sprite.SetPosition(60, 30);
    ASSERT_TRUE(sprite.Draw(0));
    EXPECT_EQ(sprite.Target(), CDisplay::ScreenImage());
    EXPECT_EQ(sprite.ClipRect(), (CRect{0, 0, 64, 32}));
    EXPECT_EQ(Get16(*CDisplay::ScreenImage(), 61, 30), Colour(15));
    EXPECT_EQ(Get16(*CDisplay::ScreenImage(), 63, 31), Colour(10 + 7 + 12));
}

TEST_F(SpriteTest, TheSpritesScaleAndPaletteVariantReachThePicture)
{
    WriteData("gfx/big.bmp", Bmp8(64, 32, std::vector<std::uint8_t>(64 * 32, 7)));
    CSprite sprite;
    sprite.SetPicture("gfx\\big.bmp");
    // The scale is a number of halvings and is held to 4 by the picture: 64 >> 4 = 4 columns and
    // 32 >> 4 = 2 rows remain.
    sprite.SetScale(9);
    sprite.SetPaletteVariant(1);
    ASSERT_TRUE(sprite.Draw(0));
    EXPECT_EQ(sprite.Picture()->Scale(), 4);
    EXPECT_EQ(sprite.Picture()->PaletteVariant(), 1);
    CImageBase* screen = CDisplay::ScreenImage();
    EXPECT_EQ(Get16(*screen, 3, 1), CDisplay::RgbToPixel(100, 50, 25)); // half of (200, 100, 50)
    // This pixel and the next lie just outside the 4 x 2 result, which proves the reduced size.
    EXPECT_EQ(Get16(*screen, 4, 1), 0);
    EXPECT_EQ(Get16(*screen, 3, 2), 0);
}

TEST_F(SpriteTest, HitsFallOnOpaquePixelsOfTheFrame)
{
    CSprite sprite;
    sprite.SetPicture("gfx\\units\\soldier.bmp");
    sprite.SetFrameCount(3);
    sprite.SelectFrame(2);
    sprite.SetPosition(10, 5);
    sprite.SetHotspot(1, 1);
    // The frame covers (9..12, 4..5); its top row alternates transparent
    // and opaque pixels.
    EXPECT_FALSE(sprite.HitTest(9, 4));
    EXPECT_TRUE(sprite.HitTest(10, 4));
    EXPECT_FALSE(sprite.HitTest(11, 4));
    EXPECT_TRUE(sprite.HitTest(12, 5));
    EXPECT_FALSE(sprite.HitTest(13, 5));
    EXPECT_FALSE(sprite.HitTest(8, 5));
    EXPECT_FALSE(sprite.HitTest(10, 6));
    // Exact hits skip the pixel test, so a transparent pixel inside the box now counts.
    sprite.SetExactHits(true);
    EXPECT_TRUE(sprite.HitTest(9, 4));

    // Drawn at half size the frame covers 2 x 1 pixels, and they show the
    // picture's transparent columns frame left + 0 and + 2, not the opaque
    // one between.
    sprite.SetExactHits(false);
    // The 4 x 2 frame shrinks to 2 x 1, so with no hotspot the box runs from (10, 5) up to but not
    // including (12, 6).
    sprite.SetScale(1);
    sprite.SetHotspot(0, 0);
    EXPECT_FALSE(sprite.HitTest(10, 5));
    EXPECT_FALSE(sprite.HitTest(11, 5));
    sprite.SetExactHits(true);
    EXPECT_TRUE(sprite.HitTest(11, 5));
    EXPECT_FALSE(sprite.HitTest(12, 5));
    EXPECT_FALSE(sprite.HitTest(10, 6));
}

TEST_F(SpriteTest, CreatePictureGivesTheSpriteAnImageOfItsOwn)
{
    const int before = ImageCacheCount();
    CSprite sprite;
    // Replaces the dummy with a blank 16-bit image made in memory, so no file is read.
    sprite.CreatePicture(6, 4, 16);
    ASSERT_NE(sprite.Picture(), nullptr);
    EXPECT_EQ(sprite.Picture()->Width(), 6);
    EXPECT_EQ(sprite.Picture()->BitsPerPixel(), 16);
    EXPECT_STREQ(sprite.Picture()->Name(), "sized image");
    // The dummy left the cache with its only sprite; the new one never
    // entered it.
    EXPECT_EQ(ImageCacheCount(), before);
}

} // namespace
