/*
 * Gives graphics tests a known palette, a readable log and a headless display. SetUp installs the
 * temporary data directory and writes the palette there; tests that need a screen then call
 * StartDisplay. TearDown resets the global state, so one test leaves nothing behind for the next.
 */
#include "support/GraphicsFixture.h"

#include "graphics/ImageCache.h"
#include "graphics/MapProjection.h"
#include "graphics/Palette.h"
#include "base/DataPath.h"
#include "base/DebugTrace.h"

std::array<std::uint8_t, 3> TestPaletteColour(int index)
{
    static const std::uint8_t fixed[8][3] = {{0, 255, 0}, {10, 10, 10},  {255, 0, 0},     {0, 255, 0},
                                             {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {200, 100, 50}};
    if (index >= 0 && index < 8)
        return {fixed[index][0], fixed[index][1], fixed[index][2]};
    // Entry 201 gives (201, 100, 54): the halving drops the remainder, and red alone tells these
    // entries apart.
    return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index / 2),
            static_cast<std::uint8_t>(255 - index)};
}

std::string TestPaletteAct()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        for (std::uint8_t component : TestPaletteColour(i))
            bytes += static_cast<char>(component);
    return bytes;
}

CTraceCapture::CTraceCapture() : file(std::tmpfile())
{
    SetDebugTraceStream(file);
}

CTraceCapture::~CTraceCapture()
{
    // The log is detached before the file is closed, so later traces can't reach a closed stream.
    SetDebugTraceStream(nullptr);
    if (file != nullptr)
        std::fclose(file);
}

std::string CTraceCapture::Text() const
{
    if (file == nullptr)
        return {};
    // Writing and reading share one file position: it marks the length after the flush, and must
    // return to the end so that later traces append.
    std::fflush(file);
    const long end = std::ftell(file);
    std::string text(static_cast<std::size_t>(end > 0 ? end : 0), '\0');
    std::rewind(file);
    const std::size_t got = std::fread(text.data(), 1, text.size(), file);
    text.resize(got);
    std::fseek(file, 0, SEEK_END);
    return text;
}

void CGraphicsTest::SetUp()
{
    SetDataDirectory(dir.Path());
    WriteData("gfx/palette/palette.act", TestPaletteAct());
}

void CGraphicsTest::TearDown()
{
    // The display goes before the target, whose raw pointer it was given.
    display.reset();
    CDisplay::ShutdownDisplay();
    CDisplay::SetApplicationActive(true);
    SetMapProjection(nullptr);
    ReleaseImageCache();
    ReleaseAllPalettes();
    target.reset();
    SetDataDirectory(".");
}

bool CGraphicsTest::StartDisplay(CSurfaceFormat format, int width, int height)
{
    display.reset();
    target = std::make_unique<CHeadlessPresentTarget>(format);
    display = std::make_unique<CDisplay>(target.get());
    return CDisplay::SetDisplayMode(width, height, 16, true);
}
