/*
 * Checks keepColumnsApart, which widens a table wherever a field fills its whole slice and touches
 * the next one. It inserts a space, shifts every later column slice and any group over them, and
 * rewrites the rows to match. Each case builds the same three-column table, runs the call, and
 * compares the rows, column bounds and group bounds.
 */
#include "output/report/report_table_spacing.h"

#include "output/report/report_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kelvo;
using namespace kelvo::test;

// Columns 1-4 (an ID), 5-14 (a name) and 15-24 (a value) under a group over 5-24.
ReportTable threeColumns(std::vector<std::string> rows)
{
    // Slices are 1-based inclusive character positions, as the expected bounds such as {6, 15}
    // show.
    ReportTable table;
    table.groups = {{5, 24, "Joint"}};
    table.columns = {{1, 4, {"ID"}}, {5, 14, {"Name"}}, {15, 24, {"Value"}}};
    for (std::string& row : rows)
        table.rows.push_back({std::move(row)});
    return table;
}

std::vector<std::pair<int, int>> slices(const ReportTable& table)
{
    std::vector<std::pair<int, int>> found;
    for (const ReportColumn& column : table.columns)
        found.emplace_back(column.first, column.last);
    return found;
}

TEST(KeepColumnsApart, FieldsThatFillTheirSliceMoveTheColumnsAfterThem)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<std::string> spaced;
        std::vector<std::pair<int, int>> columns;
        std::pair<int, int> group;
    };
    // A full-width name shifts the name and value slices by one, and a negative value that also
    // fills its slice adds a second shift. A short row gains only the space inside its own text. φ
    // is two bytes but one column, so that value moves by one only.
    const std::vector<Case> cases{
        {"apart already",
         {"   1      Lift    45.000"},
         {"   1      Lift    45.000"},
         {{1, 4}, {5, 14}, {15, 24}},
         {5, 24}},
        {"a name of the full width",
         {"   1      Lift    45.000", "   6Base joint     0.000"},
         {"   1       Lift    45.000", "   6 Base joint     0.000"},
         {{1, 4}, {6, 15}, {16, 25}},
         {6, 25}},
        {"a negative number of the full width",
         {"   6Base joint-10000.000"},
         {"   6 Base joint -10000.000"},
         {{1, 4}, {6, 15}, {17, 26}},
         {6, 26}},
        {"a short row keeps its length",
         {"   6Base", "  12      Lift-10000.000"},
         {"   6 Base", "  12       Lift -10000.000"},
         {{1, 4}, {6, 15}, {17, 26}},
         {6, 26}},
        {"characters of several bytes count once",
         {"   1   Angle φ-10000.000"},
         {"   1   Angle φ -10000.000"},
         {{1, 4}, {5, 14}, {16, 25}},
         {5, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportTable table = threeColumns(c.rows);
        keepColumnsApart(table);
        EXPECT_EQ(rowTexts(table), c.spaced);
        EXPECT_EQ(slices(table), c.columns);
        EXPECT_EQ(std::make_pair(table.groups[0].first, table.groups[0].last), c.group);
    }
}

TEST(KeepColumnsApart, CaptionAcrossTheFirstColumnsStaysWholeAndItsValuesMove)
{
    ReportTable table = threeColumns({"   6Base joint-10000.000"});
    // The caption row spans the ID and name slices and is not split. Its value slides right by the
    // two columns that the first row's shifts added.
    table.rows.push_back({"Required:      1.500", true, false, true});
    keepColumnsApart(table);
    EXPECT_EQ(rowTexts(table), (std::vector<std::string>{"   6 Base joint -10000.000",
                                                         "Required:        1.500"}));
}

} // namespace
