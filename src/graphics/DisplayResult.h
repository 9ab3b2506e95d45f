#pragma once

// What a call of the display device or of the surface it shows the picture on
// answered. Failures are written to the diagnostic log only; the user hears of
// the display solely through start-up's display error.
enum class DisplayResult {
    Ok,
    NoTarget,        // no surface to show the picture on was given
    NoSurface,       // the surface has not been made, or was released
    SurfaceLost,     // the surface went away (the window closed)
    InvalidSize,     // a size of 0, negative or too large was asked for
    OutOfMemory,     // no memory for the surface
    NotLocked,       // unlocking a surface that was not locked
    AlreadyLocked,   // locking a surface twice
    Failed,          // any other failure of the surface
};

// The calls of the display device that can fail, as numbered in its log lines.
enum class DisplayCall {
    CreateDevice = 1,
    CreateSurface = 2,
    LockSurface = 3,
    UnlockSurface = 4,
};

// One line of text describing a result.
const char* DescribeDisplayResult(DisplayResult result);

// Writes "\nDisplay error in call <n>: <description>" to the diagnostic log.
void ReportDisplayError(DisplayCall call, DisplayResult result);
