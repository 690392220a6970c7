#include "geometry/section_outline_check.h"

#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvo {
namespace {

using test::modelWithSection;
using test::SectionDims;

struct OutlineCase {
    const char* name;
    SectionDims dims;
    const char* reason; // nullptr: the section can be a dam; else words the reason must hold
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const OutlineCase outlineCases[] = {
    {"rectangle", test::rectangle, nullptr},
    {"heel below toe", test::heelBelowToe, nullptr},
    {"heel above toe", test::heelAboveToe, nullptr},
    // Vertices that coincide (no toe face, no crest, no batter) leave a triangle.
    {"triangle", {40, 0, 0, 0, 0, 0, 0, 0, 50, 50, 50}, nullptr},
    // A downstream face that overhangs the toe is an odd dam but a possible outline.
    {"overhanging downstream face", {10, 0, 12, 12, 0, 0, 0, 0, 20, 20, 20}, nullptr},
    {"no base length", {0, 0, 5, 5, 0, 0, 0, 0, 10, 10, 10}, "L1 must be greater than 0"},
    {"negative base length", {-3, 0, 5, 5, 0, 0, 0, 0, 10, 10, 10}, "L1 must be greater than 0"},
    {"crest at the foundation", {10, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0}, "elev. G must be above"},
    {"dimension not a number", {10, 0, nan, 5, 0, 0, 0, 0, 10, 10, 10}, "L3 is not a number"},
    // The crest placed beyond the toe: the upstream face cuts through the downstream slope.
    {"crest beyond the toe",
     {10, 15, 2, 4, 0, 0, 0, 0, 0, 10, 20},
     "crosses itself: the downstream slope (L1, L2, L3, D, F) meets the upstream face (L2, E, G)"},
    // A downstream slope that runs back along the base to the heel.
    {"slope along the base",
     {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10},
     "crosses itself: the downstream slope (L1, L2, L3, D, F) meets the upstream face"},
    // The slope top on the upstream face: the section pinches to nothing at elevation F.
    {"pinched at the slope top",
     {10, 2, 0, 4, 0, 0, 0, 0, 5, 15, 20},
     "crosses itself: the downstream slope (L1, L2, L3, D, F) meets the upstream face"},
    // Heel placed above the crest by a file: the base cuts through the crest.
    {"heel above the crest",
     {10, 0, 10, 10, 30, 0, 30, 0, 30, 20, 20},
     "crosses itself: the crest (L2, L4, G) meets the base (L1, A, B)"},
};

TEST(SectionOutlineCheck, RefusesAnOutlineThatIsEmptyOrCrossesItself)
{
    for (const OutlineCase& c : outlineCases) {
        const std::optional<std::string> reason = impossibleSectionReason(modelWithSection(c.dims));
        if (!c.reason) {
            EXPECT_FALSE(reason) << c.name << ": " << *reason;
            continue;
        }
        ASSERT_TRUE(reason) << c.name;
        EXPECT_NE(reason->find(c.reason), std::string::npos) << c.name << ": " << *reason;
    }
}

TEST(SectionOutlineCheck, RequirePossibleSectionThrowsTheReason)
{
    EXPECT_NO_THROW(requirePossibleSection(modelWithSection(test::rectangle)));
    try {
        requirePossibleSection(modelWithSection({0, 0, 5, 5, 0, 0, 0, 0, 10, 10, 10}));
        FAIL() << "no error for a section without base";
    } catch (const ESectionError& e) {
        EXPECT_STREQ(e.what(), "The section has no base: L1 must be greater than 0.");
    }
}

} // namespace
} // namespace kelvo
