#pragma once

// "Probabilistic Analyses - Monte-Carlo simulations": the density or cumulative distribution
// of a random input or an output of the last Monte-Carlo run, with its statistics.

#include "model/parametres.h"
#include "output/plot/plot_monte_carlo.h"
#include "ui/plots/plot_crosshair.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QRadioButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelvo::ui {

class TPlotChartView;
class TUserDialogs;

class TGraphStatistics : public QDialog {
    Q_OBJECT

  public:
    TGraphStatistics(const TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    TPlotChartView* chartView() const { return ChartView; }
    // The curve drawn now; empty while nothing is drawn.
    const std::optional<MonteCarloCurve>& shownCurve() const { return curve_; }

    QTreeWidget* SectionListBox;
    QRadioButton* PdfButton;
    QRadioButton* CdfButton;
    QCheckBox* TrackingBox;
    QLabel* MeanValue;
    QLabel* StdDevValue;
    QLabel* MinimumValue;
    QLabel* MaximumValue;
    QLabel* FailureValue;
    QStatusBar* StatusBar;
    TTrackingReadout StatusPanels;

  public slots:
    void SectionListBoxSubItemClick(QTreeWidgetItem* item);
    void RadioGroupCDFClick();
    void RChartMouseMoveInChart(QPointF value);
    void SpeedButton5Click();

  private:
    void drawCurve();

    TParametres model_;
    TPlotChartView* ChartView;
    std::optional<MonteCarloEntry> selected_;
    std::optional<MonteCarloCurve> curve_;
    TCrosshair crosshair_;
};

} // namespace kelvo::ui
