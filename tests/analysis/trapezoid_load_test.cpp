#include "analysis/trapezoid_load.h"

#include "load_fixture.h"

namespace kelvo {
namespace {

struct TrapezoidCase {
    const char* what;
    double a, b, c, d, e, f;
    double area, centroid;
};

TEST(TrapezoidLoad, AreaAndCentroidOfTheRegionBetweenTwoLines)
{
    const TrapezoidCase cases[] = {
        // heights 2 and 2 over [0, 4]: 2 * 4 = 8, middle 2
        {"rectangle", 3, 1, 4, 3, 1, 0, 8, 2},
        // height 3 at f = 0, 0 at c = 6: 3 * 6 / 2 = 9, one third from f
        {"triangle deep at f", 0, 0, 6, 3, 0, 0, 9, 2},
        // height 0 at f = 0, 3 at c = 6: 9, two thirds from f
        {"triangle deep at c", 3, 0, 6, 0, 0, 0, 9, 4},
        // heights 2 at f = 1, 4 at c = 4: rectangle 2 * 3 = 6 at 2.5 and triangle
        // 2 * 3 / 2 = 3 at 1 + 2 = 3: area 9, centroid (15 + 9) / 9
        {"trapezoid", 5, 1, 4, 3, 1, 1, 9, 24.0 / 9},
        // the same trapezoid mirrored: wide end 4 at c = 1, narrow 2 at f = 4; the interval
        // runs backwards, so the area is -9 and the centroid lies 4/3 from the wide end
        {"interval reversed", 5, 1, 1, 3, 1, 4, -9, 1 + 4.0 / 3},
        // upper line through 6 at f and 2 at c above a sloping lower line through 1 and 0:
        // heights 5 at f = -2 and 2 at c = 1: area (5 + 2) / 2 * 3 = 10.5; rectangle 2 * 3 at
        // -0.5, triangle 3 * 3 / 2 at -2 + 1 = -1: (-3 - 4.5) / 10.5
        {"sloping lower line", 2, 0, 1, 6, 1, -2, 10.5, -7.5 / 10.5},
        {"empty interval", 7, 1, 3, 5, 2, 3, 0, 3},
        // zero heights over [2, 6]: no area, the middle of the interval, never 0 / 0
        {"no height", 4, 4, 6, 1, 1, 2, 0, 4},
    };
    for (const auto& k : cases) {
        const TrapezoidLoad t = trapezoidLoad(k.a, k.b, k.c, k.d, k.e, k.f);
        test::expectClose(t.area, k.area, k.what);
        test::expectClose(t.centroid, k.centroid, k.what);
    }
}

} // namespace
} // namespace kelvo
