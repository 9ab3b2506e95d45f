/*
 * Plays the window surface with a block of memory: CreateSurface sizes it, Lock hands out its
 * bytes, and Unlock counts as showing the picture. Scripted results are checked before the normal
 * work, so a failing surface can be played without changing the caller.
 */
#include "graphics/HeadlessPresentTarget.h"

#include "graphics/Bitmap.h"

#include <cstddef>

CHeadlessPresentTarget::CHeadlessPresentTarget(CSurfaceFormat surfaceFormat) : format(surfaceFormat) {}

DisplayResult CHeadlessPresentTarget::CreateSurface(int newWidth, int newHeight, CSurfaceDescription& description)
{
    // Done before the checks, so a refused request also leaves no surface.
    ReleaseSurface();
    if (createResult != DisplayResult::Ok)
        return createResult;
    if (newWidth < 1 || newWidth > CBitmap::kMaxSide || newHeight < 1 || newHeight > CBitmap::kMaxSide)
        return DisplayResult::InvalidSize;
    const int bytesPerPixel = (format.bitsPerPixel + 7) / 8;
    width = newWidth;
    height = newHeight;
    // Rows padded to 4 bytes, as a window system's surfaces usually are.
    pitch = (width * bytesPerPixel + 3) & ~3;
    surface.assign(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height), 0);
    hasSurface = true;
    description.width = width;
    description.height = height;
    description.pitch = pitch;
    description.format = format;
    return DisplayResult::Ok;
}

DisplayResult CHeadlessPresentTarget::Lock(CSurfaceLock& lock)
{
    lock = CSurfaceLock{};
    if (!hasSurface)
        return DisplayResult::NoSurface;
    if (lockResult != DisplayResult::Ok)
        return lockResult;
    if (locked)
        return DisplayResult::AlreadyLocked;
    locked = true;
    lock.pixels = surface.data();
    lock.pitch = pitch;
    lock.width = width;
    lock.height = height;
    return DisplayResult::Ok;
}

DisplayResult CHeadlessPresentTarget::Unlock()
{
    if (!locked)
        return DisplayResult::NotLocked;
    locked = false;
    // The picture is complete only at unlock, so it is copied here; later writes to the surface do
    // not change lastFrame.
    lastFrame = surface;
    ++presentCount;
    return DisplayResult::Ok;
}

// lastFrame and presentCount survive, but FramePixel answers 0 from now on because width and
// height are 0.
void CHeadlessPresentTarget::ReleaseSurface()
{
    hasSurface = false;
    locked = false;
    surface.clear();
    width = height = pitch = 0;
}

std::uint16_t CHeadlessPresentTarget::FramePixel(int x, int y) const
{
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x) * 2;
    if (x < 0 || y < 0 || x >= width || y >= height || at + 1 >= lastFrame.size())
        return 0;
    // The low byte comes first: 0xE0, 0x07 gives 0x07E0.
    return static_cast<std::uint16_t>(lastFrame[at] | (lastFrame[at + 1] << 8));
}
