/*
 * Paints a fixed picture that explains the sign convention of a joint's angle. It draws a grey dam
 * section with the upstream face on the left, labelled U/S and D/S, and two sample joints at +15
 * and -15 degrees, each with its horizontal reference line, arc and caption. Every coordinate is a
 * fraction of the widget's current size, so the picture scales with the widget and the class keeps
 * no state.
 */
#include "ui/dialogs/joint/joint_angle_sketch.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace kelvo::ui {

namespace {

// A joint from `start` at `degrees` (positive rising to the right) with its angle marked.
void drawJoint(QPainter& p, QPointF start, double length, double degrees, const QString& caption,
               const QColor& colour)
{
    // Qt's y axis grows downward, so the sine is negated and a positive angle rises on screen. For
    // example, length 100 at 15 degrees ends (96.6, -25.9) from the start.
    const double radians = degrees * std::numbers::pi / 180;
    const QPointF end = start + QPointF(length * std::cos(radians), -length * std::sin(radians));
    p.setPen(QPen(colour, 2));
    p.drawLine(start, end);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // A dashed horizontal line, three quarters of the joint's length, that the angle is measured
    // from.
    p.drawLine(start, start + QPointF(length * 0.75, 0));
    p.setPen(QPen(colour, 1));
    const double radius = length * 0.45;
    // drawArc takes sixteenths of a degree, counted counter-clockwise from three o'clock; 15 gives
    // 240 and -15 gives -240, which sweeps below the horizontal.
    p.drawArc(QRectF(start.x() - radius, start.y() - radius, 2 * radius, 2 * radius), 0,
              static_cast<int>(degrees * 16));
    const double middle = radians / 2;
    // The caption sits on the bisector of the angle, 8 pixels outside the arc.
    const QPointF label =
        start + QPointF((radius + 8) * std::cos(middle), -(radius + 8) * std::sin(middle));
    p.drawText(QRectF(label.x(), label.y() - 9, 60, 18), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

} // namespace

TJointAngleSketch::TJointAngleSketch(QWidget* parent) : QWidget(parent)
{
    setObjectName("ImageAngle");
    setMinimumSize(sizeHint());
}

void TJointAngleSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // A slice of the dam: the upstream face on the left, the downstream face on the right.
    const double w = width(), h = height();
    // The dam fills the middle 76 percent of the widget, leaving a 12 percent margin on each side
    // for the face labels.
    const QRectF dam(w * 0.12, h * 0.12, w * 0.76, h * 0.76);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(225, 225, 225));
    // The crest ends 35 percent of the dam's width short of the right edge, so the downstream face
    // slopes and the upstream face stays vertical.
    p.drawPolygon(QPolygonF{dam.bottomLeft(), dam.bottomRight(),
                            QPointF(dam.right() - dam.width() * 0.35, dam.top()), dam.topLeft()});
    p.setPen(Qt::black);
    p.drawText(QRectF(0, dam.bottom() + 2, dam.left() + 30, 16), Qt::AlignLeft, "U/S");
    // The box runs from 30 pixels inside the dam's right edge to the widget's right edge, so the
    // right-aligned label ends flush with the widget.
    p.drawText(QRectF(dam.right() - 30, dam.bottom() + 2, 30 + w - dam.right(), 16), Qt::AlignRight,
               "D/S");

    // At the default size of 230 by 170, the dam is 174.8 wide and each joint is about 139.8 long.
    // Both joints start on the upstream face, the upper one at 48 percent of the dam's height.
    const double length = dam.width() * 0.8;
    drawJoint(p, QPointF(dam.left(), dam.top() + dam.height() * 0.48), length, 15,
              QString::fromUtf8("angle > 0"), Qt::darkGreen);
    drawJoint(p, QPointF(dam.left(), dam.top() + dam.height() * 0.62), length, -15,
              QString::fromUtf8("angle < 0"), Qt::darkRed);
}

} // namespace kelvo::ui
