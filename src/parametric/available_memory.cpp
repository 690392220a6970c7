/*
 * Reads the available memory from a /proc/meminfo text, estimates what a run's sampled series
 * need, and words the question asked when that is not enough.
 */
#include "parametric/available_memory.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace kelvo {

std::optional<std::int64_t> memAvailableKb(std::string_view meminfo)
{
    std::istringstream lines{std::string(meminfo)};
    std::string line;
    constexpr std::string_view key = "MemAvailable:";
    while (std::getline(lines, line)) {
        // rfind at position 0 matches only lines that begin with the key. A MemAvailable line
        // without a number ends the search with nothing.
        if (line.rfind(key, 0) != 0)
            continue;
        std::istringstream value(line.substr(key.size()));
        std::int64_t kb = 0;
        if (value >> kb)
            return kb;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::int64_t> availableMemoryKb()
{
    std::ifstream file("/proc/meminfo");
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return memAvailableKb(text.str());
}

std::int64_t neededMemoryKb(int simulationCount, int seriesCount)
{
    // Rounded per series before multiplying. For 10,000 simulations and 3 series: 10000 × 0.008 =
    // 80 kB per series, 240 kB in all.
    return static_cast<std::int64_t>(std::llround(simulationCount * 0.008)) * seriesCount;
}

std::string lowMemoryMessage(std::int64_t availableKb, std::int64_t neededKb)
{
    return "Available memory (" + std::to_string(availableKb) +
           " kB) is less than needed memory (" + std::to_string(neededKb) + " kB). Continue?";
}

} // namespace kelvo
