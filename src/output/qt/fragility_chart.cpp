/*
 * Assembles the fragility chart: a linear value axis at the bottom and a base-10 log probability
 * axis on the left. Each non-empty curve gets an optional shaded band between its upper and lower
 * points, then a line with point markers. A hazard curve, when present, gets a second log axis on
 * the right. Series are attached through attach rather than addPolyline, which binds only to value
 * axes.
 */
#include "output/qt/fragility_chart.h"

#include "output/qt/chart_parts.h"

#include <QPen>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>

namespace kelvo {

namespace {

QLogValueAxis* addLogAxis(QChart& chart, Qt::Alignment alignment, const QString& title,
                          PlotRange range)
{
    auto* axis = new QLogValueAxis(&chart);
    axis->setBase(10);
    axis->setTitleText(title);
    // Labels read as powers like 1e-03, and eight minor ticks mark 2 to 9 times each decade.
    axis->setLabelFormat("%.0e");
    axis->setMinorTickCount(8);
    // Widened by a hair, so that a power of ten computed a rounding below or above the end
    // still gets its tick and label.
    axis->setRange(range.minimum * (1 - 1e-9), range.maximum * (1 + 1e-9));
    chart.addAxis(axis, alignment);
    return axis;
}

// A series not yet on any chart, used for a line or as one edge of an area series.
QLineSeries* lineOf(const std::vector<PlotPoint>& points)
{
    auto* series = new QLineSeries;
    setPolyline(*series, points);
    return series;
}

// The series is added to the chart before attachAxis, as the axes it is attached to must be on the
// same chart.
void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

QChart* buildFragilityChart(const FragilityPlot& plot)
{
    auto* chart = new QChart;
    QValueAxis* x =
        addValueAxis(*chart, Qt::AlignBottom, QString::fromStdString(plot.abscissaTitle), plot.x,
                     axisDecimals(plot.x.span(), fullViewDecimalsOffset));
    QLogValueAxis* probability =
        addLogAxis(*chart, Qt::AlignLeft, "Probability of failure", plot.probability);
    for (const FragilityPlotCurve& curve : plot.curves) {
        if (curve.points.empty())
            continue;
        const QColor colour(curve.colour.red, curve.colour.green, curve.colour.blue);
        const QString label = QString::fromStdString(curve.label).trimmed();
        // An upper edge means the curve has a 95 % band. The band is added before its line so the
        // line is drawn over the shade.
        if (!curve.upper.empty()) {
            auto* band = new QAreaSeries(lineOf(curve.upper), lineOf(curve.lower));
            band->setName(label + " (95 % interval)");
            QColor shade = colour;
            // Alpha 50 of 255 keeps the band light under the full-colour line.
            shade.setAlpha(50);
            band->setBrush(shade);
            band->setPen(Qt::NoPen);
            attach(*chart, band, x, probability);
        }
        QLineSeries* line = lineOf(curve.points);
        line->setName(label);
        QPen pen(colour);
        pen.setWidthF(2);
        line->setPen(pen);
        line->setPointsVisible(true);
        attach(*chart, line, x, probability);
    }
    // The hazard axis uses its own range, so both log axes share only the abscissa.
    if (!plot.hazard.empty()) {
        QLogValueAxis* hazard = addLogAxis(*chart, Qt::AlignRight,
                                           "Annual probability of exceedance", plot.hazardRange);
        QLineSeries* line = lineOf(plot.hazard);
        line->setName("Hazard curve");
        QPen pen(QColor(90, 90, 90));
        pen.setWidthF(1.5);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        attach(*chart, line, x, hazard);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

} // namespace kelvo
