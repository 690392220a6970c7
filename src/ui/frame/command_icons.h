#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace kelvo::ui {

// A toolbar icon drawn by the program: a rounded tile of `colour` with a short abbreviation of
// the command, sharp at every screen density.
QIcon commandIcon(const QString& abbreviation, const QColor& colour);

} // namespace kelvo::ui
