/*
 * Allocates, describes and drops a block of pixel rows. Allocate and SetGeometry both begin with
 * Free, so nothing of an earlier block or its measures survives.
 */
#include "graphics/Bitmap.h"

#include <cstddef>

int CBitmap::PitchFor(int width, int bitsPerPixel)
{
    // One-bit rows are rounded to whole bytes: width 9 gives 2. The other depths round to 8 bytes:
    // 5 pixels of 16 bits take 10 bytes and get 16.
    if (bitsPerPixel == 1)
        return ((width + 7) & ~7) / 8;
    const int bytes = bitsPerPixel == 16 ? 2 : 1;
    return (bytes * width + 7) & ~7;
}

bool CBitmap::Allocate(int newWidth, int newHeight, int newBitsPerPixel)
{
    // Comes before the checks so that a refused size leaves the bitmap empty.
    Free();
    if (newWidth < 1 || newWidth > kMaxSide || newHeight < 1 || newHeight > kMaxSide)
        return false;
    if (newBitsPerPixel != 1 && newBitsPerPixel != 8 && newBitsPerPixel != 16)
        return false;
    // With both sides at most 8192 the largest block is 16384 x 8192 bytes,
    // well inside a size_t; the sums below are done in it.
    const int newPitch = PitchFor(newWidth, newBitsPerPixel);
    // The 7 spare bytes leave room to move the start up to an 8-byte boundary: an address ending
    // in 5 moves by 3, an aligned one by 0.
    const std::size_t bytes = static_cast<std::size_t>(newPitch) * static_cast<std::size_t>(newHeight) + 7;
    raw = std::make_unique<std::uint8_t[]>(bytes);
    const auto address = reinterpret_cast<std::uintptr_t>(raw.get());
    pixels = raw.get() + ((8 - (address & 7)) & 7);
    width = newWidth;
    height = newHeight;
    bitsPerPixel = newBitsPerPixel;
    bytesPerPixel = newBitsPerPixel == 16 ? 2 : 1;
    pitch = newPitch;
    return true;
}

void CBitmap::Free()
{
    raw.reset();
    pixels = nullptr;
    width = 0;
    height = 0;
    bytesPerPixel = 0;
    bitsPerPixel = 0;
    pitch = 0;
}

void CBitmap::SetGeometry(int newWidth, int newHeight, int newBitsPerPixel, int newPitch)
{
    // The pixel pointer stays null; only the measures are set.
    Free();
    width = newWidth;
    height = newHeight;
    bitsPerPixel = newBitsPerPixel;
    bytesPerPixel = newBitsPerPixel == 16 ? 2 : 1;
    pitch = newPitch;
}
