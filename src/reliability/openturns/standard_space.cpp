#include "reliability/openturns/standard_space.h"

#include "reliability/input_quantiles.h"

#include <openturns/DistFunc.hxx>

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// The quantile of Normal(mean, stdDev) truncated to [lower, upper] for the probability p of
// the lower tail or, with upperTail, of the upper one. It is computed from the distribution
// function in the lower half of the normal law and from the survival function in the upper
// half, where each is small and exact.
double truncatedNormalQuantile(double mean, double stdDev, double lower, double upper, double p,
                               bool upperTail)
{
    const double a = (lower - mean) / stdDev;
    const double b = (upper - mean) / stdDev;
    double z = 0;
    if (a >= 0 || (upperTail && b > 0)) {
        const double sa = OT::DistFunc::pNormal(a, true);
        const double sb = OT::DistFunc::pNormal(b, true);
        z = OT::DistFunc::qNormal(upperTail ? sb + p * (sa - sb) : sa - p * (sa - sb), true);
    } else {
        const double fa = OT::DistFunc::pNormal(a);
        const double fb = OT::DistFunc::pNormal(b);
        z = OT::DistFunc::qNormal(upperTail ? fb - p * (fb - fa) : fa + p * (fb - fa));
    }
    return std::clamp(mean + stdDev * z, lower, upper);
}

} // namespace

double inputValue(const ReliabilityInput& input, double u)
{
    const bool upperTail = u > 0;
    const double p = OT::DistFunc::pNormal(-std::abs(u));
    switch (input.law) {
    case InputLaw::uniform:
        return uniformQuantile(input, p, upperTail);
    case InputLaw::normal:
        return truncatedNormalQuantile(input.location, input.scale, input.lower, input.upper, p,
                                       upperTail);
    case InputLaw::logNormal:
        return std::exp(truncatedNormalQuantile(input.location, input.scale, input.lower,
                                                input.upper, p, upperTail));
    case InputLaw::tabulated:
        return tabulatedQuantile(input, p, upperTail);
    }
    return 0;
}

void inputValues(const std::vector<ReliabilityInput>& inputs, std::span<const double> u,
                 std::span<double> x)
{
    const std::size_t d = inputs.size();
    for (std::size_t i = 0; i < u.size(); ++i)
        x[i] = inputValue(inputs[i % d], u[i]);
}

} // namespace kelvo
