#pragma once

#include <QtCharts/QChart>

#include <string>

namespace kelvo::cli {

// The picture files a painting command was asked for: one of PNG and SVG, and the size.
struct ChartPictureFile {
    std::string png;
    std::string svg;
    int width = 1000;
    int height = 700;
};

// Lays `chart` out at the picture's size, as a shown window would be, and saves it as the PNG
// or SVG file, replacing the file only once the new one is complete. Takes the chart. Throws
// ModelFileAccessError when the file cannot be written.
void saveChartPicture(QChart* chart, const ChartPictureFile& file);

} // namespace kelvo::cli
