#pragma once

#include "reliability/limit_state_function.h"
#include "reliability/reliability_inputs.h"

#include <openturns/EvaluationImplementation.hxx>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace kelvo {

// g in the standard space of the inputs, as OpenTURNS calls it: a batch of points u is mapped
// to the inputs' values and handed to the limit state at once, which spreads it over its
// threads. Copies share the limit state and the count of evaluations.
class LimitStateEvaluation : public OT::EvaluationImplementation {
  public:
    LimitStateEvaluation(LimitStateFunction& g, const std::vector<ReliabilityInput>& inputs);

    LimitStateEvaluation* clone() const override;
    OT::Point operator()(const OT::Point& u) const override;
    OT::Sample operator()(const OT::Sample& u) const override;
    OT::UnsignedInteger getInputDimension() const override;
    OT::UnsignedInteger getOutputDimension() const override;

    // Evaluations of g so far, by this object and its copies.
    std::int64_t evaluations() const { return *evaluations_; }

  private:
    LimitStateFunction* g_;
    const std::vector<ReliabilityInput>* inputs_;
    std::shared_ptr<std::atomic<std::int64_t>> evaluations_;
};

} // namespace kelvo
