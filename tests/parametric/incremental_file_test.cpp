/*
 * Tests that the incremental-loading result text has a header naming the varied quantity and each
 * selected output in 13-character columns, followed by one line per step, and that the JSON form
 * names each selected output with its values per step. Both use a shared two-step ice-load model
 * whose outputs are filled by hand rather than computed.
 */
#include "parametric/incremental_file.h"
#include "parametric/incremental_json.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Two steps of the ice load from 100 by 50, with outputs 2 and 8 selected and filled by hand.
TParametres twoIceSteps()
{
    TParametres model;
    initNewModel(model);
    model.incrementalLoading = 6;
    // Quantity 6 is kept at index 5, so its start, end and step go in slot 5; the step values come
    // out as 100 and 150.
    model.incrementalStart[5] = 100;
    model.incrementalEnd[5] = 150;
    model.incrementalStep[5] = 50;
    // Outputs 2 and 8 sit at indices 1 and 7, so only those two become columns.
    model.incrementalOutputSelected = {false, true,  false, false, false,
                                       false, false, true,  false, false};
    model.incrementalStepCount = 2;
    // Entries 1 and 2 hold the two steps, as the expected text shows; entry 0 does not appear in
    // it.
    model.incrementalResult.outputValues[1] = {0, 0, 12.5};
    model.incrementalResult.outputValues[7] = {0, -250.25, -300};
    return model;
}

TEST(IncrementalFile, HeaderAndOneLinePerStep)
{
    // A zero prints as "0.0". The crack column carries one more mantissa digit than the
    // compression column.
    EXPECT_EQ(incrementalResultText(twoIceSteps()), "Ice Load     D/S crack    max comp.    \n"
                                                    "1.000000E+02 0.0          -2.50250E+02 \n"
                                                    "1.500000E+02 1.250000E+01 -3.00000E+02 \n");
}

TEST(IncrementalFile, LabelsOfEveryQuantityAndOutput)
{
    TParametres model = twoIceSteps();
    // With no steps, only the header line is written.
    model.incrementalStepCount = 0;
    model.incrementalOutputSelected.fill(true);
    const char* quantities[] = {"Norm. Res.   ", "Flood Res.   ", "Hor. Acc.    ", "App. Force   ",
                                "Post-Tension ", "Ice Load     ", "Drain effect."};
    const std::string outputs = "U/S crack    D/S crack    SSF (peak)   SSF (res.)   "
                                "OSF ->U/S    OSF ->D/S    Uplift SF    max comp.    "
                                "Max tens.    Resultant    ";
    for (int kind = 1; kind <= 7; ++kind) {
        model.incrementalLoading = kind;
        // The quantity label is chosen by kind - 1, and all ten output labels follow it.
        EXPECT_EQ(incrementalResultText(model), quantities[kind - 1] + outputs + "\n");
    }
}

TEST(IncrementalJson, NamesEachComputedOutput)
{
    const nlohmann::ordered_json json = incrementalResultsToJson(twoIceSteps());
    // Only the two selected outputs appear, under their names, each with one value per step.
    EXPECT_EQ(json.dump(), R"({"incrementalLoading":6,"incrementalStepCount":2,)"
                           R"("values":[100.0,150.0],"outputs":{"downstreamCrackLength":[0.0,)"
                           R"(12.5],"maximumCompressiveStress":[-250.25,-300.0]}})");
}

} // namespace
} // namespace kelvo
