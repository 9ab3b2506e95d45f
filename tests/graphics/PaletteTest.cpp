/*
 * Checks how palettes are read from files, searched for the nearest colour and turned into tables
 * of screen pixels. The file name's extension chooses the reader, and a palette that can't be read
 * stays black. The tables depend on the display's pixel format, so starting a display rebuilds
 * them in place for palettes that already exist. FindPalette hands out one shared object per name,
 * whereas the reading tests construct CPalette directly to get a fresh load each time.
 */
#include "graphics/Palette.h"

#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class PaletteTest : public CGraphicsTest {
protected:
    // A table entry holds the same 16-bit pixel twice; this takes one copy for comparing with
    // RgbToPixel.
    static std::uint16_t Low(std::uint32_t doubled) { return static_cast<std::uint16_t>(doubled & 0xFFFF); }

    // A palette BMP whose colour table holds entry i = (i, 255 - i, i / 3),
    // stored blue, green, red, reserved.
    static std::string PaletteBmp(std::uint32_t infoSize = 40)
    {
        std::string table;
        for (int i = 0; i < 256; ++i) {
            // Red, green and blue come from different formulas, so an exchange of channels shows
            // up in the entries checked. The casts keep the low byte, which allows values above
            // 127.
            table += static_cast<char>(i / 3);
            table += static_cast<char>(255 - i);
            table += static_cast<char>(i);
            table += static_cast<char>(0x40);
        }
        CBmpFields fields;
        fields.width = 2;
        fields.height = 2;
        // The info header's size decides where the colour table begins: 14 + 40 = byte 54, or 14 +
        // 56 = byte 70. A reader that always started at 54 would be 16 bytes, or four entries,
        // out.
        fields.infoSize = infoSize;
        return BuildBmp(fields, table, BottomUpRows(std::string(4, '\x05'), 2, 2));
    }
};

TEST_F(PaletteTest, AnActPaletteReadsTwoHundredFiftySixTriplesWhateverTheCaseOfItsExtension)
{
    // The extension is in capitals on purpose: the reader has to be chosen without regard to case.
    WriteData("gfx/palette/upper.ACT", TestPaletteAct());
    for (const char* name : {"palette.act", "upper.ACT"}) {
        SCOPED_TRACE(name);
        CPalette palette(name);
        EXPECT_STREQ(palette.Name(), name);
        for (int i : {0, 1, 2, 7, 8, 200, 255}) {
            EXPECT_EQ(palette.Entry(i).red, TestPaletteColour(i)[0]) << i;
            EXPECT_EQ(palette.Entry(i).green, TestPaletteColour(i)[1]) << i;
            EXPECT_EQ(palette.Entry(i).blue, TestPaletteColour(i)[2]) << i;
        }
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(PaletteTest, ABmpPaletteReadsTheColourTableWithRedAndBlueExchanged)
{
    WriteData("gfx/palette/landscape_palette.bmp", PaletteBmp());
    WriteData("gfx/palette/long_header.bmp", PaletteBmp(56));
    for (const char* name : {"landscape_palette.bmp", "long_header.bmp"}) {
        SCOPED_TRACE(name);
        CPalette palette(name);
        for (int i : {0, 1, 100, 255}) {
            EXPECT_EQ(palette.Entry(i).red, i);
            EXPECT_EQ(palette.Entry(i).green, 255 - i);
            EXPECT_EQ(palette.Entry(i).blue, i / 3);
            // The table's fourth byte is kept in the entry, not cleared.
            EXPECT_EQ(palette.Entry(i).spare, 0x40);
        }
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(PaletteTest, AnUnreadableBmpPaletteShowsTheCriticalErrorAndStaysBlack)
{
    // Leaves 500 of the table's 1024 bytes, which is 125 whole entries. Entry 2 lies within them
    // and must still be black, so a short table isn't used in part.
    WriteData("gfx/palette/short.bmp", PaletteBmp().substr(0, 14 + 40 + 500));
    // Only the two signature bytes are wrong; the rest would read as a full palette.
    WriteData("gfx/palette/not_bmp.bmp", "XX" + PaletteBmp().substr(2));
    for (const char* name : {"missing.bmp", "short.bmp", "not_bmp.bmp"}) {
        SCOPED_TRACE(name);
        // Forgets the box of the previous file, so that the count of one below belongs to this
        // palette alone.
        platform.ClearShown();
        CPalette palette(name);
        ASSERT_EQ(platform.Shown().size(), 1u);
        EXPECT_EQ(platform.Shown()[0].box.caption, "Critical error!");
        EXPECT_EQ(platform.Shown()[0].box.text,
            std::string("\n---  Palette 'gfx\\palette\\") + name + "' not found!  ---\nDo you still want to continue?");
        for (int i : {0, 2, 255}) {
            EXPECT_EQ(palette.Entry(i).red, 0);
            EXPECT_EQ(palette.Entry(i).green, 0);
            EXPECT_EQ(palette.Entry(i).blue, 0);
        }
    }
}

TEST_F(PaletteTest, AShortOrMissingActPaletteIsLoggedAndStaysBlack)
{
    // One byte short of 256 * 3 = 768.
    WriteData("gfx/palette/short.act", TestPaletteAct().substr(0, 767));
    for (const char* name : {"short.act", "missing.act"}) {
        SCOPED_TRACE(name);
        CTraceCapture trace;
        CPalette palette(name);
        EXPECT_NE(trace.Text().find(std::string("PALETTE: Using Palette : ") + name), std::string::npos);
        EXPECT_NE(
            trace.Text().find(std::string("'gfx\\palette\\") + name + "' is missing or holds fewer than 256 colours"),
            std::string::npos)
            << trace.Text();
        // Entry 2 is pure red in the full file, so 0 shows that nothing was kept from the 767
        // bytes read.
        EXPECT_EQ(palette.Entry(2).red, 0);
        EXPECT_EQ(palette.Entry(5).green, 0);
    }
    // A bad .act file is reported in the log only, unlike a bad .bmp, which opens a message box.
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(PaletteTest, PalAndOtherNamesReadNothing)
{
    // Files that would give colours if they were read.
    WriteData("gfx/palette/colours.pal", TestPaletteAct());
    WriteData("gfx/palette/colours.txt", TestPaletteAct());
    // The last name has no dot, so "act" must not be taken for an extension.
    for (const char* name : {"colours.pal", "colours.txt", "act"}) {
        SCOPED_TRACE(name);
        CPalette palette(name);
        EXPECT_EQ(palette.Entry(2).red, 0);
        EXPECT_EQ(palette.Entry(5).blue, 0);
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(PaletteTest, NearestColourSearchesFromOneAndTheFirstWinsATie)
{
    CPalette palette("palette.act");
    // Entry 0 is pure green, entry 3 too: 3 is chosen.
    EXPECT_EQ(palette.NearestColour(0, 255, 0), 3);
    EXPECT_EQ(palette.NearestColour(255, 0, 0), 2);
    EXPECT_EQ(palette.NearestColour(0, 0, 0), 6);
    EXPECT_EQ(palette.NearestColour(9, 9, 9), 1);
    // Entry 7 is (200, 100, 50), off by only 1, 1 and 2, so an exact match isn't needed.
    EXPECT_EQ(palette.NearestColour(199, 101, 52), 7);

    // Two equal entries: the lower index wins.
    palette.SetEntry(40, {1, 2, 3, 0});
    palette.SetEntry(41, {1, 2, 3, 0});
    EXPECT_EQ(palette.NearestColour(1, 2, 3), 40);

    // A palette all of one colour still answers an index from 1 on.
    CPalette blank("none.pal");
    // Nothing is read for this name, so the entries are equally far from white and the first one
    // searched, 1, is kept.
    EXPECT_EQ(blank.NearestColour(255, 255, 255), 1);
}

TEST_F(PaletteTest, TheNamedColoursAreNearestEntries)
{
    CPalette palette("palette.act");
    // Entry 0 is named directly here. A search could never return it, since NearestColour starts
    // at 1.
    EXPECT_EQ(palette.Named(CPalette::kTransparent), 0);
    EXPECT_EQ(palette.Named(CPalette::kBlack), 6);
    EXPECT_EQ(palette.Named(CPalette::kWhite), 5);
    EXPECT_EQ(palette.Named(CPalette::kRed), 2);
    EXPECT_EQ(palette.Named(CPalette::kGreen), 3);
    EXPECT_EQ(palette.Named(CPalette::kBlue), 4);
}

TEST_F(PaletteTest, TablesHoldTheNormalHalfAndBrightPixelInBothHalves)
{
    struct Case {
        CSurfaceFormat format;
        const char* name;
    };
    for (const Case& c : {Case{CHeadlessPresentTarget::Format565(), "5-6-5"},
                          Case{CHeadlessPresentTarget::Format555(), "5-5-5"}}) {
        SCOPED_TRACE(c.name);
        // Each round starts a new display, so the default palette is fetched again and its tables
        // are compared with the current format.
        ASSERT_TRUE(StartDisplay(c.format));
        CPalette* palette = CDisplay::DefaultPalette();
        ASSERT_NE(palette, nullptr);
        for (int i : {2, 5, 7, 8, 130, 255}) {
            const auto rgb = TestPaletteColour(i);
            const int r = rgb[0], g = rgb[1], b = rgb[2];
            const std::uint32_t normal = palette->Table(CPalette::kNormal)[i];
            // Multiplying by 0x10001 puts the pixel into both halves: 0x7FFF becomes 0x7FFF7FFF.
            EXPECT_EQ(normal, CDisplay::RgbToPixel(r, g, b) * 0x10001u) << i;
            // The components are halved before packing. Halving the packed pixel would push bits
            // of one colour into the next field.
            EXPECT_EQ(palette->Table(CPalette::kHalf)[i], CDisplay::RgbToPixel(r >> 1, g >> 1, b >> 1) * 0x10001u) << i;
            // 1.5 times each component, held to 255 by the conversion.
            EXPECT_EQ(palette->Table(CPalette::kBright)[i],
                      CDisplay::RgbToPixel(r * 3 / 2, g * 3 / 2, b * 3 / 2) * 0x10001u)
                << i;
            // Any other variant draws with the normal table.
            EXPECT_EQ(palette->Table(7), palette->Table(CPalette::kNormal));
        }
        // White is brightened to white, and 200 to 255.
        EXPECT_EQ(Low(palette->Table(CPalette::kBright)[5]), CDisplay::RgbToPixel(255, 255, 255));
        // 200 * 3 / 2 = 300 is held to 255, while 100 and 50 become 150 and 75.
        EXPECT_EQ(Low(palette->Table(CPalette::kBright)[7]), CDisplay::RgbToPixel(255, 150, 75));
    }
}

// Follows two palettes through an unknown format, then 5-5-5, then 5-6-5. The same pointers are
// used throughout, so the tables have to be rebuilt inside the existing objects.
TEST_F(PaletteTest, PalettesAreSharedByNameAndRebuiltWhenTheFormatIsKnown)
{
    WriteData("gfx/palette/other.act", TestPaletteAct());
    // Before the display knows its format every pixel is 0.
    CPalette* palette = FindPalette("Palette.ACT");
    EXPECT_EQ(palette->Table(CPalette::kNormal)[5], 0u);
    // The lookup ignores case, so both spellings give one object.
    EXPECT_EQ(FindPalette("palette.act"), palette);
    CPalette* other = FindPalette("other.act");
    EXPECT_NE(other, palette);

    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format555()));
    EXPECT_EQ(CDisplay::DefaultPalette(), palette);
    EXPECT_EQ(palette->Table(CPalette::kNormal)[5], 0x7FFF7FFFu);
    EXPECT_EQ(other->Table(CPalette::kNormal)[2], 0x7C007C00u);

    ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565()));
    EXPECT_EQ(palette->Table(CPalette::kNormal)[5], 0xFFFFFFFFu);
    EXPECT_EQ(other->Table(CPalette::kNormal)[2], 0xF800F800u);
    // Half of red 255 is 127, which packs to 15 in five bits, and 15 * 2048 = 0x7800.
    EXPECT_EQ(other->Table(CPalette::kHalf)[2], 0x78007800u);

    // Rebuilding with the format unchanged must leave the tables as they were.
    RebuildAllPalettes();
    EXPECT_EQ(other->Table(CPalette::kNormal)[3], 0x07E007E0u);
}

} // namespace
