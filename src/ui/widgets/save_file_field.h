#pragma once

// A check box that asks for a result file, with the file's name beside it and a button that
// chooses it in a save dialog (which asks before overwriting). The name and the button are
// enabled while the box is ticked. The three controls take one row of a grid, so that the names
// of several files line up whatever the lengths of their captions.

#include <QObject>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QToolButton;

namespace kelvo::ui {

class TUserDialogs;

class TSaveFileField : public QObject {
    Q_OBJECT

  public:
    // Adds the controls under the rows of `grid`, which keeps this field; `name` names them:
    // <name>CheckBox, <name>Edit and <name>Button.
    TSaveFileField(const QString& caption, const QString& name, TUserDialogs& dialogs,
                   QGridLayout& grid);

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
