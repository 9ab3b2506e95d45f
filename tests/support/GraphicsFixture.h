#pragma once

#include "graphics/Display.h"
#include "graphics/HeadlessPresentTarget.h"
#include "graphics/ImageBase.h"
#include "support/TestFiles.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The colours of the test palette "palette.act": 0 pure green (never to be
// chosen as a colour), 1 dark grey, 2 red, 3 green, 4 blue, 5 white, 6 black,
// 7 (200, 100, 50), and (i, i / 2, 255 - i) from 8 on.
std::array<std::uint8_t, 3> TestPaletteColour(int index);
std::string TestPaletteAct();

// The 16-bit pixel at (x, y) of an image.
inline std::uint16_t Get16(const CImageBase& image, int x, int y)
{
    std::uint16_t pixel;
    std::memcpy(&pixel, image.Row(y) + 2 * x, 2);
    return pixel;
}

// Sends the diagnostic log to a temporary file for the object's lifetime.
class CTraceCapture {
public:
    CTraceCapture();
    ~CTraceCapture();
    CTraceCapture(const CTraceCapture&) = delete;
    CTraceCapture& operator=(const CTraceCapture&) = delete;

    // Everything logged so far.
    std::string Text() const;

private:
    std::FILE* file;
};

// Graphics tests run on a temporary data directory holding the test palette
// "gfx\palette\palette.act", with boxes recorded. StartDisplay brings up a
// display on a headless surface. Everything global (display, palettes, image
// cache, map projection) is reset afterwards.
class CGraphicsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the display and sets a width x height mode; answers the mode's
    // result.
    bool StartDisplay(CSurfaceFormat format = CHeadlessPresentTarget::Format565(), int width = 32, int height = 16);

    // Writes a file under the data directory (a path with slashes).
    std::string WriteData(const std::string& relativePath, const std::string& bytes) const
    {
        return dir.Write(relativePath, bytes);
    }

    CTempDir dir;
    CRecordingPlatform platform;
    std::unique_ptr<CHeadlessPresentTarget> target;
    std::unique_ptr<CDisplay> display;
};
