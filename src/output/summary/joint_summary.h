#pragma once

// Summaries with one row per joint: the joint column first, then the lift joints 1..N in
// index order and the base joint last.

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kelvo {

// One column after the joint column: its three header cells, the text of a joint's cell and,
// for a safety factor, whether a joint's value is below the required one.
struct SummaryColumn {
    using Header = std::array<std::string, SummaryGrid::headerRowCount>;
    Header header;
    std::function<std::string(int joint)> cell;
    std::function<bool(int joint)> belowRequired = {};
};

// How the joint column names the joints: the base joint's text and the format of the
// upstream elevation of the other joints.
struct JointColumnStyle {
    const char* baseText;
    const char* elevationFormat;
};

SummaryGrid jointSummaryGrid(const TParametres& model, std::string caption,
                             const JointColumnStyle& style,
                             const std::vector<SummaryColumn>& columns);

} // namespace kelvo
