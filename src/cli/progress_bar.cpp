/*
 * Draws a progress bar that is redrawn in place on standard error. finish ends its line only if
 * something was drawn.
 */
#include "cli/progress_bar.h"

#include "output/summary/time_left.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace kelvo::cli {

// Whether standard error is a terminal is tested once, here.
ProgressBar::ProgressBar(std::string label)
    : label_(std::move(label)), terminal_(isatty(fileno(stderr)) != 0)
{
}

void ProgressBar::show(const ParametricProgress& progress)
{
    if (!terminal_)
        return;
    constexpr int width = 40;
    // Worked example: at 50 % the bar fills 50 * 40 / 100 = 20 of its 40 cells.
    const int filled = progress.percent * width / 100;
    // Seconds become milliseconds for timeLeftText; with no estimate the text is empty.
    const auto elapsed = static_cast<std::int64_t>(progress.elapsedSeconds * 1000);
    const std::string timeLeft = timeLeftText(elapsed, progress.percent).value_or("");
    // The leading carriage return draws over the previous bar.
    std::fprintf(stderr, "\r%s [%s%s] %3d %% %s", label_.c_str(), std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), progress.percent, timeLeft.c_str());
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressBar::finish()
{
    if (drawn_)
        std::fputc('\n', stderr);
    drawn_ = false;
}

} // namespace kelvo::cli
