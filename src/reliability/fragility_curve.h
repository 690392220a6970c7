#pragma once

// System response (fragility) curves: the failure probability of outputs of one joint and
// combination given the value of an incremented load quantity.

#include "model/parametres.h"
#include "parametric/parametric_progress.h"
#include "reliability/reliability_inputs.h"
#include "reliability/reliability_methods.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kelvo {

// The most values a curve may have, and the evaluations of the limit state each point may use
// unless told otherwise.
constexpr int maximumFragilityPoints = 1000;
constexpr std::int64_t defaultFragilityEvaluations = 1'000'000;

struct FragilitySettings {
    int quantity = 1; // IncrementalLoading, 1..7
    double from = 0;  // the first and last values of the quantity...
    double to = 0;
    int points = 2; // ...and how many values, evenly spaced, from `from` to `to`
    // The joint and combination analysed; none: those of the model's Monte-Carlo settings.
    std::optional<int> joint;
    std::optional<int> combination;
    std::vector<int> outputs; // 1..7, those with a failure rule
    // The method (one of them) and its seed, target coefficient of variation and budget.
    // Every point starts from the same seed, so that the noise of neighbouring points is
    // alike and the curve's shape is not blurred by it.
    ReliabilityMethod method = ReliabilityMethod::subsetSimulation;
    ReliabilityOptions reliability{.maximumEvaluations = defaultFragilityEvaluations};
    int threads = 0; // of the limit state (0: every core)
};

// A stretch of the curve that runs against its overall direction (from the probability at the
// first value to that at the last): the probability at `to` is beyond the noise of the two
// estimates on the wrong side of that at `from`.
struct FragilityTurn {
    double from = 0;
    double to = 0;
};

struct FragilityCurve {
    int output = 0;
    std::vector<ReliabilityEstimate> points; // one per value done
    std::vector<FragilityTurn> turns;
};

struct FragilityResult {
    int quantity = 0;
    int joint = 0;
    int combination = 0;
    ReliabilityMethod method = ReliabilityMethod::subsetSimulation;
    std::vector<double> values; // every value of the range
    int pointsDone = 0;         // fewer than values.size() after a stop
    std::vector<ReliabilityInput> inputs;
    std::vector<FragilityCurve> curves; // one per output, in the order asked
};

// Settings that cannot give a curve; what() says which and why.
class EFragilitySettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The values of the range: `points` values evenly spaced from `from` to `to`, both included.
std::vector<double> fragilityValues(const FragilitySettings& settings);

// Checks the settings against an analysed model before any point is computed: the range, the
// quantity, the joint and combination (an enabled one), the outputs, that some probabilistic
// row is active and none draws the incremented quantity itself (the drawn value would replace
// the value of the curve), and that the quantity loads the combination: the joint's results
// must differ between the two ends of the range. Throws EFragilitySettingsError,
// ENoRandomInputs, EMonteCarloSettingsError for a row that cannot be drawn.
void checkFragilitySettings(const TParametres& model, const FragilitySettings& settings);

// The fragility curves of an analysed model. At each value the joint is re-analysed as the
// incremental load analysis does it (the value written, its loads recomputed, the combination
// and those it starts from analysed again), then the method estimates the failure probability
// of each output on that state with the model's probabilistic rows. The points do not depend on
// the thread count. `continueAnalysis` is read before each value: a stop keeps the points done.
// `progress` (may be empty) hears of the values done. Throws what checkFragilitySettings
// throws; errors of the analysis propagate.
FragilityResult analyseFragility(const TParametres& model, const FragilitySettings& settings,
                                 const ParametricProgressCallback& progress,
                                 const std::atomic<bool>& continueAnalysis);

// The turns of a curve of failure probabilities at `values` (points not obtained are passed
// over). A step counts as a turn when it goes against the overall direction by more than
// 1.96 times the standard errors of its two ends combined (a sampled estimate's coefficient of
// variation times its probability; 0 for FORM and SORM) and by more than 1e-9 of the larger
// probability.
std::vector<FragilityTurn> fragilityTurns(const std::vector<double>& values,
                                          const std::vector<ReliabilityEstimate>& points);

} // namespace kelvo
