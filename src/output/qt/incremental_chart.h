#pragma once

// The chart of the incremental load analysis.

#include "output/plot/plot_incremental.h"

#include <QtCharts/QChart>

namespace kelvo {

// A new chart of the curves of `plot`, each in its colour with its label at its first point,
// against the incremented quantity titled `abscissaTitle`. Without curves it has no axes.
QChart* buildIncrementalChart(const IncrementalPlot& plot, const QString& abscissaTitle);

} // namespace kelvo
