/*
 * Builds the fragility plot data, turns it into a Qt chart titled "System response curve", and
 * saves it as the requested picture.
 */
#include "cli/qt/fragility_picture.h"

#include "cli/qt/painting_application.h"
#include "output/plot/plot_fragility.h"
#include "output/qt/fragility_chart.h"

#include <memory>

namespace kelvo::cli {

void saveFragilityPicture(const FragilityResult& result, const std::optional<HazardCurve>& hazard,
                          bool imperialUnits, const ChartPictureFile& file)
{
    // Started first and kept until the picture is saved, because the Qt chart objects need a
    // running application.
    const std::unique_ptr<QApplication> application = startPaintingApplication();
    const FragilityPlot plot = fragilityPlot(result, hazard ? &*hazard : nullptr, imperialUnits);
    QChart* chart = buildFragilityChart(plot);
    chart->setTitle("System response curve");
    saveChartPicture(chart, file);
}

} // namespace kelvo::cli
