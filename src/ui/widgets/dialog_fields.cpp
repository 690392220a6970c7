/*
 * Supplies unit texts for the metric or imperial system. It also appends a numeric row to a grid:
 * a right-aligned caption, a named numeric box at least 110 pixels wide, and a unit label.
 */
#include "ui/widgets/dialog_fields.h"

#include "ui/widgets/numeric_edit.h"

#include <QGridLayout>
#include <QLabel>

namespace kelvo::ui {

QString unitText(UnitKind kind, bool imperial)
{
    const std::string_view unit = unitLabel(kind, imperial);
    // The size is passed explicitly because a `string_view` need not end in a null character.
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

TNumericEdit* addNumericRow(QGridLayout& grid, const QString& caption, const QString& unit,
                            const QString& name)
{
    // The new row goes at `rowCount()`, below every row already in use.
    const int row = grid.rowCount();
    auto* edit = new TNumericEdit;
    edit->setObjectName(name);
    edit->setMinimumWidth(110);
    auto* label = new QLabel(caption);
    // As the buddy, the box takes the focus when the caption's mnemonic is pressed.
    label->setBuddy(edit);
    grid.addWidget(label, row, 0, Qt::AlignRight);
    grid.addWidget(edit, row, 1);
    grid.addWidget(new QLabel(unit), row, 2);
    return edit;
}

} // namespace kelvo::ui
