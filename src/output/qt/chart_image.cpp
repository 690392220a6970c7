/*
 * Renders a chart view into PNG or SVG bytes in memory, then hands the finished bytes to
 * replaceFileContents so the file is written from complete data.
 */
#include "output/qt/chart_image.h"

#include "model/file_replace.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include <cstdint>
#include <span>

namespace kelvo {

QByteArray chartImageData(QChartView& view, ChartImageFormat format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (format == ChartImageFormat::png) {
        // PNG is a pixel grab of the view as it is shown.
        view.grab().save(&buffer, "PNG");
        return data;
    }
    // SVG repaints the view through a QPainter into a vector document sized to the view.
    // painter.end() completes the document before the buffer's data is returned.
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view.size());
    svg.setViewBox(QRect(QPoint(0, 0), view.size()));
    svg.setTitle(view.chart() ? view.chart()->title() : QString());
    QPainter painter(&svg);
    view.render(&painter);
    painter.end();
    return data;
}

void saveChartImage(QChartView& view, const std::filesystem::path& path, ChartImageFormat format)
{
    const QByteArray data = chartImageData(view, format);
    replaceFileContents(path, std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                        static_cast<std::size_t>(data.size())));
}

} // namespace kelvo
