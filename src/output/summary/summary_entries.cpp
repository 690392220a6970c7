/*
 * Maps the texts of the analysis list to summary references and sends each reference to the
 * function that builds its grid. Names are found by position: combination c is combinationNames[c
 * − 1] and item k is itemTexts[k − 1]. A lookup by text tries the combination names first, then
 * the item texts. itemSummary routes the Monte-Carlo, incremental and seismic items to their own
 * builders and every other item to loadSummary.
 */
#include "output/summary/summary_entries.h"

#include "output/summary/combination_summary.h"
#include "output/summary/load_summary.h"
#include "output/summary/parametric_summary.h"
#include "output/summary/seismic_summary.h"

#include <array>
#include <stdexcept>

namespace kelvo {

namespace {

// Position + 1 is the combination number; 3 to 6 are the seismic stress and stability pairs.
constexpr std::array<std::string_view, combinationCount> combinationNames{
    "Usual",
    "Flood",
    "Seismic #1 - stress analysis",
    "Seismic #1 - stability analysis",
    "Seismic #2 - stress analysis",
    "Seismic #2 - stability analysis",
    "Post-seismic",
};

// Position + 1 is the item number. Items 11..14 are the seismic summaries and 16 and 17 the
// parametric ones; monteCarloItem and incrementalItem must stay in step with this order.
constexpr std::array<std::string_view, summaryItemCount> itemTexts{
    "Geometry",
    "Concentrated masses",
    "Reservoir operating level",
    "Reservoir flood level",
    "Ice",
    "Silts",
    "Uplift - operating level",
    "Uplift - flood level",
    "Post-tension",
    "Applied forces",
    "Pseudo-static - stress analysis",
    "Pseudo-static - stability analysis",
    "Pseudo-dynamic - stress analysis",
    "Pseudo-dynamic - stability analysis",
    "Floating debris",
    "Monte-Carlo simulation",
    "Incremental Load Analysis",
};

constexpr int monteCarloItem = 16;
constexpr int incrementalItem = 17;

// Shared 1-based lookup; a number outside 1..N throws std::out_of_range rather than reading past
// the array.
template <std::size_t N>
std::string_view nameAt(const std::array<std::string_view, N>& names, int number)
{
    if (number < 1 || number > static_cast<int>(N))
        throw std::out_of_range("summary number out of range");
    return names[static_cast<std::size_t>(number - 1)];
}

// The first exact match wins and is returned 1-based; the comparison is case-sensitive and needs
// the whole text.
template <std::size_t N>
std::optional<int> numberOf(const std::array<std::string_view, N>& names, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

} // namespace

std::string_view combinationName(int combination)
{
    return nameAt(combinationNames, combination);
}

std::string_view itemEntryText(int item)
{
    return nameAt(itemTexts, item);
}

std::optional<SummaryRef> summaryForEntry(std::string_view text)
{
    // Combination names are tried first, so the section an entry sits in plays no part here.
    if (const auto c = numberOf(combinationNames, text))
        return SummaryRef{SummaryRef::Kind::combination, *c};
    if (const auto k = numberOf(itemTexts, text))
        return SummaryRef{SummaryRef::Kind::item, *k};
    return std::nullopt;
}

std::optional<SummaryRef> summaryForSelectionChange(AnalysisSection section, std::string_view text)
{
    // In the parametric section a keyboard move shows nothing, even for "Monte-Carlo simulation",
    // which a click would open.
    if (section == AnalysisSection::parametricAnalyses)
        return std::nullopt;
    return summaryForEntry(text);
}

SummaryGrid itemSummary(const TParametres& model, int item)
{
    // The parametric and seismic items are tested first; loadSummary receives only the numbers
    // left after them.
    if (item == monteCarloItem)
        return monteCarloSummary(model);
    if (item == incrementalItem)
        return incrementalSummary(model);
    if (item >= 11 && item <= 14)
        return seismicSummary(model, item);
    return loadSummary(model, item);
}

SummaryGrid summaryGrid(const TParametres& model, const SummaryRef& summary)
{
    return summary.kind == SummaryRef::Kind::combination ? combinationSummary(model, summary.number)
                                                         : itemSummary(model, summary.number);
}

} // namespace kelvo
