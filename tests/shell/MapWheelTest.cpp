/*
 * Checks how wheel input becomes a map pan or zoom steps. The Wheel helper builds an input, and
 * CMapWheel::Take turns it into an action. The wheel object keeps the unfinished part of a zoom
 * notch between calls, so the order of inputs matters.
 */
#include "shell/MapWheel.h"

#include <gtest/gtest.h>

namespace {

struct CWheelCase {
    const char* name;
    CWheelInput input;
    int panX;
    int panY;
    int zoomSteps;
};

CWheelInput Wheel(int angleX, int angleY, int pixelX, int pixelY, bool ctrl, bool shift)
{
    CWheelInput wheel;
    wheel.angleX = angleX;
    wheel.angleY = angleY;
    wheel.pixelX = pixelX;
    wheel.pixelY = pixelY;
    wheel.ctrl = ctrl;
    wheel.shift = shift;
    return wheel;
}

TEST(MapWheel, TurnsWheelsAndTouchpadsIntoMoves)
{
    // A notch is 120 angle units and pans 96, so -60 gives 48. Pixel values win over angles: -30
    // pixels pan 30, not 96.
    const CWheelCase cases[] = {
        {"notch towards the user shows what lies below", Wheel(0, -120, 0, 0, false, false), 0, 96, 0},
        {"notch away shows what lies above", Wheel(0, 120, 0, 0, false, false), 0, -96, 0},
        {"half a notch moves half as far", Wheel(0, -60, 0, 0, false, false), 0, 48, 0},
        {"a sideways wheel moves across", Wheel(-120, 0, 0, 0, false, false), 96, 0, 0},
        {"shift turns the wheel sideways", Wheel(0, -120, 0, 0, false, true), 96, 0, 0},
        {"a touchpad moves by its pixels", Wheel(0, -120, 7, -30, false, false), -7, 30, 0},
        {"ctrl and a notch away zooms in", Wheel(0, 120, 0, 0, true, false), 0, 0, 1},
        {"ctrl and two notches towards zooms out twice", Wheel(0, -240, 0, 0, true, false), 0, 0, -2},
    };
    for (const CWheelCase& c : cases) {
        // A new wheel for each case keeps a part turned from leaking into the next.
        CMapWheel wheel;
        const CMapWheelAction action = wheel.Take(c.input);
        EXPECT_EQ(action.panX, c.panX) << c.name;
        EXPECT_EQ(action.panY, c.panY) << c.name;
        EXPECT_EQ(action.zoomSteps, c.zoomSteps) << c.name;
    }
}

// A high-resolution wheel sends parts of a notch: they add up to one step.
TEST(MapWheel, PartsOfANotchAddUpToOneZoomStep)
{
    CMapWheel wheel;
    // 40 + 40 + 40 makes 120, one step; the fourth part starts again at 40.
    const CWheelInput part = Wheel(0, 40, 0, 0, true, false);
    EXPECT_EQ(wheel.Take(part).zoomSteps, 0);
    EXPECT_EQ(wheel.Take(part).zoomSteps, 0);
    EXPECT_EQ(wheel.Take(part).zoomSteps, 1);
    EXPECT_EQ(wheel.Take(part).zoomSteps, 0);
    // Scrolling between forgets the part turned.
    wheel.Take(Wheel(0, 40, 0, 0, false, false));
    // Had the earlier 40 been kept, 40 + 80 would reach 120 and zoom.
    EXPECT_EQ(wheel.Take(Wheel(0, 80, 0, 0, true, false)).zoomSteps, 0);
}

} // namespace
