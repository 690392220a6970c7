/*
 * Parses the MemAvailable line of /proc/meminfo-style text, with nullopt when it is absent. The
 * tests also size the memory a run needs and word the warning shown when not enough is free.
 */
#include "parametric/available_memory.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(AvailableMemory, ReadsMemAvailable)
{
    EXPECT_EQ(memAvailableKb("MemTotal:       16314524 kB\nMemFree:          123 kB\n"
                             "MemAvailable:   10240000 kB\nBuffers: 1 kB\n"),
              10240000);
    EXPECT_EQ(memAvailableKb("MemTotal: 1 kB\n"), std::nullopt);
    // Reads the real system, so this only requires that some value is found.
    EXPECT_TRUE(availableMemoryKb().has_value());
}

TEST(AvailableMemory, NeededMemoryAndMessage)
{
    // 250000 x 0.008 = 2000 kB per series; 3 inputs and 6 outputs.
    EXPECT_EQ(neededMemoryKb(250000, 9), 18000);
    // 1500 x 0.008 = 12 kB.
    EXPECT_EQ(neededMemoryKb(1500, 1), 12);
    EXPECT_EQ(lowMemoryMessage(512, 18000),
              "Available memory (512 kB) is less than needed memory (18000 kB). Continue?");
}

} // namespace
} // namespace kelvo
