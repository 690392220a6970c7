#pragma once

// The rows the input dialogs are made of: a caption, a numeric box named for the tests and the
// unit after it; and the unit texts of the model's system.

#include "model/units.h"

#include <QString>

class QGridLayout;

namespace kelvo::ui {

class TNumericEdit;

// The unit of `kind` in the metric or imperial system, as a label shows it.
QString unitText(UnitKind kind, bool imperial);

// Adds the row "caption [box] unit" under the rows of `grid`; the caption may be rich text.
TNumericEdit* addNumericRow(QGridLayout& grid, const QString& caption, const QString& unit,
                            const QString& name);

} // namespace kelvo::ui
