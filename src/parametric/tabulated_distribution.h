#pragma once

#include "parametric/sample_random.h"

#include <vector>

namespace kelvo {

// Random generator for a distribution tabulated over [xmin, xmax]: n equal bins, each with a
// shape value in [0, 1]; the density is the shape interpolated linearly from one bin's value
// to the next's (down to 0 across the last bin). Draws are made by rejection.
class TabulatedDistribution {
  public:
    static constexpr int minimumBinCount = 10;
    static constexpr int maximumBinCount = 4000;
    static constexpr int defaultBinCount = 500;

    TabulatedDistribution();

    void setRange(double xmin, double xmax);
    double xmin() const { return xmin_; }
    double xmax() const { return xmax_; }

    // Bin count clamped to 10..4000; every shape value becomes 1.
    void setBinCount(int n);
    int binCount() const { return static_cast<int>(shapes_.size()); }

    // Shape of bin `index` (1..n), clamped to [0, 1]; an index outside 1..n is ignored.
    void setShape(int index, double value);
    double shape(int index) const { return shapes_[static_cast<std::size_t>(index - 1)]; }

    // Maps the shape linearly so that its minimum becomes 0 and its maximum 1; a flat shape is
    // left as it is.
    void normalise();

    // s_j = exp(-0.5 (x_j - mean)^2 / stdDev^2) at x_j = xmin + (xmax - xmin)(j - 1)/n. When the
    // whole range lies so far in a tail that every value underflows to 0, the same curve is
    // stored scaled so that its largest value is 1 (the draws do not depend on the scale).
    void setGaussianShape(double mean, double stdDev);

    // Every shape value 1.
    void setUniformShape();

    // Lets the draws accept in proportion to the shape over its largest value, which draws the
    // same distribution with fewer rejections when the largest value is below 1. A shape that
    // is 0 everywhere describes no density: it is drawn as uniform. Any later change of the
    // shape undoes this.
    void prepareForDrawing();

    // One value by rejection: a bin i (0..n-1) and u in [0, 1) uniformly; the shape
    // interpolated at u within bin i is accepted when it reaches 1 or exceeds another uniform
    // number; the value is xmin + (i + u)(xmax - xmin)/n.
    double draw(SampleRandom& random) const;

  private:
    void resetAcceptance() { acceptanceScale_ = 1, flat_ = false; }

    double xmin_ = 0;
    double xmax_ = 1;
    std::vector<double> shapes_;
    double acceptanceScale_ = 1;
    bool flat_ = false;
};

} // namespace kelvo
