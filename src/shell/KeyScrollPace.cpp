#include "shell/KeyScrollPace.h"

#include <algorithm>

void CKeyScrollPace::Start(Clock::time_point now)
{
    started = now;
    stepsTaken = 0;
}

int CKeyScrollPace::Due(Clock::time_point now)
{
    const long long owed = 1 + std::max<long long>(0, (now - started) / kInterval);
    const long long steps = std::clamp<long long>(owed - stepsTaken, 0, kMostStepsPerPass);
    // Steps a slow pass could not take are forgiven, not made up later.
    stepsTaken = owed;
    return static_cast<int>(steps);
}
