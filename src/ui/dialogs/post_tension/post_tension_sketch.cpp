/*
 * Paints a fixed sketch of the dam section with its two cables in a 240 by 220 area. None of the
 * coordinates come from the model, so the sketch looks the same whatever values the boxes hold.
 */
#include "ui/dialogs/post_tension/post_tension_sketch.h"

#include "ui/widgets/sketch_painting.h"

#include <QPainter>

#include <cmath>

namespace kelvo::ui {

namespace {

QPointF along(QPointF from, double angleDegrees, double length)
{
    const double a = angleDegrees * M_PI / 180;
    // On screen y grows downward. A positive length therefore moves left and down, and a negative
    // length moves right and up. For example, at 35 degrees a length of 130 moves about 106.5 left
    // and 74.6 down.
    return {from.x() - length * std::cos(a), from.y() + length * std::sin(a)};
}

} // namespace

TPostTensionSketch::TPostTensionSketch(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 220);
}

void TPostTensionSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    beginSketch(p, this, {240, 220});

    const double base = 185, crest = 25;
    const QPointF heel(40, base), upstreamCorner(40, crest), downstreamCorner(80, crest),
        slopeTop(80, 60), toe(200, base);
    drawRock(p, 0, 240, base, 35);
    drawConcrete(p, {heel, upstreamCorner, downstreamCorner, slopeTop, toe});

    // The vertical cable from the crest, pulling the crest down into the rock.
    const QPointF cableTop(62, crest);
    p.setPen(QPen(Qt::darkRed, 1.5, Qt::DashLine));
    p.drawLine(cableTop, QPointF(62, base + 25));
    drawArrow(p, cableTop - QPointF(0, 18), cableTop, Qt::darkRed);
    drawCaption(p, cableTop - QPointF(-4, 10), "Pc");
    drawArrow(p, QPointF(40, crest - 6), QPointF(62, crest - 6));
    drawCaption(p, QPointF(26, crest - 3), "x");

    // The inclined cable anchored on the downstream slope, at the angle phi from the horizontal.
    const double phi = 35;
    // This is the y of x = 140 on the slope from slopeTop (80, 60) to toe (200, 185): 60 + 60 *
    // 125 / 120 = 122.5.
    const QPointF onSlope(140, 60 + (140 - 80) * (base - 60) / (200 - 80));
    p.setPen(QPen(Qt::darkRed, 1.5, Qt::DashLine));
    p.drawLine(onSlope, along(onSlope, phi, 130));
    // A negative length puts the arrow's tail up and to the right of the anchor, outside the
    // concrete.
    drawArrow(p, along(onSlope, phi, -30), onSlope, Qt::darkRed);
    drawCaption(p, along(onSlope, phi, -30) + QPointF(3, -3), "Pd");
    p.setPen(QPen(Qt::black, 0.8, Qt::DotLine));
    p.drawLine(onSlope, onSlope - QPointF(40, 0));
    p.setPen(QPen(Qt::black, 0.8));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 180 degrees, the arc sweeps phi from the leftward dotted horizontal down to the cable.
    p.drawArc(QRectF(onSlope.x() - 30, onSlope.y() - 30, 60, 60), 180 * 16, int(phi * 16));
    drawCaption(p, onSlope + QPointF(-46, 12), QString::fromUtf8("φ"));
}

} // namespace kelvo::ui
