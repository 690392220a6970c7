#include "output/qt/report_fonts.h"

#include <QPaintDevice>

namespace kelvo {

QFont reportFont(const QPainter& painter, double points, ReportFontKind kind, bool bold,
                 bool italic)
{
    QFont font(kind == ReportFontKind::fixedPitch ? QStringLiteral("Courier New")
                                                  : QStringLiteral("Arial"));
    font.setStyleHint(kind == ReportFontKind::fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(kind == ReportFontKind::fixedPitch);
    // The painter is scaled from device pixels to points, so a font of p points must measure p
    // painter units: Qt sizes a point size with the device's resolution, undo that.
    font.setPointSizeF(points * 72.0 / painter.device()->logicalDpiY());
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    // No ligatures: "fi" stays two letters for readers and text extraction of the PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace kelvo
