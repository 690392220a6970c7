/*
 * Creates the shared dialog pieces: named numeric boxes with a display format, caption–field–unit
 * rows appended to a grid, and tab pages stacking widgets from the top.
 */
#include "ui/widgets/input_dialog_support.h"

#include "ui/widgets/numeric_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvo::ui {

TNumericEdit* numericEdit(const QString& objectName, const QString& displayFormat)
{
    auto* edit = new TNumericEdit;
    edit->setObjectName(objectName);
    edit->setDisplayFormat(displayFormat);
    return edit;
}

QLabel* addFieldRow(QGridLayout* grid, const QString& caption, QWidget* field, const QString& unit)
{
    // The row goes at `rowCount()`, below every row already in use.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    // As the buddy, the field takes the focus when the caption's mnemonic is pressed.
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    auto* unitLabel = new QLabel(unit);
    grid->addWidget(unitLabel, row, 2);
    // The unit label is returned so the caller can change its text later.
    return unitLabel;
}

QWidget* pageOf(std::initializer_list<QWidget*> boxes)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QWidget* box : boxes)
        layout->addWidget(box);
    // The trailing stretch keeps the boxes at the top of the page.
    layout->addStretch();
    return page;
}

} // namespace kelvo::ui
