#pragma once

// "System response curve": the fragility curves of a run against the load quantity, on a
// logarithmic probability axis, with the hazard curve when one was given and the annual failure
// probability of each curve beside the chart.

#include "output/plot/plot_fragility.h"
#include "reliability/annual_failure.h"
#include "reliability/fragility_curve.h"
#include "ui/plots/plot_crosshair.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineSeries;
class QStatusBar;

namespace kelvo::ui {

class TPlotChartView;
class TUserDialogs;

class TGraphFragility : public QDialog {
    Q_OBJECT

  public:
    TGraphFragility(FragilityResult result, std::optional<HazardCurve> hazard, bool imperialUnits,
                    TUserDialogs& dialogs, QWidget* parent = nullptr);

    TPlotChartView* chartView() const { return ChartView; }
    const FragilityPlot& shownPlot() const { return plot_; }

    QLabel* ResultsLabel;
    QCheckBox* TrackingBox;
    QStatusBar* StatusBar;
    TTrackingReadout StatusPanels;

  public slots:
    void showFullView();
    void RChartMouseMoveInChart(QPointF value);

  private:
    FragilityResult result_;
    std::optional<HazardCurve> hazard_;
    FragilityPlot plot_;
    TPlotChartView* ChartView;
    QLineSeries* vertical_ = nullptr;
    QLineSeries* horizontal_ = nullptr;
};

} // namespace kelvo::ui
