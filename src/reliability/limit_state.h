#pragma once

#include "model/parametres.h"
#include "parametric/probabilistic_sample.h"
#include "reliability/limit_state_function.h"

#include <memory>
#include <span>
#include <vector>

namespace kelvo {

// True for the outputs that can fail: the crack lengths (1, 2) and the safety factors (3..7).
bool outputHasFailureRule(int output);

// The outputs with a failure rule that the model's Monte-Carlo settings collect, in order.
std::vector<int> collectedFailureOutputs(const TParametres& model);

// The failure margin of output `output` whose value is `value`, negative exactly when the
// Monte-Carlo run counts the value as a failure. A safety factor gives value - 1 (a factor of
// exactly 1 holds). A crack length gives the percentage of the joint still uncracked,
// 100 - |value|, and a crack through the whole joint -1: the crack has no length beyond the
// joint by which to measure how far past failure it is.
double failureMargin(int output, double value);

// The margin of the limit state of a crack output (1, 2) whose crack length is `value` and
// whose joint ends have `tension` as the higher of their normal stresses: the failure margin of
// the crack, except for a joint left uncracked, which gives a margin between 100 and 200 that
// falls as the tension rises toward cracking. The failure margin would give every uncracked
// sample the same 100, and subset simulation could not take a first step toward a crack that
// fewer than a tenth of the samples open.
double crackMargin(double value, double tension);

// The limit state g(x) of one output of an analysed model: x holds one value per active
// probabilistic row, in row order, in the row's own units (a friction coefficient, a level, a
// force...); g is the failure margin of the output after the per-sample analysis of the
// Monte-Carlo run with those values (crackMargin for a crack), so that g < 0 exactly when that
// sample fails.
// Points are evaluated in batches spread over threads, each thread on its own copy of the
// model; every point is analysed from the deterministic state, so the values do not depend on
// the thread count nor on the order.
class DamLimitState : public LimitStateFunction {
  public:
    // `model` must have been analysed; threads 0 uses every core. Throws
    // EMonteCarloSettingsError when a row cannot be drawn.
    DamLimitState(const TParametres& model, int output, int threads);
    ~DamLimitState();
    DamLimitState(const DamLimitState&) = delete;
    DamLimitState& operator=(const DamLimitState&) = delete;

    int dimension() const override { return static_cast<int>(plan_.parameters.size()); }
    void evaluate(std::span<const double> points, std::span<double> margins) override;
    int output() const { return plan_.outputs.front(); }

  private:
    void evaluateRange(ProbabilisticSampleAnalysis& analysis, std::span<const double> points,
                       std::span<double> margins, std::size_t first, std::size_t last) const;

    ProbabilisticSamplePlan plan_;
    std::vector<std::unique_ptr<ProbabilisticSampleAnalysis>> analyses_; // one per thread
};

} // namespace kelvo
