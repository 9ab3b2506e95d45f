/*
 * Checks how an image lays out its rows, refuses unusable sizes, wraps its ring origin, judges
 * pixels transparent and limits its scale. The images are built directly in memory, and the tests
 * write bytes through Row before asking the image about them. Only the transparency test starts a
 * display, because the key pixel of 16-bit images comes from the display's format.
 */
#include "graphics/ImageBase.h"

#include "support/GraphicsFixture.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

class ImageBaseTest : public CGraphicsTest {};

TEST_F(ImageBaseTest, SizedImagesHaveAlignedClearedRowsPaddedToEightBytes)
{
    struct Case {
        int width;
        int height;
        int bits;
        // Bytes from one row to the next. Rows of 8-bit and 16-bit images are rounded up to 8
        // bytes: 5 pixels of 2 bytes take 10 and get 16. A 1-bit row is rounded up to whole bytes
        // only, so 17 pixels take 3.
        int pitch;
        // A 1-bit image also reports 1 here, so this value can't be used to find one of its
        // pixels.
        int bytesPerPixel;
    };
    const Case cases[] = {{1, 1, 16, 8, 2}, {3, 2, 16, 8, 2}, {4, 2, 16, 8, 2}, {5, 2, 16, 16, 2},
                          {608, 544, 16, 1216, 2}, {9, 3, 8, 16, 1}, {8, 3, 8, 8, 1}, {17, 2, 1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " x " + std::to_string(c.bits));
        CImageBase image(c.width, c.height, c.bits, CImageBase::kMemory);
        EXPECT_EQ(image.Width(), c.width);
        EXPECT_EQ(image.Height(), c.height);
        EXPECT_EQ(image.Pitch(), c.pitch);
        EXPECT_EQ(image.BytesPerPixel(), c.bytesPerPixel);
        EXPECT_EQ(image.BitsPerPixel(), c.bits);
        EXPECT_STREQ(image.Name(), "sized image");
        ASSERT_NE(image.Pixels(), nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.Pixels()) % 8, 0u);
        for (int i = 0; i < image.Pitch() * image.Height(); ++i)
            ASSERT_EQ(image.Pixels()[i], 0) << i;
        // Locking a memory image returns the address it already has and marks it as locked.
        EXPECT_EQ(image.LockPixels(), image.Pixels());
        EXPECT_TRUE(image.IsLocked());
        image.UnlockPixels();
        EXPECT_FALSE(image.IsLocked());
    }
}

TEST_F(ImageBaseTest, UnusableSizesGiveAnEmptyImage)
{
    for (const auto& [width, height, bits] : {std::tuple{0, 4, 16}, std::tuple{4, -1, 16}, std::tuple{8193, 1, 8},
                                              std::tuple{4, 4, 24}, std::tuple{4, 4, 32}}) {
        CImageBase image(width, height, bits, CImageBase::kMemory);
        EXPECT_EQ(image.Width(), 0);
        EXPECT_EQ(image.Height(), 0);
        EXPECT_EQ(image.Pixels(), nullptr);
        // There are no pixels to look at, so the answer must come without reading through the null
        // pointer.
        EXPECT_TRUE(image.IsTransparentAt(0, 0));
    }
}

TEST_F(ImageBaseTest, TheRingOriginStaysInsideTheImage)
{
    CImageBase image(608, 544, 16, CImageBase::kMemory);
    struct Case {
        int x, y, wantX, wantY;
    };
    // The origin is a remainder that never goes negative: 1900 - 3 * 608 = 76, and -1700 + 4 * 544
    // = 476. The smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{32, 64, 32, 64}, Case{608, 544, 0, 0}, Case{-32, -32, 576, 512},
                          Case{1900, -1700, 76, 476}, Case{2147483647, -2147483647 - 1, 287, 416}}) {
        image.SetRingOrigin(c.x, c.y);
        EXPECT_EQ(image.RingX(), c.wantX) << c.x;
        EXPECT_EQ(image.RingY(), c.wantY) << c.y;
    }
    image.SetRingOrigin(576, 0);
    // Both axes wrap: 576 + 32 = 608 becomes 0, and 0 - 32 becomes 512.
    image.ShiftRing(32, -32);
    EXPECT_EQ(image.RingX(), 0);
    EXPECT_EQ(image.RingY(), 512);
    image.ShiftRing(-32, 64);
    EXPECT_EQ(image.RingX(), 576);
    EXPECT_EQ(image.RingY(), 32);

    CImageBase empty(0, 0, 16, CImageBase::kMemory);
    // With a width of 0 there is nothing to take a remainder by, so the origin has to stay 0.
    empty.SetRingOrigin(5, 5);
    EXPECT_EQ(empty.RingX(), 0);
}

TEST_F(ImageBaseTest, KeyPixelsAndTransparencyFollowTheFormat)
{
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format555()));
    CImageBase wide(3, 2, 16, CImageBase::kMemory);
    EXPECT_FALSE(wide.HasKeyPixels());
    const std::uint16_t green565 = 0x7E0;
    // Byte 4 of the row is pixel 2, at two bytes each.
    std::memcpy(wide.Row(1) + 4, &green565, 2);
    EXPECT_FALSE(wide.HasKeyPixels()); // 5-6-5 green is not the key in 5-5-5
    EXPECT_FALSE(wide.IsTransparentAt(2, 1));
    const std::uint16_t key = CDisplay::ColourKey();
    std::memcpy(wide.Row(1) + 4, &key, 2);
    EXPECT_TRUE(wide.HasKeyPixels());
    EXPECT_TRUE(wide.IsTransparentAt(2, 1));
    EXPECT_FALSE(wide.IsTransparentAt(1, 1));

    CImageBase paletted(4, 1, 8, CImageBase::kMemory);
    const std::uint8_t indices[4] = {0, 1, 2, 255};
    std::memcpy(paletted.Row(0), indices, 4);
    // Indices 0 and 1 are transparent in an 8-bit image, yet they don't count as key pixels.
    EXPECT_FALSE(paletted.HasKeyPixels());
    EXPECT_TRUE(paletted.IsTransparentAt(0, 0));
    EXPECT_TRUE(paletted.IsTransparentAt(1, 0));
    EXPECT_FALSE(paletted.IsTransparentAt(2, 0));
    EXPECT_FALSE(paletted.IsTransparentAt(3, 0));
    // Nothing is there to hit outside the image.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 1}, std::pair{0, -1}})
        EXPECT_TRUE(paletted.IsTransparentAt(x, y)) << x << "," << y;

    // 1-bit pictures hold only 0 and 1.
    CImageBase bits(16, 1, 1, CImageBase::kMemory);
    // Sets the first eight pixels to 1 and leaves the other eight at 0, so pixels 0 and 15 cover
    // both values.
    bits.Row(0)[0] = 0xFF;
    EXPECT_TRUE(bits.IsTransparentAt(0, 0));
    EXPECT_TRUE(bits.IsTransparentAt(15, 0));
}

TEST_F(ImageBaseTest, ScaleIsHeldToZeroToFour)
{
    CImageBase image(4, 4, 8, CImageBase::kMemory);
    // Out-of-range scales are clamped to the nearest limit, not refused.
    image.SetScale(-3);
    EXPECT_EQ(image.Scale(), 0);
    image.SetScale(3);
    EXPECT_EQ(image.Scale(), 3);
    image.SetScale(9);
    EXPECT_EQ(image.Scale(), 4);
}

} // namespace
