#pragma once

// "Stresses, uplift pressures and resultant": the diagrams of one joint under one load
// combination, with the joint's resultants and crack lengths beside them.

#include "model/parametres.h"
#include "output/plot/plot_joint.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace kelvo::ui {

class TPlotChartView;
class TUserDialogs;

class TGraphicsDlg : public QDialog {
    Q_OBJECT

  public:
    // Works on its own copy of `model` for its whole life.
    TGraphicsDlg(const TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // Draws joint j (0..N) under combination c (1..7) as a choice in the lists does; -1 for
    // either leaves nothing drawn.
    void select(int joint, int combination);

    // The chart shown now, and what it shows (nothing before both lists have a choice).
    TPlotChartView* chartView() const { return ChartView; }
    const std::optional<JointPlot>& shownPlot() const { return plot_; }

    QListWidget* JointList;
    QListWidget* CombinationList;
    QLabel* LabelNormal;
    QLabel* LabelUplift;
    QLabel* LabelShear;
    QLabel* LabelMoment;
    QLabel* LabelCrackUp;
    QLabel* LabelCrackDown;
    QLabel* StressValue;
    QLabel* PositionValue;

  public slots:
    void JointListChange();
    void CombinationListChange();
    void RChartMouseMoveInChart(QPointF value);
    void FullViewClick();
    void ValuesClick();

  private:
    void drawJointDiagram();
    void showReadouts();

    TParametres model_;
    TUserDialogs& dialogs_;
    TPlotChartView* ChartView;
    int joint_ = -1;
    int combination_ = -1;
    std::optional<JointPlot> plot_;
};

} // namespace kelvo::ui
