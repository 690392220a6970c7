#include "parametric/incremental_analysis.h"

#include "analysis/crack_analysis.h"
#include "parametric/incremental_file.h"
#include "parametric/incremental_loading.h"
#include "parametric/incremental_settings.h"
#include "parametric/parametric_outputs.h"

#include <string>
#include <vector>

namespace kelvo {

namespace {

// The combinations to analyse, in order, for the outputs of combination c: the chain of the
// combinations it starts from (usual first), then c, then for a seismic stress combination
// its stability variant. Each combination takes its starting cracks and uplift from its
// predecessor, so the predecessors are analysed again at every step: the varied quantity may
// act in them too.
std::vector<int> analysisChain(const TParametres& model, int c)
{
    std::vector<int> chain;
    for (int k = c; k != 0; k = predecessorCombination(model, k))
        chain.insert(chain.begin(), k);
    if (c == 3 || c == 5)
        chain.push_back(c + 1);
    return chain;
}

void checkJoint(const TParametres& model)
{
    const int j = model.incrementalJoint;
    if (j < 0 || j > model.liftJointCount)
        throw EIncrementalSettingsError("Unknown joint " + std::to_string(j) +
                                        " for the incremental load analysis");
}

} // namespace

int runIncrementalAnalysis(TParametres& model, const ParametricProgressCallback& progress,
                           const std::atomic<bool>& continueAnalysis)
{
    const int kind = model.incrementalLoading;
    const bool hasQuantity = kind >= 1 && kind <= incrementalKindCount;
    const auto k = static_cast<std::size_t>(hasQuantity ? kind - 1 : 0);
    const int combination = incrementalAnalysedCombination(model);
    checkJoint(model);
    const int total = hasQuantity
                          ? incrementalStepTotal(model.incrementalStart[k], model.incrementalEnd[k],
                                                 model.incrementalStep[k])
                          : 0;

    auto& outputs = model.incrementalResult.outputValues;
    for (int i = 1; i <= incrementalOutputCount; ++i) {
        const auto o = static_cast<std::size_t>(i - 1);
        outputs[o].assign(model.incrementalOutputSelected[o] ? total + 1 : 1, 0.0);
    }
    model.incrementalStepCount = 0;
    if (total == 0)
        return 0;

    const int joint = model.incrementalJoint;
    TParametres work = model;
    const std::vector<int> chain = analysisChain(work, combination);
    ProgressReporter reporter(progress, total);
    // The step count follows every step, so that an error of a later step leaves the steps
    // done counted.
    for (int step = 1; step <= total && continueAnalysis; ++step) {
        analyseAtIncrementalValue(work, model, kind, incrementalValue(model, step), joint, chain);
        for (int i = 1; i <= incrementalOutputCount; ++i) {
            const auto o = static_cast<std::size_t>(i - 1);
            if (model.incrementalOutputSelected[o])
                outputs[o][static_cast<std::size_t>(step)] =
                    parametricOutput(work, combination, joint, i);
        }
        model.incrementalStepCount = step;
        reporter.stepDone(step);
    }
    if (model.incrementalSaveToFile)
        writeIncrementalResultFile(model);
    return model.incrementalStepCount;
}

int runIncrementalStage(TParametres& model, const AnalysisEntryCallback& entryAdded,
                        const ParametricProgressCallback& progress,
                        const std::atomic<bool>& continueAnalysis)
{
    if (!model.incrementalAnalysisEnabled)
        return 0;
    const int done = runIncrementalAnalysis(model, progress, continueAnalysis);
    entryAdded(AnalysisSection::parametricAnalyses, "Incremental Load Analysis");
    return done;
}

} // namespace kelvo
