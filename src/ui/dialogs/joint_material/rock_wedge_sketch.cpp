#include "ui/dialogs/joint_material/rock_wedge_sketch.h"

#include <QPainter>

namespace kelvo::ui {

TRockWedgeSketch::TRockWedgeSketch(QWidget* parent) : QWidget(parent)
{
    setObjectName("ImageRock");
    setMinimumSize(sizeHint());
}

void TRockWedgeSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    const double w = width(), h = height();
    const QPointF toe(w * 0.42, h * 0.72);         // the downstream end of the joint
    const double rockSurface = h * 0.32;           // elevation I
    const QPointF wedgeEnd(w * 0.92, rockSurface); // where the failure plane meets the surface

    // The dam's downstream part and the joint under it.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF{QPointF(w * 0.05, toe.y()), toe, QPointF(toe.x(), h * 0.5),
                            QPointF(w * 0.05, h * 0.08)});
    p.setPen(QPen(Qt::darkRed, 2));
    p.drawLine(QPointF(w * 0.05, toe.y()), toe);

    // The wedge between the dam's toe face, the rock surface and the failure plane.
    p.setPen(QPen(QColor(120, 80, 40), 1.5));
    p.setBrush(QBrush(QColor(150, 110, 70), Qt::BDiagPattern));
    p.drawPolygon(QPolygonF{toe, QPointF(toe.x(), rockSurface), wedgeEnd});
    p.setPen(QPen(QColor(120, 80, 40), 1.5, Qt::DashLine));
    p.drawLine(QPointF(toe.x(), rockSurface), QPointF(w - 4, rockSurface));

    p.setPen(Qt::black);
    p.drawLine(toe, QPointF(wedgeEnd.x(), toe.y()));
    p.drawArc(QRectF(toe.x() - 40, toe.y() - 40, 80, 80), 0, 16 * 24);
    p.drawText(QRectF(toe.x() + 42, toe.y() - 20, 20, 18), Qt::AlignLeft, QString::fromUtf8("α"));
    p.drawText(
        QRectF(toe.x() + (wedgeEnd.x() - toe.x()) * 0.55, (toe.y() + rockSurface) / 2 + 6, 60, 18),
        Qt::AlignLeft, QString::fromUtf8("c, φ"));
    p.drawText(QRectF(w - 30, rockSurface - 18, 26, 16), Qt::AlignRight, "I");
    p.drawText(QRectF(w * 0.08, toe.y() + 4, w * 0.3, 16), Qt::AlignLeft, "joint");
}

} // namespace kelvo::ui
