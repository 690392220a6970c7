#pragma once

// The tracking cross-hair of the probabilistic and incremental plots and its status-bar
// read-out.

#include <QPointF>

class QChart;
class QCheckBox;
class QDialog;
class QLabel;
class QLineSeries;
class QStatusBar;
class QToolBar;
class QVBoxLayout;

namespace kelvo::ui {

// Two dash-dot maroon lines across the plot area, through one point.
struct TCrosshair {
    QLineSeries* vertical = nullptr;
    QLineSeries* horizontal = nullptr;

    // Adds the two (hidden) lines to a chart with its axes.
    static TCrosshair addTo(QChart& chart);

    // Shows the lines through `at`, or hides them.
    void show(bool visible, QPointF at) const;
};

// The first two panels of a status bar: "X = ..." and "Y = ...".
struct TTrackingReadout {
    QLabel* x = nullptr;
    QLabel* y = nullptr;

    static TTrackingReadout addTo(QStatusBar& statusBar);
    void show(QPointF at) const;
};

class TPlotChartView;

// The parts of a plot window with tracking that its layout creates.
struct TTrackedPlotParts {
    QCheckBox* tracking = nullptr; // "Tracking", on
    QStatusBar* statusBar = nullptr;
    TTrackingReadout readout;
};

// Lays `window` out: the tool bar, the controls of `side` above the "Tracking" box left of the
// chart, and the status bar below.
TTrackedPlotParts layOutTrackedPlot(QDialog& window, QToolBar* toolBar, QVBoxLayout* side,
                                    TPlotChartView* chart);

} // namespace kelvo::ui
