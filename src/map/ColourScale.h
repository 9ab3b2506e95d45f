#pragma once

#include <cstdint>

// A colour scale of the map: four colour stops along the 64 rows of its
// gradient. The colours are stored after the brightness curve that reading
// applies; the positions as read (rows 0..64 when the file is sound).
struct ColourStop {
    double red = 0;
    double green = 0;
    double blue = 0;
    std::int32_t position = 0;
};

struct ColourScale {
    ColourStop stops[4];
};

inline constexpr int kColourScaleCount = 26;
inline constexpr int kColourStopCount = 4;

inline constexpr const char* kColourScaleFileName = "map\\colorscales.csv";

// Reads "map\colorscales.csv": for each of the 26 scales two free lines, then
// four stops of red, green, blue and position (fields end at ";" or at a line
// end). Answers false, keeping what was read, when the file is missing or
// ends before the last field.
bool ReadColourScales();

// The brightness curve applied to each colour component as it is read:
// c (c 0.00234375 + 0.5) 0.9, at most 255.
double ColourScaleComponent(double c);

// Scale i (0..25); an empty scale for any other index.
const ColourScale& GetColourScale(int i);

// Every scale back to zeros.
void ResetColourScales();
