/*
 * Starts a desktop calculator by trying known program names in order and launching the first one
 * that is found and starts.
 */
#include "ui/frame/system_calculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kelvo::ui {

bool startSystemCalculator()
{
    for (const char* name :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString program = QStandardPaths::findExecutable(name);
        // A program that is found but fails to start moves the search on to the next name rather
        // than ending it.
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return true;
    }
    return false;
}

} // namespace kelvo::ui
