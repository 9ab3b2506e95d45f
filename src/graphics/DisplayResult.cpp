/*
 * Turns display results into text for the log: ReportDisplayError numbers the call and takes the
 * sentence from DescribeDisplayResult.
 */
#include "graphics/DisplayResult.h"

#include "base/DebugTrace.h"

const char* DescribeDisplayResult(DisplayResult result)
{
    switch (result) {
    case DisplayResult::Ok:
        return "The call succeeded.";
    case DisplayResult::NoTarget:
        return "There is no window surface to show the picture on.";
    case DisplayResult::NoSurface:
        return "The window surface has not been made or was released.";
    case DisplayResult::SurfaceLost:
        return "The window surface was lost.";
    case DisplayResult::InvalidSize:
        return "The surface size asked for is not usable.";
    case DisplayResult::OutOfMemory:
        return "There is not enough memory for the surface.";
    case DisplayResult::NotLocked:
        return "The surface was not locked.";
    case DisplayResult::AlreadyLocked:
        return "The surface is already locked.";
    // Shares the closing sentence with values outside the enumeration, so the answer is never
    // null. With no default label, compilers can warn when a new result is left out.
    case DisplayResult::Failed:
        break;
    }
    return "The surface reported a failure.";
}

void ReportDisplayError(DisplayCall call, DisplayResult result)
{
    // The cast is needed because a scoped enumeration does not turn into the int that %d expects.
    DebugTraceF("\nDisplay error in call %d: %s", static_cast<int>(call), DescribeDisplayResult(result));
}
