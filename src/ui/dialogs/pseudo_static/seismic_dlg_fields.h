#pragma once

// The fields the two seismic dialogs share: the return period, the acceleration boxes and their
// page, and the radio buttons of the Westergaard correction for an inclined face. They sit with
// the pseudo-static dialog, whose rules the pseudo-dynamic dialog builds on as well.

#include <QString>

#include <cstdint>
#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace kelvo::ui {

class TNumericEdit;

// "Earthquake return period =": whole years from 1 to 10,000,000.
TNumericEdit* returnPeriodEdit();

// An acceleration in g, shown with six decimals.
TNumericEdit* accelerationEdit(const QString& objectName);

// A row of acceleration: its caption (rich text) and its box, in g.
struct TAccelerationRow {
    QString caption;
    TNumericEdit* edit;
};

// The page "Accelerations": "Earthquake return period =" with `returnPeriod`, then the groups
// "Peak accelerations (stress analysis):" and "Sustained accelerations (stability analysis):"
// with their rows.
QWidget* accelerationsPage(TNumericEdit* returnPeriod, std::initializer_list<TAccelerationRow> peak,
                           std::initializer_list<TAccelerationRow> sustained);

// Fills `box` with the radio buttons of the corrections `codes`, in that order; the buttons'
// ids in the returned group are the codes.
QButtonGroup* faceCorrectionButtons(QGroupBox* box, std::initializer_list<std::uint8_t> codes);

} // namespace kelvo::ui
