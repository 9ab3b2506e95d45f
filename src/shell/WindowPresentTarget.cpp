/*
 * Backs the display's surface with a vector of 16-bit pixels: CreateSurface sizes it, Lock hands
 * out its address to draw into, and Unlock passes the picture to the window. An empty vector
 * stands for no surface, so Lock and Unlock refuse until CreateSurface has succeeded, and again
 * after ReleaseSurface.
 */
#include "shell/WindowPresentTarget.h"

#include "graphics/Bitmap.h"
#include "platform/MainWindow.h"

CWindowPresentTarget::CWindowPresentTarget(CMainWindow& mainWindow) : window(mainWindow) {}

DisplayResult CWindowPresentTarget::CreateSurface(int newWidth, int newHeight, CSurfaceDescription& description)
{
    // Checked before a member changes, so a refused size leaves the previous surface as it was.
    if (newWidth < 1 || newWidth > CBitmap::kMaxSide || newHeight < 1 || newHeight > CBitmap::kMaxSide)
        return DisplayResult::InvalidSize;
    width = newWidth;
    height = newHeight;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    description.width = width;
    description.height = height;
    // The pitch counts bytes, two to a pixel: a width of 640 gives 1280.
    description.pitch = width * 2;
    description.format = CSurfaceFormat{16, 0xF800, 0x07E0, 0x001F};
    return DisplayResult::Ok;
}

DisplayResult CWindowPresentTarget::Lock(CSurfaceLock& lock)
{
    lock = CSurfaceLock{};
    if (pixels.empty())
        return DisplayResult::NoSurface;
    lock.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
    lock.pitch = width * 2;
    lock.width = width;
    lock.height = height;
    return DisplayResult::Ok;
}

DisplayResult CWindowPresentTarget::Unlock()
{
    if (pixels.empty())
        return DisplayResult::NotLocked;
    window.Present(CFrame{pixels.data(), width, height, width, true});
    return DisplayResult::Ok;
}

void CWindowPresentTarget::ReleaseSurface()
{
    pixels.clear();
    width = height = 0;
}
