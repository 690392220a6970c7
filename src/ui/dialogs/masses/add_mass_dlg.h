#pragma once

// The mass properties dialog: the position, elevation, horizontal mass and vertical mass of
// one concentrated mass, new or edited.

#include "model/parametres.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

class TAddMassDlg : public QDialog {
    Q_OBJECT

  public:
    // Opens on `start` (all zero for a new mass) with the units of the `imperial` system.
    TAddMassDlg(bool imperial, const TConcentratedMass& start, TUserDialogs& dialogs,
                QWidget* parent = nullptr);

    // The four values typed, once OK accepted them.
    TConcentratedMass mass() const { return mass_; }

    TNumericEdit* EditX;
    TNumericEdit* EditElevation;
    TNumericEdit* EditHorizontalMass;
    TNumericEdit* EditVerticalMass;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

  private slots:
    void OKBtnClick();

  private:
    TUserDialogs& dialogs_;
    TConcentratedMass mass_;
};

} // namespace kelvo::ui
