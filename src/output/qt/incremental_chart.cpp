/*
 * Builds the incremental-load chart: two value axes from the plot's ranges and decimals, then each
 * curve as a polyline with its label at its first point. The axes come first so polylines and
 * labels can bind to them, and without curves the chart stays empty.
 */
#include "output/qt/incremental_chart.h"

#include "output/qt/chart_parts.h"

namespace kelvo {

QChart* buildIncrementalChart(const IncrementalPlot& plot, const QString& abscissaTitle)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    if (plot.curves.empty())
        return chart;
    addValueAxis(*chart, Qt::AlignBottom, abscissaTitle, plot.x, plot.xDecimals);
    addValueAxis(*chart, Qt::AlignLeft, {}, plot.y, plot.yDecimals);
    for (const IncrementalCurve& curve : plot.curves) {
        const QColor colour(curve.colour.red, curve.colour.green, curve.colour.blue);
        // The label's padding is trimmed before it names the series and the text.
        const QString label = QString::fromStdString(std::string(curve.label)).trimmed();
        addPolyline(*chart, curve.points, colour, 2, label);
        addTextAtPoint(*chart, curve.points.front(), label, colour);
    }
    return chart;
}

} // namespace kelvo
