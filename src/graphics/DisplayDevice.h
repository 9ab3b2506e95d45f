#pragma once

#include "graphics/PresentTarget.h"

#include <cstdint>

// The display's link to the window: it makes the one surface the screen image
// is shown on, and locks and unlocks it for the copy of each pass. Every
// failing call is written to the diagnostic log; nothing reaches the user.
class CDisplayDevice {
public:
    // A device without a target has failed: the display cannot show anything.
    explicit CDisplayDevice(CPresentTarget* target);
    ~CDisplayDevice();
    CDisplayDevice(const CDisplayDevice&) = delete;
    CDisplayDevice& operator=(const CDisplayDevice&) = delete;

    bool Failed() const { return target == nullptr; }

    // Releases any surface and makes one for a picture of width x height.
    // The device's size becomes the surface's.
    bool CreateSurface(int width, int height);
    void ReleaseSurface();
    bool HasSurface() const { return hasSurface; }
    const CSurfaceDescription& Surface() const { return surface; }

    // The surface's pixels, or null (and a log line) when it cannot be locked.
    std::uint8_t* LockSurface(CSurfaceLock& lock);
    void UnlockSurface();

    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;

private:
    CPresentTarget* target;
    CSurfaceDescription surface;
    bool hasSurface = false;
};
