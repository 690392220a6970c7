/*
 * Checks how entry texts of the analysis list map to summaries. summaryForEntry turns an exact
 * text into a SummaryRef, and itemEntryText or combinationName turns it back.
 * summaryForSelectionChange adds a rule for the parametric section. itemSummary and summaryGrid
 * build the grids, with captions and bounds checked. The last test runs a full deterministic
 * analysis, collects every list entry through the callback, and checks that each one leads to a
 * grid of the expected shape.
 */
#include "output/summary/summary_entries.h"

#include "analysis/reservoir_model_fixture.h"
#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvo {
namespace {

using Kind = SummaryRef::Kind;

TEST(SummaryEntries, EntryTextsLeadToTheirSummaries)
{
    // Items are numbered 1 to 17 and combinations 1 to 7, each with one text.
    const std::pair<const char*, SummaryRef> cases[] = {
        {"Geometry", {Kind::item, 1}},
        {"Concentrated masses", {Kind::item, 2}},
        {"Reservoir operating level", {Kind::item, 3}},
        {"Reservoir flood level", {Kind::item, 4}},
        {"Ice", {Kind::item, 5}},
        {"Silts", {Kind::item, 6}},
        {"Uplift - operating level", {Kind::item, 7}},
        {"Uplift - flood level", {Kind::item, 8}},
        {"Post-tension", {Kind::item, 9}},
        {"Applied forces", {Kind::item, 10}},
        {"Pseudo-static - stress analysis", {Kind::item, 11}},
        {"Pseudo-static - stability analysis", {Kind::item, 12}},
        {"Pseudo-dynamic - stress analysis", {Kind::item, 13}},
        {"Pseudo-dynamic - stability analysis", {Kind::item, 14}},
        {"Floating debris", {Kind::item, 15}},
        {"Monte-Carlo simulation", {Kind::item, 16}},
        {"Incremental Load Analysis", {Kind::item, 17}},
        {"Usual", {Kind::combination, 1}},
        {"Flood", {Kind::combination, 2}},
        {"Seismic #1 - stress analysis", {Kind::combination, 3}},
        {"Seismic #1 - stability analysis", {Kind::combination, 4}},
        {"Seismic #2 - stress analysis", {Kind::combination, 5}},
        {"Seismic #2 - stability analysis", {Kind::combination, 6}},
        {"Post-seismic", {Kind::combination, 7}},
    };
    // Checks both directions: text to reference, then reference back to the same text.
    for (const auto& [text, summary] : cases) {
        EXPECT_EQ(summaryForEntry(text), summary) << text;
        const std::string_view name = summary.kind == Kind::combination
                                          ? combinationName(summary.number)
                                          : itemEntryText(summary.number);
        EXPECT_EQ(name, text);
    }
}

// Matching is exact: case, a trailing space, a prefix, a longer text and the empty string all give
// no summary.
TEST(SummaryEntries, OnlyExactTextsMatch)
{
    for (const char* text : {"", "Loads:", "usual", "Usual ", "Seismic #1", "Ice load"})
        EXPECT_EQ(summaryForEntry(text), std::nullopt) << '"' << text << '"';
}

// Keyboard moves in the parametric section open no summary, although the same text still maps to
// an item through summaryForEntry.
TEST(SummaryEntries, KeyboardSelectionInTheParametricSectionShowsNothing)
{
    EXPECT_EQ(summaryForSelectionChange(AnalysisSection::loads, "Ice"),
              (SummaryRef{Kind::item, 5}));
    EXPECT_EQ(summaryForSelectionChange(AnalysisSection::loadCombinations, "Flood"),
              (SummaryRef{Kind::combination, 2}));
    for (const char* text : {"Monte-Carlo simulation", "Incremental Load Analysis"})
        EXPECT_EQ(summaryForSelectionChange(AnalysisSection::parametricAnalyses, text),
                  std::nullopt);
    EXPECT_EQ(summaryForEntry("Monte-Carlo simulation"), (SummaryRef{Kind::item, 16}));
}

// Captions are compared as the grids produce them. Every item from 1 to summaryItemCount must
// build a grid of at least three columns. 0 and 18 lie just outside the range and must throw.
TEST(SummaryEntries, EveryItemHasItsGrid)
{
    const TParametres m = test::twoLiftJointModel();
    const std::pair<int, const char*> captions[] = {
        {1, "Summary of Geometry"},
        {5, "Summary of Ice"},
        {11, "Pseudo-static - stress analysis"},
        {14, "Pseudo-dynamic - stability analysis"},
        {15, "Summary of FLoating Debris"},
        {16, "Summary of Monte-Carlo"},
        {17, "Summary of Incremental Load Analyses"},
    };
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(itemSummary(m, item).caption, caption) << "item " << item;
    for (int item = 1; item <= summaryItemCount; ++item)
        EXPECT_GE(itemSummary(m, item).columnCount(), 3) << "item " << item;
    EXPECT_EQ(summaryGrid(m, {Kind::combination, 3}).caption,
              "Summary of seismic #1 combination - stress analysis");
    EXPECT_EQ(summaryGrid(m, {Kind::item, 6}).caption, "Summary of Silts");
    EXPECT_THROW(itemSummary(m, 0), std::out_of_range);
    EXPECT_THROW(itemSummary(m, 18), std::out_of_range);
}

// Enables every optional load group and pseudo-static loading with a nonzero peak acceleration, so
// the analysis lists its full set of 15 entries.
TEST(SummaryEntries, EveryEntryOfAnAnalysisShowsASummary)
{
    TParametres m = test::reservoirModel();
    for (int bit : {sfMasses, sfIce, sfSilt, sfPostTension, sfAppliedForces, sfPseudoStatic,
                    sfFloatingDebris})
        m.setFlag(bit);
    m.pseudoStaticDefined = true;
    m.peakHorizontalAcceleration = 0.2;
    std::vector<std::pair<AnalysisSection, std::string>> entries;
    runDeterministicAnalysis(m, [&](AnalysisSection section, const std::string& text) {
        entries.emplace_back(section, text);
    });
    // ASSERT stops the test here, because a different count means the list itself changed.
    ASSERT_EQ(entries.size(), 15u);
    for (const auto& [section, text] : entries) {
        // Ice, post-tensioning and applied forces of zero load no joint: the list says so,
        // and that line has no summary.
        if (text.ends_with(" loads no joint"))
            continue;
        const auto summary = summaryForEntry(text);
        ASSERT_TRUE(summary.has_value()) << text;
        // An entry is a combination exactly when it sits in the load combinations section.
        EXPECT_EQ(summary->kind == Kind::combination, section == AnalysisSection::loadCombinations)
            << text;
        // One lift joint: the header rows, joint 1, the base.
        EXPECT_EQ(summaryGrid(m, *summary).rowCount(), 3 + 2) << text;
    }
    // The usual combination of the analysed rectangle: both joints carry a finite peak
    // sliding factor, shown as a number or as "> 100".
    const SummaryGrid usual = summaryGrid(m, *summaryForEntry("Usual"));
    // Rows 3 and 4 are the two data rows, joint 1 and the base. Column 3 must hold a value that
    // was computed, not NaN text.
    for (int row : {3, 4})
        EXPECT_EQ(usual.cell(row, 3).find("nan"), std::string::npos);
}

} // namespace
} // namespace kelvo
