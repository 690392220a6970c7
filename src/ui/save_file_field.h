#pragma once

// A check box that asks for a result file, with the file's name beside it and a button that
// chooses it in a save dialog (which asks before overwriting). The name and the button are
// enabled while the box is ticked.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace kelvo::ui {

class TUserDialogs;

class TSaveFileField : public QWidget {
    Q_OBJECT

  public:
    // `name` names the three controls: <name>CheckBox, <name>Edit and <name>Button.
    TSaveFileField(const QString& caption, const QString& name, TUserDialogs& dialogs,
                   QWidget* parent = nullptr);

    void setValue(bool save, const QString& fileName);
    bool save() const;
    QString fileName() const;

    QCheckBox* CheckBox;
    QLineEdit* FileNameEdit;
    QToolButton* BrowseButton;

  private:
    void chooseFile();
    void updateEnabling();

    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
