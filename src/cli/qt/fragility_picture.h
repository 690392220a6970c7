#pragma once

#include "cli/qt/chart_picture.h"
#include "reliability/fragility_curve.h"
#include "reliability/hazard_curve.h"

#include <optional>

namespace kelvo::cli {

// Paints the fragility curves of `result` (with the hazard curve when there is one) on the
// offscreen platform and saves the picture. Throws ModelFileAccessError.
void saveFragilityPicture(const FragilityResult& result, const std::optional<HazardCurve>& hazard,
                          bool imperialUnits, const ChartPictureFile& file);

} // namespace kelvo::cli
