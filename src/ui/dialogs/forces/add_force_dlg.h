#pragma once

// The dialog "Force data": places one applied force on the upstream face, on the crest, on the
// downstream face or anywhere, with its horizontal and vertical magnitudes.

#include "ui/dialogs/forces/add_force_dlg_rules.h"
#include <QDialog>

#include <array>

class QGroupBox;
class QRadioButton;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

class TAddForceDlg : public QDialog {
    Q_OBJECT

  public:
    // Opens on `force` with the location "User defined location".
    TAddForceDlg(const TParametres& model, const TAppliedForce& force, TUserDialogs& dialogs,
                 QWidget* parent = nullptr);

    // The force as the boxes hold it; after OK, with the x where it acts.
    TAppliedForce force() const;

    QGroupBox* RadioGroup1;
    QGroupBox* GroupForcesData;
    TNumericEdit* EditElevation;
    TNumericEdit* EditPositionX;
    TNumericEdit* EditHorForce;
    TNumericEdit* EditVertForce;

  private:
    TForceLocation location() const;
    void RadioGroup1Click(TForceLocation location);
    void OKBtnClick();

    const TParametres& model_;
    TUserDialogs& dialogs_;
    std::array<QRadioButton*, 4> locationRadios_{};
};

} // namespace kelvo::ui
