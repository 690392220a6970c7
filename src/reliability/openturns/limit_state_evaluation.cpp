/*
 * Adapts a LimitStateFunction to an OpenTURNS evaluation. A sample of standard-space points is
 * flattened row by row, mapped to input values by inputValues, evaluated as one batch and returned
 * as a one-column sample. Copies made by clone hold g and the inputs by pointer and share one
 * evaluation counter, so both must outlive every copy.
 */
#include "reliability/openturns/limit_state_evaluation.h"

#include "reliability/openturns/standard_space.h"

namespace kelvo {

LimitStateEvaluation::LimitStateEvaluation(LimitStateFunction& g,
                                           const std::vector<ReliabilityInput>& inputs)
    : g_(&g), inputs_(&inputs), evaluations_(std::make_shared<std::atomic<std::int64_t>>(0))
{
}

LimitStateEvaluation* LimitStateEvaluation::clone() const
{
    return new LimitStateEvaluation(*this);
}

OT::Point LimitStateEvaluation::operator()(const OT::Point& u) const
{
    // A single point goes through the batch path as a one-row sample, so it is counted the same
    // way.
    return (*this)(OT::Sample(1, u))[0];
}

OT::Sample LimitStateEvaluation::operator()(const OT::Sample& u) const
{
    const OT::UnsignedInteger count = u.getSize();
    const OT::UnsignedInteger d = u.getDimension();
    std::vector<double> standard(count * d);
    for (OT::UnsignedInteger i = 0; i < count; ++i)
        for (OT::UnsignedInteger j = 0; j < d; ++j)
            standard[i * d + j] = u(i, j);
    std::vector<double> values(standard.size());
    inputValues(*inputs_, standard, values);
    std::vector<double> g(count);
    g_->evaluate(values, g);
    *evaluations_ += static_cast<std::int64_t>(count);
    OT::Sample margins(count, 1);
    for (OT::UnsignedInteger i = 0; i < count; ++i)
        margins(i, 0) = g[i];
    return margins;
}

OT::UnsignedInteger LimitStateEvaluation::getInputDimension() const
{
    return inputs_->size();
}

OT::UnsignedInteger LimitStateEvaluation::getOutputDimension() const
{
    return 1;
}

} // namespace kelvo
