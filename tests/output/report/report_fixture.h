#pragma once

// Reading a built report back: its headings, the table or blocks under a heading, the text of
// its rows.

#include "output/report/report_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo::test {

inline std::vector<std::string> headings(const ReportDocument& report)
{
    std::vector<std::string> texts;
    for (const ReportBand& band : report.bands)
        if (const auto* heading = std::get_if<ReportHeading>(&band))
            texts.push_back(heading->text);
    return texts;
}

// The first band of type Band after the heading `heading`; fails the test when there is none.
template <typename Band>
const Band& bandAfter(const ReportDocument& report, const std::string& heading)
{
    bool found = false;
    for (const ReportBand& band : report.bands) {
        if (const auto* h = std::get_if<ReportHeading>(&band))
            found = h->text == heading;
        else if (const auto* wanted = std::get_if<Band>(&band); wanted && found)
            return *wanted;
    }
    ADD_FAILURE() << "nothing under " << heading;
    static const Band none{};
    return none;
}

inline std::vector<std::string> rowTexts(const std::vector<ReportRow>& rows)
{
    std::vector<std::string> texts;
    for (const ReportRow& row : rows)
        texts.push_back(row.text);
    return texts;
}

inline std::vector<std::string> rowTexts(const ReportTable& table)
{
    return rowTexts(table.rows);
}

// The titles of every column of a table, joined top to bottom with '/'.
inline std::vector<std::string> columnTitles(const ReportTable& table)
{
    std::vector<std::string> titles;
    for (const ReportColumn& column : table.columns) {
        std::string joined;
        for (const std::string& title : column.titles)
            joined += (joined.empty() ? "" : "/") + title;
        titles.push_back(joined);
    }
    return titles;
}

// "label value" of every line of every block, in order.
inline std::vector<std::string> fieldTexts(const ReportBlocks& blocks)
{
    std::vector<std::string> texts;
    for (const ReportBlock& block : blocks.blocks)
        for (const ReportField& field : block.fields)
            texts.push_back(field.value.empty() ? field.label : field.label + " " + field.value);
    return texts;
}

} // namespace kelvo::test
