/*
 * Shows a SummaryGrid in a QTableWidget. configureSummaryTable gives the table its look once:
 * read-only, no selection, and movable columns. fillSummaryTable rebuilds columns, titles and
 * cells from a grid on every call. The grid's first headerRowCount rows become multi-line column
 * titles and the rows after them become table rows. Cells the grid reports as below their required
 * value get a marked look.
 */
#include "ui/frame/summary_table.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>

namespace kelvo::ui {

namespace {

QString cellText(const SummaryGrid& grid, int row, int column)
{
    // The text is trimmed so that padding in the grid does not upset the alignment set for the
    // cell.
    return QString::fromStdString(grid.cell(row, column)).trimmed();
}

// Red on pink and bold; the sign in the text keeps the mark on a grey print.
void markBelowRequired(QTableWidgetItem& item)
{
    item.setForeground(QColor(0xB0, 0x00, 0x00));
    item.setBackground(QColor(0xFF, 0xD8, 0xD8));
    QFont font = item.font();
    font.setBold(true);
    item.setFont(font);
    item.setToolTip("Below the required safety factor");
}

} // namespace

void configureSummaryTable(QTableWidget& table)
{
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.verticalHeader()->hide();
    // Each row is one text line plus 4 pixels tall.
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 4);
    table.horizontalHeader()->setSectionsMovable(true);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table.horizontalHeader()->setDefaultSectionSize(97);
}

void fillSummaryTable(QTableWidget& table, const SummaryGrid& grid)
{
    // clear() removes the old items and header labels, so nothing of a previous grid remains.
    table.clear();
    table.setColumnCount(grid.columnCount());
    // The count is clamped at zero, so a grid with no rows beyond its headers gives an empty table
    // instead of a negative row count.
    table.setRowCount(std::max(grid.rowCount() - SummaryGrid::headerRowCount, 0));

    QStringList titles;
    for (int column = 0; column < grid.columnCount(); ++column) {
        QStringList lines;
        for (int row = 0; row < SummaryGrid::headerRowCount; ++row)
            lines << cellText(grid, row, column);
        // The header rows of one column are joined by line breaks. For example, "Case", "" and
        // "FS" become a three-line title.
        titles << lines.join('\n');
    }
    table.setHorizontalHeaderLabels(titles);

    for (int row = SummaryGrid::headerRowCount; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cellText(grid, row, column));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (column == 0 ? Qt::AlignLeft : Qt::AlignRight));
            if (grid.isBelowRequired(row, column))
                markBelowRequired(*item);
            // The table row is the grid row less the header rows, and the table takes ownership of
            // the item.
            table.setItem(row - SummaryGrid::headerRowCount, column, item);
        }
    // Runs after every cell is set and sizes columns to their texts, replacing the default
    // 97-pixel width.
    table.resizeColumnsToContents();
}

} // namespace kelvo::ui
