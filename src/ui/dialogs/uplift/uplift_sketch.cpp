#include "ui/dialogs/uplift/uplift_sketch.h"

#include "ui/widgets/sketch_painting.h"

#include <QPainter>

namespace kelvo::ui {

namespace {

// The drawing space: the base from the heel to the toe at elevation `base`, the headwater
// and tailwater heads H1 and H2 above it, and the drain line at `drain`.
constexpr double sketchWidth = 300, sketchHeight = 230;
constexpr double heel = 70, toe = 230, base = 110, drain = 95;
constexpr double h1 = 80, h2 = 20;
// Heads are drawn below the base at half their height.
constexpr double headScale = 0.5;

QPointF below(double x, double head, double top = base)
{
    return {x, top + head * headScale};
}

// A diagram under the base through the heads at the heel, at the drain (when drained) and
// at the toe, hanging from the line y = `top`.
void drawDiagram(QPainter& p, double heelHead, std::optional<double> drainHead, double top)
{
    QPolygonF diagram{QPointF(heel, top), below(heel, heelHead, top)};
    if (drainHead)
        diagram << below(drain, *drainHead, top);
    diagram << below(toe, h2, top) << QPointF(toe, top);
    drawPressureDiagram(p, diagram);
}

void drawDam(QPainter& p)
{
    drawRock(p, 0, sketchWidth, base, 8);
    drawWater(p, {QPointF(0, base - h1), QPointF(heel, base - h1), QPointF(heel, base),
                  QPointF(0, base)});
    drawWater(p, {QPointF(toe - 6, base - h2), QPointF(sketchWidth, base - h2),
                  QPointF(sketchWidth, base), QPointF(toe, base)});
    drawConcrete(
        p, {QPointF(heel, base), QPointF(heel, 12), QPointF(heel + 25, 12), QPointF(toe, base)});
    drawCaption(p, QPointF(20, base - h1 / 2), "H1");
    drawCaption(p, QPointF(toe + 30, base - h2 / 2 + 3), "H2");
}

void drawDrain(QPainter& p)
{
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
    p.drawLine(QPointF(drain, base), QPointF(drain, 45));
    p.drawRect(QRectF(drain - 4, 45, 8, 8));
    drawArrow(p, QPointF(drain, 30), QPointF(heel, 30));
    drawArrow(p, QPointF(heel, 30), QPointF(drain, 30));
    drawCaption(p, QPointF(heel + 6, 26), "x");
}

} // namespace

TUpliftSketch::TUpliftSketch(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 230);
}

void TUpliftSketch::setPicture(TUpliftPicture picture)
{
    picture_ = picture;
    update();
}

void TUpliftSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    beginSketch(p, this, {sketchWidth, sketchHeight});
    drawDam(p);
    const double bottom = base + h1 * headScale + 14;
    switch (picture_) {
    case TUpliftPicture::noDrain:
        drawDiagram(p, h1, std::nullopt, base);
        drawCaption(p, QPointF(150, bottom), "No drains: from H1 to H2", true);
        break;
    case TUpliftPicture::alternativesCdsa: {
        drawDrain(p);
        const double k1 = 0.67, k2 = 0.33;
        drawDiagram(p, k1 * h1, std::nullopt, base);
        drawCaption(p, QPointF(150, base + 46), "Alternative 1: K1 x H1 to H2", true);
        const double top = base + 60;
        drawDiagram(p, h1, h2 + k2 * (h1 - h2), top);
        drawCaption(p, QPointF(150, top + 54), "Alternative 2: H2 + K2 (H1 - H2) at the drain",
                    true);
        break;
    }
    case TUpliftPicture::alternativesUsace: {
        drawDrain(p);
        const double e = 2.0 / 3.0;
        drawDiagram(p, h1, h2 + (1 - e) * (h1 - h2) * (toe - drain) / (toe - heel), base);
        drawCaption(p, QPointF(150, bottom), "H3 = H2 + (1 - E) (H1 - H2) (T - x) / T", true);
        break;
    }
    case TUpliftPicture::alternativesUsbr: {
        drawDrain(p);
        const double e = 2.0 / 3.0;
        drawDiagram(p, h1, h2 + (1 - e) * (h1 - h2), base);
        drawCaption(p, QPointF(150, bottom), "H3 = H2 + (1 - E) (H1 - H2)", true);
        break;
    }
    }
}

} // namespace kelvo::ui
