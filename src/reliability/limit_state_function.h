#pragma once

#include <span>

namespace kelvo {

// A limit-state function g over points of dimension() values: g < 0 is failure.
class LimitStateFunction {
  public:
    virtual ~LimitStateFunction() = default;
    virtual int dimension() const = 0;
    // g of the points stored one after the other in `points` (dimension() values each), one
    // margin per point. The margins may not depend on how the points are batched.
    virtual void evaluate(std::span<const double> points, std::span<double> margins) = 0;
};

} // namespace kelvo
