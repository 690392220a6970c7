#pragma once

#include <QIcon>

namespace kelvo::ui {

// The program's icon: a gravity dam holding back its reservoir.
QIcon programIcon();

} // namespace kelvo::ui
