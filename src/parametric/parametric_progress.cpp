/*
 * Throttles a loop's progress reports: stepDone computes the rounded percentage and the elapsed
 * time and calls the callback only when a report is due.
 */
#include "parametric/parametric_progress.h"

#include <cmath>
#include <utility>

namespace kelvo {

ProgressReporter::ProgressReporter(ParametricProgressCallback callback, int total)
    : callback_(std::move(callback)), total_(total), start_(Clock::now()), lastReport_(start_)
{
}

void ProgressReporter::stepDone(int completed)
{
    if (!callback_)
        return;
    const Clock::time_point now = Clock::now();
    // nearbyint rounds a half to even in the default mode: 1 step of 8, 12.5 %, reports 12; a
    // total of 0 or less reports 100.
    const int percent =
        total_ > 0 ? static_cast<int>(std::nearbyint(100.0 * completed / total_)) : 100;
    if (percent == lastPercent_ && now - lastReport_ < std::chrono::milliseconds(100) &&
        completed != total_)
        return;
    lastPercent_ = percent;
    lastReport_ = now;
    callback_({completed, total_, percent, std::chrono::duration<double>(now - start_).count()});
}

} // namespace kelvo
