#include "output/summary/grid_text.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(GridText, AlignsColumnsAndSkipsBlankHeaderRows)
{
    SummaryGrid grid;
    grid.caption = "Summary of Ice";
    grid.rows = {
        {"   Joint", "    Ice", "  Apply at"}, {"", "", ""},
        {"    (m)", "   (kN·m)", "    (m)"},   {"     47.250", "       1.50", "     48.000"},
        {"      Base", "    -120.25", ""},
    };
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

} // namespace
} // namespace kelvo
