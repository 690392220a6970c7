#pragma once

// The textures of the scenic section drawing, painted as vector shapes so that they stay sharp
// on any screen and on paper. Each fills a path; `grain` is the size of its pieces in pixels.

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kelvo {

// Sky over the whole picture, lighter towards the horizon, with a few clouds.
void paintSky(QPainter& painter, const QRectF& picture);

// Rock: a brown ground strewn with stones.
void paintRock(QPainter& painter, const QPainterPath& area, double grain);

// Concrete: a grey ground with aggregate.
void paintConcrete(QPainter& painter, const QPainterPath& area, double grain);

// Water from its surface row down, darker with depth and with ripples near the surface.
// Flood water is paler.
void paintWater(QPainter& painter, const QPainterPath& area, bool flood, double grain);

// Silt: layered ochre sediment.
void paintSilt(QPainter& painter, const QPainterPath& area, double grain);

// Ice: a pale sheet with an outline that shows it even when it is thin.
void paintIce(QPainter& painter, const QPainterPath& area, double lineWidth);

} // namespace kelvo
