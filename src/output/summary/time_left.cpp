/*
 * Estimates the seconds a run still needs from the time it has taken so far and its percent done.
 */
#include "output/summary/time_left.h"

#include <cmath>
#include <cstdio>

namespace kelvo {

std::optional<std::string> timeLeftText(std::int64_t elapsedMilliseconds, int progressPercent)
{
    if (progressPercent <= 0)
        return std::nullopt;
    // Example: 30 000 ms at 25 % gives 30 000 × 75 / 25 / 1000 = 90, which prints "Time left = 90
    // sec".
    const double seconds =
        static_cast<double>(elapsedMilliseconds) * (100 - progressPercent) / progressPercent / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "Time left = %lld sec",
                  static_cast<long long>(std::nearbyint(seconds)));
    return std::string(text);
}

} // namespace kelvo
