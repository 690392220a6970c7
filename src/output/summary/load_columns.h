#pragma once

// Columns of the load summaries: a per-joint load array of the record shown with its title,
// symbol and unit; forces are followed by their point of application.

#include "model/parametres.h"
#include "model/units.h"
#include "output/summary/summary_grid.h"

#include <string>
#include <vector>

namespace kelvo {

// A named per-joint array of Tjointload, e.g. &Tjointload::selfWeight.
using JointLoadArray = const std::vector<double>& (Tjointload::*)() const;

struct LoadColumn {
    std::string title;
    std::string subtitle;
    UnitKind unit;
    JointLoadArray values;
    const char* format;
};

// A resultant force: title, symbol and force unit.
LoadColumn forceColumn(std::string title, std::string symbol, JointLoadArray values,
                       const char* format = "%11.2f");
// The elevation at which a horizontal force applies.
LoadColumn elevationColumn(JointLoadArray values);
// The x at which a vertical force applies.
LoadColumn positionXColumn(JointLoadArray values, std::string subtitle = " position x",
                           const char* format = "%11.3f");
// The distance along the joint from its upstream end at which a force applies.
LoadColumn positionAlongJointColumn(JointLoadArray values);

// One row per joint (base joint "      Base"), the joint column's elevations in
// `elevationFormat`, then the load columns.
SummaryGrid loadSummaryGrid(const TParametres& model, std::string caption,
                            const char* elevationFormat, const std::vector<LoadColumn>& columns);

} // namespace kelvo
