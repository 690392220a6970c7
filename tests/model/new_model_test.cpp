/*
 * Checks what initNewModel and the joint-array helpers produce. It covers the default state of a
 * new model, deep copying, growing and freeing the per-joint arrays, and the link between
 * joint-load indices and their names. Each test starts from a model filled by initNewModel.
 */
#include "model/parametres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

TEST(NewModel, HasOneBaseJointAndDefaults)
{
    TParametres model;
    // With liftJointCount 0, each per-joint array holds a single entry for the base joint, as the
    // size checks below show.
    initNewModel(model);
    EXPECT_EQ(model.liftJointCount, 0);
    ASSERT_EQ(model.jointMaterials.size(), 1u);
    EXPECT_EQ(model.jointMaterials[0].name, "Base joint");
    EXPECT_EQ(model.stateFlags, 0u);
    EXPECT_EQ(model.rockWedgeAngle, 30);
    EXPECT_EQ(model.crackUpliftOptions, (std::array<std::uint8_t, 7>{2, 2, 1, 1, 1, 1, 2}));
    EXPECT_DOUBLE_EQ(model.requiredSafetyFactors[0][5], 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(model.requiredSafetyFactors[2][4], 10.0 / 11.0);
    for (const auto& a : model.jointLoads.arrays)
        EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(model.joints.upliftDiagrams.upliftPointPressures[55].size(), 1u);
    EXPECT_EQ(model.preCracks.up.size(), 1u);
    EXPECT_EQ(model.monteCarloPdf[22].size(), 1u);
    EXPECT_EQ(model.projectDate, std::floor(model.projectDate));
    EXPECT_GT(model.projectDate, 45000);
}

TEST(NewModel, OutputSelections)
{
    TParametres model;
    initNewModel(model);
    const std::array<bool, 11> monteCarlo{true, false, true, true, true, true,
                                          true, false, false, false, false};
    EXPECT_EQ(model.monteCarloOutputSelected, monteCarlo);
    const std::array<bool, 10> incremental{true, false, true, true, false,
                                           false, false, false, false, false};
    EXPECT_EQ(model.incrementalOutputSelected, incremental);
}

TEST(NewModel, CopyIsDeep)
{
    TParametres model;
    initNewModel(model);
    // Asking for 3 lift joints gives 4 entries per joint array: entry 0 for the base joint and one
    // for each lift joint.
    allocateJointArrays(model, 3);
    // The copy must own its arrays, so writing through it leaves the original's zeroes in place.
    TParametres copy = model;
    copy.jointLoads.selfWeight()[2] = -5;
    copy.joints.stresses.upstreamNormalStress[4][1] = 7;
    EXPECT_EQ(model.jointLoads.selfWeight()[2], 0);
    EXPECT_EQ(model.joints.stresses.upstreamNormalStress[4][1], 0);
}

TEST(NewModel, AllocateKeepsValuesAndZeroesNewEntries)
{
    TParametres model;
    initNewModel(model);
    model.jointLoads.selfWeight()[0] = -10;
    // Growing from 1 to 4 entries keeps entry 0 at -10 and fills entries 1 to 3 with zero.
    allocateJointArrays(model, 3);
    EXPECT_EQ(model.jointLoads.selfWeight(), (std::vector<double>{-10, 0, 0, 0}));
    EXPECT_EQ(model.joints.closedCracks[6].size(), 4u);
    EXPECT_EQ(model.joints.materialIndex.size(), 4u);
    // After freeJointArrays every joint-load array is empty, including the indexed ones such as
    // finalUplift(7).
    freeJointArrays(model);
    EXPECT_TRUE(model.jointLoads.finalUplift(7).empty());
}

TEST(JointLoadNames, IndexAndNameAgree)
{
    TParametres model;
    initNewModel(model);
    EXPECT_EQ(jointLoadName(3), "selfWeight");
    EXPECT_EQ(jointLoadName(169), "massVerticalDynamicSustainedX");
    EXPECT_EQ(jointLoadName(67), "finalUplift1");
    EXPECT_EQ(jointLoadName(101), "usbrUpliftRatio7");
    // Named accessors return references into arrays, so the check compares addresses.
    // usbrUpliftRatio(1) sits at index 95 and usbrUpliftRatio7 is named at 101, so ratio k sits at
    // 94 + k.
    EXPECT_EQ(&model.jointLoads.usbrUpliftRatio(1), &model.jointLoads.arrays[95]);
    EXPECT_EQ(&model.jointLoads.massInertiaVSustainedX(), &model.jointLoads.arrays[147]);
    // Every index below arrayCount must have a non-empty name. The index goes into the failure
    // message.
    for (int i = 0; i < Tjointload::arrayCount; ++i)
        EXPECT_FALSE(jointLoadName(i).empty()) << i;
    EXPECT_EQ(combinationFactorName(37), "pseudoDynamicHSustainedFactors");
}

} // namespace
} // namespace kelvo
