/*
 * Loads named colour tables from disk and turns them into pixel words for the display's current
 * format, in normal, half and bright strengths. Loading fills the entries first, then the pixel
 * tables and named colour indices are derived from them. A registry owns the palettes that
 * FindPalette creates and hands out plain pointers to them, and a change of pixel format is
 * handled by rebuilding the tables in place, so those pointers remain good.
 */
#include "graphics/Palette.h"

#include "data/DataFile.h"
#include "graphics/Display.h"
#include "base/AsciiCase.h"
#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "base/FixedText.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Held through unique_ptr so that a palette keeps its address when the vector grows and moves its
// elements.
std::vector<std::unique_ptr<CPalette>>& Registry()
{
    static std::vector<std::unique_ptr<CPalette>> palettes;
    return palettes;
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint32_t Doubled(std::uint16_t pixel)
{
    // The multiplication copies the pixel into both halves: 0x1234 becomes 0x12341234.
    return static_cast<std::uint32_t>(pixel) * 0x10001u;
}

} // namespace

CPalette::CPalette(const char* paletteName)
{
    LoadPalette(paletteName);
}

void CPalette::LoadPalette(const char* paletteName)
{
    CopyBounded(name, paletteName != nullptr ? paletteName : "");
    DebugTraceF("PALETTE: Using Palette : %s\n", name);
    char fileName[300];
    std::snprintf(fileName, sizeof fileName, "gfx\\palette\\%s", name);
    const std::string path = ResolveDataPath(fileName);

    const std::size_t length = std::strlen(name);
    // A name shorter than four characters has no room for an extension, and the pointer arithmetic
    // would start before the array.
    const char* extension = length >= 4 ? name + length - 4 : "";
    if (AsciiEqualNoCase(extension, ".bmp")) {
        // A BMP's colour table follows its two headers, stored blue, green,
        // red, reserved.
        CDataFile file(path.c_str());
        std::uint8_t fileHeader[14] = {};
        std::uint8_t infoHeader[40] = {};
        std::uint8_t table[1024] = {};
        // Each read runs only if the one before it succeeded, and the BM signature is checked
        // before the info header is read.
        bool ok = file.Read(fileHeader, sizeof fileHeader) && fileHeader[0] == 'B' && fileHeader[1] == 'M' &&
                  file.Read(infoHeader, sizeof infoHeader);
        const std::uint32_t headerSize = ok ? LittleEndian32(infoHeader) : 0;
        // The colour table starts after the whole info header, of which 40 bytes are already read:
        // a size of 108 skips 68 more. Checking against the file size first rejects absurd values
        // before the cast to int.
        if (ok && headerSize > 40)
            ok = headerSize <= static_cast<std::uint32_t>(file.Size()) &&
                 file.SeekRelative(static_cast<int>(headerSize - 40));
        // All 256 entries of four bytes are required; a file with a shorter rest fails as a whole
        // and leaves the entries untouched.
        ok = ok && file.Read(table, sizeof table);
        if (!ok) {
            CriticalError("Palette '%s' not found!", fileName);
        } else {
            for (int i = 0; i < 256; ++i)
                entries[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], table[4 * i + 3]};
        }
    } else if (AsciiEqualNoCase(extension, ".act")) {
        CDataFile file(path.c_str());
        std::uint8_t triples[768] = {};
        if (!file.Read(triples, sizeof triples)) {
            DebugTraceF("PALETTE: '%s' is missing or holds fewer than 256 colours; its colours stay black\n",
                        fileName);
        } else {
            for (int i = 0; i < 256; ++i)
                entries[i] = {triples[3 * i], triples[3 * i + 1], triples[3 * i + 2], 0};
        }
    }

    // Done even when nothing was read, so the tables and named indices agree with the entries. If
    // these are all black, each search below finds index 1.
    BuildPixelTables();
    named[kTransparent] = 0;
    named[kBlack] = static_cast<std::uint8_t>(NearestColour(0, 0, 0));
    named[kWhite] = static_cast<std::uint8_t>(NearestColour(255, 255, 255));
    named[kRed] = static_cast<std::uint8_t>(NearestColour(255, 0, 0));
    named[kGreen] = static_cast<std::uint8_t>(NearestColour(0, 255, 0));
    named[kBlue] = static_cast<std::uint8_t>(NearestColour(0, 0, 255));
}

// Reads only the entries, so it can be run again at any time. SetEntry does not touch the tables;
// a changed entry shows in them after the next call.
void CPalette::BuildPixelTables()
{
    for (int i = 0; i < 256; ++i) {
        const CEntry& e = entries[i];
        normal[i] = Doubled(CDisplay::RgbToPixel(e.red, e.green, e.blue));
        half[i] = Doubled(CDisplay::RgbToPixel(e.red >> 1, e.green >> 1, e.blue >> 1));
        // 1.5 times 255 is cut to 382, so RgbToPixel receives components above 255 here.
        bright[i] = Doubled(CDisplay::RgbToPixel(static_cast<int>(1.5 * e.red), static_cast<int>(1.5 * e.green),
                                                 static_cast<int>(1.5 * e.blue)));
    }
}

int CPalette::NearestColour(int red, int green, int blue) const
{
    // Larger than any squared distance between two byte colours (3 * 255 * 255 = 195075), so the
    // first entry tried replaces it. The search starts at 1 because index 0 is transparent.
    double best = 10000000.0;
    int found = 1;
    for (int i = 1; i < 256; ++i) {
        const double dr = red - entries[i].red;
        const double dg = green - entries[i].green;
        const double db = blue - entries[i].blue;
        const double distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

std::uint32_t* CPalette::Table(int variant)
{
    if (variant == kHalf)
        return half;
    if (variant == kBright)
        return bright;
    return normal;
}

CPalette* FindPalette(const char* name)
{
    // Compared as stored: a name longer than the field is kept cut.
    char wanted[256];
    CopyBounded(wanted, name != nullptr ? name : "");
    for (const auto& palette : Registry())
        if (AsciiEqualNoCase(palette->Name(), wanted))
            return palette.get();
    // A palette whose .act file could not be read is registered too, so later calls return it
    // without trying the file again.
    Registry().push_back(std::make_unique<CPalette>(wanted));
    return Registry().back().get();
}

void RebuildAllPalettes()
{
    for (const auto& palette : Registry())
        palette->BuildPixelTables();
}

void ReleaseAllPalettes()
{
    Registry().clear();
}
