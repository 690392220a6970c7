/*
 * Checks that formatValue applies a printf-style format and drops the minus sign from a negative
 * value that prints as zero, while keeping the sign once rounding reaches a nonzero digit, as
 * -0.0005001 giving -0.001 shows.
 */
#include "output/format/summary_format.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(SummaryFormat, ValuesThatRoundToZeroHaveNoSign)
{
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%10.3f", -0.0, "     0.000"},       {"%10.3f", -0.0004, "     0.000"},
        {"%10.3f", -0.0005001, "    -0.001"}, {"%10.3f", -12.5, "   -12.500"},
        {"  %8.4f", -1e-9, "    0.0000"},     {"%11.5f", 1e-9, "    0.00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.format, c.value), c.text) << c.format << " " << c.value;
}

} // namespace
} // namespace kelvo
