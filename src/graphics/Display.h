#pragma once

#include "graphics/Rect.h"

#include <cstdint>

class CImageBase;
class CPalette;
class CPresentTarget;

// The display: the screen image everything is drawn into during a pass, the
// pixel format every colour conversion uses, and the step that shows the
// screen image in the window. There is one display; its state is shared by
// the whole program and reached through the static operations.
class CDisplay {
public:
    enum PixelFormat { kFormat565 = 0, kFormat555 = 1, kFormatUnusable = 2 };

    // Creates the device on the target (null: the device fails and
    // SetDisplayMode answers false) and loads the default palette
    // "palette.act". A display still up is shut down first.
    explicit CDisplay(CPresentTarget* target);
    // Shuts the display down if ShutdownDisplay has not and no newer
    // display replaced this one.
    virtual ~CDisplay();
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;

    // Makes the surface and a width x height screen image. True when the
    // surface's pixels are 5-6-5 or 5-5-5 (decided by the green mask); then
    // every palette is rebuilt for that format. There is no full-screen
    // mode: the picture is always shown in the window. Called again, for a
    // new size, it replaces both images: nothing may keep the old ones.
    static bool SetDisplayMode(int width, int height, int bitsPerPixel, bool windowed);

    // Shows the screen image in the window, unless the application is
    // inactive.
    static void Present();

    static int GetScreenWidth();
    static int GetScreenHeight();

    // The pixel for a colour in the current format, each component held to
    // 0..255; 0 while the format is unusable.
    static std::uint16_t RgbToPixel(int red, int green, int blue);

    // Releases the images and the device.
    static void ShutdownDisplay();

    static CImageBase* ScreenImage();
    static CImageBase* FrontImage();
    static CPalette* DefaultPalette();
    static int PixelFormat();
    // Pure green in the current format: transparent in 16-bit pictures.
    static std::uint16_t ColourKey();
    // Where the screen image was last shown, in surface pixels.
    static CRect PresentRect();

    static bool ApplicationActive();
    static void SetApplicationActive(bool active);
};
