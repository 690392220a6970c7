#include "cli/qt/chart_picture.h"

#include "cli/model_files.h"
#include "model/file_replace.h"
#include "output/qt/chart_image.h"

#include <QApplication>
#include <QtCharts/QChartView>

namespace kelvo::cli {

void saveChartPicture(QChart* chart, const ChartPictureFile& file)
{
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(file.width, file.height);
    // Laid out as a shown window would be, so that the parts sized in pixels follow the plot.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    const bool png = !file.png.empty();
    try {
        saveChartImage(view, png ? file.png : file.svg,
                       png ? ChartImageFormat::png : ChartImageFormat::svg);
    } catch (const FileWriteError& e) {
        throw ModelFileAccessError(e.what());
    }
}

} // namespace kelvo::cli
