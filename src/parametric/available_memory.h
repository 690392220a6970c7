#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// Available physical memory in kB: the MemAvailable line of a /proc/meminfo text; nothing when
// the text has no such line.
std::optional<std::int64_t> memAvailableKb(std::string_view meminfo);

// The same read from /proc/meminfo; nothing when it cannot be read.
std::optional<std::int64_t> availableMemoryKb();

// Memory the sampled series of a run need, in kB: the nearest integer to N x 0.008 per series.
std::int64_t neededMemoryKb(int simulationCount, int seriesCount);

// The question asked when the needed memory exceeds the available memory.
std::string lowMemoryMessage(std::int64_t availableKb, std::int64_t neededKb);

} // namespace kelvo
