#include "output/summary/time_left.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(TimeLeft, EstimatesFromElapsedTimeAndProgress)
{
    struct Case {
        std::int64_t elapsed;
        int percent;
        const char* text;
    };
    const Case cases[] = {
        // 10 s for 25 %: 10 x 75 / 25 = 30 s left.
        {10000, 25, "Time left = 30 sec"},
        // 2.5 s and 3.5 s left: halves go to the even second.
        {2500, 50, "Time left = 2 sec"},
        {3500, 50, "Time left = 4 sec"},
        // 1 s for 3 %: 97 / 3 = 32.33 s.
        {1000, 3, "Time left = 32 sec"},
        {123456, 100, "Time left = 0 sec"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeLeftText(c.elapsed, c.percent), c.text) << c.elapsed << " ms, " << c.percent;
}

TEST(TimeLeft, NothingBeforeAnyProgress)
{
    EXPECT_EQ(timeLeftText(5000, 0), std::nullopt);
}

} // namespace
} // namespace kelvo
