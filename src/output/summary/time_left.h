#pragma once

// Texts of the progress readout shown while a Monte-Carlo or incremental run goes on.

#include <cstdint>
#include <optional>
#include <string>

namespace kelvo {

constexpr const char* initialTimeLeftText = "Time left= ??? sec";
constexpr const char* interruptedText = "Analyses interupted";
constexpr const char* stopStatisticsCaption = "Stop Statistical Analyses";
constexpr const char* stopIncrementalCaption = "Stop Incremental Analysis";
constexpr const char* stopFragilityCaption = "Stop Fragility Curve";

// "Time left = %d sec" from the time elapsed since the run started and its progress in
// percent: elapsed × (100 − p) / p, in whole seconds (nearest, a half to even). No text while
// nothing is done yet (p ≤ 0).
std::optional<std::string> timeLeftText(std::int64_t elapsedMilliseconds, int progressPercent);

} // namespace kelvo
