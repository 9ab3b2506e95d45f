#include "shell/MapWheel.h"

CMapWheelAction CMapWheel::Take(const CWheelInput& wheel)
{
    CMapWheelAction action;
    if (wheel.ctrl) {
        zoomAngle += wheel.angleY != 0 ? wheel.angleY : wheel.angleX;
        action.zoomSteps = zoomAngle / kAnglePerNotch;
        zoomAngle -= action.zoomSteps * kAnglePerNotch;
        return action;
    }
    zoomAngle = 0;
    int x = 0;
    int y = 0;
    if (wheel.pixelX != 0 || wheel.pixelY != 0) {
        // The content follows the fingers.
        x = -wheel.pixelX;
        y = -wheel.pixelY;
    } else {
        // Turning the wheel towards the user shows what lies below.
        x = -wheel.angleX * kPixelsPerNotch / kAnglePerNotch;
        y = -wheel.angleY * kPixelsPerNotch / kAnglePerNotch;
    }
    // Shift turns an up-and-down wheel into a sideways one.
    if (wheel.shift && x == 0)
        return CMapWheelAction{y, 0, 0};
    return CMapWheelAction{x, y, 0};
}
