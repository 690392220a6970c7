/*
 * Draws a joint's stress state: a position axis from 0 to the joint length and a stress axis
 * symmetric about zero with an uplift-pressure scale beside it. On these it draws the joint line,
 * the stress and uplift diagrams, the resultant arrow and the crack segments. The uplift scale and
 * the arrow are rebuilt by lambdas connected to axis-range and plot-area signals, so they follow
 * resizes, zooms and pans. The empty chart uses length 1 and half-height 1 to show the axes alone.
 */
#include "output/qt/joint_chart.h"

#include "output/qt/chart_parts.h"

#include <QtCharts/QCategoryAxis>

#include <memory>

namespace kelvo {

namespace {

const QColor axisColour(Qt::black);
const QColor crackColour(Qt::red);
const QColor normalColour(Qt::blue);
const QColor upliftColour(0, 160, 220);
const QColor shearColour(0, 140, 0);
const QColor resultantColour(Qt::magenta);

// Axes owned by the chart, passed to the uplift scale and the arrow so they can read the visible
// ranges.
struct JointAxes {
    QValueAxis* position;
    QValueAxis* stress;
};

// The uplift scale repeats the ordinate ticks at or below zero as positive pressures.
void addUpliftScale(QChart& chart, QValueAxis& stress)
{
    auto* scale = new QCategoryAxis(&chart);
    scale->setTitleText("Uplift pres.");
    scale->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    scale->setGridLineVisible(false);
    chart.addAxis(scale, Qt::AlignLeft);
    const auto redraw = [scale, &stress] {
        // Every old label is removed first; appending alone would keep labels left from the
        // previous range.
        for (const QString& label : scale->categoriesLabels())
            scale->remove(label);
        const PlotRange range = axisRange(stress);
        scale->setRange(range.minimum, range.maximum);
        // Starting the categories at the visible minimum lines the scale up with the stress axis
        // at every zoom.
        scale->setStartValue(range.minimum);
        // Uses the zoomed offset, matching the decimals followRange gives the stress axis after
        // each change.
        const int decimals = axisDecimals(range.span(), zoomedDecimalsOffset);
        for (const ScaleLabel& label : upliftScaleLabels(axisTicks(range), decimals))
            scale->append(QString::fromStdString(label.text), label.value);
    };
    // With the scale as context, the connection ends when the scale is deleted.
    QObject::connect(&stress, &QValueAxis::rangeChanged, scale, redraw);
    redraw();
}

JointAxes addJointAxes(QChart& chart, const JointAxisTitles& titles, double length,
                       double stressRange)
{
    const PlotRange x{0, length};
    // The stress axis runs from -V to V, so zero, where the joint lies, is centred.
    const PlotRange y{-stressRange, stressRange};
    JointAxes axes;
    axes.position = addValueAxis(chart, Qt::AlignBottom, QString::fromStdString(titles.abscissa), x,
                                 axisDecimals(x.span(), zoomedDecimalsOffset));
    axes.stress = addValueAxis(chart, Qt::AlignLeft, QString::fromStdString(titles.ordinate), y,
                               axisDecimals(y.span(), zoomedDecimalsOffset));
    addUpliftScale(chart, *axes.stress);
    return axes;
}

QChart* newChart()
{
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The arrow follows the plot area and the visible ranges, its size being set in pixels.
void addResultantArrow(QChart& chart, const JointPlot& plot, const JointAxes& axes)
{
    // Three empty series that redraw fills; only the shaft keeps a legend entry, and the two head
    // strokes are hidden from it.
    QLineSeries* shaft = addPolyline(chart, {}, resultantColour, 2, "Resultant");
    QLineSeries* left = addPolyline(chart, {}, resultantColour, 2);
    QLineSeries* right = addPolyline(chart, {}, resultantColour, 2);
    hideFromLegend(chart, *left);
    hideFromLegend(chart, *right);
    // A shared copy of the plot lets the lambda, copied into three connections, keep its data
    // after this call without copying the whole JointPlot each time.
    auto shown = std::make_shared<JointPlot>(plot);
    const auto redraw = [=, &chart] {
        const QRectF area = chart.plotArea();
        const auto arrow = resultantArrow(*shown, axisRange(*axes.position),
                                          axisRange(*axes.stress), area.width(), area.height());
        // When resultantArrow gives nothing, all three series get empty spans and the arrow
        // disappears.
        setPolyline(*shaft, arrow ? std::span<const PlotPoint>(arrow->shaft)
                                  : std::span<const PlotPoint>());
        setPolyline(*left, arrow ? std::span<const PlotPoint>(arrow->leftStroke)
                                 : std::span<const PlotPoint>());
        setPolyline(*right, arrow ? std::span<const PlotPoint>(arrow->rightStroke)
                                  : std::span<const PlotPoint>());
    };
    // The arrow depends on the plot area in pixels and on both visible ranges, so each of the
    // three signals redraws it.
    QObject::connect(&chart, &QChart::plotAreaChanged, shaft, redraw);
    QObject::connect(axes.position, &QValueAxis::rangeChanged, shaft, redraw);
    QObject::connect(axes.stress, &QValueAxis::rangeChanged, shaft, redraw);
    redraw();
}

} // namespace

QChart* buildEmptyJointChart(const JointAxisTitles& titles)
{
    QChart* chart = newChart();
    addJointAxes(*chart, titles, 1, 1);
    return chart;
}

QChart* buildJointChart(const JointPlot& plot, const JointAxisTitles& titles)
{
    QChart* chart = newChart();
    const JointAxes axes = addJointAxes(*chart, titles, plot.length, plot.stressRange);

    // The joint line at zero stress from 0 to the joint length, drawn but kept out of the legend.
    const std::array<PlotPoint, 2> jointAxis{PlotPoint{0, 0}, PlotPoint{plot.length, 0}};
    hideFromLegend(*chart, *addPolyline(*chart, jointAxis, axisColour, 1.5));
    addPolyline(*chart, plot.normalStressDiagram, normalColour, 2, "Normal stresses");
    // Uplift is drawn only when it has points, shear only when the plot says it is drawn.
    if (!plot.upliftDiagram.empty())
        addPolyline(*chart, plot.upliftDiagram, upliftColour, 2, "Uplift pressures");
    if (plot.shearDrawn)
        addPolyline(*chart, plot.shearDiagram, shearColour, 2, "Shear stresses");
    // Added after the axes exist, since its polylines bind to them and its redraw reads their
    // ranges.
    addResultantArrow(*chart, plot, axes);

    // Only the first crack drawn carries the name "Cracks", so the legend lists it once even with
    // both cracks present.
    bool crackNamed = false;
    for (const auto& crack : {plot.upstreamCrackSegment, plot.downstreamCrackSegment}) {
        if (!crack)
            continue;
        // The crack lies on the joint line at zero stress, width 4 over the 1.5 line so it shows.
        const std::array<PlotPoint, 2> segment{PlotPoint{crack->minimum, 0},
                                               PlotPoint{crack->maximum, 0}};
        QLineSeries* line =
            addPolyline(*chart, segment, crackColour, 4, crackNamed ? QString() : "Cracks");
        if (crackNamed)
            hideFromLegend(*chart, *line);
        crackNamed = true;
    }
    return chart;
}

} // namespace kelvo
