#pragma once

// Pieces the input dialogs share: the numeric boxes, rows of caption, field and unit, and tab
// pages of group boxes.

#include <QString>

#include <initializer_list>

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

// A tab page holding `boxes` one under the other from its top.
QWidget* pageOf(std::initializer_list<QWidget*> boxes);

// "m" or "ft" style unit texts by the unit system.
inline QString unitText(bool imperial, const char* metric, const char* imperialText)
{
    return QString::fromUtf8(imperial ? imperialText : metric);
}

} // namespace kelvo::ui
