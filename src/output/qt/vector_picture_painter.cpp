/*
 * Paints a VectorPicture, made of shapes and texts in picture units, onto a QPainter inside a
 * target rectangle. paintVectorPicture skips empty pictures, saves the painter state, turns on
 * antialiasing, and hands each item to a PicturePainter through std::visit. PicturePainter holds
 * one uniform scale and origin, so every point maps the same way. Shapes become polylines or
 * polygons, drawn with pens scaled from the picture's line widths. Texts get a font sized from
 * points through the picture's units per inch and are placed by their anchors. The painter state
 * is restored at the end, so the caller's pen, brush, font and clip come back.
 */
#include "output/qt/vector_picture_painter.h"

#include "output/qt/report_fonts.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// Drops any alpha: the colour is always opaque.
QColor qColor(PictureColor color)
{
    return QColor(color.red, color.green, color.blue);
}

// Solid, and any value not listed in the switch, fall through to a solid line.
Qt::PenStyle penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::dotted:
        return Qt::DotLine;
    case LineStyle::dashDot:
        return Qt::DashDotLine;
    case LineStyle::solid:
        break;
    }
    return Qt::SolidLine;
}

class PicturePainter {
  public:
    // The scale is the smaller of the two ratios, so the whole picture fits and keeps its
    // proportions. For example, a 200×200 picture in an 800×400 target gets min(4, 2) = 2. With
    // 720 units per inch, unitsPerPoint_ is 10.
    PicturePainter(QPainter& painter, const VectorPicture& picture, const QRectF& target)
        : painter_(painter), origin_(target.topLeft()),
          scale_(std::min(target.width() / picture.width, target.height() / picture.height)),
          unitsPerPoint_(picture.unitsPerInch / 72.0)
    {
    }

    // There is no flip of y: picture y grows downward as in Qt. With origin (50, 50) and scale 2,
    // the point (10, 5) maps to (70, 60).
    QPointF map(PicturePoint p) const { return origin_ + QPointF(p.x, p.y) * scale_; }

    void operator()(const PictureShape& shape) const
    {
        QPolygonF polygon;
        for (PicturePoint p : shape.points)
            polygon << map(p);
        // The width is floored at 0.25 painter units, so hairlines still show when the picture is
        // scaled far down. Flat caps and miter joins end strokes exactly at the shape's points and
        // keep corners sharp.
        QPen pen(qColor(shape.color), std::max(shape.lineWidth * scale_, 0.25),
                 penStyle(shape.line));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(pen);
        // An open shape is never filled, whatever its fill style says.
        if (!shape.closed) {
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPolyline(polygon);
            return;
        }
        switch (shape.fill) {
        case FillStyle::none:
            painter_.setBrush(Qt::NoBrush);
            break;
        case FillStyle::solid:
            painter_.setBrush(qColor(shape.fillColor));
            break;
        // The hatch lines are drawn first, then the outline is drawn on top with no brush.
        case FillStyle::diagonalHatch:
            hatch(polygon, qColor(shape.fillColor));
            painter_.setBrush(Qt::NoBrush);
            break;
        }
        painter_.drawPolygon(polygon);
    }

    void operator()(const PictureText& text) const
    {
        // For example, 10 pt with 10 units per point at scale 0.5 gives a 50-unit font.
        const double size = text.pointSize * unitsPerPoint_ * scale_;
        const QFont font = reportFont(painter_, size, ReportFontKind::text, text.bold, text.italic);
        const QFontMetricsF metrics(font, painter_.device());
        const QString content = QString::fromStdString(text.text);
        const double width = metrics.horizontalAdvance(content);
        QPointF at = map(text.at);
        // drawText takes the left end of the baseline, so left anchoring needs no shift. A
        // 40-unit-wide text anchored at its centre moves 20 to the left.
        if (text.horizontal == HorizontalAnchor::centre)
            at.rx() -= width / 2;
        else if (text.horizontal == HorizontalAnchor::right)
            at.rx() -= width;
        // Top anchoring lowers the baseline by the ascent. Bottom anchoring lifts it by the
        // descent, so descenders end at the point. Middle centres the glyph box on the point: with
        // ascent 8 and descent 2, the baseline moves down 3.
        if (text.vertical == VerticalAnchor::bottom)
            at.ry() -= metrics.descent();
        else if (text.vertical == VerticalAnchor::middle)
            at.ry() += (metrics.ascent() - metrics.descent()) / 2;
        else
            at.ry() += metrics.ascent();
        painter_.setFont(font);
        painter_.setPen(qColor(text.color));
        painter_.drawText(at, content);
    }

  private:
    // Diagonal lines a fixed distance apart, clipped to the polygon: a hatch whose density does
    // not depend on the resolution of the printer.
    void hatch(const QPolygonF& polygon, const QColor& color) const
    {
        // The gap and the 0.4 pen width are in painter units, not picture units, so they do not
        // change with the picture's scale.
        const QRectF bounds = polygon.boundingRect();
        const double gap = 4.0;
        // Points off any page (a degenerate section) get no hatch rather than endless lines.
        if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height()) ||
            bounds.width() + bounds.height() > 1e5)
            return;
        // The clip is intersected with any clip already set. save/restore returns the clip and pen
        // to their earlier state, so the outline that follows is not clipped.
        QPainterPath clip;
        clip.addPolygon(polygon);
        painter_.save();
        painter_.setClipPath(clip, Qt::IntersectClip);
        painter_.setPen(QPen(color, 0.4));
        // Each line rises at 45° from the bottom edge to the top edge. Starting one height to the
        // left of the box lets lines that enter through the left side cover the lower-left corner.
        // For a box with left 0, width 10 and height 5, x takes the values −5, −1, 3 and 7: four
        // lines.
        for (double x = bounds.left() - bounds.height(); x < bounds.right(); x += gap)
            painter_.drawLine(QPointF(x, bounds.bottom()),
                              QPointF(x + bounds.height(), bounds.top()));
        painter_.restore();
    }

    QPainter& painter_;
    QPointF origin_;
    double scale_;
    double unitsPerPoint_;
};

} // namespace

// Returns a zero-size rectangle at the target's top left, and paints nothing, when either picture
// dimension is zero or negative.
QRectF paintVectorPicture(QPainter& painter, const VectorPicture& picture, const QRectF& target)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {target.topLeft(), QSizeF(0, 0)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PicturePainter paint(painter, picture, target);
    // Items are painted in list order, so later items cover earlier ones.
    for (const PictureItem& item : picture.items)
        std::visit(paint, item);
    painter.restore();
    // Uses the same scale as PicturePainter. A 200×200 picture in an 800×400 target covers 400×400
    // from the top left.
    const double scale = std::min(target.width() / picture.width, target.height() / picture.height);
    return {target.topLeft(), QSizeF(picture.width * scale, picture.height * scale)};
}

} // namespace kelvo
