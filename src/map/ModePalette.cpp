#include "map/ModePalette.h"

#include <algorithm>
#include <cmath>

namespace {

using Rgb = CModeRgb;

// In the order of the colour codes, then the further hues. Black and white are held off the ends so
// that the relief still shows on them.
constexpr Rgb kNamedColours[kModeColourCount] = {
    {58, 58, 62},    // Black
    {64, 160, 64},   // Green
    {236, 140, 36},  // Orange
    {132, 188, 236}, // LightBlue
    {192, 192, 196}, // LightGray
    {196, 156, 108}, // LightBrown
    {188, 168, 36},  // DarkYellow
    {244, 220, 56},  // Yellow
    {108, 108, 112}, // DarkGray
    {244, 236, 148}, // LightYellow
    {150, 150, 154}, // Gray
    {28, 110, 50},   // DarkGreen
    {48, 88, 204},   // Blue
    {240, 120, 120}, // LightRed
    {244, 244, 240}, // White
    {108, 68, 36},   // DarkBrown
    {204, 36, 36},   // Red
    {152, 224, 120}, // LightGreen
    {250, 188, 112}, // LightOrange
    {152, 100, 52},  // Brown
    {28, 44, 132},   // DarkBlue
    {132, 24, 32},   // DarkRed
    {200, 96, 16},   // DarkOrange
    {120, 56, 160},  // purple
    {204, 52, 164},  // magenta
    {24, 140, 140},  // teal
    {72, 204, 188},  // turquoise
    {248, 168, 208}, // pink
    {176, 148, 232}, // lavender
};

// Land of no value: a pale sage, nearest to the light greys, which the
// colouring keeps off land beside it.
constexpr Rgb kNeutral = {200, 206, 184};

ColourStop Stop(Rgb c, double toWhite, double shade, int position)
{
    const auto part = [&](double v) { return std::clamp((v + (255 - v) * toWhite) * shade, 0.0, 255.0); };
    return ColourStop{part(c.r), part(c.g), part(c.b), position};
}

// Flat land falls near the second stop; the relief moves along the rest.
ColourScale ScaleOf(Rgb c)
{
    return ColourScale{{Stop(c, 0.3, 1.0, 0), Stop(c, 0.0, 1.0, 21), Stop(c, 0.0, 0.72, 42), Stop(c, 0.0, 0.45, 64)}};
}

} // namespace

CModeRgb ModeColourRgb(int colour)
{
    return colour >= 0 && colour < kModeColourCount ? kNamedColours[colour] : kNeutral;
}

double ColourDistance(const CModeRgb& a, const CModeRgb& b)
{
    const double redMean = (a.r + b.r) / 2;
    const double dr = a.r - b.r;
    const double dg = a.g - b.g;
    const double db = a.b - b.b;
    return std::sqrt((2 + redMean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - redMean) / 256) * db * db) / 3;
}

ColourScale ModeColourScale(int colour)
{
    return ScaleOf(ModeColourRgb(colour));
}

int ModeColourScaleIndex(int colour)
{
    return colour >= 0 && colour < kModeColourCount ? kFirstModeColourScale + colour : kNeutralScale;
}
