#include "geometry/numeric.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct LinearAtCase {
    double y, y1, x1, y2, x2, expected;
};

TEST(LinearAt, InterpolatesExtrapolatesAndAveragesAFlatLine)
{
    const LinearAtCase cases[] = {
        {5, 0, 10, 10, 20, 15}, // halfway: 10 + 5 * (20 - 10) / 10
        {-5, 0, 10, 10, 20, 5}, // below the first point: 10 - 5 * 10 / 10
        {15, 20, 0, 10, 8, 4},  // points given top first: 0 + (15 - 20) * 8 / (10 - 20)
        {3, 7, 2, 7, 6, 4},     // y1 = y2: (2 + 6) / 2
        {-1, 2, -3, 2, -3, -3}, // both points equal
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(linearAt(c.y, c.y1, c.x1, c.y2, c.x2), c.expected) << "y = " << c.y;
}

} // namespace
} // namespace kelvo
