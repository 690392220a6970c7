#pragma once

// The fragility curves and the annual failure probability as summary grids and lines of text.

#include "output/summary/summary_grid.h"
#include "reliability/annual_failure.h"
#include "reliability/fragility_curve.h"

#include <string>

namespace kelvo {

// One row per value of the curve: the value, beta, the failure probability, and for the
// sampling methods the coefficient of variation and the 95 % interval; then the evaluations of
// the limit state. A point not obtained shows "-" in every number; a value not reached (after
// a stop) has no row.
SummaryGrid fragilityGrid(const FragilityResult& result, const FragilityCurve& curve,
                          const std::string& quantityTitle, std::string caption);

// "The curve is monotone." or "The curve turns against its direction between 116 and 117, ...".
std::string fragilityTurnsText(const FragilityCurve& curve);

// One row per interval of the hazard curve: its ends, P(f | middle), the annual probability of
// a load in it and its share of the annual failure probability. The caption names the quantity.
SummaryGrid annualFailureGrid(const AnnualFailure& annual, const std::string& quantityTitle,
                              const std::string& caption);

// The total and what the two ends of the fragility curve and the loads above the hazard curve
// contribute, a line each.
std::string annualFailureText(const AnnualFailure& annual, const FragilityResult& result);

} // namespace kelvo
