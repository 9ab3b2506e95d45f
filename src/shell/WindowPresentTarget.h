#pragma once

#include "graphics/PresentTarget.h"

#include <cstdint>
#include <vector>

class CMainWindow;

// The display device's surface for the main window: a 5-6-5 picture in
// memory that, once unlocked, the window shows beside the side panel.
class CWindowPresentTarget : public CPresentTarget {
public:
    explicit CWindowPresentTarget(CMainWindow& window);

    DisplayResult CreateSurface(int width, int height, CSurfaceDescription& description) override;
    DisplayResult Lock(CSurfaceLock& lock) override;
    DisplayResult Unlock() override;
    void ReleaseSurface() override;

private:
    CMainWindow& window;
    std::vector<std::uint16_t> pixels;
    int width = 0;
    int height = 0;
};
