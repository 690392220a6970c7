#include "ui/dialogs/dimension/section_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <tuple>

namespace kelvo::ui {

namespace {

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

void TSectionSketchView::setSection(const TSketchSection& section)
{
    section_ = section;
    update();
}

void TSectionSketchView::paintEvent(QPaintEvent*)
{
    const TSketchSection& o = section_;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // The section with rock on both sides and under it, in model units: a fifth of its width
    // on each side for the foundation letters, a fifteenth of its height below.
    const double leftmost = std::min({0.0, o.l2}),
                 rightmost = std::max({o.l1, o.l2 + o.l3, o.l2 + o.l4});
    const double span = rightmost - leftmost;
    const double lowest = std::min(o.a, o.b);
    const double rise = o.g - lowest;
    const double rockLeft = leftmost - span / 5, rockRight = rightmost + span / 4;
    const double rockBottom = lowest - rise / 15;

    // Model units to pixels: room on the left for the elevations, above for L2 to L4 and below
    // for L1.
    const double left = 30, top = 66, usableWidth = width() - left - 30,
                 usableHeight = height() - top - 52;
    const double scale =
        std::min(usableWidth / (rockRight - rockLeft), usableHeight / (o.g - rockBottom));
    const double centring = (usableWidth - (rockRight - rockLeft) * scale) / 2;
    const auto at = [&](double x, double y) {
        return QPointF(left + centring + (x - rockLeft) * scale, top + (o.g - y) * scale);
    };

    const QPointF heel = at(0, o.a), toe = at(o.l1, o.b);
    const QPolygonF outline{
        toe,           at(o.l1, o.d), at(o.l2 + o.l3, o.f), at(o.l2 + o.l4, o.g),
        at(o.l2, o.g), at(o.l2, o.e), at(0, o.c),           heel};

    // The rock under the dam and on both sides, its surface at H upstream and I downstream.
    QPainterPath rock;
    rock.moveTo(at(rockLeft, o.h));
    rock.lineTo(at(0, o.h));
    rock.lineTo(heel);
    rock.lineTo(toe);
    rock.lineTo(at(o.l1, o.i));
    rock.lineTo(at(rockRight, o.i));
    rock.lineTo(at(rockRight, rockBottom));
    rock.lineTo(at(rockLeft, rockBottom));
    rock.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(150, 110, 70), Qt::BDiagPattern));
    p.drawPath(rock);

    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(outline);
    p.setPen(QPen(QColor(120, 80, 40), 1.5));
    p.drawLine(at(rockLeft, o.h), at(0, o.h));
    p.drawLine(at(o.l1, o.i), at(rockRight, o.i));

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
    letter(at(0, o.c), "C", -12, 0);
    letter(at(o.l1, o.d), "D", 12, -4);
    letter(at(o.l2, o.e), "E", -12, 0);
    letter(at(o.l2 + o.l3, o.f), "F", 12, -2);
    letter(at(o.l2 + o.l4, o.g), "G", 12, 8);
    letter(at((rockLeft + leftmost) / 2, o.h), "H", 0, -10);
    letter(at((rockRight + rightmost) / 2, o.i), "I", 0, -10);

    // L2 from the heel's vertical, L4 and L3 from the upstream face, above the crest; L1 under
    // the base.
    font.setBold(false);
    p.setFont(font);
    p.setPen(QPen(Qt::darkBlue, 1));
    const double rowHeight = 18, firstRow = at(0, o.g).y() - 10;
    for (const auto& [from, to, caption, row] :
         {std::tuple{0.0, o.l2, "L\u2082", 2}, std::tuple{o.l2, o.l2 + o.l4, "L\u2084", 1},
          std::tuple{o.l2, o.l2 + o.l3, "L\u2083", 0}}) {
        const double y = firstRow - row * rowHeight;
        drawDimension(p, QPointF(at(from, 0).x(), y), QPointF(at(to, 0).x(), y),
                      QString::fromUtf8(caption));
    }
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    p.drawLine(QPointF(heel.x(), firstRow - 2 * rowHeight), heel);
    p.drawLine(QPointF(at(o.l2, 0).x(), firstRow - 2 * rowHeight), at(o.l2, o.g));
    p.setPen(QPen(Qt::darkBlue, 1));
    const double baseY = at(0, rockBottom).y() + 22;
    drawDimension(p, QPointF(heel.x(), baseY), QPointF(toe.x(), baseY),
                  QString::fromUtf8("L\u2081"));
}

} // namespace kelvo::ui
