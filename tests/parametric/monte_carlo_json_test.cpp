/*
 * Tests that the Monte Carlo JSON lists only active input rows and selected outputs, each with the
 * statistics stored at its own index.
 */
#include "parametric/monte_carlo_json.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(MonteCarloJson, ActiveRowsAndSelectedOutputsAtTheirOwnIndices)
{
    TParametres model;
    initNewModel(model);
    // Row 2 is flagged at index 1, but its mean and PDF are read from index 2.
    model.probabilisticInputActive[1] = true;
    model.probabilisticInputParameter[1] = 6;
    model.monteCarloMean[2] = 101.5;
    model.monteCarloPdf[2] = {0.25, 0.75};
    model.monteCarloOutputSelected.fill(false);
    model.monteCarloOutputSelected[2] = true;
    // Output 3's statistics are stored after the input block, at index 11 + 3.
    model.monteCarloMean[11 + 3] = 2.5;
    model.monteCarloFailureProbability[11 + 3] = 0.01;

    const auto json = monteCarloResultsToJson(model);
    // Inactive rows and unselected outputs are left out.
    ASSERT_EQ(json["inputs"].size(), 1u);
    EXPECT_EQ(json["inputs"][0]["row"], 2);
    EXPECT_EQ(json["inputs"][0]["parameter"], 6);
    EXPECT_EQ(json["inputs"][0]["monteCarloMean"], 101.5);
    EXPECT_EQ(json["inputs"][0]["monteCarloPdf"], nlohmann::json::array({0.25, 0.75}));
    ASSERT_EQ(json["outputs"].size(), 1u);
    EXPECT_EQ(json["outputs"][0]["output"], 3);
    EXPECT_EQ(json["outputs"][0]["monteCarloMean"], 2.5);
    EXPECT_EQ(json["outputs"][0]["monteCarloFailureProbability"], 0.01);
}

} // namespace
} // namespace kelvo
