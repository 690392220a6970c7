#pragma once

// Pieces the input dialogs share: the numeric boxes, rows of caption, field and unit, and
// Enter moving the focus on like Tab through a whole dialog.

#include <QString>

class QDialog;
class QGridLayout;
class QLabel;
class QWidget;

namespace kelvo::ui {

class TNumericEdit;

// A numeric box named `objectName`, shown with `displayFormat`.
TNumericEdit* numericEdit(const QString& objectName, const QString& displayFormat = ",0.###");

// Adds a row "caption  field  unit" to `grid`, below its last row; returns the unit label.
QLabel* addFieldRow(QGridLayout* grid, const QString& caption, QWidget* field,
                    const QString& unit = QString());

// Makes Enter in any control of `dialog` but its push buttons move the focus on like Tab.
void enterActsAsTab(QDialog* dialog);

// "m" or "ft" style unit texts by the unit system.
inline QString unitText(bool imperial, const char* metric, const char* imperialText)
{
    return QString::fromUtf8(imperial ? imperialText : metric);
}

} // namespace kelvo::ui
