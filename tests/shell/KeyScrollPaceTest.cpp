#include "shell/KeyScrollPace.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A held key scrolls one tile at once, then one per interval whatever the
// loop's pace; a slow pass takes at most three and the rest is forgiven.
TEST(KeyScrollPace, StepsFollowTheTimeHeld)
{
    const CKeyScrollPace::Clock::time_point start{};
    CKeyScrollPace pace;
    pace.Start(start);
    EXPECT_EQ(pace.Due(start), 1);
    EXPECT_EQ(pace.Due(start + 10ms), 0);
    EXPECT_EQ(pace.Due(start + 30ms), 0);
    EXPECT_EQ(pace.Due(start + 40ms), 1);
    EXPECT_EQ(pace.Due(start + 50ms), 0);
    EXPECT_EQ(pace.Due(start + 120ms), 2);
    EXPECT_EQ(pace.Due(start + 1000ms), 3); // a long stall: no jump
    EXPECT_EQ(pace.Due(start + 1010ms), 0);
    EXPECT_EQ(pace.Due(start + 1040ms), 1);

    // One second of holding moves about 25 tiles at ten passes a second or a hundred.
    for (const auto passEvery : {10ms, 100ms}) {
        pace.Start(start);
        int steps = 0;
        for (auto t = 0ms; t < 1000ms; t += passEvery)
            steps += pace.Due(start + t);
        EXPECT_GE(steps, 20) << passEvery.count();
        EXPECT_LE(steps, 26) << passEvery.count();
    }
}

} // namespace
