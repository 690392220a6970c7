#pragma once

// "Graphic values": the values of a joint diagram as text that can be edited, opened from and
// saved to a text file, and cut, copied and pasted.

#include <QDialog>

class QAction;
class QPlainTextEdit;

namespace kelvo::ui {

class TUserDialogs;

class TGraphicValue : public QDialog {
    Q_OBJECT

  public:
    TGraphicValue(const QString& text, TUserDialogs& dialogs, QWidget* parent = nullptr);

    QPlainTextEdit* Memo;
    QAction* OpenItem;
    QAction* SaveItem;
    QAction* CloseItem;
    QAction* UndoItem;
    QAction* CutItem;
    QAction* CopyItem;
    QAction* PasteItem;

  public slots:
    void OpenItemClick();
    void SaveItemClick();
    // Cut and Copy with a selection, Paste with text on the clipboard, Undo when the memo can
    // undo; none of them while the memo does not have the focus.
    void UpdateEditItems();

  private:
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
