/*
 * Fills the areas of the scenic picture: a gradient sky with clouds, and grounds, water and silt
 * strewn with small pieces. Textured areas are filled with a base colour, then scatter clips to
 * the area and visits a jittered grid. Each grid row uses a generator seeded from a fixed
 * per-texture seed and the row number, so a repaint shows the same pattern and different textures
 * differ. Every public painter saves and restores the painter state it changes.
 */
#include "output/qt/section_textures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <random>

namespace kelvo {

namespace {

// Pieces of a texture at the nodes of a jittered grid anchored at the picture's origin, so
// that the same area always shows the same pattern. The seed tells textures apart.
template <typename PaintPiece>
void scatter(QPainter& painter, const QPainterPath& area, double grain, unsigned seed,
             PaintPiece paintPiece)
{
    // A zero or negative grain would give no usable grid, so nothing is scattered.
    if (grain <= 0)
        return;
    const QRectF bounds = area.boundingRect();
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    // The grid covers the bounds plus one cell on each side, because jitter can move a centre up
    // to one grain. With a top of 13 and a grain of 5, floor(2.6) = 2, so the first row is 1.
    const long firstRow = std::lround(std::floor(bounds.top() / grain)) - 1;
    const long firstColumn = std::lround(std::floor(bounds.left() / grain)) - 1;
    const long lastRow = std::lround(std::ceil(bounds.bottom() / grain)) + 1;
    const long lastColumn = std::lround(std::ceil(bounds.right() / grain)) + 1;
    std::uniform_real_distribution<double> unit(0, 1);
    for (long row = firstRow; row <= lastRow; ++row) {
        // One generator per row, seeded by the row, keeps the pattern independent of the
        // area's extent.
        std::minstd_rand random(seed * 7919u + static_cast<unsigned>(row) * 104729u + 1u);
        for (long column = firstColumn; column <= lastColumn; ++column) {
            // All four values are drawn for every cell, even cells not painted, so skipping a
            // piece never shifts the values of later cells.
            const double u1 = unit(random), u2 = unit(random), u3 = unit(random), u4 = unit(random);
            // The centre is jittered within the cell: x lies in [column, column + 1) times the
            // grain.
            const QPointF centre((column + u1) * grain, (row + u2) * grain);
            // Only centres near the area's bounds are painted; the clip trims pieces that cross
            // the outline.
            if (bounds.adjusted(-grain, -grain, grain, grain).contains(centre))
                paintPiece(centre, u3, u4);
        }
    }
    painter.restore();
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Each channel is interpolated linearly and alpha is dropped, so the result is opaque; t = 0.5
    // between black and white gives mid grey.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void paintCloud(QPainter& painter, QPointF centre, double size)
{
    // Puff offsets are in units of size; each puff is an ellipse 1.4 size wide and 1.0 size high,
    // fading radially to transparent.
    const QPointF puffs[] = {{-0.9, 0.1}, {-0.35, -0.25}, {0.3, -0.2}, {0.9, 0.1}, {0, 0.15}};
    for (const QPointF& puff : puffs) {
        const QPointF at = centre + puff * size;
        QRadialGradient glow(at, 0.7 * size);
        glow.setColorAt(0, QColor(255, 255, 255, 220));
        glow.setColorAt(0.6, QColor(255, 255, 255, 120));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glow);
        painter.drawEllipse(at, 0.7 * size, 0.5 * size);
    }
}

} // namespace

void paintSky(QPainter& painter, const QRectF& picture)
{
    painter.save();
    QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
    sky.setColorAt(0, QColor(58, 110, 180));
    sky.setColorAt(0.7, QColor(150, 195, 235));
    sky.setColorAt(1, QColor(215, 232, 245));
    painter.fillRect(picture, sky);
    painter.setPen(Qt::NoPen);
    // Cloud size is 6% of the picture's shorter side, and the three clouds sit at fixed fractions
    // of the picture.
    const double size = 0.06 * std::min(picture.width(), picture.height());
    paintCloud(painter,
               picture.topLeft() + QPointF(0.18 * picture.width(), 0.12 * picture.height()), size);
    paintCloud(painter,
               picture.topLeft() + QPointF(0.72 * picture.width(), 0.08 * picture.height()),
               0.8 * size);
    paintCloud(painter, picture.topLeft() + QPointF(0.9 * picture.width(), 0.22 * picture.height()),
               0.6 * size);
    painter.restore();
}

namespace {

// A ground colour strewn with pieces of shades between `dark` and `light`; `paintPiece`
// draws one piece with the brush set.
template <typename PaintPiece>
void paintGround(QPainter& painter, const QPainterPath& area, double grain, unsigned seed,
                 const QColor& ground, const QColor& dark, const QColor& light,
                 PaintPiece paintPiece)
{
    painter.save();
    painter.fillPath(area, ground);
    painter.setPen(Qt::NoPen);
    // scatter's third value becomes the piece size and the fourth its tone; the tone picks the
    // brush shade between dark and light before paintPiece draws the shape.
    scatter(painter, area, grain, seed, [&](QPointF centre, double size, double tone) {
        painter.setBrush(mix(dark, light, tone));
        paintPiece(centre, size, tone);
    });
    painter.restore();
}

} // namespace

void paintRock(QPainter& painter, const QPainterPath& area, double grain)
{
    paintGround(painter, area, grain, 1, QColor(128, 104, 78), QColor(92, 74, 56),
                QColor(170, 150, 122), [&](QPointF centre, double size, double tone) {
                    // An irregular stone of five to seven corners.
                    const int corners = 5 + static_cast<int>(tone * 3) % 3;
                    // The radius lies between 0.18 and 0.48 of a grain.
                    const double radius = grain * (0.18 + 0.3 * size);
                    QPolygonF stone;
                    for (int k = 0; k < corners; ++k) {
                        const double angle = 2 * std::numbers::pi * (k + 0.3 * tone) / corners;
                        // The sine makes the corner distance vary between 0.75 and 1.0 of the
                        // radius, and the 0.7 factor on y flattens the stone.
                        const double r = radius * (0.75 + 0.25 * std::sin(7 * angle + 10 * size));
                        stone << centre + QPointF(r * std::cos(angle), 0.7 * r * std::sin(angle));
                    }
                    painter.drawPolygon(stone);
                });
}

void paintConcrete(QPainter& painter, const QPainterPath& area, double grain)
{
    paintGround(painter, area, grain, 2, QColor(196, 196, 190), QColor(140, 140, 134),
                QColor(226, 226, 220), [&](QPointF centre, double size, double) {
                    // Concrete pieces are ellipses with a radius of 0.08 to 0.24 grain and 0.8 as
                    // high as they are wide.
                    const double radius = grain * (0.08 + 0.16 * size);
                    painter.drawEllipse(centre, radius, 0.8 * radius);
                });
}

void paintWater(QPainter& painter, const QPainterPath& area, bool flood, double grain)
{
    painter.save();
    const QRectF bounds = area.boundingRect();
    QLinearGradient depth(bounds.topLeft(), bounds.bottomLeft());
    // Flood water gets a paler, less deep gradient than normal water.
    if (flood) {
        depth.setColorAt(0, QColor(120, 175, 225));
        depth.setColorAt(1, QColor(80, 130, 190));
    } else {
        depth.setColorAt(0, QColor(50, 120, 195));
        depth.setColorAt(1, QColor(18, 55, 115));
    }
    painter.fillPath(area, depth);
    // Ripples are at least 1 wide and more transparent on flood water.
    QPen ripple(QColor(255, 255, 255, flood ? 70 : 90), std::max(1.0, grain / 12));
    ripple.setCapStyle(Qt::RoundCap);
    painter.setPen(ripple);
    scatter(painter, area, grain, flood ? 3 : 4, [&](QPointF centre, double size, double tone) {
        // Ripples only in the upper part of the water body.
        if (centre.y() > bounds.top() + 4 * grain || tone < 0.4)
            return;
        const double half = grain * (0.25 + 0.2 * size);
        painter.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    });
    painter.restore();
}

void paintSilt(QPainter& painter, const QPainterPath& area, double grain)
{
    painter.save();
    painter.fillPath(area, QColor(166, 136, 82));
    QPen layer(QColor(120, 96, 56), std::max(1.0, grain / 10));
    painter.setPen(layer);
    scatter(painter, area, grain, 5, [&](QPointF centre, double size, double) {
        // Silt shows as short horizontal strokes, 0.4 to 0.9 grain long.
        const double half = grain * (0.2 + 0.25 * size);
        painter.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    });
    painter.restore();
}

void paintIce(QPainter& painter, const QPainterPath& area, double lineWidth)
{
    painter.save();
    painter.fillPath(area, QColor(232, 244, 252));
    // Ice has no texture; the line width only sets the outline.
    painter.strokePath(area, QPen(QColor(150, 190, 220), lineWidth));
    painter.restore();
}

} // namespace kelvo
