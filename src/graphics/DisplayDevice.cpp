/*
 * Wraps the present target so that its failures end in the log and callers see only false or null.
 * A surface must be created before it can be locked, and each successful lock needs one unlock.
 * The target is a plain pointer used up to the destructor, so it must outlive the device.
 */
#include "graphics/DisplayDevice.h"

#include "base/DebugTrace.h"

CDisplayDevice::CDisplayDevice(CPresentTarget* presentTarget) : target(presentTarget)
{
    if (target == nullptr) {
        DebugTrace("Failed to create display device! ");
        ReportDisplayError(DisplayCall::CreateDevice, DisplayResult::NoTarget);
        return;
    }
    DebugTrace(" Display device created ");
}

CDisplayDevice::~CDisplayDevice()
{
    ReleaseSurface();
    if (target != nullptr)
        DebugTrace(" Display device released\n ");
}

// The old surface is gone even when making the new one fails. Members change only after the
// description has been checked.
bool CDisplayDevice::CreateSurface(int newWidth, int newHeight)
{
    ReleaseSurface();
    if (target == nullptr)
        return false;
    CSurfaceDescription description;
    const DisplayResult result = target->CreateSurface(newWidth, newHeight, description);
    if (result != DisplayResult::Ok) {
        DebugTrace("Failed to create primary surface! ");
        ReportDisplayError(DisplayCall::CreateSurface, result);
        return false;
    }
    if (description.width < 1 || description.height < 1 || description.pitch < 1) {
        DebugTrace("Failed to create primary surface! ");
        ReportDisplayError(DisplayCall::CreateSurface, DisplayResult::InvalidSize);
        // hasSurface is still false here, so the device's own ReleaseSurface would skip the
        // target; it is told directly.
        target->ReleaseSurface();
        return false;
    }
    surface = description;
    hasSurface = true;
    width = description.width;
    height = description.height;
    return true;
}

// Harmless without a surface. width and height keep the last surface's size.
void CDisplayDevice::ReleaseSurface()
{
    if (hasSurface && target != nullptr)
        target->ReleaseSurface();
    hasSurface = false;
    surface = CSurfaceDescription{};
}

std::uint8_t* CDisplayDevice::LockSurface(CSurfaceLock& lock)
{
    lock = CSurfaceLock{};
    if (target == nullptr)
        return nullptr;
    const DisplayResult result = hasSurface ? target->Lock(lock) : DisplayResult::NoSurface;
    if (result != DisplayResult::Ok || lock.pixels == nullptr) {
        DebugTrace(" Surface lock failed! ");
        ReportDisplayError(DisplayCall::LockSurface, result != DisplayResult::Ok ? result : DisplayResult::Failed);
        // The target did lock but gave no pixels. The caller sees null and will not unlock, so the
        // lock is undone here.
        if (result == DisplayResult::Ok)
            target->Unlock();
        lock = CSurfaceLock{};
        return nullptr;
    }
    return lock.pixels;
}

void CDisplayDevice::UnlockSurface()
{
    if (target == nullptr)
        return;
    const DisplayResult result = target->Unlock();
    if (result != DisplayResult::Ok) {
        DebugTrace(" Surface unlock failed! ");
        ReportDisplayError(DisplayCall::UnlockSurface, result);
    }
}
