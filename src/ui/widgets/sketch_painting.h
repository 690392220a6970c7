#pragma once

// What the sketches of the input dialogs share: a drawing space of fixed size fitted into the
// widget, and the way concrete, water, rock, pressure diagrams, arrows and captions look.

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

class QPainter;
class QWidget;

namespace kelvo::ui {

// Prepares `painter` on `widget` for drawing in a space of `size` units, fitted and centred
// in the widget whatever its shape, on a white background.
void beginSketch(QPainter& painter, QWidget* widget, QSizeF size);

void drawConcrete(QPainter& painter, const QPolygonF& outline);
void drawWater(QPainter& painter, const QPolygonF& body);
// Rock below the line y = `top`, from `left` to `right`, `depth` deep.
void drawRock(QPainter& painter, double left, double right, double top, double depth);
// A pressure diagram: hatched, with its outline.
void drawPressureDiagram(QPainter& painter, const QPolygonF& diagram);
void drawArrow(QPainter& painter, QPointF from, QPointF to, QColor colour = Qt::black);
// A caption with its left end (or, with `centred`, its middle) on `at`.
void drawCaption(QPainter& painter, QPointF at, const QString& text, bool centred = false);

} // namespace kelvo::ui
