/*
 * Checks, without widgets, the rule functions behind the post-tensioning dialog. One function
 * returns the refusal text for a crest position or a downstream elevation, where an empty string
 * means accepted. Another interpolates the anchor's x on the downstream face from its elevation.
 * The last, applyPostTensionOk, writes edited values back to the model. Every case builds a fresh
 * section with the same geometry as the dialog tests.
 */
#include "ui/dialogs/post_tension/post_tension_dlg_rules.h"

#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// L1 = 40, L2 = 2, L3 = 30, L4 = 8; the toe at B = 100, its top at D = 105, the top of the
// downstream slope at F = 140 and the crest at G = 160. The downstream face runs from the toe
// (40, 100) up to (40, 105), along the slope to (32, 140) and up to the crest corner (10, 160).
TParametres section()
{
    // sfAnalysed is set so that the clearing done by applyPostTensionOk can be seen.
    TParametres m = test::modelWithSection({40, 2, 30, 8, 100, 100, 105, 105, 140, 140, 160});
    m.setFlag(sfGeometry);
    m.setFlag(sfAnalysed);
    return m;
}

} // namespace

// A crest position passes on [0, 8] with both ends included. An elevation passes only strictly
// between 100 and 160. A cable with zero tension skips its check whatever value was typed.
TEST(PostTensionDlgRules, CablesOffTheDamAreRefusedUnlessTheyCarryNoTension)
{
    const std::string outOfCrest = "Cable out of the crest; maximum value =    8.000";
    const std::string notDownstream =
        "Cable not on downstream side; must be between  100.000 and  160.000";
    struct Case {
        const char* what;
        bool elevation; // the elevation box, else the position box
        double tension;
        double typed;
        std::string refusal;
    };
    const Case cases[] = {
        {"on the crest", false, 1000, 8, ""},
        {"upstream corner of the crest", false, 1000, 0, ""},
        {"beyond the crest", false, 1000, 8.001, outOfCrest},
        {"before the crest", false, 1000, -1, outOfCrest},
        {"no crest cable", false, 0, 8.001, ""},
        {"on the face", true, 800, 130, ""},
        {"at the toe", true, 800, 100, notDownstream},
        {"at the crest", true, 800, 160, notDownstream},
        {"left at 0, below the toe", true, 800, 0, notDownstream},
        {"no downstream cable", true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string refusal = c.elevation
                                        ? postTensionElevationRefusal(section(), c.tension, c.typed)
                                        : postTensionPositionRefusal(section(), c.tension, c.typed);
        // The case name is streamed so that a failure names its row.
        EXPECT_EQ(refusal, c.refusal) << c.what;
    }
}

TEST(PostTensionDlgRules, AnchorLiesOnTheDownstreamFace)
{
    struct Case {
        const char* face;
        double elevation;
        double x;
    };
    // 122.5 is halfway from 105 to 140, so x is halfway from 40 to 32, giving 36. 150 is halfway
    // from 140 to 160, so x is halfway from 32 to 10, giving 21.
    const Case cases[] = {
        {"vertical toe face", 102, 40},    {"top of the toe", 105, 40},
        {"downstream slope", 122.5, 36},   {"top of the slope", 140, 32},
        {"face below the crest", 150, 21},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(postTensionAnchorX(section(), c.elevation), c.x) << c.face;
}

TEST(PostTensionDlgRules, OkWritesTheCablesAndTheirFlag)
{
    TParametres m = section();
    m.setFlag(sfPostTension);
    TPostTensionValues values = postTensionValues(m);
    // A negative force is stored as 0. With both tensions at zero, the post-tension flag is
    // cleared, while x is still derived from elevation 122.5 as 36.
    values.postTensionForce = -50; // a cable pushes nothing: no tension
    values.postTensionForce2 = 0;
    values.postTensionElevation = 122.5;
    values.postTensionAngle = 30;
    values.postTensionPassive = true;
    applyPostTensionOk(m, values);
    EXPECT_EQ(m.postTensionForce, 0);
    EXPECT_FALSE(m.hasFlag(sfPostTension));
    // OK clears sfAnalysed even when no cable is left.
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
    EXPECT_DOUBLE_EQ(m.postTensionX, 36);
    EXPECT_EQ(m.postTensionAngle, 30);
    EXPECT_TRUE(m.postTensionPassive);

    // A downstream tension alone is enough to set the flag again.
    values.postTensionForce2 = 1200;
    applyPostTensionOk(m, values);
    EXPECT_TRUE(m.hasFlag(sfPostTension));
    EXPECT_EQ(m.postTensionForce2, 1200);
}
