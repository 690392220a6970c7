/*
 * Turns a dam model's output into a limit-state margin and evaluates batches of sample points
 * across threads. failureMargin and crackMargin map an output value to a signed margin.
 * DamLimitState holds a sample plan and one ProbabilisticSampleAnalysis per worker. evaluate
 * splits a batch into contiguous ranges, one per worker, and each worker uses only its own
 * analysis. Errors are caught per worker and rethrown after every thread has joined.
 */
#include "reliability/limit_state.h"

#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <thread>

namespace kelvo {

namespace {

// Below this many points a batch is not worth starting threads for.
constexpr std::size_t smallestSharedBatch = 16;

int workerCount(int threads)
{
    // hardware_concurrency may report 0, hence the floor of 1.
    return threads > 0 ? threads
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

bool outputHasFailureRule(int output)
{
    return output >= 1 && output <= 7;
}

std::vector<int> collectedFailureOutputs(const TParametres& model)
{
    std::vector<int> outputs;
    // monteCarloOutputSelected is indexed from 0, so output k is entry k - 1.
    for (int k = 1; k <= monteCarloOutputCount; ++k)
        if (outputHasFailureRule(k) &&
            model.monteCarloOutputSelected[static_cast<std::size_t>(k - 1)])
            outputs.push_back(k);
    return outputs;
}

double failureMargin(int output, double value)
{
    if (output <= 2)
        return std::abs(value) == 100 ? -1 : 100 - std::abs(value);
    // A factor of 1.5 gives 0.5, and 0.8 gives -0.2.
    return value - 1;
}

double crackMargin(double value, double tension)
{
    if (value != 0)
        return failureMargin(poUpstreamCrack, value);
    // For an uncracked joint the margin lies between 100 and 200. A tension of 0 gives 150, a
    // tension of 1 gives 150 - 25 = 125, and a very high tension approaches 100.
    return 150 - 100 * std::atan(tension) / std::numbers::pi;
}

// The crack outputs also ask for poMaximumTension, so each of their samples returns two values for
// crackMargin.
DamLimitState::DamLimitState(const TParametres& model, int output, int threads)
    : plan_(probabilisticSamplePlan(model, output <= poDownstreamCrack
                                               ? std::vector<int>{output, poMaximumTension}
                                               : std::vector<int>{output}))
{
    setUpRowSamplers(model); // rejects rows that cannot be drawn, as the Monte-Carlo run does
    const int count = workerCount(threads);
    // plan_ is declared before analyses_, so it is built before every analysis that takes it.
    for (int t = 0; t < count; ++t)
        analyses_.push_back(std::make_unique<ProbabilisticSampleAnalysis>(model, plan_));
}

DamLimitState::~DamLimitState() = default;

void DamLimitState::evaluateRange(ProbabilisticSampleAnalysis& analysis,
                                  std::span<const double> points, std::span<double> margins,
                                  std::size_t first, std::size_t last) const
{
    const auto d = plan_.parameters.size();
    std::array<double, 2> values{};
    const std::span read(values.data(), plan_.outputs.size());
    for (std::size_t i = first; i < last; ++i) {
        analysis.evaluate(points.subspan(i * d, d), read);
        // With two outputs, values[0] is the crack length and values[1] the tension.
        margins[i] = read.size() == 2 ? crackMargin(values[0], values[1])
                                      : failureMargin(output(), values[0]);
    }
}

void DamLimitState::evaluate(std::span<const double> points, std::span<double> margins)
{
    const std::size_t count = margins.size();
    // For 100 points and 8 analyses, the ranges start at 0, 12, 25, 37, 50, 62, 75 and 87 and end
    // at 100. They cover every point once, and an empty batch runs nothing.
    const std::size_t workers = count < smallestSharedBatch ? 1 : std::min(analyses_.size(), count);
    // An error of the analysis is kept, so that it never leaves a thread, and passed on.
    std::vector<std::exception_ptr> errors(workers);
    // Workers write disjoint margins and only their own error slot, so no locking is needed.
    const auto work = [&](std::size_t w) {
        try {
            evaluateRange(*analyses_[w], points, margins, count * w / workers,
                          count * (w + 1) / workers);
        } catch (...) {
            errors[w] = std::current_exception();
        }
    };
    {
        // The jthreads join when this block ends, before the errors are read; worker 0 runs on the
        // calling thread.
        std::vector<std::jthread> threads;
        for (std::size_t w = 1; w < workers; ++w)
            threads.emplace_back(work, w);
        work(0);
    }
    // Only the first error in worker order is rethrown.
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace kelvo
