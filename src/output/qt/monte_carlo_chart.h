#pragma once

// The chart of a Monte-Carlo density or distribution.

#include "output/plot/plot_monte_carlo.h"

#include <QtCharts/QChart>

namespace kelvo {

// A new chart of `curve`, its abscissa titled `variable`; a curve without variation shows
// only "No variation".
QChart* buildMonteCarloChart(const MonteCarloCurve& curve, const QString& variable);

} // namespace kelvo
