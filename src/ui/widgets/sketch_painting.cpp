/*
 * Painting helpers shared by the sketches. beginSketch must come first: it maps a fixed sketch
 * space onto the widget, and every later call draws in sketch units. Each draw function sets the
 * pen, and where it fills, the brush it needs, so the calls can come in any order.
 */
#include "ui/widgets/sketch_painting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kelvo::ui {

namespace {

// Fixed colours shared by every sketch, so the same material looks alike in all dialogs.
const QColor concreteColour(200, 200, 196);
const QColor waterColour(120, 170, 230);
const QColor rockColour(170, 140, 100);
const QColor diagramColour(200, 40, 40);

} // namespace

void beginSketch(QPainter& painter, QWidget* widget, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(widget->rect(), Qt::white);
    // The smaller ratio keeps the aspect ratio and fits the whole space. For a 400 x 200 widget
    // and a 100 x 100 space, the scale is 2 and the offsets are (400 - 200) / 2 = 100 and 0.
    const double scale = std::min(widget->width() / size.width(), widget->height() / size.height());
    // Translating before scaling keeps the centring offsets in pixels.
    painter.translate((widget->width() - size.width() * scale) / 2,
                      (widget->height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    QFont font = painter.font();
    // The point size is set after the scale, and text is drawn through it, so captions grow and
    // shrink with the sketch.
    font.setPointSizeF(7);
    painter.setFont(font);
}

void drawConcrete(QPainter& painter, const QPolygonF& outline)
{
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(concreteColour);
    painter.drawPolygon(outline);
}

void drawWater(QPainter& painter, const QPolygonF& body)
{
    painter.setPen(QPen(waterColour.darker(130), 0.8));
    painter.setBrush(waterColour);
    painter.drawPolygon(body);
}

void drawRock(QPainter& painter, double left, double right, double top, double depth)
{
    // The rock is filled without an outline; only its top edge gets a black line.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(rockColour, Qt::Dense5Pattern));
    painter.drawRect(QRectF(left, top, right - left, depth));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
}

void drawPressureDiagram(QPainter& painter, const QPolygonF& diagram)
{
    painter.setPen(QPen(diagramColour, 1));
    painter.setBrush(QBrush(diagramColour, Qt::BDiagPattern));
    painter.drawPolygon(diagram);
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, QColor colour)
{
    const QLineF shaft(from, to);
    // A zero-length arrow has no direction, so nothing is drawn.
    if (shaft.length() <= 0)
        return;
    painter.setPen(QPen(colour, 1));
    painter.drawLine(shaft);
    // The angle points from the tip back toward the tail, so the two head corners at ±0.4 rad open
    // back along the shaft.
    const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
    // The head is at most 5 units long, and half the shaft for short arrows: a shaft of 6 gets a
    // head of 3.
    const double head = std::min(5.0, shaft.length() / 2);
    const QPointF left(to.x() + head * std::cos(angle + 0.4),
                       to.y() + head * std::sin(angle + 0.4));
    const QPointF right(to.x() + head * std::cos(angle - 0.4),
                        to.y() + head * std::sin(angle - 0.4));
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{to, left, right});
}

void drawCaption(QPainter& painter, QPointF at, const QString& text, bool centred)
{
    painter.setPen(Qt::black);
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    // drawText places the baseline at the point; centring shifts it left by half the text's
    // advance.
    painter.drawText(QPointF(centred ? at.x() - width / 2 : at.x(), at.y()), text);
}

} // namespace kelvo::ui
