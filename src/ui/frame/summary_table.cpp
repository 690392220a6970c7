#include "ui/frame/summary_table.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>

namespace kelvo::ui {

namespace {

QString cellText(const SummaryGrid& grid, int row, int column)
{
    return QString::fromStdString(grid.cell(row, column)).trimmed();
}

} // namespace

void configureSummaryTable(QTableWidget& table)
{
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 4);
    table.horizontalHeader()->setSectionsMovable(true);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table.horizontalHeader()->setDefaultSectionSize(97);
}

void fillSummaryTable(QTableWidget& table, const SummaryGrid& grid)
{
    table.clear();
    table.setColumnCount(grid.columnCount());
    table.setRowCount(std::max(grid.rowCount() - SummaryGrid::headerRowCount, 0));

    QStringList titles;
    for (int column = 0; column < grid.columnCount(); ++column) {
        QStringList lines;
        for (int row = 0; row < SummaryGrid::headerRowCount; ++row)
            lines << cellText(grid, row, column);
        titles << lines.join('\n');
    }
    table.setHorizontalHeaderLabels(titles);

    for (int row = SummaryGrid::headerRowCount; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cellText(grid, row, column));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (column == 0 ? Qt::AlignLeft : Qt::AlignRight));
            table.setItem(row - SummaryGrid::headerRowCount, column, item);
        }
    table.resizeColumnsToContents();
}

} // namespace kelvo::ui
