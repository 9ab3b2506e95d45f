#pragma once

#include <cstdint>

// The colours of 8-bit pictures. Index 0 is transparent and index 1 is the
// shadow (the drawing code overwrites their table entries for every pixel
// pair); indices 2..255 are colours. Each entry is kept as a 32-bit word with
// its 16-bit pixel in both halves, so one lookup yields the pixel for either
// pixel of a pair; the half-bright and bright variants have their own tables.
// Palettes are registered by name and live until ReleaseAllPalettes.
class CPalette {
public:
    struct CEntry {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t spare = 0;
    };

    enum Variant { kNormal = 0, kHalf = 1, kBright = 2 };
    enum NamedColour { kTransparent = 0, kBlack, kWhite, kRed, kGreen, kBlue, kNamedColourCount };

    // Loads the palette file named (see LoadPalette).
    explicit CPalette(const char* paletteName);
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    // Reads "gfx\palette\<name>": a ".bmp" file's colour table or a ".act"
    // file's 256 RGB triples (the extension compared without regard to case);
    // other names read nothing. Then builds the tables and the named colours.
    // Entries that could not be read stay black.
    void LoadPalette(const char* paletteName);

    // Recomputes the three tables for the display's current pixel format.
    void BuildPixelTables();

    // The index in 1..255 of the entry nearest to (r, g, b); the first wins a
    // tie.
    int NearestColour(int red, int green, int blue) const;

    const char* Name() const { return name; }
    const CEntry& Entry(int index) const { return entries[index & 0xFF]; }
    void SetEntry(int index, CEntry entry) { entries[index & 0xFF] = entry; }
    int Named(NamedColour colour) const { return named[colour]; }

    // The table an image drawn with the variant uses (any value but 1 and 2
    // gives the normal one). Writable: the drawing code keeps the destination
    // pair in entries 0 and 1.
    std::uint32_t* Table(int variant);

private:
    char name[256] = {};
    CEntry entries[256] = {};
    std::uint32_t normal[256] = {};
    std::uint32_t half[256] = {};
    std::uint32_t bright[256] = {};
    std::uint8_t named[kNamedColourCount] = {};
};

// The palette registered under the name (compared without regard to case),
// loaded and registered first if there is none.
CPalette* FindPalette(const char* name);

// BuildPixelTables for every registered palette; the display runs it once the
// pixel format is known.
void RebuildAllPalettes();

// Destroys every registered palette (at program end). Images still holding
// one must be gone.
void ReleaseAllPalettes();
