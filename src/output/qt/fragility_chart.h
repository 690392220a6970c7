#pragma once

// The chart of the fragility curves.

#include "output/plot/plot_fragility.h"

#include <QtCharts/QChart>

namespace kelvo {

// A new chart of `plot`: the value axis of the quantity at the bottom, the logarithmic axis of
// the failure probability on the left with each curve in its colour and the 95 % band of a
// sampling method in a light shade of it, and with a hazard curve its own logarithmic axis on
// the right and the curve dashed. A curve with no positive point draws nothing.
QChart* buildFragilityChart(const FragilityPlot& plot);

} // namespace kelvo
