/*
 * Builds the table of display pixels and gives each province the column and row offset that the
 * tile renderer looks them up with. BuildScale writes two columns per colour scale, and
 * ApplyMapMode stores a province's scale and brightness in the records behind MapProvinces(). The
 * mode and country of the last SetMapMode are kept, so that RefreshProvinceColour can repeat the
 * choice for one province. Redraw requests are kept in two independent places, the whole-map flag
 * and the list of dirty provinces.
 */
#include "map/MapModes.h"

#include "graphics/Display.h"
#include "map/ColourScale.h"
#include "map/MapDisplayFlags.h"
#include "map/MapGeometry.h"
#include "map/MapProvinces.h"
#include "map/MapView.h"
#include "base/DebugTrace.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Contains both kDisplayOwnerBorders and kDisplayLandscape.
constexpr std::uint32_t kTerrainModeFlags = 0x243FF;
constexpr int kStartBrightness = 15;
constexpr int kSelectionDarkening = 16;
constexpr int kGradientRows = 64;
constexpr int kGradientTop = 32;

std::array<std::uint16_t, kColourTableRows * kColourTableColumns> colourTable{};
int mapMode = kMapModeTerrain;
int mapModeCountry = 0;
bool mapDirty = true;
// Provinces whose tiles the next pass redraws, beside the whole-map flag.
std::vector<int> dirtyProvinces;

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

// Fractions are cut off, not rounded. Row and column are not checked here, so callers must keep
// them inside the table.
void Put(int row, int column, Colour c)
{
    colourTable[static_cast<std::size_t>(row * kColourTableColumns + column)] =
        CDisplay::RgbToPixel(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b));
}

// Fills column s and its half-bright twin s + 32 from top to bottom: pale rows 0..3, cream towards
// the first stop in 4..31, the gradient in 32..95, and a fade towards dark grey in 96..127.
void BuildScale(int s, const ColourScale& scale)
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
        // Stops that coincide or run backwards span no rows, and skipping them also avoids
        // dividing by zero below.
        if (p[k + 1] <= p[k])
            continue;
        const Colour step = (e[k + 1] - e[k]) * (1.0 / (p[k + 1] - p[k]));
        Colour c = e[k];
        for (int row = p[k]; row < p[k + 1]; ++row) {
            // Stepping before writing makes the last row of a span land on the next stop. With
            // stops at 0 and 16, row 32 is already 1/16 of the way and row 47 has the second
            // stop's colour.
            c = c + step;
            Put(kGradientTop + row, s, c);
            Put(kGradientTop + row, half, c * 0.5);
        }
    }

    // The tile renderer holds its rows to kOutsideRow or more, so its lookups never reach these
    // four.
    Colour pale{226, 220, 180};
    for (int row = 0; row < 4; ++row) {
        Put(row, s, pale);
        Put(row, half, pale);
        pale = pale + Colour{7.25, 6.25, 10};
    }

    const Colour cream{255, 245, 220};
    Colour full = cream;
    Colour halfColour = cream;
    // Row 4 is pure cream in both columns, and 28 steps later, at row 32, each column would reach
    // its own version of the first stop, where the gradient takes over.
    const Colour fullStep = (e[0] - cream) * (1.0 / 28);
    const Colour halfStep = (e[0] * 0.5 - cream) * (1.0 / 28);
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
        Put(row, half, dark * 0.5);
        dark = dark + darkStep;
    }
}

bool IsWater(int terrain)
{
    return terrain == 5 || terrain == 6;
}

int TerrainScale(int terrain)
{
    // Terrain 8 takes scale 0 silently; a value without a case, such as 7, gets the same scale but
    // is traced.
    switch (terrain) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 22;
    case 3:
        return 7;
    case 4:
        return 17;
    case 5:
    case 6:
        return 23;
    case 8:
        return 0;
    default:
        DebugTrace("Invalid terrain type!");
        return 0;
    }
}

} // namespace

void BuildColourTable()
{
    // Rows that no pair of stops covers stay 0 instead of keeping pixels from an earlier build.
    // The colour scales must have been read before this runs.
    colourTable.fill(0);
    for (int s = 0; s < kColourScaleCount; ++s)
        BuildScale(s, GetColourScale(s));
    MarkMapDirty();
}

std::uint16_t ColourTableEntry(int row, int column)
{
    if (row < 0 || row >= kColourTableRows || column < 0 || column >= kColourTableColumns)
        return 0;
    return colourTable[static_cast<std::size_t>(row * kColourTableColumns + column)];
}

// The array is static, so the pointer stays valid, and a rebuild changes the pixels behind it in
// place.
const std::uint16_t* ColourTableData()
{
    return colourTable.data();
}

namespace {

bool IsMapMode(int mode)
{
    return mode >= kMapModeTerrain && mode <= kMapModeNational;
}

// One province's colour scale and brightness in a mode; province 0 takes a
// scale only in the terrain mode.
void ApplyMapMode(CMapProvinces& provinces, int p, int country, int mode)
{
    // Set before the mode is looked at, so that a mode can override it and an earlier darkening is
    // undone.
    provinces.SetBrightnessOffset(p, kStartBrightness);
    provinces.SetFullBright(p, true);
    // Province 0 keeps whatever scale it had, with only its brightness reset.
    if (p == 0 && mode != kMapModeTerrain)
        return;
    switch (mode) {
    case kMapModeTerrain:
        provinces.SetColourScale(p, TerrainScale(provinces.Terrain(p)));
        break;
    case kMapModeKnown:
        if (provinces.IsKnownBy(p, country)) {
            provinces.SetColourScale(p, IsWater(provinces.Terrain(p)) ? 23 : 2);
        } else {
            // The renderer subtracts the offset from the light value, so 0 instead of 15 moves
            // pixels 15 rows towards the dark end.
            provinces.SetBrightnessOffset(p, 0);
            provinces.SetColourScale(p, 10);
        }
        break;
    case kMapModeControl:
    case kMapModeOwnership: {
        // The first match wins. In control mode, a province controlled by 3 and owned by 7 gets
        // scale 1 seen from 3, 11 seen from 7 and 10 seen from others. With no controller it gets
        // 2, even for its owner.
        int scale = 10;
        const int first = mode == kMapModeControl ? provinces.Controller(p) : provinces.Owner(p);
        const int second = mode == kMapModeControl ? provinces.Owner(p) : provinces.Controller(p);
        if (IsWater(provinces.Terrain(p)))
            scale = 23;
        else if (first == 0)
            scale = 2;
        else if (country != 0 && first == country)
            scale = 1;
        else if (country != 0 && second == country)
            scale = 11;
        provinces.SetColourScale(p, scale);
        break;
    }
    case kMapModeNational: {
        int scale = 2;
        if (IsWater(provinces.Terrain(p)))
            scale = 23;
        else if (country != 0 && provinces.IsNationalProvinceOf(p, country))
            scale = 1;
        provinces.SetColourScale(p, scale);
        break;
    }
    default:
        break;
    }
}

// A smaller offset is darker: 15 - 16 is held at 0, which puts the province 15 rows further down
// its scale.
void DarkenIfSelected(CMapProvinces& provinces, int p, int mode)
{
    if (p > 0 && p == CMapView::SelectedProvince() && mode != kMapModeKnown)
        provinces.SetBrightnessOffset(p, std::max(0, provinces.BrightnessOffset(p) - kSelectionDarkening));
}

} // namespace

void SetMapMode(int country, int mode)
{
    mapMode = mode;
    mapModeCountry = country;
    MarkMapDirty();
    CMapProvinces& provinces = MapProvinces();
    // Other modes leave the display flags as they are. An unknown mode is traced but still stored,
    // and the loop then resets brightness without changing scales.
    if (mode == kMapModeTerrain)
        SetMapDisplayFlags(kTerrainModeFlags);
    else if (!IsMapMode(mode))
        DebugTrace("Illegal color code!");
    for (int p = 0; p <= kLastMapProvince; ++p)
        ApplyMapMode(provinces, p, country, mode);
    // Must follow the loop, which sets every offset back to the start value.
    DarkenIfSelected(provinces, CMapView::SelectedProvince(), mode);
}

// Ids outside 0..1614 are ignored, so the colour-only border records are never recoloured here.
void RefreshProvinceColour(int p)
{
    if (p < 0 || p > kLastMapProvince)
        return;
    CMapProvinces& provinces = MapProvinces();
    ApplyMapMode(provinces, p, mapModeCountry, mapMode);
    DarkenIfSelected(provinces, p, mapMode);
    MarkProvinceDirty(p);
}

// The search keeps each province in the list once, however often it changes between passes.
void MarkProvinceDirty(int p)
{
    if (std::find(dirtyProvinces.begin(), dirtyProvinces.end(), p) == dirtyProvinces.end())
        dirtyProvinces.push_back(p);
}

std::vector<int> TakeDirtyProvinces()
{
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

// Leaves the list of dirty provinces alone; TakeDirtyProvinces empties that.
void ClearMapDirty()
{
    mapDirty = false;
}
