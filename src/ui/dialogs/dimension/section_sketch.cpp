#include "ui/dialogs/dimension/section_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace kelvo::ui {

namespace {

// The outline in sketch units: x from the heel, elevations upward.
struct TSketchOutline {
    double heel, toe; // A, B
    static constexpr double l1 = 80, l2 = 16, l3 = 40, l4 = 28;
    static constexpr double c = 22, d = 20, e = 52, f = 74, g = 92;
    static constexpr double foundationRise = 5; // H above A, I above B
};

TSketchOutline outlineOf(TSectionSketch sketch)
{
    switch (sketch) {
    case TSectionSketch::heelAboveToe:
        return {8, 0};
    case TSectionSketch::toeAboveHeel:
        return {0, 8};
    case TSectionSketch::heelLevelWithToe:
        break;
    }
    return {4, 4};
}

// Draws a dimension line between x1 and x2 at height y with its caption above it.
void drawDimension(QPainter& p, QPointF from, QPointF to, const QString& caption)
{
    p.drawLine(from, to);
    for (const auto& [tip, direction] : {std::pair{from, 1.0}, std::pair{to, -1.0}}) {
        p.drawLine(tip, tip + QPointF(direction * 5, -3));
        p.drawLine(tip, tip + QPointF(direction * 5, 3));
    }
    const QRectF box(QPointF(std::min(from.x(), to.x()), from.y() - 16),
                     QPointF(std::max(from.x(), to.x()), from.y() - 1));
    p.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, caption);
}

} // namespace

TSectionSketchView::TSectionSketchView(QWidget* parent) : QWidget(parent)
{
    setObjectName("ImageDimension");
    setMinimumSize(sizeHint());
}

void TSectionSketchView::setSketch(TSectionSketch sketch)
{
    sketch_ = sketch;
    update();
}

void TSectionSketchView::paintEvent(QPaintEvent*)
{
    const TSketchOutline o = outlineOf(sketch_);
    using O = TSketchOutline;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // Sketch units to pixels: room on the left for the elevations, above for L2 to L4 and below
    // for L1.
    const double left = 30, top = 66, usableWidth = width() - left - 30,
                 usableHeight = height() - top - 52;
    const double scale = std::min(usableWidth / 118.0, usableHeight / (O::g + 6));
    const auto at = [&](double x, double y) {
        return QPointF(left + 16 * scale + x * scale, top + (O::g - y) * scale);
    };

    const QPointF heel = at(0, o.heel), toe = at(O::l1, o.toe);
    const QPolygonF outline{toe,
                            at(O::l1, O::d),
                            at(O::l2 + O::l3, O::f),
                            at(O::l2 + O::l4, O::g),
                            at(O::l2, O::g),
                            at(O::l2, O::e),
                            at(0, O::c),
                            heel};

    // The rock under the dam and on both sides, its surface at H upstream and I downstream.
    const double h = o.heel + O::foundationRise, i = o.toe + O::foundationRise;
    QPainterPath rock;
    rock.moveTo(at(-16, h));
    rock.lineTo(at(0, h));
    rock.lineTo(heel);
    rock.lineTo(toe);
    rock.lineTo(at(O::l1, i));
    rock.lineTo(at(O::l1 + 22, i));
    rock.lineTo(at(O::l1 + 22, -6));
    rock.lineTo(at(-16, -6));
    rock.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(150, 110, 70), Qt::BDiagPattern));
    p.drawPath(rock);

    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(outline);
    p.setPen(QPen(QColor(120, 80, 40), 1.5));
    p.drawLine(at(-16, h), at(0, h));
    p.drawLine(at(O::l1, i), at(O::l1 + 22, i));

    // Elevation letters beside their points.
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    const auto letter = [&](QPointF point, const QString& text, double dx, double dy) {
        p.drawText(QRectF(point.x() + dx - 10, point.y() + dy - 8, 20, 16), Qt::AlignCenter, text);
    };
    letter(heel, "A", -12, 4);
    letter(toe, "B", 10, 6);
    letter(at(0, O::c), "C", -12, 0);
    letter(at(O::l1, O::d), "D", 12, -4);
    letter(at(O::l2, O::e), "E", -12, 0);
    letter(at(O::l2 + O::l3, O::f), "F", 12, -2);
    letter(at(O::l2 + O::l4, O::g), "G", 12, 8);
    letter(at(-12, h), "H", 0, -10);
    letter(at(O::l1 + 18, i), "I", 0, -10);

    // L2 from the heel's vertical, L4 and L3 from the upstream face, above the crest; L1 under
    // the base.
    font.setBold(false);
    p.setFont(font);
    p.setPen(QPen(Qt::darkBlue, 1));
    const double rowHeight = 18, firstRow = at(0, O::g).y() - 10;
    for (const auto& [from, to, caption, row] :
         {std::tuple{0.0, O::l2, "L\u2082", 2}, std::tuple{O::l2, O::l2 + O::l4, "L\u2084", 1},
          std::tuple{O::l2, O::l2 + O::l3, "L\u2083", 0}}) {
        const double y = firstRow - row * rowHeight;
        drawDimension(p, QPointF(at(from, 0).x(), y), QPointF(at(to, 0).x(), y),
                      QString::fromUtf8(caption));
    }
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    p.drawLine(QPointF(heel.x(), firstRow - 2 * rowHeight), heel);
    p.drawLine(QPointF(at(O::l2, 0).x(), firstRow - 2 * rowHeight), at(O::l2, O::g));
    p.setPen(QPen(Qt::darkBlue, 1));
    const double baseY = at(0, -6).y() + 22;
    drawDimension(p, QPointF(heel.x(), baseY), QPointF(toe.x(), baseY),
                  QString::fromUtf8("L\u2081"));
}

} // namespace kelvo::ui
