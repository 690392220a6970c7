#pragma once

#include "analysis/analysis_driver.h"
#include "model/parametres.h"
#include "parametric/parametric_progress.h"

#include <atomic>

namespace kelvo {

// The incremental load analysis of an analysed model: for every value of the incremented
// quantity, from its first value by its increment (incrementalStepTotal), joint
// incrementalJoint is re-analysed for incrementalCombination, together with the combinations
// that combination starts from, and the selected outputs are stored in incrementalResult:
// element s of output i's array is the value after step s. Each selected array gets one
// element per step plus the unused element 0, each other array one element;
// incrementalStepCount receives the number of steps done. Then the result file is written when
// incrementalSaveToFile is set.
//
// The steps run on a copy of the model, so the model keeps exactly its deterministic inputs,
// loads and results; only incrementalResult and incrementalStepCount change.
//
// `continueAnalysis` is read before every step: the run stops when it is false and keeps the
// steps done. `progress` (may be empty) hears of the steps done (ProgressReporter).
// Without an incremented quantity (incrementalLoading outside 1..7) no step runs. Throws
// EIncrementalSettingsError for a joint or a combination that does not exist or too many
// increments, before any step; an error of a step's computation propagates with the steps
// done before it kept; EIncrementalFileError when the file cannot be written. Returns the
// number of steps done.
int runIncrementalAnalysis(TParametres& model, const ParametricProgressCallback& progress,
                           const std::atomic<bool>& continueAnalysis);

// The incremental stage of an analysis run, after the deterministic analysis and the
// Monte-Carlo analysis: when incrementalAnalysisEnabled is set, runs the incremental analysis
// and then adds "Incremental Load Analysis" under "Parametric Analyses", also after a stop.
// Returns the number of steps done (0 when the analysis is not enabled).
int runIncrementalStage(TParametres& model, const AnalysisEntryCallback& entryAdded,
                        const ParametricProgressCallback& progress,
                        const std::atomic<bool>& continueAnalysis);

} // namespace kelvo
