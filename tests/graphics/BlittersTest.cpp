/*
 * Draws small generated pictures onto destinations whose pixels encode their own position, and
 * typically compares the whole destination afterwards, so that stray writes show up as well as
 * missing ones. Sources are filled from one index formula, as 8-bit indices or as the matching
 * 16-bit colours, which lets both depths share expectations. A test starts a display, builds
 * source and destination, calls Draw, CopyRingTo or a loop directly, and then compares. The
 * display must come first, because expected colours are packed in its current pixel format.
 */
#include "graphics/Blitters.h"

#include "graphics/ImageBase.h"
#include "graphics/Palette.h"
#include "support/GraphicsFixture.h"

#include <cstring>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Row gives a byte pointer, so column x begins at byte 2 * x. Copying bytes avoids storing through
// a cast pointer, which could break aliasing and alignment rules. Neither coordinate is checked:
// callers must stay inside a 16-bit image.
void Set16(CImageBase& image, int x, int y, std::uint16_t pixel)
{
    std::memcpy(image.Row(y) + 2 * x, &pixel, 2);
}

// A destination pixel nobody drew: distinct for every place, never the key.
std::uint16_t Background(int x, int y)
{
    // The smallest value, 0x1000, lies above the 5-6-5 key 0x7E0. The largest used here, at (69,
    // 33) of a 70 x 34 destination, is 4096 + 2553 + 16533 = 23182, so the cast loses nothing. Two
    // places first coincide 501 columns and 37 rows apart.
    return static_cast<std::uint16_t>(0x1000 + 37 * x + 501 * y);
}

// A source index for every place, never 0 or 1.
std::uint8_t SourceIndex(int x, int y)
{
    // The result stays within 2..251. It does repeat: (7, 0) and (0, 1) both give 9, so equal
    // pixels do not prove equal places.
    return static_cast<std::uint8_t>(2 + (x + 7 * y) % 250);
}

// Holds the picture builders and the expectation helpers. The helpers are static and read the
// pixel format from CDisplay, so restarting the display in mid-test changes what Colour and Halved
// return from then on.
class BlittersTest : public CGraphicsTest {
protected:
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        // Tests that name no format rely on this 5-6-5 display; one that needs another calls
        // StartDisplay again. A failed assertion in SetUp keeps GoogleTest from running the test
        // body.
        ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565()));
    }

    // ExpectBox recomputes Background for pixels outside its box, so it depends on this filling. A
    // destination can take a second draw before a check only if the first left it unchanged or the
    // expectation allows for both.
    static std::unique_ptr<CImageBase> MakeDestination(int width, int height)
    {
        auto owner = std::make_unique<CImageBase>(width, height, 16, CImageBase::kMemory);
        CImageBase& image = *owner;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set16(image, x, y, Background(x, y));
        return owner;
    }

    // The callback is asked once per pixel with (x, y), and its answer is stored unconverted as a
    // palette index. Bytes between the width and the pitch are not set here.
    static std::unique_ptr<CImageBase> MakePaletted(int width, int height,
                                                    const std::function<std::uint8_t(int, int)>& index = SourceIndex)
    {
        auto owner = std::make_unique<CImageBase>(width, height, 8, CImageBase::kMemory);
        CImageBase& image = *owner;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.Row(y)[x] = index(x, y);
        return owner;
    }

    // A 16-bit source whose pixel at (x, y) is the paletted source's colour
    // there, so both depths are checked against the same expectation.
    static std::unique_ptr<CImageBase> MakeDirect(int width, int height)
    {
        // The colours are fixed now, in the format of the running display. An image built under
        // 5-6-5 would no longer agree with Colour after a switch to 5-5-5.
        auto owner = std::make_unique<CImageBase>(width, height, 16, CImageBase::kMemory);
        CImageBase& image = *owner;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set16(image, x, y, Colour(SourceIndex(x, y)));
        return owner;
    }

    static std::uint16_t Colour(int index)
    {
        const auto rgb = TestPaletteColour(index);
        return CDisplay::RgbToPixel(rgb[0], rgb[1], rgb[2]);
    }

    static std::uint16_t Halved(std::uint16_t pixel)
    {
        // The mask clears the lowest bit of each channel, which the shift would otherwise push
        // into the top of the channel below. In 5-6-5, 0x123F becomes 0x121E and then 0x090F;
        // shifting without the mask would give 0x091F, with green's low bit turned into blue's
        // highest.
        const std::uint16_t mask = CDisplay::PixelFormat() == CDisplay::kFormat555 ? 0x7BDE : 0xF7DE;
        return static_cast<std::uint16_t>((pixel & mask) >> 1);
    }

    // Checks every destination pixel: inside the box (destination
    // coordinates, wrapped at the destination's edges from the place given)
    // pixel (i, j) of the box shows expected(i, j); elsewhere the background
    // stays.
    static void ExpectBox(const CImageBase& destination, int boxX, int boxY, int boxWidth, int boxHeight,
                          const std::function<std::uint16_t(int, int)>& expected)
    {
        const int w = destination.Width();
        const int h = destination.Height();
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The remainder of a negative number is negative in C++, hence the added width and
                // second remainder. With w = 16 and boxX = 12, column 2 gives -10, then 6: it
                // shows the box's column 6 after wrapping.
                const int i = ((x - boxX) % w + w) % w;
                const int j = ((y - boxY) % h + h) % h;
                // With a box width or height of 0 no pixel is inside and expected is not called,
                // so callers may pass nullptr to state that the whole destination is untouched.
                const bool inside = i < boxWidth && j < boxHeight;
                const std::uint16_t want = inside ? expected(i, j) : Background(x, y);
                // The counter rises only on a mismatch, and reporting stops after five per call,
                // so a wholly wrong picture does not flood the log. The test still fails.
                if (Get16(destination, x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << Get16(destination, x, y) << ", expected "
                                  << want << (inside ? " (drawn)" : " (untouched)");
            }
    }
};

TEST_F(BlittersTest, PalettedPixelsAreColoursIndexZeroIsTransparentAndOneIsShadow)
{
    for (const CSurfaceFormat& format : {CHeadlessPresentTarget::Format565(), CHeadlessPresentTarget::Format555()}) {
        SCOPED_TRACE(format.greenMask == 0x7E0 ? "5-6-5" : "5-5-5");
        // The display is restarted before the images are built, because both the drawn and the
        // expected colours depend on its format.
        ASSERT_TRUE(StartDisplay(format));
        // Stored as [row][column], so the lambda below swaps its arguments. Row 0 holds a colour,
        // a clear pixel, a shadow and a colour. The shadow lands on (4, 1), where the background
        // 4745 must become 2372 in 5-6-5.
        const std::uint8_t indices[2][4] = {{2, 0, 1, 5}, {7, 1, 0, 8}};
        auto sourceOwner = MakePaletted(4, 2, [&](int x, int y) { return indices[y][x]; });
        CImageBase& source = *sourceOwner;
        auto destinationOwner = MakeDestination(10, 5);
        CImageBase& destination = *destinationOwner;
        EXPECT_TRUE(source.Draw(2, 1, {0, 0, 4, 2}, nullptr, &destination));
        ExpectBox(destination, 2, 1, 4, 2, [&](int i, int j) -> std::uint16_t {
            const int index = indices[j][i];
            const std::uint16_t under = Background(2 + i, 1 + j);
            return index == 0 ? under : index == 1 ? Halved(under) : Colour(index);
        });
    }
}

TEST_F(BlittersTest, AllTransparentLeavesTheDestinationAndAllShadowHalvesIt)
{
    auto clearOwner = MakePaletted(6, 3, [](int, int) { return std::uint8_t{0}; });
    CImageBase& clear = *clearOwner;
    auto shadowOwner = MakePaletted(6, 3, [](int, int) { return std::uint8_t{1}; });
    CImageBase& shadow = *shadowOwner;
    auto destinationOwner = MakeDestination(8, 4);
    CImageBase& destination = *destinationOwner;
    EXPECT_TRUE(clear.Draw(0, 0, {0, 0, 6, 3}, nullptr, &destination));
    // The clear picture must leave every pixel alone. That also makes it valid to reuse this
    // destination for the shadow picture, whose expectation halves the original background.
    ExpectBox(destination, 0, 0, 0, 0, nullptr);
    EXPECT_TRUE(shadow.Draw(2, 1, {0, 0, 6, 3}, nullptr, &destination));
    ExpectBox(destination, 2, 1, 6, 3, [](int i, int j) { return Halved(Background(2 + i, 1 + j)); });
}

// Draws the same two indices through several variants and compares the result with the palette's
// own tables, so no brightness formula is repeated here. The variant is a setting of the source
// image and has to be set before Draw.
TEST_F(BlittersTest, PaletteVariantsChooseTheHalfAndBrightTables)
{
    auto sourceOwner = MakePaletted(2, 2, [](int x, int) { return static_cast<std::uint8_t>(x == 0 ? 7 : 130); });
    CImageBase& source = *sourceOwner;
    CPalette* palette = source.Palette();
    ASSERT_NE(palette, nullptr);
    for (int variant : {0, 1, 2, 5}) {
        SCOPED_TRACE(variant);
        source.SetPaletteVariant(variant);
        auto destinationOwner = MakeDestination(2, 2);
        CImageBase& destination = *destinationOwner;
        source.Draw(0, 0, {0, 0, 2, 2}, nullptr, &destination);
        // Row 1 stands for both rows, as the indices depend on the column alone. Just the low 16
        // bits of a table entry are compared with the pixel.
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(Get16(destination, x, 1), palette->Table(variant)[x == 0 ? 7 : 130] & 0xFFFF);
    }
    // If these tables held equal entries, the loop above would pass whichever variant Draw picked.
    // The two checks rule that out for index 7.
    EXPECT_NE(palette->Table(1)[7], palette->Table(0)[7]);
    EXPECT_NE(palette->Table(2)[7], palette->Table(0)[7]);
}

TEST_F(BlittersTest, ColumnsAreTakenEvenAndNarrowOrFlatSourcesDrawLittleOrNothing)
{
    auto sourceOwner = MakePaletted(8, 4);
    CImageBase& source = *sourceOwner;
    struct Case {
        const char* what;
        int x;
        CRect rect;
        bool drawn;     // Draw's answer
        int boxX;       // where drawing starts in the destination
        int boxWidth;   // 0: nothing drawn
        int boxHeight;
        int sourceLeft; // the source column at boxX
    };
    // Rectangles are left, top, right, bottom, with right and bottom exclusive. {3, 0, 7, 2} is 4
    // wide and its left edge drops to 2, so source columns 2 to 5 are drawn. A width of 3 is cut
    // to 2, and a width of 1 to nothing.
    const Case cases[] = {
        {"an odd source left starts at the even column before it", 0, {3, 0, 7, 2}, true, 0, 4, 2, 2},
        {"an odd destination x is drawn at the even column before it", 3, {0, 0, 4, 2}, true, 2, 4, 2, 0},
        {"a 3-pixel-wide source draws 2 pixels", 0, {0, 0, 3, 2}, true, 0, 2, 2, 0},
        {"a 1-pixel-wide source draws nothing", 0, {0, 0, 1, 2}, false, 0, 0, 0, 0},
        {"a 1-pixel-wide source at an even column draws nothing", 0, {2, 0, 3, 2}, false, 0, 0, 0, 0},
        {"a 1-row source draws nothing", 0, {0, 0, 4, 1}, true, 0, 0, 0, 0},
        {"an empty source rectangle draws nothing", 0, {4, 0, 4, 2}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto destinationOwner = MakeDestination(10, 4);
        CImageBase& destination = *destinationOwner;
        // The answer and the pixels are checked separately because they can disagree: the 1-row
        // source answers true although nothing is drawn, while the empty and 1-pixel-wide ones
        // answer false.
        EXPECT_EQ(source.Draw(c.x, 0, c.rect, nullptr, &destination), c.drawn);
        ExpectBox(destination, c.boxX, 0, c.boxWidth, c.boxHeight,
                  [&](int i, int j) { return Colour(SourceIndex(c.sourceLeft + i, j)); });
    }
}

// The clipping cases, run for an 8-bit and a 16-bit source of 8 x 6 onto a
// 20 x 12 destination.
struct CClipCase {
    const char* what;
    int x;
    int y;
    // Without a value, Draw gets a null clip pointer and the destination's own edges are the
    // limit.
    std::optional<CRect> clip;
    CRect source;
    bool drawn;
    CRect box;         // destination pixels drawn (empty: none)
    CPoint sourceAt;   // the source pixel at the box's top-left
};

// Cutting on the left or top moves the source start by the same amount: x = -4 loses 4 columns, so
// the box starts at 0 with source column 4. A source rectangle of {-4, -2, 4, 4} drawn at (2, 2)
// loses 4 columns and 2 rows before the picture begins, which shifts the box to (6, 4). Edges that
// merely touch, such as x = -8 for 8 columns, draw nothing.
const CClipCase kClipCases[] = {
    {"inside", 4, 3, std::nullopt, {0, 0, 8, 6}, true, {4, 3, 12, 9}, {0, 0}},
    {"past the destination's left edge", -4, 2, std::nullopt, {0, 0, 8, 6}, true, {0, 2, 4, 8}, {4, 0}},
    {"past the destination's right edge", 16, 2, std::nullopt, {0, 0, 8, 6}, true, {16, 2, 20, 8}, {0, 0}},
    {"past the destination's top edge", 2, -3, std::nullopt, {0, 0, 8, 6}, true, {2, 0, 10, 3}, {0, 3}},
    {"past the destination's bottom edge", 2, 9, std::nullopt, {0, 0, 8, 6}, true, {2, 9, 10, 12}, {0, 0}},
    {"past the clip's left edge", 2, 0, CRect{6, 0, 20, 12}, {0, 0, 8, 6}, true, {6, 0, 10, 6}, {4, 0}},
    {"past the clip's right edge", 2, 0, CRect{0, 0, 8, 12}, {0, 0, 8, 6}, true, {2, 0, 8, 6}, {0, 0}},
    {"past the clip's top edge", 0, 1, CRect{0, 4, 20, 12}, {0, 0, 8, 6}, true, {0, 4, 8, 7}, {0, 3}},
    {"past the clip's bottom edge", 0, 1, CRect{0, 0, 20, 5}, {0, 0, 8, 6}, true, {0, 1, 8, 5}, {0, 0}},
    {"a clip with odd columns is taken even", 0, 0, CRect{5, 0, 13, 12}, {0, 0, 8, 6}, true, {4, 0, 8, 6}, {4, 0}},
    {"a clip larger than the destination", 16, 9, CRect{-10, -10, 100, 100}, {0, 0, 8, 6}, true, {16, 9, 20, 12},
        {0, 0}},
    {"a clip outside the destination", 0, 0, CRect{30, 0, 40, 12}, {0, 0, 8, 6}, false, {}, {}},
    {"wholly right of the destination", 20, 0, std::nullopt, {0, 0, 8, 6}, false, {}, {}},
    {"wholly left of the destination", -8, 0, std::nullopt, {0, 0, 8, 6}, false, {}, {}},
    {"wholly below the destination", 0, 12, std::nullopt, {0, 0, 8, 6}, false, {}, {}},
    {"wholly above the destination", 0, -6, std::nullopt, {0, 0, 8, 6}, false, {}, {}},
    {"a source rectangle past the source's right and bottom", 2, 2, std::nullopt, {4, 2, 12, 10}, true, {2, 2, 6, 6},
        {4, 2}},
    {"a source rectangle before the source's left and top", 2, 2, std::nullopt, {-4, -2, 4, 4}, true, {6, 4, 10, 8},
        {0, 0}},
    {"a source rectangle wholly outside the source", 2, 2, std::nullopt, {8, 0, 16, 6}, false, {}, {}},
};

TEST_F(BlittersTest, DrawingIsClippedOnEveryEdge)
{
    auto palettedOwner = MakePaletted(8, 6);
    CImageBase& paletted = *palettedOwner;
    auto directOwner = MakeDirect(8, 6);
    CImageBase& direct = *directOwner;
    for (CImageBase* source : {&paletted, &direct}) {
        for (const CClipCase& c : kClipCases) {
            SCOPED_TRACE(std::string(source == &paletted ? "8-bit: " : "16-bit: ") + c.what);
            auto destinationOwner = MakeDestination(20, 12);
            CImageBase& destination = *destinationOwner;
            // Draw takes a pointer to a changeable rectangle and writes evened columns back into
            // it. The copy keeps the constant table intact for the second source.
            std::optional<CRect> clip = c.clip;
            EXPECT_EQ(source->Draw(c.x, c.y, c.source, clip ? &*clip : nullptr, &destination), c.drawn);
            // Refused cases have an empty box, so here they require the destination to be wholly
            // unchanged.
            ExpectBox(destination, c.box.left, c.box.top, c.box.Width(), c.box.Height(),
                      [&](int i, int j) { return Colour(SourceIndex(c.sourceAt.x + i, c.sourceAt.y + j)); });
        }
    }
}

TEST_F(BlittersTest, TheClipRectangleHasItsColumnsMadeEvenInPlace)
{
    auto sourceOwner = MakePaletted(4, 4);
    CImageBase& source = *sourceOwner;
    auto destinationOwner = MakeDestination(20, 12);
    CImageBase& destination = *destinationOwner;
    CRect clip{3, 1, 15, 9};
    source.Draw(0, 0, {0, 0, 4, 4}, &clip, &destination);
    // Left and right are each rounded down, 3 to 2 and 15 to 14, while the rows stay as given. The
    // rectangle is not narrowed to the picture either. A caller that reuses its clip sees the
    // changed columns.
    EXPECT_EQ(clip, (CRect{2, 1, 14, 9}));
}

// A scale of s steps 1 << s source pixels in both directions. At scale 3 the 64 x 32 picture
// shrinks to 8 x 4, and its pixel (1, 1) comes from source (8, 8). The destination leaves a margin
// around even the full-size picture, so writes beyond the box are noticed.
TEST_F(BlittersTest, ReducedDrawingTakesEveryNthPixelAndRow)
{
    auto sourceOwner = MakePaletted(64, 32);
    CImageBase& source = *sourceOwner;
    for (int scale = 0; scale <= 4; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        source.SetScale(scale);
        auto destinationOwner = MakeDestination(70, 34);
        CImageBase& destination = *destinationOwner;
        EXPECT_TRUE(source.Draw(2, 1, {0, 0, 64, 32}, nullptr, &destination));
        ExpectBox(destination, 2, 1, 64 >> scale, 32 >> scale,
                  [&](int i, int j) { return Colour(SourceIndex(i << scale, j << scale)); });
    }
}

TEST_F(BlittersTest, ReducedDrawingNeedsTwoDestinationPixelsOfSource)
{
    struct Case {
        int scale;
        int sourceWidth;
        int sourceHeight;
        int drawnWidth; // 0: nothing
        int drawnHeight;
    };
    // The source must give at least 2 x 2 reduced pixels, so width and height need 2 << scale: 4
    // at scale 1, 32 at scale 4. Width is rounded down to a multiple of that, making 15 at scale 2
    // count as 8 and draw 2 pixels. A width of 30 at scale 4 is too narrow.
    const Case cases[] = {
        {1, 3, 4, 0, 0},   // narrower than 4
        {1, 4, 3, 0, 0},   // lower than 4
        {1, 4, 4, 2, 2},
        {1, 6, 5, 2, 2},   // the usable width is a multiple of 4
        {2, 8, 8, 2, 2},
        {2, 15, 8, 2, 2},
        {2, 7, 8, 0, 0},
        {3, 16, 16, 2, 2},
        {4, 32, 32, 2, 2},
        {4, 30, 32, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", " + std::to_string(c.sourceWidth) + " x " +
                     std::to_string(c.sourceHeight));
        auto sourceOwner = MakePaletted(c.sourceWidth, c.sourceHeight);
        CImageBase& source = *sourceOwner;
        source.SetScale(c.scale);
        auto destinationOwner = MakeDestination(8, 8);
        CImageBase& destination = *destinationOwner;
        // The answer is ignored here; what counts is which pixels change.
        source.Draw(0, 0, {0, 0, c.sourceWidth, c.sourceHeight}, nullptr, &destination);
        ExpectBox(destination, 0, 0, c.drawnWidth, c.drawnHeight,
                  [&](int i, int j) { return Colour(SourceIndex(i << c.scale, j << c.scale)); });
    }
}

TEST_F(BlittersTest, ClippingAReducedPictureSkipsSourcePixelsAtItsScale)
{
    // 10 destination pixels cut away on the left at scale 1 skip 20 source
    // pixels; 3 rows cut at the top skip 6 source rows.
    auto sourceOwner = MakePaletted(64, 16);
    CImageBase& source = *sourceOwner;
    source.SetScale(1);
    auto destinationOwner = MakeDestination(40, 8);
    CImageBase& destination = *destinationOwner;
    EXPECT_TRUE(source.Draw(-10, -3, {0, 0, 64, 16}, nullptr, &destination));
    // At scale 1 the picture is 32 x 8. Losing 10 columns and 3 rows leaves 22 x 5, which fits the
    // 40 x 8 destination without a cut on the right or bottom.
    ExpectBox(destination, 0, 0, 22, 5, [](int i, int j) { return Colour(SourceIndex(20 + 2 * i, 6 + 2 * j)); });
}

TEST_F(BlittersTest, PalettedDrawingWrapsRoundARingDestination)
{
    auto sourceOwner = MakePaletted(8, 4);
    CImageBase& source = *sourceOwner;
    // From column 12, a width of 16 leaves 4 columns before the edge and a width of 15 leaves 3.
    // The odd width puts the edge in the middle of a pixel pair, which a loop working in pairs has
    // to split.
    for (int width : {16, 15}) {
        SCOPED_TRACE("destination width " + std::to_string(width));
        auto destinationOwner = MakeDestination(width, 8);
        CImageBase& destination = *destinationOwner;
        // The ring origin is the place where drawing at (0, 0) lands. The 4 rows therefore go to
        // rows 6, 7, 0 and 1.
        destination.SetRingOrigin(12, 6);
        EXPECT_TRUE(source.Draw(0, 0, {0, 0, 8, 4}, nullptr, &destination));
        ExpectBox(destination, 12, 6, 8, 4, [](int i, int j) { return Colour(SourceIndex(i, j)); });
    }
}

TEST_F(BlittersTest, SixteenBitCopiesLeaveOutKeyPixelsAndDoNotWrap)
{
    const std::uint16_t key = CDisplay::ColourKey();
    // The test relies on the 5-6-5 key. The ordinary pixels, 0x100 to 0x105 and 0x201 to 0x205,
    // must differ from it, or they would be left out too.
    ASSERT_EQ(key, 0x7E0);
    CImageBase source(6, 2, 16, CImageBase::kMemory);
    for (int x = 0; x < 6; ++x) {
        Set16(source, x, 0, static_cast<std::uint16_t>(0x100 + x));
        Set16(source, x, 1, x % 2 == 0 ? key : static_cast<std::uint16_t>(0x200 + x));
    }
    const auto pixel = [&](int i, int j) { return Get16(source, i, j); };

    // With the flag clear and no reduction rows are copied whole, key
    // pixels and all.
    {
        source.SetKeyPixelsFlag(false);
        auto destinationOwner = MakeDestination(8, 3);
        CImageBase& destination = *destinationOwner;
        EXPECT_TRUE(source.Draw(0, 1, {0, 0, 6, 2}, nullptr, &destination));
        ExpectBox(destination, 0, 1, 6, 2, pixel);
    }
    // With the flag set key pixels keep the destination.
    {
        // The pixels were written straight into the image, so the flag is brought into line with
        // them by hand. Row 1 has the key in its even columns, and Background must show through
        // there.
        source.SetKeyPixelsFlag(source.HasKeyPixels());
        EXPECT_TRUE(source.KeyPixelsFlag());
        auto destinationOwner = MakeDestination(8, 3);
        CImageBase& destination = *destinationOwner;
        EXPECT_TRUE(source.Draw(2, 0, {0, 0, 6, 2}, nullptr, &destination));
        ExpectBox(destination, 2, 0, 6, 2, [&](int i, int j) {
            return Get16(source, i, j) == key ? Background(2 + i, j) : Get16(source, i, j);
        });
    }
    // Reduced: every second pixel and row.
    {
        // Samples columns 0, 2 and 4 of row 0, none of which is a key pixel. Unlike the 8-bit
        // case, a result 3 pixels wide and 1 row high is drawn.
        source.SetScale(1);
        auto destinationOwner = MakeDestination(8, 3);
        CImageBase& destination = *destinationOwner;
        EXPECT_TRUE(source.Draw(0, 0, {0, 0, 6, 2}, nullptr, &destination));
        ExpectBox(destination, 0, 0, 3, 1, [&](int i, int j) { return Get16(source, 2 * i, 2 * j); });
        // The source is shared with the block below, which expects full size.
        source.SetScale(0);
    }
    // A ring destination cuts the copy at its edge instead of wrapping.
    {
        source.SetKeyPixelsFlag(false);
        auto destinationOwner = MakeDestination(8, 3);
        CImageBase& destination = *destinationOwner;
        // From (4, 2) in an 8 x 3 destination there is room for 4 of the 6 columns and 1 of the 2
        // rows. The rest is dropped, yet Draw still answers true.
        destination.SetRingOrigin(4, 2);
        EXPECT_TRUE(source.Draw(0, 0, {0, 0, 6, 2}, nullptr, &destination));
        ExpectBox(destination, 4, 2, 4, 1, pixel);
    }
}

TEST_F(BlittersTest, ASkipRectangleHoldingTheWholeBoxDrawsNothing)
{
    auto sourceOwner = MakePaletted(4, 4);
    CImageBase& source = *sourceOwner;
    const CRect everything{0, 0, 20, 12};
    // This covers columns 2 to 4 of a box that spans 2 to 5. Partial cover has no effect: the
    // whole picture is drawn, including the covered columns.
    const CRect part{0, 0, 5, 12};
    {
        auto destinationOwner = MakeDestination(20, 12);
        CImageBase& destination = *destinationOwner;
        EXPECT_FALSE(source.Draw(2, 2, {0, 0, 4, 4}, nullptr, &destination, &everything));
        ExpectBox(destination, 0, 0, 0, 0, nullptr);
    }
    {
        auto destinationOwner = MakeDestination(20, 12);
        CImageBase& destination = *destinationOwner;
        EXPECT_TRUE(source.Draw(2, 2, {0, 0, 4, 4}, nullptr, &destination, &part));
        ExpectBox(destination, 2, 2, 4, 4, [](int i, int j) { return Colour(SourceIndex(i, j)); });
    }
}

TEST_F(BlittersTest, OtherDepthPairsDrawNothing)
{
    auto eightBitOwner = MakePaletted(4, 4);
    CImageBase& eightBit = *eightBitOwner;
    CImageBase onto8(8, 8, 8, CImageBase::kMemory);
    // Fills whole rows, padding included, with a value that a copied source index would replace:
    // the index at (0, 0) is 2.
    std::memset(onto8.Pixels(), 0x33, static_cast<std::size_t>(onto8.Pitch()) * 8);
    // An 8-bit destination is no error for Draw: it answers true and writes nothing. A null
    // destination, tested last, answers false.
    EXPECT_TRUE(eightBit.Draw(0, 0, {0, 0, 4, 4}, nullptr, &onto8));
    EXPECT_EQ(onto8.Row(0)[0], 0x33);

    auto onto8From16Owner = MakeDirect(4, 4);
    CImageBase& onto8From16 = *onto8From16Owner;
    EXPECT_TRUE(onto8From16.Draw(0, 0, {0, 0, 4, 4}, nullptr, &onto8));
    EXPECT_EQ(onto8.Row(1)[1], 0x33);

    EXPECT_FALSE(eightBit.Draw(0, 0, {0, 0, 4, 4}, nullptr, nullptr));
}

TEST_F(BlittersTest, ARingImageIsCopiedUnrolledAndCutAtTheDestinationsEdges)
{
    auto ringOwner = MakeDirect(8, 4);
    CImageBase& ring = *ringOwner;
    // The inner lambda outlives this call, so rx and ry are captured by value; references to the
    // parameters would dangle. Both must already be reduced to the ring's size, since % keeps a
    // negative sign.
    const auto unrolled = [&](int rx, int ry) {
        return [&, rx, ry](int i, int j) { return Colour(SourceIndex((rx + i) % 8, (ry + j) % 4)); };
    };
    struct Case {
        const char* what;
        int left;
        int top;
        int rx;
        int ry;
        CRect box;
        CPoint first; // the unrolled pixel at the box's top-left
    };
    // For the left and top cut, 3 columns and 2 rows are lost, leaving 5 x 2. The first pixel
    // shown is unrolled (3, 2), which with origin (3, 1) is ring pixel (6, 3).
    const Case cases[] = {
        {"inside", 1, 1, 3, 1, {1, 1, 9, 5}, {0, 0}},
        {"an origin outside the ring wraps", 1, 1, 11, -3, {1, 1, 9, 5}, {0, 0}},
        {"cut on the right and bottom", 5, 4, 3, 1, {5, 4, 10, 6}, {0, 0}},
        {"cut on the left and top", -3, -2, 3, 1, {0, 0, 5, 2}, {3, 2}},
        {"wholly outside", 10, 0, 3, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto destinationOwner = MakeDestination(10, 6);
        CImageBase& destination = *destinationOwner;
        ring.CopyRingTo(c.left, c.top, c.rx, c.ry, &destination);
        // Brings any origin into the ring, as the copy is expected to do: 11 becomes 3 in a width
        // of 8, and -3 becomes 1 in a height of 4.
        const int rx = ((c.rx % 8) + 8) % 8;
        const int ry = ((c.ry % 4) + 4) % 4;
        const auto expected = unrolled(rx, ry);
        ExpectBox(destination, c.box.left, c.box.top, c.box.Width(), c.box.Height(),
                  [&](int i, int j) { return expected(c.first.x + i, c.first.y + j); });
    }
}

TEST_F(BlittersTest, TheLoopsRefuseRequestsOutsideTheDestination)
{
    // Draw never hands these on; the loops still keep to the image.
    auto palettedOwner = MakePaletted(8, 4);
    CImageBase& paletted = *palettedOwner;
    auto directOwner = MakeDirect(8, 4);
    CImageBase& direct = *directOwner;
    auto destinationOwner = MakeDestination(8, 4);
    CImageBase& destination = *destinationOwner;
    // Two of these requests, at y = -1 and x = -2, overlap the destination in part and must still
    // draw nothing: the loops refuse and leave cutting to Draw. As no call may write, one
    // destination and one check serve all four.
    BlitPaletted(paletted, 8, 0, {0, 0, 8, 4}, destination);
    BlitPaletted(paletted, 0, -1, {0, 0, 8, 4}, destination);
    CopyKeyed16(direct, -2, 0, {0, 0, 8, 4}, destination);
    CopyKeyed16(direct, 0, 4, {0, 0, 8, 4}, destination);
    ExpectBox(destination, 0, 0, 0, 0, nullptr);
}

} // namespace
