#pragma once

#include <QPainter>
#include <QRectF>

namespace kelvo {

// The program's logo, drawn: a gravity dam section holding back its reservoir.
void paintReportLogo(QPainter& painter, const QRectF& target);

} // namespace kelvo
