/*
 * Checks how the display takes on a pixel format, creates its images, copies the screen image to a
 * present target and reports failures. A headless target stands in for a window, and its last
 * frame, present count and surface can be read back. CDisplay is driven by static calls such as
 * SetDisplayMode and Present, which act on the display made last. A typical test starts a mode,
 * paints the screen image with a pattern, presents, and looks for the same pattern in the frame. A
 * display is given a plain pointer to its target, so the target has to outlive it.
 */
#include "graphics/Display.h"

#include "graphics/ImageBase.h"
#include "graphics/Palette.h"
#include "support/GraphicsFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Adds a pattern painter for the screen image and a matching check of the presented frame. Both
// compute a pixel as seed + 3x + 1000y, so a change to one formula has to be made in the other.
class DisplayTest : public CGraphicsTest {
protected:
    static void Set16(CImageBase& image, int x, int y, std::uint16_t pixel)
    {
        // Row gives a byte address, so 16-bit pixel x starts at byte 2x. Copying the two bytes
        // avoids casting the row to another pointer type.
        std::memcpy(image.Row(y) + 2 * x, &pixel, 2);
    }

    // Paints the screen image with a pattern that differs at every pixel.
    static void PaintScreen(std::uint16_t seed)
    {
        CImageBase* screen = CDisplay::ScreenImage();
        // The sum is cut to 16 bits and wraps on tall images: with seed 7, row 66 starts at 66007
        // - 65536 = 471.
        for (int y = 0; y < screen->Height(); ++y)
            for (int x = 0; x < screen->Width(); ++x)
                Set16(*screen, x, y, static_cast<std::uint16_t>(seed + 3 * x + 1000 * y));
    }

    // Compares with the formula and not with the screen image's present contents, so a test can
    // repaint the screen and still show that the old frame stands.
    void ExpectFrameShowsScreen(std::uint16_t seed) const
    {
        const CImageBase* screen = CDisplay::ScreenImage();
        // Counts mismatches only, since && skips the increment for a matching pixel. One call
        // reports at most five failures, even if the whole frame is wrong.
        int wrong = 0;
        for (int y = 0; y < screen->Height(); ++y)
            for (int x = 0; x < screen->Width(); ++x)
                if (target->FramePixel(x, y) != static_cast<std::uint16_t>(seed + 3 * x + 1000 * y) && ++wrong <= 5)
                    ADD_FAILURE() << "frame pixel (" << x << ", " << y << ")";
    }
};

TEST_F(DisplayTest, RgbToPixelPacksEachFormatAndHoldsComponentsToTheByteRange)
{
    struct Case {
        int r, g, b;
        std::uint16_t in565;
        std::uint16_t in555;
    };
    // Each component drops its low bits to fit its field. (200, 100, 50) in 5-6-5 gives 25, 25 and
    // 6, so 25 * 2048 + 25 * 32 + 6 = 0xCB26. In 5-5-5 green becomes 100 / 8 = 12, so 25 * 1024 +
    // 12 * 32 + 6 = 0x6586.
    const Case cases[] = {
        {255, 255, 255, 0xFFFF, 0x7FFF},
        {0, 0, 0, 0x0000, 0x0000},
        {300, 0, 0, 0xF800, 0x7C00},
        {0, 255, 0, 0x07E0, 0x03E0},
        {0, 0, 255, 0x001F, 0x001F},
        {0, 4, 0, 0x0020, 0x0000},   // green's lowest bit exists only in 5-6-5
        {7, 3, 7, 0x0000, 0x0000},   // below one step of each field
        {8, 8, 8, 0x0841, 0x0421},
        {-5, 1000, -1, 0x07E0, 0x03E0},
        {200, 100, 50, 0xCB26, 0x6586},
    };
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565()));
    EXPECT_EQ(CDisplay::PixelFormat(), CDisplay::kFormat565);
    // The key is pure green, so its value depends on the format: six green bits give 0x7E0 here,
    // five give 0x3E0 below.
    EXPECT_EQ(CDisplay::ColourKey(), 0x7E0);
    for (const Case& c : cases)
        EXPECT_EQ(CDisplay::RgbToPixel(c.r, c.g, c.b), c.in565) << c.r << "," << c.g << "," << c.b;

    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format555()));
    EXPECT_EQ(CDisplay::PixelFormat(), CDisplay::kFormat555);
    EXPECT_EQ(CDisplay::ColourKey(), 0x3E0);
    for (const Case& c : cases)
        EXPECT_EQ(CDisplay::RgbToPixel(c.r, c.g, c.b), c.in555) << c.r << "," << c.g << "," << c.b;
}

TEST_F(DisplayTest, TheModeMakesTheScreenAndFrontImages)
{
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
    EXPECT_EQ(CDisplay::GetScreenWidth(), 608);
    EXPECT_EQ(CDisplay::GetScreenHeight(), 544);
    const CImageBase* screen = CDisplay::ScreenImage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->BitsPerPixel(), 16);
    EXPECT_EQ(screen->Storage(), CImageBase::kMemory);
    // 608 pixels of 2 bytes make 1216, already a multiple of 8, so the rows carry no padding.
    EXPECT_EQ(screen->Pitch(), 1216);
    EXPECT_STREQ(screen->Name(), "sized image");
    const CImageBase* front = CDisplay::FrontImage();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Storage(), CImageBase::kSurface);
    EXPECT_EQ(front->Width(), 608);
    EXPECT_EQ(front->Height(), 544);
    EXPECT_EQ(front->Pitch(), target->Pitch());
    EXPECT_EQ(front->Pixels(), nullptr);
    EXPECT_TRUE(target->HasSurface());
    EXPECT_NE(CDisplay::DefaultPalette(), nullptr);
    EXPECT_STREQ(CDisplay::DefaultPalette()->Name(), "palette.act");
    EXPECT_EQ(screen->Palette(), CDisplay::DefaultPalette());

    // Shutdown clears the static state although the CDisplay object still exists. Image pointers
    // fetched before it, such as screen and front, must not be used afterwards.
    CDisplay::ShutdownDisplay();
    EXPECT_EQ(CDisplay::ScreenImage(), nullptr);
    EXPECT_EQ(CDisplay::FrontImage(), nullptr);
    EXPECT_EQ(CDisplay::GetScreenWidth(), 0);
    EXPECT_FALSE(target->HasSurface());
    // With no pixel format set, even white converts to 0.
    EXPECT_EQ(CDisplay::RgbToPixel(255, 255, 255), 0);
}

TEST_F(DisplayTest, ASurfaceOfAnotherPixelFormatIsRefused)
{
    CTraceCapture trace;
    EXPECT_FALSE(StartDisplay(CHeadlessPresentTarget::Format8888(), 608, 544));
    EXPECT_EQ(CDisplay::PixelFormat(), CDisplay::kFormatUnusable);
    EXPECT_EQ(CDisplay::RgbToPixel(255, 255, 255), 0);
    // The log gives the colour masks in decimal: 16711680 is 0xFF0000 and 65280 is 0xFF00.
    EXPECT_NE(trace.Text().find("\nRGBFormat = 32 ,r=16711680 g=65280 b=255 \n"), std::string::npos) << trace.Text();
    EXPECT_TRUE(platform.Shown().empty());
}

// Makes three steps fail in turn: finding a device, creating the surface and locking it, logged as
// calls 1, 2 and 3. Each block has its own capture, so a message from an earlier step can't
// satisfy a later search.
TEST_F(DisplayTest, FailuresOfTheDeviceAreLoggedAndTheModeIsRefused)
{
    {
        CTraceCapture trace;
        display = std::make_unique<CDisplay>(nullptr);
        EXPECT_FALSE(CDisplay::SetDisplayMode(608, 544, 16, true));
        EXPECT_EQ(CDisplay::ScreenImage(), nullptr);
        EXPECT_NE(trace.Text().find("Failed to create display device! "), std::string::npos) << trace.Text();
        EXPECT_NE(trace.Text().find("\nDisplay error in call 1: There is no window surface to show the picture on."),
                  std::string::npos)
            << trace.Text();
    }
    {
        CTraceCapture trace;
        // The display still holds the old target's pointer, so it goes before the next assignment
        // frees that target.
        display.reset();
        target = std::make_unique<CHeadlessPresentTarget>();
        // The failure is set up before SetDisplayMode because that call creates the surface.
        target->SetCreateResult(DisplayResult::OutOfMemory);
        display = std::make_unique<CDisplay>(target.get());
        EXPECT_FALSE(CDisplay::SetDisplayMode(608, 544, 16, true));
        EXPECT_EQ(CDisplay::PixelFormat(), CDisplay::kFormatUnusable);
        EXPECT_NE(trace.Text().find("Failed to create primary surface! "), std::string::npos);
        EXPECT_NE(trace.Text().find("\nDisplay error in call 2: There is not enough memory for the surface."),
                  std::string::npos)
            << trace.Text();
    }
    {
        CTraceCapture trace;
        ASSERT_TRUE(StartDisplay());
        // A failed lock costs a frame but not the mode: once locking works again, the next Present
        // succeeds without another SetDisplayMode.
        target->SetLockResult(DisplayResult::SurfaceLost);
        CDisplay::Present();
        EXPECT_EQ(target->PresentCount(), 0);
        EXPECT_NE(trace.Text().find(" Surface lock failed! "), std::string::npos);
        EXPECT_NE(trace.Text().find("\nDisplay error in call 3: The window surface was lost."), std::string::npos)
            << trace.Text();
        target->SetLockResult(DisplayResult::Ok);
        CDisplay::Present();
        EXPECT_EQ(target->PresentCount(), 1);
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(DisplayTest, PresentShowsTheScreenImageOnlyWhileTheApplicationIsActive)
{
    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
    PaintScreen(7);
    CDisplay::Present();
    ASSERT_EQ(target->PresentCount(), 1);
    ExpectFrameShowsScreen(7);
    EXPECT_EQ(CDisplay::PresentRect(), (CRect{0, 0, 608, 544}));

    // Inactive: passes still draw into the screen image, nothing is shown.
    CDisplay::SetApplicationActive(false);
    PaintScreen(9);
    CDisplay::Present();
    EXPECT_EQ(target->PresentCount(), 1);
    // By now the screen image holds the pattern of seed 9, while the frame must still show that of
    // seed 7.
    ExpectFrameShowsScreen(7);

    CDisplay::SetApplicationActive(true);
    CDisplay::Present();
    EXPECT_EQ(target->PresentCount(), 2);
    ExpectFrameShowsScreen(9);
}

TEST_F(DisplayTest, PresentIsCutToASmallerSurface)
{
    // A surface that is smaller than asked for: the copy keeps inside it.
    class CSmallTarget : public CHeadlessPresentTarget {
    public:
        // Ignores the requested width and takes two rows off the height, so the 10 x 6 mode below
        // gets a 6 x 4 surface.
        DisplayResult CreateSurface(int, int surfaceHeight, CSurfaceDescription& description) override
        {
            return CHeadlessPresentTarget::CreateSurface(6, surfaceHeight - 2, description);
        }
    };
    display.reset();
    target = std::make_unique<CSmallTarget>();
    display = std::make_unique<CDisplay>(target.get());
    ASSERT_TRUE(CDisplay::SetDisplayMode(10, 6, 16, true));
    PaintScreen(3);
    CDisplay::Present();
    ASSERT_EQ(target->PresentCount(), 1);
    EXPECT_EQ(target->Width(), 6);
    EXPECT_EQ(target->Height(), 4);
    // The frame must hold the top-left part of the screen image unscaled: pixel (5, 3) is 3 + 15 +
    // 3000 = 3018.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(target->FramePixel(x, y), static_cast<std::uint16_t>(3 + 3 * x + 1000 * y));
}

TEST_F(DisplayTest, ANewDisplayReplacesTheOldOneAndOutlivesIt)
{
    // Declared before the display that points to it, so it is destroyed later, even when an
    // assertion ends the test early.
    CHeadlessPresentTarget firstTarget;
    auto first = std::make_unique<CDisplay>(&firstTarget);
    ASSERT_TRUE(CDisplay::SetDisplayMode(8, 4, 16, true));
    target = std::make_unique<CHeadlessPresentTarget>(CHeadlessPresentTarget::Format555());
    display = std::make_unique<CDisplay>(target.get());
    // Constructing the second display already releases the first one's surface, before the new
    // mode is set.
    EXPECT_FALSE(firstTarget.HasSurface());
    ASSERT_TRUE(CDisplay::SetDisplayMode(6, 2, 16, true));
    // The old object's destructor has to leave the static state alone, because that now belongs to
    // the new display.
    first.reset();
    EXPECT_EQ(CDisplay::GetScreenWidth(), 6);
    EXPECT_EQ(CDisplay::PixelFormat(), CDisplay::kFormat555);
    CDisplay::Present();
    EXPECT_EQ(target->PresentCount(), 1);
    EXPECT_EQ(firstTarget.PresentCount(), 0);
}

} // namespace
