/*
 * Shows incremental load results in a chart dialog with a checklist of outputs. The list is filled
 * from incrementalOutputEntries, and each item holds its output id under outputRole. Any change in
 * the list rebuilds the plot from the ticked ids and replaces the chart and its crosshair. Mouse
 * moves update the crosshair and readout only while the plot has curves.
 */
#include "ui/plots/graph_increment_load.h"

#include "output/qt/incremental_chart.h"
#include "ui/plots/plot_chart_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// This item data role holds the output id.
constexpr int outputRole = Qt::UserRole;

} // namespace

TGraphIncrementLoad::TGraphIncrementLoad(const TParametres& model, TUserDialogs& dialogs,
                                         QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle("Incremental Load Analysis - Output Results");
    resize(1100, 680);

    ChartView = new TPlotChartView;
    QToolBar* toolBar = ChartView->makeToolBar(
        *this, dialogs, [this] { CheckListBoxClickCheck(); }, "Copy graph to clipboard");

    CheckListBox = new QListWidget;
    for (const IncrementalOutputEntry& entry : incrementalOutputEntries(model_)) {
        auto* item = new QListWidgetItem(
            QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())),
            CheckListBox);
        item->setData(outputRole, entry.output);
        item->setCheckState(Qt::Unchecked);
        // Outputs that were not computed are listed but cannot be checked.
        item->setFlags(entry.enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                     : Qt::NoItemFlags);
    }
    // The connection is made after the list is filled, so setting the initial unchecked states
    // does not rebuild the chart once per item.
    connect(CheckListBox, &QListWidget::itemChanged, this,
            &TGraphIncrementLoad::CheckListBoxClickCheck);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("Outputs"));
    side->addWidget(CheckListBox, 1);
    const TTrackedPlotParts parts = layOutTrackedPlot(*this, toolBar, side, ChartView);
    TrackingBox = parts.tracking;
    StatusBar = parts.statusBar;
    StatusPanels = parts.readout;

    connect(ChartView, &TPlotChartView::mouseMovedInChart, this,
            &TGraphIncrementLoad::RChartMouseMoveInChart);
    // The window opens with the first output that was computed.
    for (int row = 0; row < CheckListBox->count(); ++row)
        if (CheckListBox->item(row)->flags() & Qt::ItemIsEnabled) {
            CheckListBox->item(row)->setCheckState(Qt::Checked);
            break;
        }
}

void TGraphIncrementLoad::CheckListBoxClickCheck()
{
    std::vector<int> ticked;
    for (int row = 0; row < CheckListBox->count(); ++row) {
        const QListWidgetItem* item = CheckListBox->item(row);
        if (item->checkState() == Qt::Checked)
            ticked.push_back(item->data(outputRole).toInt());
    }
    // The ids are passed in list order.
    plot_ = incrementalPlot(model_, ticked);
    ChartView->showChart(
        buildIncrementalChart(plot_, QString::fromStdString(incrementalAbscissaTitle(model_))));
    // With no curves the crosshair stays empty; the mouse handler returns early in that case and
    // never uses it.
    crosshair_ = plot_.curves.empty() ? TCrosshair{} : TCrosshair::addTo(*ChartView->chart());
}

void TGraphIncrementLoad::RChartMouseMoveInChart(QPointF value)
{
    // The plot is checked first because there is no crosshair to move while it has no curves.
    if (plot_.curves.empty())
        return;
    QPointF shown = value;
    const bool tracking = TrackingBox->isChecked();
    if (tracking) {
        if (const auto tracked = trackIncremental(plot_, value.x(), value.y()))
            shown = {tracked->point.x, tracked->point.y};
    }
    crosshair_.show(tracking, shown);
    StatusPanels.show(shown);
}

} // namespace kelvo::ui
