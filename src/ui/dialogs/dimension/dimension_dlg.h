#pragma once

// The section geometry dialog: the basic data (gravity, volumetric mass of the concrete) and the
// thirteen dimensions of the section, with a sketch naming them. It edits the model it is given;
// the document hands it a copy and keeps it only when the dialog ends with OK.

#include "model/parametres.h"
#include "ui/dialogs/dimension/dimension_dlg_rules.h"

#include <QDialog>

#include <array>

class QPushButton;

namespace kelvo::ui {

class TNumericEdit;
class TSectionSketchView;
class TUserDialogs;

class TDimensionDlg : public QDialog {
    Q_OBJECT

  public:
    TDimensionDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // The edits in the order of the fields: EditGravity, EditWeight, EditL1 ... EditL4,
    // EditElevA ... EditElevG, EditElevRockUp, EditElevRockDown.
    std::array<TNumericEdit*, dimensionFieldCount> edits{};
    TSectionSketchView* ImageDimension;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    bool changed() const { return changed_; }

  private:
    void FormShow();
    void ChangerImage();
    void EditL1Change();
    void EditExit(TDimensionField field);
    void OKBtnClick();
    TDimensionValues shownValues() const;
    void showValues();

    TParametres& model_;
    const TParametres shownModel_; // the model as the dialog opened on it
    TUserDialogs& dialogs_;
    bool changed_ = false;
};

} // namespace kelvo::ui
