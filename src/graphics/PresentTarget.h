#pragma once

#include "graphics/DisplayResult.h"

#include <cstdint>

// How the pixels of a surface are laid out: the bits of one pixel and which
// of them carry red, green and blue.
struct CSurfaceFormat {
    int bitsPerPixel = 0;
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
};

// A surface made for the picture: its size, row pitch in bytes and format.
struct CSurfaceDescription {
    int width = 0;
    int height = 0;
    int pitch = 0;
    CSurfaceFormat format;
};

// The pixels of a locked surface.
struct CSurfaceLock {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// Where the display device shows the screen image: the map's place in the
// main window, or a headless stand-in. The device makes one surface of the
// screen's size, locks it once per pass, copies the screen image into it, and
// unlocks it; unlocking shows what was written.
class CPresentTarget {
public:
    virtual ~CPresentTarget() = default;

    // Makes (or remakes) the surface for a picture of width x height pixels
    // and describes what was made; the format decides whether the program can
    // draw for it.
    virtual DisplayResult CreateSurface(int width, int height, CSurfaceDescription& description) = 0;

    // Gives access to the surface's pixels until Unlock.
    virtual DisplayResult Lock(CSurfaceLock& lock) = 0;

    // Ends the access; the surface's content becomes what the window shows.
    virtual DisplayResult Unlock() = 0;

    // Drops the surface.
    virtual void ReleaseSurface() = 0;
};
