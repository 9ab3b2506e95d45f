#pragma once

#include "graphics/Bitmap.h"
#include "graphics/Rect.h"

#include <cstdint>

class CDisplayDevice;
class CPalette;

// An image the editor draws or draws into: a picture loaded from a BMP file,
// a blank image of a given size (the screen image, the map's view image), or
// the front image that stands for the window's surface. 8-bit images take
// their colours from a palette (the display's default at first); 16-bit
// images hold pixels of the display's format, the colour key marking
// transparent ones. An image used as a ring buffer stores its content's
// pixel (0, 0) at the ring origin.
class CImageBase : public CBitmap {
public:
    enum Storage { kMemory = 1, kSurface = 2 };

    // Loads a BMP file (a data name) into memory. A file that cannot be read
    // gives a 0 x 0 image, which draws nothing; the reason goes to the log.
    explicit CImageBase(const char* fileName);

    // A blank image named "sized image". Memory storage gets cleared pixels;
    // surface storage gets none until the display attaches its surface.
    CImageBase(int imageWidth, int imageHeight, int imageBits, int storage);

    ~CImageBase() override = default;

    bool LoadBmp(const char* fileName);

    std::uint8_t* LockPixels();
    void UnlockPixels() { locked = false; }
    bool IsLocked() const { return locked; }

    // The ring origin, always kept inside the image.
    void SetRingOrigin(int x, int y);
    void ShiftRing(int dx, int dy);
    int RingX() const { return ringX; }
    int RingY() const { return ringY; }

    // Whether a 16-bit image holds a pixel of the colour key (computed).
    bool HasKeyPixels() const;
    // The flag the drawing code reads; set when a picture is loaded.
    bool KeyPixelsFlag() const { return hasKeyPixels; }
    void SetKeyPixelsFlag(bool value) { hasKeyPixels = value; }

    // Whether the pixel is transparent: index 0 or 1 of an 8-bit image, the
    // colour key in a 16-bit one. Points outside the image count as
    // transparent (there is nothing to hit).
    bool IsTransparentAt(int x, int y) const;

    // Draws the source rectangle of this image onto destination at (x, y),
    // reduced by 2^scale. Column numbers are taken even. The clip rectangle
    // (the destination's bounds when null) has its left and right made even
    // in place. Answers false when clipping or the skip rectangle (a box that
    // needs no drawing) left nothing to draw.
    bool Draw(int x, int y, CRect source, CRect* clip, CImageBase* destination, const CRect* skip = nullptr);

    // Copies this ring image, unrolled from the ring origin (ringX, ringY),
    // onto destination with its top-left corner at (left, top); whatever
    // would fall outside the destination is left out.
    void CopyRingTo(int left, int top, int ringOriginX, int ringOriginY, CImageBase* destination) const;

    const char* Name() const { return name; }
    int Storage() const { return storage; }
    int Scale() const { return scale; }
    // Held to 0..4.
    void SetScale(int value);
    CPalette* Palette() const { return palette; }
    void SetPalette(CPalette* value) { palette = value; }
    int PaletteVariant() const { return paletteVariant; }
    void SetPaletteVariant(int value) { paletteVariant = value; }

    // The window surface a front image stands for, and its row pitch.
    void AttachSurface(CDisplayDevice* device, int surfacePitch);
    CDisplayDevice* Surface() const { return surface; }

private:
    CDisplayDevice* surface = nullptr;
    char name[512] = {};
    int storage = kMemory;
    bool locked = false;
    int scale = 0;
    CPalette* palette = nullptr;
    int ringX = 0;
    int ringY = 0;
    int paletteVariant = 0;
    bool hasKeyPixels = false;
};
