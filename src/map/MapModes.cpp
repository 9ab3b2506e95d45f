/*
 * Turns a map mode into what a renderer needs: a table of pixel colours, one column per scale, and
 * for each province the column and row offset to read it with. BuildColourTable fills the table.
 * SetMapMode writes scale, full-bright flag and offset into the records MapProvinces() answers,
 * and RefreshProvinceColour repeats that for one province in the stored mode and country. Modes
 * that colour by value need worldColours updated before provinces take scales from it. A whole-map
 * flag and a province list say what to redraw.
 */
#include "map/MapModes.h"

#include "graphics/Display.h"
#include "map/ColourScale.h"
#include "map/MapDisplayFlags.h"
#include "map/MapGeometry.h"
#include "map/MapProvinces.h"
#include "map/MapView.h"
#include "map/ModePalette.h"
#include "map/WorldModeColours.h"
#include "base/DebugTrace.h"
#include "world/Province.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

// The half-bright bit of a province's colour column picks the column's half.
static_assert(CProvince::kHalfBrightBit == kHalfBrightColumns);
// The dimmed columns start at 64, so a mode scale numbered 64 or more would overwrite them and put
// its own dimmed half past the row's end.
static_assert(kFirstModeColourScale + kModeScaleCount <= kHalfBrightColumns);

namespace {

constexpr std::uint32_t kTerrainModeFlags = 0x243FF;
constexpr int kSelectionDarkening = 16;
constexpr int kGradientRows = 64;
constexpr int kGradientTop = 32;

std::array<std::uint16_t, kColourTableRows * kColourTableColumns> colourTable{};
int mapMode = kMapModeTerrain;
int mapModeCountry = 0;
bool mapDirty = true;
// Provinces whose tiles the next pass redraws, beside the whole-map flag.
std::vector<int> dirtyProvinces;
CWorldModeColours worldColours;

// Channels are doubles so that fractional steps add up without rounding; Put cuts the fraction off
// when it makes a pixel.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

Colour operator+(Colour a, Colour b)
{
    return Colour{a.r + b.r, a.g + b.g, a.b + b.b};
}
Colour operator-(Colour a, Colour b)
{
    return Colour{a.r - b.r, a.g - b.g, a.b - b.b};
}
Colour operator*(Colour a, double f)
{
    return Colour{a.r * f, a.g * f, a.b * f};
}

void Put(int row, int column, Colour c)
{
    colourTable[static_cast<std::size_t>(row * kColourTableColumns + column)] =
        CDisplay::RgbToPixel(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b));
}

// What a scale's other half holds: the file's scales at half brightness, the
// whole-world modes' faded towards grey, so that the chosen country's
// provinces stand out whatever their colours.
using Dimming = Colour (*)(Colour);

Colour HalfBright(Colour c)
{
    return c * 0.5;
}

// A quarter of the colour plus 112.5: a channel of 255 becomes 176.25 and one of 0 becomes 112.5,
// so differences between colours shrink to a quarter.
Colour Faded(Colour c)
{
    return c * 0.25 + Colour{150, 150, 150} * 0.75;
}

// Fills column s and its dimmed partner. Gradient rows that no pair of stops covers keep what the
// table held before, which is 0 after BuildColourTable's fill.
void BuildScale(int s, const ColourScale& scale, Dimming dim)
{
    Colour e[kColourStopCount];
    int p[kColourStopCount];
    for (int k = 0; k < kColourStopCount; ++k) {
        e[k] = Colour{scale.stops[k].red, scale.stops[k].green, scale.stops[k].blue};
        // Positions come from a file: outside the gradient they would write
        // past the table.
        p[k] = std::clamp<int>(scale.stops[k].position, 0, kGradientRows);
    }
    const int half = s + kHalfBrightColumns;

    for (int k = 0; k + 1 < kColourStopCount; ++k) {
        // Stops at the same place or running backwards have no rows between them; skipping them
        // also keeps the division below from dividing by zero.
        if (p[k + 1] <= p[k])
            continue;
        const Colour step = (e[k + 1] - e[k]) * (1.0 / (p[k + 1] - p[k]));
        Colour c = e[k];
        for (int row = p[k]; row < p[k + 1]; ++row) {
            // Stepping before writing makes a segment's last row land on its end stop: from 0 to
            // 16, row 32 is one sixteenth along and row 47 has the end colour.
            c = c + step;
            Put(kGradientTop + row, s, c);
            Put(kGradientTop + row, half, dim(c));
        }
    }

    // Four steps bring 226, 220, 180 to exactly 255, 245, 220, the cream that row 4 starts with,
    // so the two runs join.
    Colour pale{226, 220, 180};
    for (int row = 0; row < 4; ++row) {
        Put(row, s, pale);
        Put(row, half, pale);
        pale = pale + Colour{7.25, 6.25, 10};
    }

    const Colour cream{255, 245, 220};
    Colour full = cream;
    Colour halfColour = cream;
    const Colour fullStep = (e[0] - cream) * (1.0 / 28);
    // The dimmed half heads for the dimmed first stop but starts at undimmed cream, so both halves
    // share the colour of row 4.
    const Colour halfStep = (dim(e[0]) - cream) * (1.0 / 28);
    for (int row = 4; row < kGradientTop; ++row) {
        Put(row, s, full);
        Put(row, half, halfColour);
        full = full + fullStep;
        halfColour = halfColour + halfStep;
    }

    Colour dark = e[3];
    const Colour darkStep = (Colour{50, 50, 50} - e[3]) * (1.0 / 32);
    for (int row = kGradientTop + kGradientRows; row < kColourTableRows; ++row) {
        Put(row, s, dark);
        Put(row, half, dim(dark));
        dark = dark + darkStep;
    }
}

} // namespace

void BuildColourTable()
{
    colourTable.fill(0);
    for (int s = 0; s < kColourScaleCount; ++s)
        BuildScale(s, GetColourScale(s), HalfBright);
    for (int c = 0; c < kModeScaleCount; ++c)
        BuildScale(kFirstModeColourScale + c, ModeColourScale(c), Faded);
    MarkMapDirty();
}

std::uint16_t ColourTableEntry(int row, int column)
{
    if (row < 0 || row >= kColourTableRows || column < 0 || column >= kColourTableColumns)
        return 0;
    return colourTable[static_cast<std::size_t>(row * kColourTableColumns + column)];
}

const std::uint16_t* ColourTableData()
{
    return colourTable.data();
}

namespace {

// Whether the province is drawn at full strength in a whole-world mode: all
// of them with no country, else the country's land and all water.
bool StandsOut(const CMapProvinces& provinces, int p, int country)
{
    return country == 0 || provinces.Owner(p) == country || p == 0 || IsWaterTerrain(provinces.Terrain(p));
}

bool ColoursByValue(const CMapModeEntry* mode)
{
    return mode != nullptr && mode->value != nullptr;
}

// One province's colour scale and brightness in a mode; province 0 takes a
// scale only in the terrain mode and the modes that colour by value. An
// unknown mode leaves the scale as it was.
void ApplyMapMode(CMapProvinces& provinces, int p, int country, const CMapModeEntry* mode)
{
    // Starting afresh here keeps DarkenIfSelected from taking its 16 off again at each
    // recolouring.
    provinces.SetBrightnessOffset(p, kModeBrightness);
    provinces.SetFullBright(p, true);
    if (mode == nullptr)
        return;
    if (mode->scope == MapModeScope::WholeWorld)
        provinces.SetFullBright(p, StandsOut(provinces, p, country));
    if (ColoursByValue(mode)) {
        provinces.SetColourScale(p, worldColours.Scale(provinces, p));
        return;
    }
    if (p == 0 && mode->id != kMapModeTerrain)
        return;
    const CModeColour colour = mode->colour(provinces, p, country);
    provinces.SetColourScale(p, colour.scale);
    provinces.SetBrightnessOffset(p, colour.brightness);
}

void DarkenIfSelected(CMapProvinces& provinces, int p, const CMapModeEntry* mode)
{
    // From the usual 15, taking off 16 gives -1, which is held to 0; a mode that chose 20 would
    // end at 4.
    if (p > 0 && p == CMapView::SelectedProvince() && (mode == nullptr || mode->darkensSelection))
        provinces.SetBrightnessOffset(p, std::max(0, provinces.BrightnessOffset(p) - kSelectionDarkening));
}

void ApplyToEveryProvince(CMapProvinces& provinces, const CMapModeEntry* mode)
{
    for (int p = 0; p <= kLastMapProvince; ++p)
        ApplyMapMode(provinces, p, mapModeCountry, mode);
    DarkenIfSelected(provinces, CMapView::SelectedProvince(), mode);
}

} // namespace

// An unknown mode is still stored: provinces go back to offset 15 and full brightness but keep the
// scales they had.
void SetMapMode(int country, int mode)
{
    mapMode = mode;
    mapModeCountry = country;
    MarkMapDirty();
    CMapProvinces& provinces = MapProvinces();
    const CMapModeEntry* entry = FindMapMode(mode);
    if (mode == kMapModeTerrain)
        SetMapDisplayFlags(kTerrainModeFlags);
    else if (entry == nullptr)
        DebugTrace("Illegal color code!");
    if (ColoursByValue(entry))
        worldColours.Update(*entry, provinces);
    ApplyToEveryProvince(provinces, entry);
}

void RefreshProvinceColour(int p)
{
    if (p < 0 || p > kLastMapProvince)
        return;
    CMapProvinces& provinces = MapProvinces();
    const CMapModeEntry* entry = FindMapMode(mapMode);
    // Update runs only for modes that colour by value. When it answers true, other provinces'
    // colours may have changed too, so all are coloured again.
    if (ColoursByValue(entry) && worldColours.Update(*entry, provinces)) {
        ApplyToEveryProvince(provinces, entry);
        MarkMapDirty();
        return;
    }
    ApplyMapMode(provinces, p, mapModeCountry, entry);
    DarkenIfSelected(provinces, p, entry);
    MarkProvinceDirty(p);
}

void MarkProvinceDirty(int p)
{
    if (std::find(dirtyProvinces.begin(), dirtyProvinces.end(), p) == dirtyProvinces.end())
        dirtyProvinces.push_back(p);
}

std::vector<int> TakeDirtyProvinces()
{
    // The exchange hands the list over and leaves an empty one, so a caller that drops the result
    // loses the marks.
    return std::exchange(dirtyProvinces, {});
}

int MapMode()
{
    return mapMode;
}

int MapModeCountry()
{
    return mapModeCountry;
}

void MarkMapDirty()
{
    mapDirty = true;
}

bool IsMapDirty()
{
    return mapDirty;
}

void ClearMapDirty()
{
    mapDirty = false;
}
