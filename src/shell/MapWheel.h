#pragma once

#include "platform/MainWindow.h"

// What one wheel or touchpad event asks of the map: a move of the view in
// screen pixels, or whole zoom steps (positive: closer) at the cursor.
struct CMapWheelAction {
    int panX = 0;
    int panY = 0;
    int zoomSteps = 0;
};

// Turns wheel events into map moves: the wheel scrolls up and down, with
// Shift across; a touchpad scrolls by its own pixels; Ctrl with the wheel
// zooms one level a notch, keeping what a high-resolution wheel turned short
// of a notch for the next event.
class CMapWheel {
public:
    // Screen pixels a notch of the wheel scrolls.
    static constexpr int kPixelsPerNotch = 96;
    static constexpr int kAnglePerNotch = 120;

    CMapWheelAction Take(const CWheelInput& wheel);

private:
    int zoomAngle = 0;
};
