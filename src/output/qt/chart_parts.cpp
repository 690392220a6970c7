/*
 * Builds the pieces the Qt charts share: value axes with round ticks, polylines from PlotPoint
 * lists, and text items that keep their place. addPolyline binds a series only to value axes
 * already on the chart, and addTextAtPoint listens only to axes already present, so axes must be
 * added first. Positions and tick labels are kept current by lambdas connected to axis-range and
 * plot-area signals.
 */
#include "output/qt/chart_parts.h"

#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QtCharts/QLegendMarker>

namespace kelvo {

namespace {

// Runs on every range change and recomputes the ticks. The decimals switch to the zoomed offset
// whatever places the axis had before.
void followRange(QValueAxis& axis)
{
    const PlotRange range = axisRange(axis);
    axis.setTickInterval(tickInterval(range));
    axis.setLabelFormat(
        QString::fromStdString(axisLabelFormat(axisDecimals(range.span(), zoomedDecimalsOffset))));
}

} // namespace

QValueAxis* addValueAxis(QChart& chart, Qt::Alignment alignment, const QString& title,
                         PlotRange range, int decimals)
{
    auto* axis = new QValueAxis(&chart);
    axis->setTitleText(title);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at 0 puts dynamic ticks on multiples of the interval counted from zero.
    axis->setTickAnchor(0);
    chart.addAxis(axis, alignment);
    // The range is set before the connection below exists, so this first setting does not run
    // followRange.
    setAxisRange(*axis, range, decimals);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis] { followRange(*axis); });
    return axis;
}

void setAxisRange(QValueAxis& axis, PlotRange range, int decimals)
{
    // setRange may emit rangeChanged, whose followRange sets zoomed decimals. Setting the format
    // after it keeps the requested decimals.
    axis.setRange(range.minimum, range.maximum);
    axis.setTickInterval(tickInterval(range));
    axis.setLabelFormat(QString::fromStdString(axisLabelFormat(decimals)));
}

PlotRange axisRange(const QValueAxis& axis)
{
    return {axis.min(), axis.max()};
}

QLineSeries* addPolyline(QChart& chart, std::span<const PlotPoint> points, const QColor& colour,
                         qreal width, const QString& name)
{
    auto* series = new QLineSeries(&chart);
    series->setName(name);
    setPolyline(*series, points);
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    chart.addSeries(series);
    // Only value axes are attached, so a log or category axis on the same chart does not carry
    // this series.
    for (QAbstractAxis* axis : chart.axes())
        if (axis->type() == QAbstractAxis::AxisTypeValue)
            series->attachAxis(axis);
    return series;
}

void setPolyline(QLineSeries& series, std::span<const PlotPoint> points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const PlotPoint& p : points)
        list.append({p.x, p.y});
    series.replace(list);
}

void addTextAtPoint(QChart& chart, PlotPoint at, const QString& text, const QColor& colour)
{
    auto* item = new QGraphicsSimpleTextItem(text, &chart);
    item->setBrush(colour);
    // The item is a child of the chart and each connection has the chart as context, so the
    // lambda's reference to the chart does not outlive it.
    const auto place = [item, at, &chart] {
        const QPointF position = chart.mapToPosition({at.x, at.y});
        // 3 pixels right of the point with its bottom edge on it; the text hides once the point
        // leaves the plot area after a zoom or pan.
        item->setPos(position.x() + 3, position.y() - item->boundingRect().height());
        item->setVisible(chart.plotArea().contains(position));
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
    for (QAbstractAxis* axis : chart.axes())
        if (auto* value = qobject_cast<QValueAxis*>(axis))
            QObject::connect(value, &QValueAxis::rangeChanged, &chart, place);
    place();
}

void addCentredText(QChart& chart, const QString& text)
{
    auto* item = new QGraphicsSimpleTextItem(text, &chart);
    QFont font = item->font();
    // One and a half times the default size.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    item->setFont(font);
    const auto place = [item, &chart] {
        const QRectF box = item->boundingRect();
        item->setPos(chart.plotArea().center() - QPointF(box.width() / 2, box.height() / 2));
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
    place();
}

void hideFromLegend(QChart& chart, QLineSeries& series)
{
    for (QLegendMarker* marker : chart.legend()->markers(&series))
        marker->setVisible(false);
}

} // namespace kelvo
