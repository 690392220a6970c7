/*
 * Paints a fixed illustration for the crest overtopping tab: rock, water running over the crest,
 * the concrete section, and the pressure diagram on the crest. All coordinates are in a 260 × 170
 * drawing space, with y increasing downward.
 */
#include "ui/dialogs/reservoir/overtopping_sketch.h"

#include "ui/widgets/sketch_painting.h"

#include <QPainter>

namespace kelvo::ui {

TOvertoppingSketch::TOvertoppingSketch(QWidget* parent) : QWidget(parent)
{
    // Matches the drawing space passed to beginSketch, so the widget is never laid out smaller
    // than the sketch was drawn for.
    setMinimumSize(260, 170);
}

void TOvertoppingSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    beginSketch(p, this, {260, 170});

    // y grows downward, so the flood surface at 35 lies 25 units above the crest at 60; these 25
    // units are the head h the arrows and captions refer to.
    const double base = 145, crest = 60, surface = 35;
    const QPointF heel(70, base), upstreamCorner(70, crest), downstreamCorner(110, crest),
        toe(200, base);
    drawRock(p, 0, 260, base, 25);
    // The water outline runs from the flood level, along the upstream face, over the crest and
    // down past the downstream corner, then back along the upstream face to the base.
    drawWater(p, {QPointF(0, surface), upstreamCorner + QPointF(0, surface - crest),
                  QPointF(110, crest - 12), QPointF(125, crest + 8), QPointF(118, crest + 8),
                  downstreamCorner, upstreamCorner, heel, QPointF(0, base)});
    drawConcrete(p, {heel, upstreamCorner, downstreamCorner, toe});

    // The pressures on the crest, a fraction of the head h at each corner.
    const double upstreamPressure = 20, downstreamPressure = 10;
    // The depths are drawn at the right ratio, 20 against 10 on a head of 25, but they stand for
    // the percentages without computing them.
    drawPressureDiagram(p, {upstreamCorner, downstreamCorner,
                            downstreamCorner + QPointF(0, downstreamPressure),
                            upstreamCorner + QPointF(0, upstreamPressure)});
    drawArrow(p, upstreamCorner + QPointF(8, 0), upstreamCorner + QPointF(8, 18));
    drawArrow(p, downstreamCorner - QPointF(8, 0), downstreamCorner - QPointF(8, -11));

    // Two arrows drawn in opposite directions along the same line make a double-headed dimension
    // for h.
    drawArrow(p, QPointF(55, crest), QPointF(55, surface));
    drawArrow(p, QPointF(55, surface), QPointF(55, crest));
    drawCaption(p, QPointF(44, (crest + surface) / 2 + 3), "h");
    drawCaption(p, QPointF(10, surface - 5), "Flood level");

    // Captions in the open sky downstream, with leaders to the two corners.
    p.setPen(QPen(Qt::gray, 0.6));
    p.drawLine(QPointF(138, 12), upstreamCorner + QPointF(4, upstreamPressure));
    p.drawLine(QPointF(138, 27), downstreamCorner + QPointF(0, downstreamPressure));
    drawCaption(p, QPointF(140, 15), "Upstream pressure = % x h");
    drawCaption(p, QPointF(140, 30), "Downstream pressure = % x h");
}

} // namespace kelvo::ui
