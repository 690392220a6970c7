#pragma once

// The entries of the analysis window's list of performed calculations and the summary each
// one shows: a load combination (1..7) or an item (1..17: loads, seismic loads, Monte-Carlo,
// incremental analysis).

#include "analysis/analysis_driver.h"
#include "model/parametres.h"
#include "output/summary/summary_grid.h"

#include <optional>
#include <string_view>

namespace kelvo {

// The sections of the list, in order.
constexpr std::array<std::string_view, 3> summarySections{
    "Loads:", "Load combinations:", "Parametric Analyses"};
constexpr int parametricSection = 2;

constexpr int summaryItemCount = 17;

struct SummaryRef {
    enum class Kind { combination, item };
    Kind kind;
    int number;
    bool operator==(const SummaryRef&) const = default;
};

// The name of load combination c (1..7), e.g. "Seismic #1 - stress analysis".
std::string_view combinationName(int combination);

// The list text of item k (1..17), e.g. "Reservoir operating level".
std::string_view itemEntryText(int item);

// The summary a click on an entry shows: the text is compared with the combination names,
// then with the item texts, whatever section the entry is in. Unknown texts show nothing.
std::optional<SummaryRef> summaryForEntry(std::string_view text);

// The summary a change of selection (by keyboard) shows: as a click in the first two
// sections, nothing in the parametric section.
std::optional<SummaryRef> summaryForSelectionChange(AnalysisSection section, std::string_view text);

// The grid of item k (1..17); throws std::out_of_range for any other number.
SummaryGrid itemSummary(const TParametres& model, int item);

SummaryGrid summaryGrid(const TParametres& model, const SummaryRef& summary);

} // namespace kelvo
