#pragma once

// The technical drawing of the section: what its chart shows and over which ranges.

#include "geometry/polygon.h"
#include "model/parametres.h"

#include <optional>
#include <utility>
#include <vector>

namespace kelvo {

struct ChartRanges {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};

// The ranges that show the whole section centred in a plot area of plotWidth × plotHeight
// pixels, with one scale on both axes: the section's larger relative extent takes 1/1.3 of
// the plot. Nothing when the geometry is not defined. A plot area not laid out yet (zero
// size) counts as square.
std::optional<ChartRanges> fittedChartRanges(const TParametres& model, double plotWidth,
                                             double plotHeight);

// Decimals of an axis's labels for the extent it shows: 0 above 20, 1 above 2, else 2.
int axisDecimals(double extent);

// The distance between labelled ticks of an axis showing `extent`: 1, 2 or 5 times a power of
// ten, giving about five to ten ticks.
double tickInterval(double extent);

// The outline from the heel round to the heel again: (0, A), (L1, B), (L1, D), (L2 + L3, F),
// (L2 + L4, G), (L2, G), (L2, E), (0, C), (0, A).
std::vector<Point> technicalOutline(const TParametres& model);

// Every lift joint 1..liftJointCount from its upstream end to its downstream end.
std::vector<std::pair<Point, Point>> liftJointLines(const TParametres& model);

// The drains with their gallery and the post-tensioning cables as lines of the chart, each a
// polyline in model coordinates. The drain line and the cables reach into the rock, a tenth of
// the section's height below its lowest point.
struct ChartDrainsAndCables {
    std::vector<std::vector<Point>> drainage; // the drain line and the gallery's outline
    std::vector<std::vector<Point>> cables;
};
ChartDrainsAndCables chartDrainsAndCables(const TParametres& model);

} // namespace kelvo
