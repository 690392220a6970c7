/*
 * Draws the toolbar pictograms with QPainter on a 24-unit grid. paintPictogram saves the painter,
 * maps the requested box onto the grid, and wraps the painter and the two colours in a TPen. It
 * then offers the pictogram to each group painter in turn. Each pictogram appears in exactly one
 * group's switch, so only that group draws and the others fall through to their default. Shared
 * shapes (the dam, the ground line, the wave) are drawn through TPen, which sets both pen and
 * brush on every call.
 */
#include "ui/frame/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>

// Every pictogram is drawn on a grid of 24 × 24 units, the size a toolbar shows it at: lines
// of 1.6 units with round ends in the ink colour, one filled or bold element in the accent.

namespace kelvo::ui {

namespace {

constexpr double lineWidth = 1.6;

// Holds the painter by reference, so it must not outlive the paintPictogram call that creates it.
// Every method sets pen and brush before it draws, so no colour or fill carries over from one
// shape to the next.
class TPen {
  public:
    TPen(QPainter& painter, const QColor& ink, const QColor& accent)
        : p_(painter), ink_(ink), accent_(accent)
    {
    }

    // Outlines in ink; `fill` fills the shape, transparent when invalid.
    void outline(const QPainterPath& path, const QColor& fill = QColor())
    {
        p_.setPen(QPen(ink_, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An invalid QColor, the default argument, means no fill, so a plain outline leaves its
        // inside transparent.
        p_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p_.drawPath(path);
    }
    void line(std::initializer_list<QPointF> points, const QColor& colour, double width = lineWidth)
    {
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(QPolygonF(QList<QPointF>(points)));
    }
    void stroke(const QPainterPath& path, const QColor& colour, double width)
    {
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    void fill(const QPainterPath& path, const QColor& colour)
    {
        p_.setPen(Qt::NoPen);
        p_.setBrush(colour);
        p_.drawPath(path);
    }
    // An arrow from `from` to `to`, its head a filled triangle at `to`.
    void arrow(QPointF from, QPointF to, const QColor& colour, double width = 2)
    {
        const QLineF shaft(from, to);
        const QLineF back = QLineF(to, from).unitVector();
        // back is the unit vector from `to` toward `from`, so along points 4.2 units back down the
        // shaft and across is its perpendicular at 0.6 of that length. For {12, 11} to {22.5, 11},
        // along is (-4.2, 0) and across is (0, -2.52), so the head's base corners are (18.3, 8.48)
        // and (18.3, 13.52).
        const QPointF along = (back.p2() - back.p1()) * 4.2;
        const QPointF across(-along.y() * 0.6, along.x() * 0.6);
        // The shaft stops 2.52 units short of the tip, inside the head, so its round cap does not
        // show past the point.
        line({from, to + along * 0.6}, colour, width);
        fill(polygon({to, to + along + across, to + along - across}), colour);
    }

    const QColor& ink() const { return ink_; }
    const QColor& accent() const { return accent_; }

    static QPainterPath polygon(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points)));
        // Closing the subpath draws the last edge back to the first point.
        path.closeSubpath();
        return path;
    }
    static QPainterPath rect(double left, double top, double right, double bottom,
                             double radius = 0)
    {
        QPainterPath path;
        // With the default radius 0, the corners are square.
        path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
        return path;
    }

  private:
    QPainter& p_;
    QColor ink_;
    QColor accent_;
};

QColor faint(QColor colour)
{
    // The colour is taken by value, so only the returned copy gets 35 percent opacity.
    colour.setAlphaF(0.35);
    return colour;
}

// The dam of the model pictograms: a vertical upstream face, a crest and a downstream slope,
// standing on the ground line at `base`.
QPainterPath dam(double base = 20)
{
    // Upstream face at x = 5, crest from x = 5 to 9 at y = 4, slope down to x = 19 at `base`; y
    // grows downwards.
    return TPen::polygon({{5, base}, {5, 4}, {9, 4}, {19, base}});
}
double damDownstreamX(double y, double base = 20)
{
    // Linear along the slope from (9, 4) to (19, base): with base 20, y = 9 gives 12.125 and y =
    // 14 gives 15.25.
    return 9 + (y - 4) * 10 / (base - 4);
}

void ground(TPen& pen, double base = 20)
{
    pen.line({{2, base}, {22, base}}, pen.ink());
}

void paintFile(TPen& pen, TPictogram pictogram)
{
    switch (pictogram) {
    case TPictogram::newFile:
        // A page with its top right corner cut off, and an accent plus centred at (17, 17.5) over
        // its lower right.
        pen.outline(TPen::polygon({{5, 2.5}, {14, 2.5}, {18, 6.5}, {18, 21.5}, {5, 21.5}}));
        pen.line({{17, 13}, {17, 22}}, pen.accent(), 2.4);
        pen.line({{12.5, 17.5}, {21.5, 17.5}}, pen.accent(), 2.4);
        break;
    case TPictogram::openFile: {
        QPainterPath folder;
        folder.moveTo(3, 19);
        folder.lineTo(3, 6);
        folder.lineTo(9, 6);
        folder.lineTo(11, 8);
        folder.lineTo(19, 8);
        folder.lineTo(19, 11);
        // The folder's back is an open path, so only its lines are drawn; the filled front flap
        // comes after it and covers its lower part.
        pen.outline(folder);
        pen.outline(TPen::polygon({{3, 19}, {6.5, 11}, {22, 11}, {18.5, 19}}), faint(pen.accent()));
        break;
    }
    case TPictogram::saveFile:
        pen.outline(TPen::polygon({{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}}));
        pen.fill(TPen::rect(7.5, 4.8, 15.5, 9.5), pen.accent());
        pen.outline(TPen::rect(7, 13, 17, 20));
        break;
    case TPictogram::calculator:
        pen.outline(TPen::rect(5, 2.5, 19, 21.5, 2));
        pen.fill(TPen::rect(7.5, 5, 16.5, 9), pen.accent());
        // Three rows by three columns of keys, each 2.2 by 2 units, centred on the listed points.
        for (double y : {12.5, 15.5, 18.5})
            for (double x : {8.5, 12.0, 15.5})
                pen.fill(TPen::rect(x - 1.1, y - 1, x + 1.1, y + 1), pen.ink());
        break;
    default:
        break;
    }
}

void paintModel(TPen& pen, TPictogram pictogram)
{
    switch (pictogram) {
    case TPictogram::generalInformation: {
        QPainterPath circle;
        circle.addEllipse(QPointF(12, 12), 9.5, 9.5);
        pen.outline(circle);
        QPainterPath dot;
        dot.addEllipse(QPointF(12, 7.3), 1.5, 1.5);
        // The accent dot and the stem below it form a letter i inside the circle.
        pen.fill(dot, pen.accent());
        pen.line({{12, 10.8}, {12, 17.5}}, pen.accent(), 2.6);
        break;
    }
    case TPictogram::sectionGeometry:
        ground(pen);
        pen.outline(dam(), faint(pen.accent()));
        // A dimension line under the ground from x = 5 to x = 19, the dam's base, with end ticks
        // 2.4 units tall.
        pen.line({{5, 22.5}, {19, 22.5}}, pen.accent(), 1.2);
        pen.line({{5, 21.3}, {5, 23.7}}, pen.accent(), 1.2);
        pen.line({{19, 21.3}, {19, 23.7}}, pen.accent(), 1.2);
        break;
    case TPictogram::masses: {
        QPainterPath ring;
        ring.addEllipse(QPointF(12, 6), 2.8, 2.8);
        pen.outline(ring);
        pen.outline(TPen::polygon({{8, 9}, {16, 9}, {19.5, 20}, {4.5, 20}}), pen.accent());
        break;
    }
    case TPictogram::jointMaterials:
        pen.outline(TPen::polygon({{4, 9}, {9, 4}, {20, 4}, {15, 9}}), pen.accent());
        // Top and side faces of a box in the accent colour, with the side darkened by darker(130).
        // The front face is unfilled and carries two short ink dashes.
        pen.outline(TPen::polygon({{15, 9}, {20, 4}, {20, 15}, {15, 20}}),
                    pen.accent().darker(130));
        pen.outline(TPen::rect(4, 9, 15, 20));
        pen.line({{6.5, 13}, {8, 13}}, pen.ink(), 1.4);
        pen.line({{10, 16}, {12, 16}}, pen.ink(), 1.4);
        break;
    case TPictogram::liftJoints:
        ground(pen);
        pen.outline(dam());
        // Each joint runs from the upstream face to the downstream slope at its height, found with
        // damDownstreamX.
        for (double y : {9.0, 14.0})
            pen.line({{5, y}, {damDownstreamX(y), y}}, pen.accent(), 2.2);
        break;
    case TPictogram::preCrackedJoints:
        ground(pen);
        pen.outline(dam());
        // A zigzag crack in the accent colour, starting at the upstream face near y = 13.
        pen.line({{5, 14}, {7.5, 12.3}, {9, 15}, {11.5, 13.2}}, pen.accent(), 2.2);
        break;
    default:
        break;
    }
}

// A wave from x = 3 to 21 at height y.
QPainterPath wave(double y)
{
    // Three periods of 6 units start at x = 3, 9 and 15. Each period is an upward and a downward
    // quadratic half with control points 1.8 units off the line, so the curve itself peaks 0.9
    // units away.
    QPainterPath path;
    path.moveTo(3, y);
    for (double x = 3; x < 21; x += 6) {
        path.quadTo(x + 1.5, y - 1.8, x + 3, y);
        path.quadTo(x + 4.5, y + 1.8, x + 6, y);
    }
    return path;
}

void paintLoads(TPen& pen, TPictogram pictogram)
{
    switch (pictogram) {
    case TPictogram::reservoir:
        pen.fill(TPen::polygon({{8.5, 3}, {15.5, 3}, {12, 7.5}}), pen.accent());
        for (double y : {11.0, 15.0, 19.0})
            pen.stroke(wave(y), pen.accent(), 2);
        break;
    case TPictogram::drainage:
        // Here the dam stands on y = 15, leaving room below for three arrows rising from 23 to
        // 16.5 toward its base.
        pen.outline(dam(15), faint(pen.accent()));
        for (double x : {7.0, 12.0, 17.0})
            pen.arrow({x, 23}, {x, 16.5}, pen.accent());
        break;
    case TPictogram::postTensioning:
        ground(pen);
        pen.outline(dam());
        // A tendon from above the crest to below the ground, with an ink anchor plate at its top.
        pen.line({{7, 3}, {7, 23}}, pen.accent(), 2.2);
        pen.fill(TPen::rect(4.5, 1.5, 9.5, 3.5), pen.ink());
        break;
    case TPictogram::appliedForces: {
        // An ink ground line at the lower right with three short hatches, which the diagonal
        // accent arrow points to.
        pen.line({{13, 21}, {22, 21}}, pen.ink());
        for (double x : {14.5, 17.5, 20.5})
            pen.line({{x, 21}, {x - 1.5, 23}}, pen.ink(), 1.1);
        pen.arrow({4, 4}, {16.5, 19.5}, pen.accent(), 2.4);
        break;
    }
    case TPictogram::crackingOptions:
        pen.outline(TPen::rect(3, 6, 21, 18), faint(pen.ink()));
        pen.line({{3, 12}, {7, 9.5}, {10, 13.5}, {13.5, 10.5}, {15.5, 12.5}}, pen.accent(), 2.2);
        break;
    case TPictogram::loadCombinations:
        // One open polyline shaped as a summation sign.
        pen.line({{18, 6}, {18, 3.5}, {5.5, 3.5}, {12.5, 12}, {5.5, 20.5}, {18, 20.5}, {18, 18}},
                 pen.accent(), 2.4);
        break;
    default:
        break;
    }
}

void paintSeismicAndParametric(TPen& pen, TPictogram pictogram)
{
    switch (pictogram) {
    case TPictogram::pseudoStatic:
        // A faint axis at y = 12 under an accent trace that swings above and below it and returns
        // to it at both ends.
        pen.line({{2, 12}, {22, 12}}, faint(pen.ink()), 1);
        pen.line({{2, 12},
                  {5, 12},
                  {6.5, 7},
                  {8.5, 18},
                  {10.5, 3.5},
                  {12.5, 20.5},
                  {14.5, 6.5},
                  {16.5, 15.5},
                  {18, 10},
                  {19.5, 12},
                  {22, 12}},
                 pen.accent(), 1.8);
        break;
    case TPictogram::pseudoDynamic: {
        pen.line({{4, 3}, {4, 20}, {22, 20}}, pen.ink());
        QPainterPath spectrum;
        spectrum.moveTo(4, 15);
        spectrum.lineTo(8, 6);
        spectrum.lineTo(12, 6);
        // After a plateau at y = 6 from x = 8 to 12, a cubic curve falls toward the axis.
        spectrum.cubicTo(15, 13, 18, 16, 21.5, 17);
        pen.stroke(spectrum, pen.accent(), 2.2);
        break;
    }
    case TPictogram::monteCarlo: {
        pen.outline(TPen::rect(3.5, 3.5, 20.5, 20.5, 3), pen.accent());
        // Five pips, as on the five face of a die.
        for (const QPointF& pip :
             {QPointF(8, 8), QPointF(16, 8), QPointF(12, 12), QPointF(8, 16), QPointF(16, 16)}) {
            QPainterPath dot;
            dot.addEllipse(pip, 1.6, 1.6);
            pen.fill(dot, pen.ink());
        }
        break;
    }
    case TPictogram::incremental:
        for (int k = 0; k < 4; ++k) {
            // Each bar starts 4.5 units right of the one before and is 4 units taller: bar 0 spans
            // y 16 to 20, and bar 3 spans y 4 to 20 at x 17 to 20.5. The ground line is drawn
            // afterwards, so it lies over their feet.
            const double left = 3.5 + 4.5 * k;
            pen.outline(TPen::rect(left, 16 - 4 * k, left + 3.5, 20), pen.accent());
        }
        ground(pen);
        break;
    case TPictogram::displacement:
        ground(pen);
        pen.outline(dam());
        // The arrow starts inside the dam and ends past its toe, pointing downstream.
        pen.arrow({12, 11}, {22.5, 11}, pen.accent(), 2.2);
        break;
    default:
        break;
    }
}

void paintResults(TPen& pen, TPictogram pictogram)
{
    switch (pictogram) {
    case TPictogram::startAnalyses:
        pen.outline(TPen::polygon({{7, 4}, {20, 12}, {7, 20}}), pen.accent());
        break;
    case TPictogram::reports:
        pen.outline(TPen::polygon({{5, 2.5}, {15, 2.5}, {19, 6.5}, {19, 21.5}, {5, 21.5}}));
        pen.line({{8, 7}, {12, 7}}, pen.accent(), 2.2);
        for (double y : {11.0, 14.0, 17.0})
            pen.line({{8, y}, {16, y}}, pen.ink(), 1.2);
        break;
    case TPictogram::spreadsheet:
        // The accent header is filled before the outline and the grid lines, so they are drawn
        // over it.
        pen.fill(TPen::rect(3, 4, 21, 8.5), pen.accent());
        pen.outline(TPen::rect(3, 4, 21, 20));
        // Three rows under the header and two column lines give three columns of 6 units each.
        for (double y : {8.5, 12.5, 16.25})
            pen.line({{3, y}, {21, y}}, pen.ink(), 1);
        for (double x : {9.0, 15.0})
            pen.line({{x, 4}, {x, 20}}, pen.ink(), 1);
        break;
    case TPictogram::graphs:
        pen.line({{4, 3}, {4, 20}, {22, 20}}, pen.ink());
        pen.line({{5.5, 16}, {9.5, 10}, {13.5, 13}, {20, 5}}, pen.accent(), 2.2);
        break;
    default:
        break;
    }
}

} // namespace

void paintPictogram(QPainter& painter, TPictogram pictogram, const QRectF& box, const QColor& ink,
                    const QColor& accent)
{
    // Saved and restored so that the transform, render hint, pen and brush set here do not reach
    // the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Scales each axis separately. A 48 by 48 box doubles every coordinate, and because these pens
    // are not cosmetic it doubles every line width too, so 1.6 units become 3.2 pixels.
    painter.scale(box.width() / 24, box.height() / 24);
    TPen pen(painter, ink, accent);
    paintFile(pen, pictogram);
    paintModel(pen, pictogram);
    paintLoads(pen, pictogram);
    paintSeismicAndParametric(pen, pictogram);
    paintResults(pen, pictogram);
    painter.restore();
}

} // namespace kelvo::ui
