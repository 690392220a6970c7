#pragma once

#include "output/drawing/vector_picture.h"

#include <QPainter>
#include <QRectF>

namespace kelvo {

// Paints `picture` into `target` (painter units), scaled alike in both directions and placed at
// the target's top left. Returns the rectangle it covers.
QRectF paintVectorPicture(QPainter& painter, const VectorPicture& picture, const QRectF& target);

} // namespace kelvo
