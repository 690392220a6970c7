#pragma once

// The scenic picture of a dam section, painted by the document window and by the printed
// reports.

#include "model/parametres.h"

class QPainter;
class QRectF;

namespace kelvo {

// Paints the section of `model` as a landscape filling `target`: sky, foundation, water,
// silt, ice, the concrete with its lift joints, the concentrated masses and the applied
// forces. Texts use the painter's font. Paints nothing while the geometry is not defined.
void paintSectionScenic(QPainter& painter, const QRectF& target, const TParametres& model);

} // namespace kelvo
