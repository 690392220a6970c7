/*
 * Paints one shear strength model as shear stress τ against normal stress σ: option 1 as a
 * straight line starting at the cohesion c on the τ axis, option 2 as a line from the origin up to
 * that line at σn, then the same line beyond, with the skipped part dashed. Pixel coordinates grow
 * downward, so heights are subtracted from origin.y().
 */
#include "ui/dialogs/joint_material/shear_strength_sketch.h"

#include <QPainter>

namespace kelvo::ui {

TShearStrengthSketch::TShearStrengthSketch(int option, QWidget* parent)
    : QWidget(parent), option_(option)
{
    // Any option other than 1 is named and drawn as option 2.
    setObjectName(option == 1 ? "ImageOption1" : "ImageOption2");
    setMinimumSize(sizeHint());
}

void TShearStrengthSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    const QPointF origin(28, height() - 24);
    const double right = width() - 12, top = 18;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(origin, QPointF(right, origin.y()));
    p.drawLine(origin, QPointF(origin.x(), top));
    p.drawText(QRectF(right - 30, origin.y() + 2, 30, 18), Qt::AlignRight, QString::fromUtf8("σ"));
    p.drawText(QRectF(2, top - 16, 24, 18), Qt::AlignRight, QString::fromUtf8("τ"));

    // The friction line rises at φ from the cohesion c at zero normal stress.
    const double end = right - origin.x() - 6;
    // The intercept is 30% of the τ axis and the slope makes the line end 6 px below its top; at
    // the 170 by 120 size hint the axis spans 78 px, c is 23.4 px, the run is 124 px and the slope
    // about 0.39.
    const double cohesion = (origin.y() - top) * 0.3;
    const double slope = (origin.y() - top - cohesion - 6) / end;
    const double sigmaN = end * 0.4;
    const auto frictionLine = [&](double s) {
        return QPointF(origin.x() + s, origin.y() - cohesion - slope * s);
    };
    p.setPen(QPen(Qt::darkRed, 2));
    if (option_ == 1) {
        p.drawLine(frictionLine(0), frictionLine(end));
    } else {
        p.drawLine(origin, frictionLine(sigmaN));
        p.drawLine(frictionLine(sigmaN), frictionLine(end));
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(frictionLine(0), frictionLine(sigmaN));
        p.drawLine(frictionLine(sigmaN), QPointF(frictionLine(sigmaN).x(), origin.y()));
        p.setPen(Qt::black);
        p.drawText(QRectF(frictionLine(sigmaN).x() - 15, origin.y() + 2, 30, 18), Qt::AlignHCenter,
                   QString::fromUtf8("σn"));
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(2, frictionLine(0).y() - 9, 24, 18), Qt::AlignRight | Qt::AlignVCenter, "c");
    p.drawText(QRectF(frictionLine(end).x() - 40, frictionLine(end).y() + 2, 30, 18),
               Qt::AlignRight, QString::fromUtf8("φ"));
}

} // namespace kelvo::ui
