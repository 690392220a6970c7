#pragma once

// The chart of a joint's stresses, uplift pressures and resultant.

#include "output/plot/plot_joint.h"

#include <QtCharts/QChart>

namespace kelvo {

// A new chart of `plot` with the axis titles `titles`: the joint axis with its cracked parts,
// the normal stress, uplift and shear diagrams, the resultant arrow (kept one fifth of the plot
// height long as the chart is resized or zoomed) and the uplift scale beside the ordinate.
QChart* buildJointChart(const JointPlot& plot, const JointAxisTitles& titles);

// A chart with the axes and uplift scale only, shown while no joint or combination is chosen.
QChart* buildEmptyJointChart(const JointAxisTitles& titles);

} // namespace kelvo
