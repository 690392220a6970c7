/*
 * Builds the tracking crosshair and its status-bar read-out for plot windows that use tracking.
 * TCrosshair::addTo adds two hidden dash-dot line series to a chart. show later stretches them
 * through a point across the chart's current value-axis ranges. layOutTrackedPlot assembles the
 * window and returns the Tracking box, status bar and read-out it created.
 */
#include "ui/plots/plot_crosshair.h"

#include "output/plot/plot_monte_carlo.h"
#include "output/qt/chart_parts.h"
#include "ui/plots/plot_chart_view.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

const QColor crosshairColour(128, 0, 0);

// Gives the range of the first axis in that orientation when it is a QValueAxis, and a default
// PlotRange otherwise.
PlotRange rangeOf(const QChart& chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    const auto* axis = axes.isEmpty() ? nullptr : qobject_cast<const QValueAxis*>(axes.front());
    return axis ? axisRange(*axis) : PlotRange{};
}

} // namespace

TCrosshair TCrosshair::addTo(QChart& chart)
{
    TCrosshair crosshair;
    // Loops over the addresses of both members so the two lines get the same setup.
    for (QLineSeries** line : {&crosshair.vertical, &crosshair.horizontal}) {
        *line = addPolyline(chart, {}, crosshairColour, 1);
        QPen pen = (*line)->pen();
        pen.setStyle(Qt::DashDotLine);
        (*line)->setPen(pen);
        (*line)->setVisible(false);
        hideFromLegend(chart, **line);
    }
    return crosshair;
}

void TCrosshair::show(bool visible, QPointF at) const
{
    // A default crosshair has null lines and does nothing, which is what the windows hold while no
    // curve is drawn.
    if (!vertical || !horizontal)
        return;
    vertical->setVisible(visible);
    horizontal->setVisible(visible);
    if (!visible)
        return;
    // The ranges are read on every call, so the lines span the axes as they are after any zoom or
    // pan.
    const PlotRange x = rangeOf(*vertical->chart(), Qt::Horizontal);
    const PlotRange y = rangeOf(*vertical->chart(), Qt::Vertical);
    const std::array<PlotPoint, 2> across{PlotPoint{at.x(), y.minimum},
                                          PlotPoint{at.x(), y.maximum}};
    const std::array<PlotPoint, 2> along{PlotPoint{x.minimum, at.y()},
                                         PlotPoint{x.maximum, at.y()}};
    setPolyline(*vertical, across);
    setPolyline(*horizontal, along);
}

TTrackingReadout TTrackingReadout::addTo(QStatusBar& statusBar)
{
    TTrackingReadout readout{new QLabel, new QLabel};
    for (QLabel* panel : {readout.x, readout.y}) {
        // Each panel is at least 160 pixels wide, so its text has room to change as the mouse
        // moves.
        panel->setMinimumWidth(160);
        statusBar.addWidget(panel);
    }
    return readout;
}

void TTrackingReadout::show(QPointF at) const
{
    x->setText(QString::fromStdString(trackingXText(at.x())));
    y->setText(QString::fromStdString(trackingYText(at.y())));
}

TTrackedPlotParts layOutTrackedPlot(QDialog& window, QToolBar* toolBar, QVBoxLayout* side,
                                    TPlotChartView* chart)
{
    TTrackedPlotParts parts;
    parts.tracking = new QCheckBox("Tracking");
    // Tracking starts ticked.
    parts.tracking->setChecked(true);
    side->addWidget(parts.tracking);
    auto* body = new QHBoxLayout;
    body->addLayout(side);
    body->addWidget(chart, 1);
    parts.statusBar = new QStatusBar;
    parts.readout = TTrackingReadout::addTo(*parts.statusBar);
    // The layout is set on window, which takes ownership of all the widgets added below.
    auto* layout = new QVBoxLayout(&window);
    layout->setMenuBar(toolBar);
    layout->addLayout(body);
    layout->addWidget(parts.statusBar);
    return parts;
}

} // namespace kelvo::ui
