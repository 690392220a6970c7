#pragma once

// Fonts of the printed pages. The report painter works in points (1/72 inch) whatever the
// resolution of the printer or PDF writer; these fonts are sized for that.

#include <QFont>
#include <QPainter>

namespace kelvo {

enum class ReportFontKind { text, fixedPitch };

// A font whose size is `points` in the painter's point coordinates.
QFont reportFont(const QPainter& painter, double points, ReportFontKind kind = ReportFontKind::text,
                 bool bold = false, bool italic = false);

} // namespace kelvo
