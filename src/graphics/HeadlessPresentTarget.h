#pragma once

#include "graphics/PresentTarget.h"

#include <cstdint>
#include <vector>

// A surface in memory, for the command-line tool and the tests: it keeps a
// copy of the last picture shown and counts how often one was shown. Its
// format is chosen at construction; results can be scripted to play a failing
// surface.
class CHeadlessPresentTarget : public CPresentTarget {
public:
    static CSurfaceFormat Format565() { return {16, 0xF800, 0x07E0, 0x001F}; }
    static CSurfaceFormat Format555() { return {16, 0x7C00, 0x03E0, 0x001F}; }
    static CSurfaceFormat Format8888() { return {32, 0xFF0000, 0x00FF00, 0x0000FF}; }

    explicit CHeadlessPresentTarget(CSurfaceFormat format = Format565());

    DisplayResult CreateSurface(int width, int height, CSurfaceDescription& description) override;
    DisplayResult Lock(CSurfaceLock& lock) override;
    DisplayResult Unlock() override;
    void ReleaseSurface() override;

    // The answers of the next calls; Ok restores normal work.
    void SetCreateResult(DisplayResult result) { createResult = result; }
    void SetLockResult(DisplayResult result) { lockResult = result; }

    int PresentCount() const { return presentCount; }
    bool HasSurface() const { return hasSurface; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Pitch() const { return pitch; }

    // The last picture shown, row after row with the surface's pitch; empty
    // until something was shown.
    const std::vector<std::uint8_t>& LastFrame() const { return lastFrame; }
    // A pixel of the last picture shown (16-bit surfaces).
    std::uint16_t FramePixel(int x, int y) const;

private:
    CSurfaceFormat format;
    DisplayResult createResult = DisplayResult::Ok;
    DisplayResult lockResult = DisplayResult::Ok;
    bool hasSurface = false;
    bool locked = false;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int presentCount = 0;
    std::vector<std::uint8_t> surface;
    std::vector<std::uint8_t> lastFrame;
};
