#pragma once

// Saving a chart as a picture file.

#include <QByteArray>
#include <QtCharts/QChartView>

#include <filesystem>

namespace kelvo {

enum class ChartImageFormat { png, svg };

// The picture of `view` at its present size, as PNG or SVG data.
QByteArray chartImageData(QChartView& view, ChartImageFormat format);

// Writes that picture to `path`, replacing the file only once the new one is complete.
// Throws FileWriteError (model/file_replace.h).
void saveChartImage(QChartView& view, const std::filesystem::path& path, ChartImageFormat format);

} // namespace kelvo
