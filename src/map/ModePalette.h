#pragma once

#include "data/ColourCodes.h"
#include "map/ColourScale.h"

// The colours of the whole-world map modes, kept in the colour table after
// the scales of the colour-scale file: one scale for each colour name of the
// country database (codes 0..22), six further hues (codes 23..28) that the
// modes of other values than countries use, then the neutral scale of land
// that shows no value. They are the project's own, so they do not depend on
// the data directory.

enum ModeColour : int {
    // The country database's names, in the order of ColourNameTable.
    kBlack, kGreen, kOrange, kLightBlue, kLightGray, kLightBrown, kDarkYellow, kYellow, kDarkGray, kLightYellow,
    kGray, kDarkGreen, kBlue, kLightRed, kWhite, kDarkBrown, kRed, kLightGreen, kLightOrange, kBrown, kDarkBlue,
    kDarkRed, kDarkOrange,
    // The further hues.
    kPurple, kMagenta, kTeal, kTurquoise, kPink, kLavender,
};
static_assert(kPurple == kColourCodeCount);

inline constexpr int kModeColourCount = kLavender + 1;
inline constexpr int kFirstModeColourScale = kColourScaleCount;
inline constexpr int kNeutralScale = kFirstModeColourScale + kModeColourCount;
inline constexpr int kModeScaleCount = kModeColourCount + 1;

struct CModeRgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The colour of a code (0..28) on flat land; the neutral colour for any
// other value.
CModeRgb ModeColourRgb(int colour);

// How far apart two colours look (a red-weighted distance, 0..255); colours
// less than kDistinctColourDistance apart are easily taken for each other.
double ColourDistance(const CModeRgb& a, const CModeRgb& b);
inline constexpr double kDistinctColourDistance = 40;

// The scale of a colour code (0..28); the neutral scale for any other value.
ColourScale ModeColourScale(int colour);

// The colour table's scale of a colour code; the neutral scale outside 0..28.
int ModeColourScaleIndex(int colour);
