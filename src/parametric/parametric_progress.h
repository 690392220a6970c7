#pragma once

// Progress of the long parametric loops, reported to whoever shows it.

#include <chrono>
#include <functional>

namespace kelvo {

struct ParametricProgress {
    int completed = 0;         // steps or simulations done
    int total = 0;             // steps or simulations of the whole run
    int percent = 0;           // nearest integer to completed / total x 100, a half to even
    double elapsedSeconds = 0; // since the start of the loop
};

using ParametricProgressCallback = std::function<void(const ParametricProgress&)>;

// Passes the progress of a loop on to a callback often enough for a progress bar and a
// time-left display, and no more: whenever the percentage changes, when 100 ms have passed
// since the last report, and for the last step. An empty callback is never called.
class ProgressReporter {
  public:
    ProgressReporter(ParametricProgressCallback callback, int total);

    // Reports that `completed` steps are done.
    void stepDone(int completed);

  private:
    using Clock = std::chrono::steady_clock;
    ParametricProgressCallback callback_;
    int total_;
    Clock::time_point start_;
    Clock::time_point lastReport_;
    int lastPercent_ = -1;
};

} // namespace kelvo
