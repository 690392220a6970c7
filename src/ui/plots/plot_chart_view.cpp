/*
 * Extends QChartView with four mouse modes chosen from a tool bar, and with copying and saving of
 * the chart picture. setMouseMode sets the rubber band and the cursor for a mode. The press, move
 * and release handlers take over panning and zoom-by-position and pass other cases to QChartView,
 * which does the rubber-band zoom. Each move over a plot area that has series emits
 * mouseMovedInChart in chart coordinates. showChart deletes the previous chart, so anything taken
 * from that chart is invalid after the call.
 */
#include "ui/plots/plot_chart_view.h"

#include "model/file_replace.h"
#include "output/qt/chart_image.h"
#include "ui/widgets/user_dialogs.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMouseEvent>
#include <QToolBar>

namespace kelvo::ui {

namespace {

// A click in the zoom-by-position mode zooms in by this factor around the clicked point; a
// right click zooms out by it.
constexpr qreal positionZoomFactor = 2;

} // namespace

// Starts with an empty chart, so chart() is not null before the first showChart. Mouse tracking
// delivers moves even when no button is held.
TPlotChartView::TPlotChartView(QWidget* parent) : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
}

void TPlotChartView::showChart(QChart* chart)
{
    // The previous chart is taken before setChart and deleted after it, because setChart releases
    // the old chart without deleting it.
    QChart* previous = this->chart();
    setChart(chart);
    delete previous;
    chart->setAcceptHoverEvents(true);
}

void TPlotChartView::setMouseMode(TMouseMode mode)
{
    mode_ = mode;
    // Only Drag mode uses the rubber band. Zoom mode handles its clicks in mousePressEvent.
    setRubberBand(mode == TMouseMode::zoomWindow ? QChartView::RectangleRubberBand
                                                 : QChartView::NoRubberBand);
    setCursor(mode == TMouseMode::pan    ? Qt::OpenHandCursor
              : mode == TMouseMode::none ? Qt::ArrowCursor
                                         : Qt::CrossCursor);
}

void TPlotChartView::copyToClipboard()
{
    QApplication::clipboard()->setPixmap(grab());
}

void TPlotChartView::saveAs(TUserDialogs& dialogs)
{
    const QStringList filters{"PNG pictures (*.png)", "SVG drawings (*.svg)"};
    const std::optional<TChosenFile> chosen =
        dialogs.chooseFileToSave(this, "Save the chart", QString(), filters);
    if (!chosen)
        return;
    // A .svg extension chooses SVG. Otherwise the chosen filter decides: "plot" saved with filter
    // 1 gives SVG, and "plot" saved with filter 0 gives PNG.
    const bool svg = chosen->fileName.endsWith(".svg", Qt::CaseInsensitive) ||
                     (chosen->filterIndex == 1 && !chosen->fileName.endsWith(".png"));
    try {
        saveChartImage(*this, chosen->fileName.toStdString(),
                       svg ? ChartImageFormat::svg : ChartImageFormat::png);
    } catch (const FileWriteError& e) {
        dialogs.warn(this, QString::fromStdString(e.what()));
    }
}

QToolBar* TPlotChartView::makeToolBar(QDialog& window, TUserDialogs& dialogs,
                                      const std::function<void()>& fullView,
                                      const QString& copyCaption)
{
    auto* toolBar = new QToolBar;
    auto* group = new QActionGroup(toolBar);
    const struct {
        const char* text;
        TMouseMode mode;
    } buttons[] = {{"None", TMouseMode::none},
                   {"Pan", TMouseMode::pan},
                   {"Drag", TMouseMode::zoomWindow},
                   {"Zoom", TMouseMode::zoomPosition}};
    for (const auto& button : buttons) {
        QAction* action = toolBar->addAction(button.text);
        action->setCheckable(true);
        // The checked button follows the current mode. A QActionGroup is exclusive by default, so
        // only one mode stays checked.
        action->setChecked(button.mode == mode_);
        group->addAction(action);
        const TMouseMode mode = button.mode;
        connect(action, &QAction::triggered, this, [this, mode] { setMouseMode(mode); });
    }
    toolBar->addSeparator();
    connect(toolBar->addAction("Full view"), &QAction::triggered, this, fullView);
    connect(toolBar->addAction(copyCaption), &QAction::triggered, this,
            &TPlotChartView::copyToClipboard);
    connect(toolBar->addAction("Save..."), &QAction::triggered, this,
            [this, &dialogs] { saveAs(dialogs); });
    connect(toolBar->addAction("Close"), &QAction::triggered, &window, &QDialog::close);
    return toolBar;
}

void TPlotChartView::mousePressEvent(QMouseEvent* event)
{
    // A left press starts a pan. The press point is stored and the hand closes.
    if (mode_ == TMouseMode::pan && event->button() == Qt::LeftButton) {
        panFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (mode_ == TMouseMode::zoomPosition) {
        const QRectF area = chart()->plotArea();
        if (event->button() == Qt::LeftButton) {
            // Zooms in on a rectangle half the plot area's size, centred on the click. For
            // example, a 400 by 300 area gives a 200 by 150 rectangle, which doubles the scale.
            QRectF zoomed(QPointF(), area.size() / positionZoomFactor);
            zoomed.moveCenter(event->position());
            chart()->zoomIn(zoomed);
        } else if (event->button() == Qt::RightButton) {
            // A right click passes a rectangle twice the area's size to zoomIn, which zooms out by
            // 2 around the clicked point.
            QRectF widened(QPointF(), area.size() * positionZoomFactor);
            widened.moveCenter(event->position());
            chart()->zoomIn(widened);
        }
        // Other buttons are swallowed in this mode.
        return;
    }
    QChartView::mousePressEvent(event);
}

void TPlotChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (panFrom_) {
        const QPointF step = event->position() - *panFrom_;
        // x is scrolled by minus the drag because the view moves against the hand. y is scrolled
        // by plus the drag because screen y grows downward while chart y grows upward. The start
        // point is then reset so each step counts once.
        chart()->scroll(-step.x(), step.y());
        panFrom_ = event->position();
    }
    if (chart()->plotArea().contains(event->position()) && !chart()->series().isEmpty())
        emit mouseMovedInChart(chart()->mapToValue(event->position()));
    // The base class still receives the move, which it needs to drag the rubber band.
    QChartView::mouseMoveEvent(event);
}

void TPlotChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (panFrom_) {
        // Releasing any button ends a pan, and the release is not passed on.
        panFrom_.reset();
        setCursor(Qt::OpenHandCursor);
        return;
    }
    // The rubber band's right click zooms out to the whole chart; the windows' "Full view"
    // does that with their own scales.
    if (event->button() == Qt::RightButton && mode_ == TMouseMode::zoomWindow)
        return;
    QChartView::mouseReleaseEvent(event);
}

} // namespace kelvo::ui
