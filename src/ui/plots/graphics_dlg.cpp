/*
 * Shows the stress and uplift diagrams of one joint under one load combination. A choice in either
 * list goes through select, which turns an out-of-range index into -1 and calls drawJointDiagram.
 * drawJointDiagram builds a JointPlot, replaces the chart and refreshes the resultant read-outs.
 * When either choice is -1 it shows an empty chart instead. Mouse moves fill the stress and
 * position read-outs, Full view redraws the diagram, and Values opens the plot's values as text in
 * a modal TGraphicValue window.
 */
#include "ui/plots/graphics_dlg.h"

#include "output/qt/joint_chart.h"
#include "ui/plots/graphic_value.h"
#include "ui/plots/plot_chart_view.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// Adds a caption and a selectable fixed-font value label as a new row at the bottom of the grid.
// Returns the value label so the caller can fill it later.
QLabel* addReadout(QGridLayout& grid, const QString& caption)
{
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(caption), row, 0);
    auto* value = new QLabel;
    value->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid.addWidget(value, row, 1);
    return value;
}

} // namespace

TGraphicsDlg::TGraphicsDlg(const TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs)
{
    setWindowTitle("Stresses, uplift pressures and resultant");
    resize(1150, 700);

    ChartView = new TPlotChartView;
    QToolBar* toolBar = ChartView->makeToolBar(
        *this, dialogs_, [this] { FullViewClick(); }, "Copy");
    auto* values = new QAction("Values", toolBar);
    // Inserted before the last tool-bar action, which is Close, so Values sits just to its left.
    toolBar->insertAction(toolBar->actions().back(), values);
    connect(values, &QAction::triggered, this, &TGraphicsDlg::ValuesClick);

    JointList = new QListWidget;
    for (const std::string& entry : jointListEntries(model_))
        JointList->addItem(QString::fromStdString(entry));
    JointList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CombinationList = new QListWidget;
    for (const CombinationEntry& entry : combinationListEntries(model_))
        CombinationList->addItem(
            QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    // Leaves room for about seven rows plus a few pixels of frame before the list scrolls.
    CombinationList->setMaximumHeight(CombinationList->sizeHintForRow(0) * 7 + 8);
    connect(JointList, &QListWidget::currentRowChanged, this, &TGraphicsDlg::JointListChange);
    connect(CombinationList, &QListWidget::currentRowChanged, this,
            &TGraphicsDlg::CombinationListChange);
    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel("Joints"));
    lists->addWidget(JointList, 1);
    lists->addWidget(new QLabel("Load combinations"));
    lists->addWidget(CombinationList);

    auto* readouts = new QGridLayout;
    LabelNormal = addReadout(*readouts, "Normal force");
    LabelUplift = addReadout(*readouts, "Uplift force");
    LabelShear = addReadout(*readouts, "Shear force");
    LabelMoment = addReadout(*readouts, "Moment");
    LabelCrackUp = addReadout(*readouts, "U/S crack");
    LabelCrackDown = addReadout(*readouts, "D/S crack");
    // A 20-pixel gap row separates the resultants from the mouse read-outs.
    readouts->setRowMinimumHeight(readouts->rowCount(), 20);
    StressValue = addReadout(*readouts, "Stress =");
    PositionValue = addReadout(*readouts, "Position =");
    // A stretch row below the read-outs keeps them packed at the top.
    readouts->setRowStretch(readouts->rowCount(), 1);

    auto* body = new QHBoxLayout;
    body->addLayout(lists);
    body->addWidget(ChartView, 1);
    body->addLayout(readouts);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addLayout(body);

    connect(ChartView, &TPlotChartView::mouseMovedInChart, this,
            &TGraphicsDlg::RChartMouseMoveInChart);
    // The window opens on the first joint and the first combination of the lists.
    ChartView->showChart(buildEmptyJointChart(jointAxisTitles(model_)));
    // Each setCurrentRow emits currentRowChanged. The first one leaves the chart empty because the
    // joint is still -1, and the second one draws.
    if (CombinationList->count() > 0)
        CombinationList->setCurrentRow(0);
    if (JointList->count() > 0)
        JointList->setCurrentRow(0);
}

void TGraphicsDlg::select(int joint, int combination)
{
    // Joints run from 0 to liftJointCount inclusive and combinations from 1 to combinationCount.
    // Anything else becomes -1.
    joint_ = joint >= 0 && joint <= model_.liftJointCount ? joint : -1;
    combination_ = combination >= 1 && combination < combinationCount + 1 ? combination : -1;
    drawJointDiagram();
}

void TGraphicsDlg::JointListChange()
{
    // The list row is mapped to a joint number through jointOfListEntry. The current combination
    // is kept.
    select(jointOfListEntry(model_, JointList->currentRow()), combination_);
}

void TGraphicsDlg::CombinationListChange()
{
    const QListWidgetItem* item = CombinationList->currentItem();
    // The combination comes from the entry's text, not its row. With no current item it is -1,
    // which leaves the chart empty.
    select(joint_, item ? combinationOfListEntry(item->text().toStdString()) : -1);
}

void TGraphicsDlg::drawJointDiagram()
{
    // The read-out under the mouse belonged to the diagram drawn before.
    StressValue->clear();
    PositionValue->clear();
    // Without both a joint and a combination there is no plot, so Values does nothing and the
    // read-outs are reset.
    if (joint_ < 0 || combination_ < 0) {
        plot_.reset();
        ChartView->showChart(buildEmptyJointChart(jointAxisTitles(model_)));
        showReadouts();
        return;
    }
    plot_ = jointPlot(model_, joint_, combination_);
    ChartView->showChart(buildJointChart(*plot_, jointAxisTitles(model_)));
    showReadouts();
}

void TGraphicsDlg::showReadouts()
{
    // With no plot, the labels take the strings of a default-constructed JointReadouts.
    const JointReadouts r = plot_ ? jointReadouts(*plot_) : JointReadouts{};
    LabelNormal->setText(QString::fromStdString(r.normal));
    LabelUplift->setText(QString::fromStdString(r.uplift));
    LabelShear->setText(QString::fromStdString(r.shear));
    LabelMoment->setText(QString::fromStdString(r.moment));
    LabelCrackUp->setText(QString::fromStdString(r.crackUp));
    LabelCrackDown->setText(QString::fromStdString(r.crackDown));
}

void TGraphicsDlg::RChartMouseMoveInChart(QPointF value)
{
    // The read-outs follow the mouse whether or not a diagram is drawn.
    StressValue->setText(QString::fromStdString(stressReadout(value.y())));
    PositionValue->setText(QString::fromStdString(positionReadout(value.x())));
}

void TGraphicsDlg::FullViewClick()
{
    drawJointDiagram();
}

void TGraphicsDlg::ValuesClick()
{
    if (!plot_)
        return;
    // Runs modally and is destroyed on return. Edits made in it do not change plot_.
    TGraphicValue values(QString::fromStdString(graphicValuesText(*plot_)), dialogs_, this);
    values.exec();
}

} // namespace kelvo::ui
