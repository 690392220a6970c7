/*
 * Shows a fragility result in a chart dialog. The plot data is computed once in the constructor
 * from the result and the optional hazard curve. showFullView builds a new chart from that data.
 * The mouse handler moves a two-line crosshair and fills the status readout. The side label lists
 * each curve's turns and, when there is a hazard curve, its annual failure probability or the
 * reason there is none. The crosshair lines are created anew with each chart, so showFullView has
 * to run before a mouse move reaches RChartMouseMoveInChart.
 */
#include "ui/plots/graph_fragility.h"

#include "output/format/summary_format.h"
#include "output/qt/chart_parts.h"
#include "output/qt/fragility_chart.h"
#include "output/summary/fragility_summary.h"
#include "output/summary/parametric_summary.h"
#include "ui/plots/plot_chart_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

namespace kelvo::ui {

namespace {

// The text beside the chart: per curve its turns and, with a hazard curve, its annual failure
// probability and what the ends of the curve contribute.
QString resultsText(const FragilityResult& result, const std::optional<HazardCurve>& hazard)
{
    // The label text is built as one string with a blank line after each curve.
    std::string text;
    for (const FragilityCurve& curve : result.curves) {
        text += std::string(monteCarloOutputName(curve.output)) + "\n" + fragilityTurnsText(curve) +
                "\n";
        if (hazard) {
            const CurveAnnualFailure annual = annualFailureOfCurve(result, curve, *hazard);
            // When annual.annual is empty, the reason given in annual.missing is shown instead.
            text += annual.annual ? annualFailureText(*annual.annual, result)
                                  : "No annual failure probability: " + annual.missing + "\n";
        }
        text += "\n";
    }
    return QString::fromStdString(text);
}

QLineSeries* crosshairLine(QChart& chart)
{
    // The series is a child of the chart, so it goes away when that chart is replaced.
    auto* line = new QLineSeries(&chart);
    QPen pen(QColor(128, 0, 0));
    pen.setStyle(Qt::DashDotLine);
    line->setPen(pen);
    chart.addSeries(line);
    // It attaches to the first horizontal and vertical axes, so it is called only on a chart that
    // has been built with both.
    line->attachAxis(chart.axes(Qt::Horizontal).front());
    line->attachAxis(chart.axes(Qt::Vertical).front());
    // The line stays hidden until tracking turns it on.
    line->setVisible(false);
    hideFromLegend(chart, *line);
    return line;
}

} // namespace

TGraphFragility::TGraphFragility(FragilityResult result, std::optional<HazardCurve> hazard,
                                 bool imperialUnits, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), result_(std::move(result)), hazard_(std::move(hazard)),
      plot_(fragilityPlot(result_, hazard_ ? &*hazard_ : nullptr, imperialUnits))
{
    setWindowTitle("System response curve");
    resize(1200, 720);

    ChartView = new TPlotChartView;
    QToolBar* toolBar = ChartView->makeToolBar(
        *this, dialogs, [this] { showFullView(); }, "Copy graph to clipboard");
    ResultsLabel = new QLabel(resultsText(result_, hazard_));
    ResultsLabel->setObjectName("ResultsLabel");
    ResultsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ResultsLabel->setWordWrap(true);
    // The side label is kept to 300 pixels wide and wraps its text.
    ResultsLabel->setMaximumWidth(300);
    ResultsLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* side = new QVBoxLayout;
    side->addWidget(ResultsLabel, 1);
    const TTrackedPlotParts parts = layOutTrackedPlot(*this, toolBar, side, ChartView);
    TrackingBox = parts.tracking;
    StatusBar = parts.statusBar;
    StatusPanels = parts.readout;
    // This call comes before the mouse connection, so the crosshair lines exist before the first
    // move arrives.
    showFullView();
    connect(ChartView, &TPlotChartView::mouseMovedInChart, this,
            &TGraphFragility::RChartMouseMoveInChart);
}

void TGraphFragility::showFullView()
{
    QChart* chart = buildFragilityChart(plot_);
    chart->setTitle("System response curve");
    ChartView->showChart(chart);
    // The new lines replace the pointers to the previous chart's lines.
    vertical_ = crosshairLine(*chart);
    horizontal_ = crosshairLine(*chart);
}

void TGraphFragility::RChartMouseMoveInChart(QPointF value)
{
    QPointF shown = value;
    const bool tracking = TrackingBox->isChecked();
    // Tracking snaps the shown point to the curve point that trackFragility returns. When it
    // returns nothing, the raw mouse position is used.
    if (tracking)
        if (const auto tracked = trackFragility(plot_, value.x(), value.y()))
            shown = {tracked->point.x, tracked->point.y};
    // Showing a series shows its legend marker again.
    for (QLineSeries* line : {vertical_, horizontal_}) {
        // Both lines are visible only while tracking is on.
        line->setVisible(tracking);
        hideFromLegend(*ChartView->chart(), *line);
    }
    if (tracking) {
        // The lines span the current axis ranges, read on each move so that they follow pan and
        // zoom.
        const auto* x = qobject_cast<QValueAxis*>(ChartView->chart()->axes(Qt::Horizontal).front());
        const auto* y =
            qobject_cast<QLogValueAxis*>(ChartView->chart()->axes(Qt::Vertical).front());
        vertical_->replace({{shown.x(), y->min()}, {shown.x(), y->max()}});
        horizontal_->replace({{x->min(), shown.y()}, {x->max(), shown.y()}});
    }
    // X is shown with 6 significant digits. Pf is shown in scientific notation with four decimals;
    // for example 0.000123 reads "1.2300e-04".
    StatusPanels.x->setText(QString("X = %1").arg(shown.x(), 0, 'g', 6));
    StatusPanels.y->setText(
        QString("Pf = %1").arg(QString::fromStdString(formatValue("%.4e", shown.y()))));
}

} // namespace kelvo::ui
