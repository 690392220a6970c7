#pragma once

#include "model/parametres.h"
#include "parametric/deterministic_inputs.h"
#include "parametric/joint_recompute.h"
#include "parametric/joint_state.h"

#include <span>
#include <vector>

namespace kelvo {

// What the analysis of one probabilistic sample needs to know: the analysed joint and
// combination, the parameter codes of the active rows in row order, the outputs to read, and
// what the rows require to be recomputed.
struct ProbabilisticSamplePlan {
    int joint = 0;
    int combination = 1;
    std::vector<int> parameters; // MonteCarloParameter of each active row
    std::vector<int> outputs;    // output numbers 1..11
    RecomputeMarks marks;
    CombinationChain chain;
};

// The plan of the model's Monte-Carlo settings for `outputs`: its joint, its combination, the
// parameters of its active rows, and their marks.
ProbabilisticSamplePlan probabilisticSamplePlan(const TParametres& model, std::vector<int> outputs);

// The analysis of one sample on a private copy of the analysed model: the drawn values are
// written into the deterministic model, the analysed joint is recomputed as the rows require
// and the outputs are read. The copy is put back into the deterministic state of the joint
// before each sample, so that a sample's outputs depend on its drawn values only. One object
// per thread.
class ProbabilisticSampleAnalysis {
  public:
    ProbabilisticSampleAnalysis(const TParametres& model, const ProbabilisticSamplePlan& plan);
    ProbabilisticSampleAnalysis(const ProbabilisticSampleAnalysis&) = delete;
    ProbabilisticSampleAnalysis& operator=(const ProbabilisticSampleAnalysis&) = delete;

    // `drawn` holds one value per parameter of the plan, `outputs` receives one per output.
    void evaluate(std::span<const double> drawn, std::span<double> outputs);

  private:
    TParametres model_;
    const ProbabilisticSamplePlan& plan_;
    DeterministicInputs saved_;
    JointStateSnapshot joint_;
};

} // namespace kelvo
