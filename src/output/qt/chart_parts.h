#pragma once

// Pieces every plot chart is made of: value axes whose ticks and decimal places follow the
// visible range, and polylines in chart coordinates.

#include "output/plot/plot_scale.h"

#include <QColor>
#include <QString>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <span>

namespace kelvo {

// A value axis of `chart` on side `alignment` showing `range`, ticked at round steps, its
// labels with `decimals` places; after every zoom or pan its decimals follow axisDecimals
// with the zoomed offset.
QValueAxis* addValueAxis(QChart& chart, Qt::Alignment alignment, const QString& title,
                         PlotRange range, int decimals);

// Shows `range` on `axis` with `decimals` places, as a full view does.
void setAxisRange(QValueAxis& axis, PlotRange range, int decimals);

PlotRange axisRange(const QValueAxis& axis);

// A polyline through `points` attached to the chart's two value axes.
QLineSeries* addPolyline(QChart& chart, std::span<const PlotPoint> points, const QColor& colour,
                         qreal width, const QString& name = {});

// Replaces the points of `series`.
void setPolyline(QLineSeries& series, std::span<const PlotPoint> points);

// A text whose left end stays at chart point `at` as the chart is resized, zoomed or panned.
void addTextAtPoint(QChart& chart, PlotPoint at, const QString& text, const QColor& colour);

// A text kept at the centre of the plot area.
void addCentredText(QChart& chart, const QString& text);

// Hides the legend entry of a series that only helps the drawing.
void hideFromLegend(QChart& chart, QLineSeries& series);

} // namespace kelvo
