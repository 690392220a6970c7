#pragma once

// The lift joints dialog: several equally spaced joints at once or one at a time, each with its
// angle and material, and the removal of joints, the joints kept from the top down. It edits the
// model it is given; the document hands it a copy and keeps it only on OK.

#include "model/parametres.h"
#include "ui/dialogs/joint/joint_dlg_rules.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

class TJointDlg : public QDialog {
    Q_OBJECT

  public:
    TJointDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    TNumericEdit* EditStart;
    TNumericEdit* EditEnd;
    TNumericEdit* EditIncrement;
    TNumericEdit* EditAngleMultiple;
    QComboBox* ComboMaterialMultiple;
    QPushButton* ButtonMultiple;
    TNumericEdit* EditElevation;
    TNumericEdit* EditAngleSingle;
    QComboBox* ComboMaterialSingle;
    QPushButton* ButtonSingle;
    QListWidget* ListBox;
    QPushButton* ButtonRemove;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void ButtonMultipleClick();
    void ButtonSingleClick();
    void ButtonRemoveClick();
    void ListBoxClick();
    void OKBtnClick();
    void fillJointList();
    void makeDefault(QPushButton* button);
    std::int32_t chosenMaterial(const QComboBox* list) const;

    TParametres& model_;
    TUserDialogs& dialogs_;
    TBaseJointCracks baseCracks_;
    std::vector<std::int32_t> materialNumbers_;
};

} // namespace kelvo::ui
