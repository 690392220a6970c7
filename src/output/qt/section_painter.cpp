/*
 * Paints a dam section scene from a layout that scenicLayout computes in pixels for the target's
 * size, after measuring the painter's font for it. Painting goes back to front: sky, water, rock,
 * silt, ice, then the concrete with its outline and lift joints, drains, gallery and cables,
 * masses and forces. Water labels come last, so they lie on top. Line widths and texture grain
 * scale with the frame, and the painter's state is restored afterwards.
 */
#include "output/qt/section_painter.h"

#include "output/drawing/section_drawing_layout.h"
#include "output/qt/section_textures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

QPointF at(PixelPoint p)
{
    return QPointF(p.x, p.y);
}

QPainterPath pathOf(const PixelPolygon& polygon)
{
    QPolygonF points;
    for (const PixelPoint& p : polygon)
        points << at(p);
    QPainterPath path;
    path.addPolygon(points);
    // addPolygon leaves the outline open when its last point differs from its first; closeSubpath
    // closes it for filling and stroking.
    path.closeSubpath();
    return path;
}

void paintLabel(QPainter& painter, const TextLabel& label)
{
    const QString text = QString::fromStdString(label.text);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A right-aligned label ends at its anchor; any other label starts there.
    const double left =
        label.alignRight ? label.anchor.x - metrics.horizontalAdvance(text) : label.anchor.x;
    // The anchor's y is the bottom of the text: the baseline is raised by the descent, so
    // descenders end at anchor.y.
    painter.drawText(QPointF(left, label.anchor.y - metrics.descent()), text);
}

// Sizes of lines and texture pieces follow the picture, so that a printed page looks like
// the window.
struct Strokes {
    double line;
    double grain;
};

Strokes strokesFor(const ScenicFrame& frame)
{
    const double size = std::min(frame.width, frame.height);
    // A 600 by 400 frame gives a line of max(1, 0.8) = 1 and a grain of max(4, 6.67) = 6.67; the
    // floors keep small pictures readable.
    return {std::max(1.0, size / 500), std::max(4.0, size / 60)};
}

// The drain line drilled from the gallery into the rock, the gallery as a void in the
// concrete, the cables as dash-dot lines.
void paintDrainsAndCables(QPainter& painter, const ScenicLayout& layout, double line)
{
    if (layout.drain) {
        painter.setPen(QPen(QColor(20, 60, 140), 1.5 * line, Qt::DashLine));
        painter.drawLine(at(layout.drain->first), at(layout.drain->second));
    }
    if (!layout.gallery.empty()) {
        painter.setPen(QPen(QColor(30, 30, 30), line));
        painter.setBrush(QColor(40, 40, 45));
        painter.drawPath(pathOf(layout.gallery));
    }
    painter.setPen(QPen(QColor(140, 20, 20), 2 * line, Qt::DashDotLine));
    // The cable pen is set even when there are no cables; it is then unused.
    for (const auto& [top, bottom] : layout.cables)
        painter.drawLine(at(top), at(bottom));
}

void paintMassesAndForces(QPainter& painter, const ScenicLayout& layout, double line)
{
    painter.setPen(QPen(QColor(30, 30, 40), line));
    // The mass fill has an alpha of 200, so what lies beneath still shows through.
    painter.setBrush(QColor(70, 70, 90, 200));
    for (const MassEllipse& mass : layout.masses)
        painter.drawEllipse(at(mass.centre), mass.halfWidth, mass.halfHeight);

    const QColor force(190, 20, 20);
    for (const ForceArrow& arrow : layout.forces) {
        // Each arrow is a round-capped shaft, then a filled triangular head, then its labels in
        // dark red.
        painter.setPen(QPen(force, 2 * line, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at(arrow.tail), at(arrow.tip));
        painter.setPen(QPen(force, line));
        painter.setBrush(force);
        painter.drawPolygon(QPolygonF{at(arrow.tip), at(arrow.headLeft), at(arrow.headRight)});
        painter.setPen(QColor(120, 0, 0));
        for (const TextLabel& label : arrow.labels)
            paintLabel(painter, label);
    }
}

} // namespace

void paintSectionScenic(QPainter& painter, const QRectF& target, const TParametres& model)
{
    // The target size is rounded to whole pixels for the layout, whose coordinates are relative to
    // the target's top-left, hence the translate below.
    const int width = static_cast<int>(std::lround(target.width()));
    const int height = static_cast<int>(std::lround(target.height()));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const auto textWidth = [&](const std::string& text) {
        return static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text))));
    };
    const auto layout = scenicLayout(model, width, height,
                                     static_cast<int>(std::ceil(metrics.height())), textWidth);
    if (!layout)
        return;
    const Strokes strokes = strokesFor(layout->frame);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip is intersected with any existing clip, so nothing leaks outside the target;
    // restore() removes both it and the translation.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());

    paintSky(painter, QRectF(0, 0, width, height));
    for (const WaterBody& water : layout->water)
        paintWater(painter, pathOf(water.outline), water.flood, strokes.grain);
    paintRock(painter, pathOf(layout->foundation), strokes.grain);
    if (!layout->silt.empty())
        paintSilt(painter, pathOf(layout->silt), strokes.grain);
    if (!layout->ice.empty())
        paintIce(painter, pathOf(layout->ice), strokes.line);

    const QPainterPath section = pathOf(layout->section);
    // Concrete uses half the ground's grain, so its pieces are finer than the rock's.
    paintConcrete(painter, section, strokes.grain / 2);
    painter.strokePath(section, QPen(QColor(60, 60, 60), strokes.line));
    painter.setPen(QPen(QColor(60, 60, 60), strokes.line, Qt::DashLine));
    for (const auto& [upstream, downstream] : layout->liftJoints)
        painter.drawLine(at(upstream), at(downstream));

    paintDrainsAndCables(painter, *layout, strokes.line);
    paintMassesAndForces(painter, *layout, strokes.line);

    painter.setPen(QColor(10, 40, 90));
    for (const WaterBody& water : layout->water)
        paintLabel(painter, water.label);
    painter.restore();
}

} // namespace kelvo
