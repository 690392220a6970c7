/*
 * Writes the identification block shared by every exported workbook: the title in A1, then two
 * label-and-value columns in rows 2 to 5.
 */
#include "output/workbook/workbook_identification.h"

#include <array>
#include <utility>

namespace kelvo {

void putIdentification(SheetBuilder& sheet, const TParametres& model, std::string title,
                       int firstValueColumn, int secondValueColumn)
{
    sheet.put(1, 1, std::move(title), CellStyle::sheetTitle);
    // Points into the model, so the four strings are read where they lie when the loop puts them.
    const std::array<std::pair<const char*, const std::string*>, 4> first{{
        {"Project:", &model.projectTitle},
        {"Dam:", &model.damName},
        {"Owner:", &model.ownerName},
        {"Dam location:", &model.location},
    }};
    // Row 2 + i holds entry i. With firstValueColumn 6, as the loads sheet passes, the labels go
    // in column 4 and the values in column 6.
    for (int i = 0; i < 4; ++i) {
        sheet.put(2 + i, firstValueColumn - 2, first[i].first, CellStyle::label);
        sheet.put(2 + i, firstValueColumn, *first[i].second);
    }
    sheet.put(2, secondValueColumn - 2, "Project engineer:", CellStyle::label);
    sheet.put(2, secondValueColumn, model.engineerName);
    sheet.put(3, secondValueColumn - 2, "Analysis performed by:", CellStyle::label);
    sheet.put(3, secondValueColumn, model.analystName);
    // projectDate counts days from 30 December 1899, as spreadsheet dates do.
    sheet.put(4, secondValueColumn - 2, "Date:", CellStyle::label);
    // The date number format makes the spreadsheet show the day count as a date.
    sheet.put(4, secondValueColumn, model.projectDate, CellStyle::value, numberFormat::date);
    sheet.put(5, secondValueColumn - 2, "Units:", CellStyle::label);
    // The unit system is a flag, so it is spelled out as one of the two words.
    sheet.put(5, secondValueColumn, model.imperialUnits ? "Imperial" : "Metric");
}

} // namespace kelvo
