/*
 * Draws the section as a line chart: the outline, lift joints, drainage and cables, on two value
 * axes. A new model replaces all series and fits the axes to it. The view fixes the plot area's
 * margins itself and fits the ranges to that area on every resize. A pop-up menu picks the mouse
 * mode: none, pan (dragging scrolls the chart) or zoom (a rubber band), and offers a full view.
 * Mouse moves inside the plot area emit the coordinates under the cursor.
 */
#include "ui/frame/section_technical_view.h"

#include "output/drawing/section_chart_layout.h"
#include "output/drawing/section_readout.h"

#include <QActionGroup>
#include <QChart>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QValueAxis>

#include <cmath>

namespace kelvo::ui {

namespace {

// The labels follow the extent an axis shows, after a fit as after a zoom or a pan.
void followExtent(QValueAxis* axis)
{
    // The number of decimals and the tick spacing both come from the range shown, so they change
    // after a zoom or a pan.
    const double extent = axis->max() - axis->min();
    axis->setLabelFormat(QString("%.%1f").arg(axisDecimals(extent)));
    axis->setTickInterval(tickInterval(extent));
}

QLineSeries* lineSeries(const std::vector<Point>& points, const QPen& pen)
{
    auto* series = new QLineSeries;
    for (const Point& p : points)
        series->append(p.x, p.y);
    series->setPen(pen);
    return series;
}

// The outline and the lift joints, with their points marked.
QLineSeries* blackLine(const std::vector<Point>& points)
{
    QLineSeries* series = lineSeries(points, QPen(Qt::black, 1));
    series->setPointsVisible(true);
    series->setMarkerSize(4);
    return series;
}

} // namespace

TSectionTechnicalView::TSectionTechnicalView(QWidget* parent)
    : QChartView(parent), axisX_(new QValueAxis), axisY_(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    chart()->legend()->hide();
    // The window places the plot area itself (placePlotArea), and the chart does not follow
    // with its background: the view paints it.
    chart()->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        // Ticks fall on multiples of the interval counted from zero, whatever the range shown.
        axis->setTickAnchor(0);
        // Queued: changing the labels from within the range change makes the chart set the
        // range again.
        connect(
            axis, &QValueAxis::rangeChanged, this, [axis] { followExtent(axis); },
            Qt::QueuedConnection);
    }
    chart()->addAxis(axisX_, Qt::AlignBottom);
    chart()->addAxis(axisY_, Qt::AlignLeft);
    buildPopupMenu();
    drawSection();
}

void TSectionTechnicalView::buildPopupMenu()
{
    popupMenu_ = new QMenu(this);
    // The group makes the three modes exclusive; the initial check comes from mouseMode_.
    auto* modes = new QActionGroup(this);
    const std::pair<const char*, TMouseMode> items[] = {
        {"&None", TMouseMode::none}, {"&Pan", TMouseMode::pan}, {"&Zoom", TMouseMode::zoom}};
    for (const auto& [caption, mode] : items) {
        QAction* item = popupMenu_->addAction(caption);
        item->setCheckable(true);
        item->setChecked(mode == mouseMode_);
        modes->addAction(item);
        connect(item, &QAction::triggered, this, [this, mode] { setMouseMode(mode); });
    }
    popupMenu_->addSeparator();
    connect(popupMenu_->addAction("&Full view"), &QAction::triggered, this,
            &TSectionTechnicalView::FullViewItemClick);
}

void TSectionTechnicalView::setMouseMode(TMouseMode mode)
{
    mouseMode_ = mode;
    // Only the zoom mode uses the chart's rubber band; panning is handled in the mouse events.
    setRubberBand(mode == TMouseMode::zoom ? QChartView::RectangleRubberBand
                                           : QChartView::NoRubberBand);
    setCursor(mode == TMouseMode::pan    ? Qt::OpenHandCursor
              : mode == TMouseMode::zoom ? Qt::CrossCursor
                                         : Qt::ArrowCursor);
}

void TSectionTechnicalView::setModel(const TParametres& model)
{
    model_ = model;
    drawSection();
}

void TSectionTechnicalView::drawSection()
{
    // Also deletes the old series, which the chart owns.
    chart()->removeAllSeries();
    // The size 1 × 1 only asks whether the model has anything to draw.
    const bool defined = fittedChartRanges(model_, 1, 1).has_value();
    axisX_->setVisible(defined);
    axisY_->setVisible(defined);
    if (!defined)
        return;
    std::vector<QLineSeries*> lines{blackLine(technicalOutline(model_))};
    for (const auto& [upstream, downstream] : liftJointLines(model_))
        lines.push_back(blackLine({upstream, downstream}));
    const ChartDrainsAndCables fixtures = chartDrainsAndCables(model_);
    for (const std::vector<Point>& drainage : fixtures.drainage)
        lines.push_back(lineSeries(drainage, QPen(QColor(20, 60, 140), 1.5)));
    for (const std::vector<Point>& cable : fixtures.cables)
        lines.push_back(lineSeries(cable, QPen(QColor(140, 20, 20), 1.5, Qt::DashDotLine)));
    for (QLineSeries* series : lines) {
        chart()->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    // A new model is always shown whole.
    FullViewItemClick();
}

void TSectionTechnicalView::FullViewItemClick()
{
    const QRectF plot = chart()->plotArea();
    // The ranges are fitted to the plot area's size in pixels; without any, the axes keep their
    // range.
    const auto ranges = fittedChartRanges(model_, plot.width(), plot.height());
    if (!ranges)
        return;
    axisX_->setRange(ranges->xMin, ranges->xMax);
    axisY_->setRange(ranges->yMin, ranges->yMax);
}

// The plot area is placed by the window, with room for the widest labels the axes show,
// rather than by the chart from its current labels: a fit that changed the labels would
// otherwise move the plot area and call for another fit.
void TSectionTechnicalView::placePlotArea()
{
    const QFontMetricsF labels(axisY_->labelsFont());
    // Room for a label as wide as "-00000.00" plus a margin.
    const double left = labels.horizontalAdvance("-00000.00") + 16;
    const double bottom = 2 * labels.height() + 8;
    const double top = 12, right = 24;
    const QSizeF size = chart()->size();
    // A chart smaller than the margins keeps its current plot area.
    if (size.width() > left + right && size.height() > top + bottom)
        chart()->setPlotArea(
            QRectF(left, top, size.width() - left - right, size.height() - top - bottom));
}

void TSectionTechnicalView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // The plot area must be placed first, since the fit depends on its size.
    placePlotArea();
    FullViewItemClick();
}

void TSectionTechnicalView::mousePressEvent(QMouseEvent* event)
{
    // Swallowed so that the chart does not act on it; the pop-up comes through contextMenuEvent.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (mouseMode_ == TMouseMode::pan && event->button() == Qt::LeftButton) {
        panning_ = true;
        panFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void TSectionTechnicalView::mouseMoveEvent(QMouseEvent* event)
{
    if (panning_) {
        const QPointF delta = event->position() - panFrom_;
        // Screen y grows downward and chart y upward, hence the signs: a drag 10 px right and 10
        // px down scrolls by (-10, 10), and the drawing follows the cursor.
        chart()->scroll(-delta.x(), delta.y());
        panFrom_ = event->position();
    }
    QChartView::mouseMoveEvent(event);
    // A model with nothing to draw gives no read-out.
    if (!fittedChartRanges(model_, 1, 1))
        return;
    const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    // Over the margins and labels there is no value to report.
    if (!chart()->plotArea().contains(inChart))
        return;
    const QPointF value = chart()->mapToValue(inChart);
    const SectionReadout readout = sectionReadout({value.x(), value.y()}, model_.imperialUnits);
    emit mouseReadout(QString::fromStdString(readout.x), QString::fromStdString(readout.elevation));
}

void TSectionTechnicalView::mouseReleaseEvent(QMouseEvent* event)
{
    // The right button opens the pop-up menu; it must not also zoom out.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    // Ends a pan begun in mousePressEvent and goes back to the open hand.
    if (panning_ && event->button() == Qt::LeftButton) {
        panning_ = false;
        setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void TSectionTechnicalView::contextMenuEvent(QContextMenuEvent* event)
{
    // Opens at the cursor's position on screen.
    popupMenu_->popup(event->globalPos());
    event->accept();
}

} // namespace kelvo::ui
