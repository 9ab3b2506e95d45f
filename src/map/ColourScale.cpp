#include "map/ColourScale.h"

#include "data/CsvFile.h"
#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "base/Numbers.h"

namespace {

ColourScale scales[kColourScaleCount];

// The next field's text. The last field of a file without a final line end
// still counts when it holds something.
bool ReadNumberField(CCsvFile& csv, char (&text)[CCsvFile::kNumberFieldSize])
{
    return csv.ReadField(text) || text[0] != '\0';
}

} // namespace

double ColourScaleComponent(double c)
{
    const double value = c * (c * 0.00234375 + 0.5) * 0.9;
    return value > 255.0 ? 255.0 : value;
}

const ColourScale& GetColourScale(int i)
{
    static const ColourScale kNone;
    if (i < 0 || i >= kColourScaleCount)
        return kNone;
    return scales[i];
}

void ResetColourScales()
{
    for (ColourScale& scale : scales)
        scale = ColourScale{};
}

bool ReadColourScales()
{
    CCsvFile csv(ResolveDataPath(kColourScaleFileName).c_str());
    if (!csv.IsOpen())
        return false;
    for (int s = 0; s < kColourScaleCount; ++s) {
        // Two free lines open each block. After the first block the line of
        // the last stop has been read to its end already and counts as the
        // first line skipped, so two more are passed over.
        csv.SkipLines(s == 0 ? 2 : 3);
        for (ColourStop& stop : scales[s].stops) {
            char text[4][CCsvFile::kNumberFieldSize];
            for (auto& field : text) {
                if (!ReadNumberField(csv, field)) {
                    DebugTraceF("%s ends in colour scale %d\n", kColourScaleFileName, s);
                    return false;
                }
            }
            stop.red = ColourScaleComponent(LocaleFreeAtof(text[0]));
            stop.green = ColourScaleComponent(LocaleFreeAtof(text[1]));
            stop.blue = ColourScaleComponent(LocaleFreeAtof(text[2]));
            stop.position = SaturatingAtoi(text[3]);
        }
    }
    return true;
}
