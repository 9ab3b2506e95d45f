#pragma once

#include <chrono>

// How fast a held arrow key scrolls: one tile at once, then one every
// kInterval of holding, whatever the loop's pace, and never more than three in
// one pass, so a slow pass does not make the view jump.
class CKeyScrollPace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{40};
    static constexpr int kMostStepsPerPass = 3;

    // A scroll key went down (while none was held).
    void Start(Clock::time_point now);
    // The steps due by now since the last call.
    int Due(Clock::time_point now);

private:
    Clock::time_point started;
    long long stepsTaken = 0;
};
