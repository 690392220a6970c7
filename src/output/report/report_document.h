#pragma once

// A printed report as structured content: the page set-up and a flow of bands (headings,
// label and value blocks, fixed-width tables, pictures, page breaks) that the report painter
// lays out on pages. The builders of the four reports fill it from a model; nothing here
// depends on how it is painted.

#include "output/drawing/vector_picture.h"

#include <string>
#include <variant>
#include <vector>

namespace kelvo {

enum class PageOrientation { portrait, landscape };

// A section title, bold with a rule below it.
struct ReportHeading {
    std::string text;
};

// Forces the next band onto a new page.
struct ReportPageBreak {};

// "label value" on one line; a line with an empty value is a caption of the lines below it.
struct ReportField {
    std::string label;
    std::string value;
};

// A titled group of lines.
struct ReportBlock {
    std::string title;
    std::vector<ReportField> fields;
};

// Blocks side by side, `perRow` to a row of the page.
struct ReportBlocks {
    std::vector<ReportBlock> blocks;
    int perRow = 1;
};

// A printed column: the characters `first`..`last` (1-based) of each row, with its title
// lines (the unit last) centred over that slice.
struct ReportColumn {
    int first = 1;
    int last = 1;
    std::vector<std::string> titles;
};

// A title over several columns: the characters `first`..`last` of the rows.
struct ReportColumnGroup {
    int first = 1;
    int last = 1;
    std::string title;
};

// One printed line of a table, in a fixed-pitch font so that each column's slice stands under
// its title; `emphasis` prints it bold (the required factors); `keepWithNext` keeps the next
// line on the same page (the two lines of a material); `caption` marks a line whose first
// words run across the first columns ("Required:"), to be kept whole.
struct ReportRow {
    std::string text;
    bool emphasis = false;
    bool keepWithNext = false;
    bool caption = false;
};

struct ReportTable {
    std::vector<ReportColumnGroup> groups;
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
};

// A picture across `widthFraction` of the page width. `besideLines` (fixed-pitch) and the
// `beside` picture above them fill the space to its right.
struct ReportPicture {
    VectorPicture picture;
    double widthFraction = 1;
    VectorPicture beside;
    std::vector<std::string> besideLines;
};

using ReportBand =
    std::variant<ReportHeading, ReportPageBreak, ReportBlocks, ReportTable, ReportPicture>;

struct ReportDocument {
    std::string title;    // page header, e.g. "KELVO - Model parameters"
    std::string jobTitle; // the print job, e.g. "KELVO 2000 - Model parameters"
    PageOrientation orientation = PageOrientation::portrait;
    // Page margins in millimetres.
    double topBottomMargin = 12.7;
    double sideMargin = 12.7;
    // Put before the document caption in the footer.
    std::string captionLabel = "filename: ";
    // Printed under the header of every page, between two rules (the stability drawings).
    std::vector<ReportBlock> pageIdentification;
    std::vector<ReportBand> bands;
};

} // namespace kelvo
