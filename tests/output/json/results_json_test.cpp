/*
 * Runs the deterministic analysis on the reservoir fixture and checks the JSON that
 * analysisResultsToJson builds from the model and the collected entry texts. The JSON holds the
 * entries, the loads keyed by name, and one object per analysed combination with per-joint
 * results. A second test shows that no combination object appears before any analysis has run.
 */
#include "output/json/results_json.h"

#include "analysis/analysis_driver.h"
#include "analysis/reservoir_model_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(ResultsJson, NamesEveryLoadAndTheResultsOfTheAnalysedCombinations)
{
    TParametres model = test::reservoirModel();
    std::vector<std::string> entries;
    // The callback ignores the section and keeps each entry text in the order the driver reports
    // it, so the JSON's first entry can be checked as "Geometry".
    runDeterministicAnalysis(model,
                             [&](AnalysisSection, const std::string& e) { entries.push_back(e); });
    // A copy taken before the conversion, so the last check can show that the JSON is read from
    // the model without changing its stresses.
    const TParametres before = model;
    const auto json = analysisResultsToJson(model, entries);

    EXPECT_EQ(json["entries"].front(), "Geometry");
    EXPECT_EQ(json["loads"].size(), 135u); // 170 arrays less the 35 per-combination ones
    EXPECT_EQ(json["loads"]["selfWeight"].size(), 2u);
    EXPECT_EQ(json["loads"]["upliftNormalPosition"][0], model.jointLoads.upliftNormalPosition()[0]);
    EXPECT_FALSE(json["loads"].contains("finalUplift1"));

    // Only two combinations are analysed in this fixture. Index 1 is the second one, numbered 2,
    // which is why the model arrays are read at [1] while finalUplift takes the combination number
    // 2.
    ASSERT_EQ(json["combinations"].size(), 2u);
    const auto& flood = json["combinations"][1];
    EXPECT_EQ(flood["number"], 2);
    EXPECT_EQ(flood["name"], "Flood");
    const auto& base = flood["joints"][0];
    EXPECT_EQ(base["joint"], 0);
    EXPECT_EQ(base["normalForce"], model.joints.resultants.normalForce[1][0]);
    EXPECT_EQ(base["finalUplift"], model.jointLoads.finalUplift(2)[0]);
    EXPECT_EQ(base["upliftPointPressures"].size(), 8u);
    // 9 m of water on a 5 m wide block cracks the base from upstream: the downstream crack
    // is the closed one.
    EXPECT_GT(model.joints.upstreamCrackLengths[1][0], 0);
    EXPECT_EQ(base["closedCracks"], "ccDown");
    EXPECT_EQ(base["upstreamCrackLengths"], model.joints.upstreamCrackLengths[1][0]);
    EXPECT_TRUE(base.contains("maximumLigamentShearPosition"));

    // Writing the results changes nothing in the model.
    EXPECT_EQ(model.joints.stresses.upstreamShearStress,
              before.joints.stresses.upstreamShearStress);
}

TEST(ResultsJson, NoCombinationBeforeAnAnalysis)
{
    TParametres model = test::reservoirModel();
    EXPECT_TRUE(analysisResultsToJson(model, {})["combinations"].empty());
}

} // namespace
} // namespace kelvo
