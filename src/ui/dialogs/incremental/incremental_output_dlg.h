#pragma once

// The output options of the incremental load analysis: the outputs kept and the optional result
// file. It edits the options it is given when OK is pressed.

#include "ui/dialogs/incremental/incremental_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace kelvo::ui {

class TSaveFileField;
class TUserDialogs;

class TIncrementalOutputDlg : public QDialog {
    Q_OBJECT

  public:
    TIncrementalOutputDlg(TIncrementalOutputOptions& options, TUserDialogs& dialogs,
                          QWidget* parent = nullptr);

    std::array<QCheckBox*, incrementalOutputCount> OutputCheckBoxes; // Output1CheckBox...
    TSaveFileField* SaveFileField;
    QPushButton* OKBtn;

  private:
    void OKBtnClick();

    TIncrementalOutputOptions& options_;
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
