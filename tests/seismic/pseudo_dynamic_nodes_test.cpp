#include "seismic/pseudo_dynamic_nodes.h"

#include "geometry/joint_geometry.h"
#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace kelvo {
namespace {

using test::modelWithSection;

// Triangle with a vertical upstream face: base 8 from (0, 0) to (8, 0), apex (0, 10).
// L1 = 8, L2 = L3 = L4 = 0, A = B = C = D = 0, E = F = G = 10.
constexpr test::SectionDims triangle{8, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10};

TEST(PseudoDynamicNodes, GapsAreCutIntoStepsRoundedHalfToEven)
{
    // Hs = 10 and N = 10: steps of about 1. The joint at 4.5 leaves gaps of 4.5 and 5.5, cut into
    // nint(4.5) = 4 and nint(5.5) = 6 steps (ties to the even integer): 4 + 6 + 1 = 11 nodes,
    // 1.125 apart below the joint and 5.5 / 6 apart above it.
    TParametres model = modelWithSection(test::rectangle, {{4.5, 0}});
    model.damDivisionCount = 10;
    computeJointGeometry(model);
    const std::vector<double> z = pseudoDynamicNodeElevations(model);
    ASSERT_EQ(z.size(), 11u);
    EXPECT_DOUBLE_EQ(z[1], 1.125);
    EXPECT_EQ(z[4], 4.5); // the joint itself, exactly
    EXPECT_DOUBLE_EQ(z[5], 4.5 + 5.5 / 6);
    EXPECT_EQ(z.back(), 10);
}

TEST(PseudoDynamicNodes, ReservoirLevelsOnTheDamAreNodesOthersAreNot)
{
    // Upstream level 7 lies on the dam; a downstream level below the base (-1) does not, and a
    // level above the crest (12) is not a point of the dam either.
    struct Case {
        double upstream, downstream;
        std::vector<double> expected;
    };
    // N = 4: steps of about 2.5. A gap of 7 takes nint(2.8) = 3 steps, a gap of 3 nint(1.2) = 1,
    // a gap of 10 takes 4.
    const Case cases[] = {
        {7, -1, {0, 7.0 / 3, 14.0 / 3, 7, 10}},
        {12, -1, {0, 2.5, 5, 7.5, 10}},
        {7, 10, {0, 7.0 / 3, 14.0 / 3, 7, 10}}, // a level at the crest adds nothing
    };
    for (const Case& c : cases) {
        TParametres model = modelWithSection(test::rectangle);
        model.damDivisionCount = 4;
        model.upstreamNormalLevel = c.upstream;
        model.downstreamNormalLevel = c.downstream;
        const std::vector<double> z = pseudoDynamicNodeElevations(model);
        ASSERT_EQ(z.size(), c.expected.size()) << "upstream level " << c.upstream;
        for (std::size_t t = 0; t < z.size(); ++t)
            EXPECT_DOUBLE_EQ(z[t], c.expected[t]) << "upstream level " << c.upstream;
    }
}

TEST(PseudoDynamicNodes, RefusesMoreThan352Nodes)
{
    // One gap of Hs = 10 cut into N steps gives N + 1 nodes: 351 divisions are the most allowed.
    TParametres model = modelWithSection(test::rectangle);
    model.damDivisionCount = 351;
    EXPECT_EQ(pseudoDynamicNodeElevations(model).size(), 352u);
    model.damDivisionCount = 352;
    try {
        pseudoDynamicNodeElevations(model);
        FAIL() << "353 nodes accepted";
    } catch (const EPseudoDynamicError& e) {
        EXPECT_NE(std::string(e.what()).find("353 nodes"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("352"), std::string::npos) << e.what();
    }
}

TEST(PseudoDynamicNodes, ManyLiftJointsPassTheLimit)
{
    // 301 divisions (the most the dialog offers) over Hs = 10: steps of s = 10 / 301. 150 joints
    // 1.6 s apart from the crest down: 150 gaps of nint(1.6) = 2 steps, then 10 - 150 * 1.6 s =
    // 2.0266 = 61.0 steps down to the base: 300 + 61 + 1 = 362 nodes.
    TParametres model = modelWithSection(test::rectangle);
    model.damDivisionCount = 301;
    model.liftJointCount = 150;
    allocateJointArrays(model, 150);
    const double spacing = 1.6 * 10 / 301;
    for (int j = 1; j <= 150; ++j)
        model.joints.upstreamY[j] = 10 - j * spacing;
    try {
        pseudoDynamicNodeElevations(model);
        FAIL() << "362 nodes accepted";
    } catch (const EPseudoDynamicError& e) {
        EXPECT_NE(std::string(e.what()).find("362 nodes"), std::string::npos) << e.what();
    }
}

TEST(PseudoDynamicNodes, ADamWithoutHeightIsRefused)
{
    TParametres model = modelWithSection({5, 0, 5, 5, 10, 10, 10, 10, 10, 10, 10});
    EXPECT_THROW(pseudoDynamicNodeElevations(model), EPseudoDynamicError);
}

TEST(PseudoDynamicNodes, AnElevationThatIsNotANumberIsRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double z : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        TParametres model = modelWithSection(triangle);
        model.upstreamBatterTopElevation = z;
        EXPECT_THROW(pseudoDynamicNodeElevations(model), EPseudoDynamicError) << z;
    }
}

TEST(PseudoDynamicNodes, TriangleWidthsTributaryHeightsAndLumpedWeights)
{
    // Imperial units, 1000 lb/ft3: unit weight 1 kip/ft3. N = 2: nodes 0, 5, 10, widths 8, 4, 0,
    // dy 2.5, 5, 2.5. Slice 0-5: (3*8 + 4) * 5 / 8 = 17.5 below, (8 + 3*4) * 5 / 8 = 12.5 above;
    // slice 5-10: (3*4 + 0) * 5 / 8 = 7.5 below, (4 + 0) * 5 / 8 = 2.5 above. Total 40, the
    // triangle's area 8 * 10 / 2 times the unit weight.
    TParametres model = modelWithSection(triangle);
    model.imperialUnits = true;
    model.concreteDensity = 1000;
    model.damDivisionCount = 2;
    const std::vector<PseudoDynamicNode> nodes = pseudoDynamicNodes(model);
    ASSERT_EQ(nodes.size(), 3u);
    const double width[] = {8, 4, 0}, dy[] = {2.5, 5, 2.5}, weight[] = {17.5, 20, 2.5};
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_DOUBLE_EQ(nodes[t].width, width[t]) << "node " << t;
        EXPECT_DOUBLE_EQ(nodes[t].tributaryHeight, dy[t]) << "node " << t;
        EXPECT_DOUBLE_EQ(nodes[t].weight, weight[t]) << "node " << t;
    }
    EXPECT_EQ(nodes[0].modeShape, 0); // base of the dam
    EXPECT_EQ(nodes[2].modeShape, 1); // crest
}

TEST(PseudoDynamicNodes, WidthsFollowEveryFaceOfTheOutline)
{
    // Heel above toe: L1 = 10, L2 = 2, L3 = 8, L4 = 4, A = 2, B = 0, C = D = 5, E = F = 20,
    // G = 25. Hs = 25 - 1 = 24 and N = 24: steps of 1, nodes 0, 1, ..., 25.
    //   z = 0:  upstream on the base line through (0, 2) and (10, 0): x = 10; downstream 10.
    //   z = 1:  upstream x = 5 on the base line; downstream 10: width 5.
    //   z = 2:  upstream 0 (heel to batter foot); width 10.
    //   z = 10: upstream on the batter (5, 0)-(20, 2): 2 * 5 / 15 = 0.6667; downstream on the
    //           slope (5, 10)-(20, 10): 10; width 9.3333.
    //   z = 22: upstream 2; downstream on (20, 10)-(25, 6): 10 - 4 * 2 / 5 = 8.4; width 6.4.
    //   z = 25: crest 2 to 6, width 4.
    TParametres model = modelWithSection(test::heelAboveToe);
    model.damDivisionCount = 24;
    const std::vector<PseudoDynamicNode> nodes = pseudoDynamicNodes(model);
    ASSERT_EQ(nodes.size(), 26u);
    const std::pair<int, double> expected[] = {{0, 0},    {1, 5}, {2, 10}, {10, 10 - 2.0 / 3},
                                               {22, 6.4}, {25, 4}};
    for (const auto& [t, width] : expected)
        EXPECT_NEAR(nodes[t].width, width, 1e-12) << "z = " << nodes[t].z;
}

TEST(PseudoDynamicNodes, LumpedWeightsAddUpToTheSectionWeight)
{
    // Metric, 2400 kg/m3. The heel-below-toe section by slices: 0-2 the wedge over the base line
    // x = 5 z, 2 * 10 / 2 = 10; 2-5 width 10, 30; 5-20 mean width (10 + 8) / 2 over 15, 135;
    // 20-25 mean width (8 + 4) / 2 over 5, 30; area 205. The nodes carry
    // 205 * 2400 * 9.81 / 1000 = 4826.52 kN whatever N is.
    TParametres model = modelWithSection(test::heelBelowToe);
    for (int n : {11, 101, 301}) {
        model.damDivisionCount = n;
        const std::vector<PseudoDynamicNode> nodes = pseudoDynamicNodes(model);
        const double total =
            std::accumulate(nodes.begin(), nodes.end(), 0.0,
                            [](double s, const PseudoDynamicNode& p) { return s + p.weight; });
        EXPECT_NEAR(total, 4826.52, 1e-9) << "N = " << n;
    }
}

} // namespace
} // namespace kelvo
