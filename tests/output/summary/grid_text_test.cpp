/*
 * Tests the two text renderers of a SummaryGrid. renderGridText trims the leading padding of each
 * cell and skips header rows whose cells are all empty. It sizes each column to its widest cell
 * counted in characters, left-aligns column 0 and right-aligns the rest, with two spaces between
 * columns. It draws a dash rule under the headers, leaves no trailing blanks, and adds a "* below
 * required" line when belowRequired is not empty. renderGridTabSeparated trims cells the same way
 * but joins them with tabs and draws no rule.
 */
#include "output/summary/grid_text.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Three header rows, the middle one blank, and two data rows; the base row's last cell is empty.
SummaryGrid iceGrid()
{
    SummaryGrid grid;
    grid.caption = "Summary of Ice";
    grid.rows = {
        {"   Joint", "    Ice", "  Apply at"}, {"", "", ""},
        {"    (m)", "   (kN·m)", "    (m)"},   {"     47.250", "       1.50", "     48.000"},
        {"      Base", "    -120.25", ""},
    };
    return grid;
}

TEST(GridText, AlignsColumnsAndSkipsBlankHeaderRows)
{
    const SummaryGrid grid = iceGrid();
    // Widths: column 0 "47.250" 6, column 1 "-120.25" 7 ("(kN·m)" is 6 characters, 7 bytes),
    // column 2 "Apply at" 8; the rule is 6 + 2 + 7 + 2 + 8 = 25 long.
    const std::string expected = "Summary of Ice\n"
                                 "Joint       Ice  Apply at\n"
                                 "(m)      (kN·m)       (m)\n"
                                 "-------------------------\n"
                                 "47.250     1.50    48.000\n"
                                 "Base    -120.25\n";
    EXPECT_EQ(renderGridText(grid), expected);
}

TEST(GridText, TabSeparatedKeepsEveryCellOfADataRowInItsColumn)
{
    // The empty last cell of the base row still counts: the row has three cells like the others.
    const std::string expected = "Summary of Ice\n"
                                 "Joint\tIce\tApply at\n"
                                 "(m)\t(kN·m)\t(m)\n"
                                 "47.250\t1.50\t48.000\n"
                                 "Base\t-120.25\t\n";
    EXPECT_EQ(renderGridTabSeparated(iceGrid()), expected);
}

TEST(GridText, SaysWhatTheSignOfAFailingFactorMeans)
{
    SummaryGrid grid;
    grid.caption = "Summary of usual combination";
    grid.rows = {{"   Joint", " Sliding SF"}, {"", "    peak"}, {"", ""}, {"    Base", "  * 1.8700"}};
    grid.belowRequired = {{3, 1}};
    const std::string expected = "Summary of usual combination\n"
                                 "Joint  Sliding SF\n"
                                 "             peak\n"
                                 "-----------------\n"
                                 "Base     * 1.8700\n"
                                 "* below required\n";
    EXPECT_EQ(renderGridText(grid), expected);
}

} // namespace
} // namespace kelvo
