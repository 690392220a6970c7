/*
 * Draws the logo into any rectangle by placing each vertex as a fraction of the rectangle's width
 * and height, so it scales to any size; the painter's state is saved and restored around the
 * drawing.
 */
#include "output/qt/report_logo.h"

#include <QPolygonF>

namespace kelvo {

void paintReportLogo(QPainter& painter, const QRectF& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps unit coordinates into the target, so at(0.5, 1) is the middle of its bottom edge.
    const auto at = [&r](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 130, 200));
    painter.drawPolygon(QPolygonF{at(0, 0.3), at(0.3, 0.3), at(0.3, 0.85), at(0, 0.85)});
    painter.setBrush(QColor(120, 80, 50));
    painter.drawRect(QRectF(at(0, 0.85), at(1, 1)));
    painter.setPen(QPen(Qt::black, r.width() / 40));
    painter.setBrush(QColor(190, 190, 185));
    painter.drawPolygon(
        QPolygonF{at(0.3, 0.85), at(0.3, 0.1), at(0.45, 0.1), at(0.45, 0.25), at(0.95, 0.85)});
    painter.restore();
}

} // namespace kelvo
