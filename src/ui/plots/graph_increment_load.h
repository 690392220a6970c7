#pragma once

// "Incremental Load Analysis - Output Results": the ticked outputs of the incremental load
// analysis against the incremented quantity.

#include "model/parametres.h"
#include "output/plot/plot_incremental.h"
#include "ui/plots/plot_crosshair.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QStatusBar;

namespace kelvo::ui {

class TPlotChartView;
class TUserDialogs;

class TGraphIncrementLoad : public QDialog {
    Q_OBJECT

  public:
    TGraphIncrementLoad(const TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    TPlotChartView* chartView() const { return ChartView; }
    // The curves drawn now (none while no output is ticked).
    const IncrementalPlot& shownPlot() const { return plot_; }

    QListWidget* CheckListBox;
    QCheckBox* TrackingBox;
    QStatusBar* StatusBar;
    TTrackingReadout StatusPanels;

  public slots:
    void CheckListBoxClickCheck();
    void RChartMouseMoveInChart(QPointF value);

  private:
    TParametres model_;
    TPlotChartView* ChartView;
    IncrementalPlot plot_;
    TCrosshair crosshair_;
};

} // namespace kelvo::ui
