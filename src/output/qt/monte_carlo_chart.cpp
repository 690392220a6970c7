/*
 * Builds the Monte-Carlo chart with no legend. A curve without variation shows only a centred "No
 * variation" text. Otherwise the chart has two value axes from the curve's ranges and decimals and
 * a blue line through its points.
 */
#include "output/qt/monte_carlo_chart.h"

#include "output/qt/chart_parts.h"

namespace kelvo {

QChart* buildMonteCarloChart(const MonteCarloCurve& curve, const QString& variable)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    if (curve.noVariation) {
        addCentredText(*chart, "No variation");
        return chart;
    }
    // Trimmed, as a variable name may carry trailing padding.
    addValueAxis(*chart, Qt::AlignBottom, variable.trimmed(), curve.x, curve.xDecimals);
    addValueAxis(*chart, Qt::AlignLeft, QString::fromStdString(curve.yTitle), curve.y,
                 curve.yDecimals);
    addPolyline(*chart, curve.points, Qt::blue, 2);
    return chart;
}

} // namespace kelvo
