/*
 * Shows the distribution of one Monte-Carlo input or output, with its statistics beside the chart.
 * Each tree item stores a code under entryRole: an input item keeps its item number and an output
 * item keeps 100 plus it. SectionListBoxSubItemClick turns that code back into selected_. Choosing
 * an item, switching between PDF and CDF, or pressing Full view all redraw through drawCurve,
 * which gets the curve and its statistics text from monteCarloCurve and replaces the chart. Mouse
 * moves then update the crosshair and the status-bar read-out, and while Tracking is ticked they
 * snap y to the curve.
 */
#include "ui/plots/graph_statistics.h"

#include "output/qt/chart_parts.h"
#include "output/qt/monte_carlo_chart.h"
#include "ui/plots/plot_chart_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// Item data role that holds each tree entry's encoded section and item number.
constexpr int entryRole = Qt::UserRole;

// Copies by pointer and length, so the string_view needs no terminating null.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TGraphStatistics::TGraphStatistics(const TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle("Probabilistic Analyses - Monte-Carlo simulations");
    resize(1100, 680);

    ChartView = new TPlotChartView;
    QToolBar* toolBar = ChartView->makeToolBar(
        *this, dialogs, [this] { SpeedButton5Click(); }, "Copy");

    SectionListBox = new QTreeWidget;
    SectionListBox->setHeaderHidden(true);
    SectionListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* inputs = new QTreeWidgetItem(SectionListBox, {"Random inputs"});
    auto* outputs = new QTreeWidgetItem(SectionListBox, {"Outputs"});
    for (const MonteCarloEntry& entry : monteCarloListEntries(model_)) {
        auto* item = new QTreeWidgetItem(
            entry.section == MonteCarloSection::inputs ? inputs : outputs, {fromView(entry.text)});
        // Packs section and item into one int, so output item 3 stores 103 and input item 3 stores
        // 3. The decoding below round-trips only item numbers 0 to 99.
        item->setData(0, entryRole,
                      QVariant::fromValue((entry.section == MonteCarloSection::inputs ? 0 : 100) +
                                          entry.item));
    }
    SectionListBox->expandAll();
    connect(SectionListBox, &QTreeWidget::itemClicked, this,
            &TGraphStatistics::SectionListBoxSubItemClick);

    auto* graphType = new QGroupBox("Select graph type:");
    PdfButton = new QRadioButton("PDF");
    CdfButton = new QRadioButton("CDF");
    PdfButton->setChecked(true);
    auto* typeLayout = new QHBoxLayout(graphType);
    typeLayout->addWidget(PdfButton);
    typeLayout->addWidget(CdfButton);
    // Only PdfButton is connected. The two buttons share a group box and are auto-exclusive, so
    // PdfButton toggles on either switch and each switch redraws once.
    connect(PdfButton, &QRadioButton::toggled, this, &TGraphStatistics::RadioGroupCDFClick);

    auto* statistics = new QFormLayout;
    const auto readout = [statistics](const QString& caption) {
        auto* label = new QLabel;
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        statistics->addRow(caption, label);
        return label;
    };
    MeanValue = readout("Mean =");
    StdDevValue = readout("St. Dev =");
    MinimumValue = readout("Minimum =");
    MaximumValue = readout("Maximum =");
    FailureValue = readout("p (failure) =");
    auto* side = new QVBoxLayout;
    side->addWidget(SectionListBox, 1);
    side->addWidget(graphType);
    side->addLayout(statistics);
    // Adds the Tracking box under the side controls, builds the status bar with its X and Y
    // panels, and lays out the whole window.
    const TTrackedPlotParts parts = layOutTrackedPlot(*this, toolBar, side, ChartView);
    TrackingBox = parts.tracking;
    StatusBar = parts.statusBar;
    StatusPanels = parts.readout;

    connect(ChartView, &TPlotChartView::mouseMovedInChart, this,
            &TGraphStatistics::RChartMouseMoveInChart);
    // The window opens on the first output, or on the first input when no output was kept.
    for (QTreeWidgetItem* section : {outputs, inputs})
        if (section->childCount() > 0) {
            // setCurrentItem does not emit itemClicked, so the handler is called directly to draw
            // the first curve.
            SectionListBox->setCurrentItem(section->child(0));
            SectionListBoxSubItemClick(section->child(0));
            break;
        }
}

void TGraphStatistics::SectionListBoxSubItemClick(QTreeWidgetItem* item)
{
    // Section headers have no parent and carry no code, so a click on one changes nothing.
    if (!item || !item->parent())
        return;
    const int code = item->data(0, entryRole).toInt();
    // For example, code 103 gives output item 3. The text is left empty because drawCurve uses
    // only the section and the item.
    selected_ = MonteCarloEntry{
        code >= 100 ? MonteCarloSection::outputs : MonteCarloSection::inputs, code % 100, {}};
    drawCurve();
}

void TGraphStatistics::RadioGroupCDFClick()
{
    drawCurve();
}

void TGraphStatistics::SpeedButton5Click()
{
    drawCurve();
}

void TGraphStatistics::drawCurve()
{
    // Nothing is drawn until an entry has been chosen.
    if (!selected_)
        return;
    const MonteCarloCurve curve =
        monteCarloCurve(model_, selected_->section, selected_->item, CdfButton->isChecked());
    MeanValue->setText(QString::fromStdString(curve.mean));
    StdDevValue->setText(QString::fromStdString(curve.stdDev));
    MinimumValue->setText(QString::fromStdString(curve.minimum));
    MaximumValue->setText(QString::fromStdString(curve.maximum));
    FailureValue->setText(QString::fromStdString(curve.failureProbability));
    const QTreeWidgetItem* item = SectionListBox->currentItem();
    // The chart title is the current tree item's text, or an empty title when no item is current.
    ChartView->showChart(buildMonteCarloChart(curve, item ? item->text(0) : QString()));
    // The old curve and crosshair belonged to the chart that showChart just deleted, so both are
    // dropped before deciding whether to keep new ones.
    curve_.reset();
    crosshair_ = {};
    // A curve without variation gets no crosshair and leaves curve_ empty, so later mouse moves do
    // nothing.
    if (curve.noVariation)
        return;
    curve_ = curve;
    crosshair_ = TCrosshair::addTo(*ChartView->chart());
}

void TGraphStatistics::RChartMouseMoveInChart(QPointF value)
{
    if (!curve_)
        return;
    double y = value.y();
    // With Tracking ticked, y is the curve's value at the mouse x rather than the mouse height, so
    // the crosshair follows the curve.
    if (TrackingBox->isChecked())
        y = curveValueAt(*curve_, value.x());
    // The crosshair is visible only while tracking, but the status panels update on every move.
    crosshair_.show(TrackingBox->isChecked(), {value.x(), y});
    StatusPanels.show({value.x(), y});
}

} // namespace kelvo::ui
