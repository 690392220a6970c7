#pragma once

// Line edits made wide enough for what they show, so that a long number is not cut on the left
// (a mean of 1,190 read as ",190").

#include <QList>

class QLineEdit;

namespace kelvo::ui {

// Makes every box of `column` at least as wide as the widest text any of them shows, so that a
// column of boxes keeps one width.
void fitColumnToWidestText(const QList<QLineEdit*>& column);

} // namespace kelvo::ui
