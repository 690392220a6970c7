#pragma once

// What the input dialogs share: the "OK", "Cancel", "&Help" and "&User manual" buttons, and
// the Enter key moving the focus to the next control as Tab does (on a button it presses it).

#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace kelvo::ui {

class TInputDialog : public QDialog {
    Q_OBJECT

  public:
    // "&Help" opens the page of `helpContext`; "&User manual", when `manualPage` is not 0,
    // opens the manual at that page. "OK" calls OKBtnClick; "Cancel" closes without it.
    TInputDialog(QWidget* parent, const QString& caption, int helpContext, int manualPage);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* ManualBtn = nullptr;

  protected:
    // The row of buttons, for the bottom of the dialog's layout.
    QHBoxLayout* buttonRow() const { return buttonRow_; }

    // Checks and stores the boxes into the dialog's model and accepts the dialog.
    virtual void OKBtnClick() = 0;

  private:
    QHBoxLayout* buttonRow_;
};

} // namespace kelvo::ui
