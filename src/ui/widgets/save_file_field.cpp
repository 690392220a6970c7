/*
 * A check box, a file-name edit and a browse button laid out on one grid row. Ticking the box
 * enables the other two through updateEnabling. The button runs the save dialog of the shared
 * TUserDialogs and writes the chosen name back into the edit.
 */
#include "ui/widgets/save_file_field.h"

#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kelvo::ui {

namespace {

// Names of result files are kept to this length.
constexpr int longestFileName = 255;

} // namespace

// The grid is this object's parent, so the field is deleted with the layout rather than by the
// caller.
TSaveFileField::TSaveFileField(const QString& caption, const QString& name, TUserDialogs& dialogs,
                               QGridLayout& grid)
    : QObject(&grid), dialogs_(dialogs)
{
    CheckBox = new QCheckBox(caption);
    CheckBox->setObjectName(name + "CheckBox");
    FileNameEdit = new QLineEdit;
    FileNameEdit->setObjectName(name + "Edit");
    FileNameEdit->setMaxLength(longestFileName);
    FileNameEdit->setMinimumWidth(220);
    BrowseButton = new QToolButton;
    BrowseButton->setObjectName(name + "Button");
    BrowseButton->setText("...");
    // rowCount() is the next free row, so each field built on the same grid goes below the
    // previous ones.
    const int row = grid.rowCount();
    grid.addWidget(CheckBox, row, 0);
    grid.addWidget(FileNameEdit, row, 1);
    grid.addWidget(BrowseButton, row, 2);
    // Only the name column stretches, so the edits take the spare width while the captions and
    // buttons stay narrow.
    grid.setColumnStretch(1, 1);
    connect(CheckBox, &QCheckBox::toggled, this, &TSaveFileField::updateEnabling);
    connect(BrowseButton, &QToolButton::clicked, this, &TSaveFileField::chooseFile);
    // Sets the starting state directly, since no toggled signal is emitted for the box's initial
    // unticked state.
    updateEnabling();
}

void TSaveFileField::setValue(bool save, const QString& fileName)
{
    CheckBox->setChecked(save);
    FileNameEdit->setText(fileName);
    updateEnabling();
}

bool TSaveFileField::save() const
{
    return CheckBox->isChecked();
}

QString TSaveFileField::fileName() const
{
    // Trimmed, so surrounding spaces are never part of the name; chooseFile also proposes this
    // trimmed name.
    return FileNameEdit->text().trimmed();
}

void TSaveFileField::chooseFile()
{
    // The check box caption serves as the dialog title, and window() parents the dialog on the
    // window that holds the field.
    const auto chosen =
        dialogs_.chooseFileToSave(CheckBox->window(), CheckBox->text(), fileName(),
                                  {"Text files (*.out *.in *.txt)", "All files (*)"});
    // A cancelled dialog leaves the edit as it was; a chosen name is cut to the length the edit
    // accepts.
    if (chosen)
        FileNameEdit->setText(chosen->fileName.left(longestFileName));
}

void TSaveFileField::updateEnabling()
{
    FileNameEdit->setEnabled(CheckBox->isChecked());
    BrowseButton->setEnabled(CheckBox->isChecked());
}

} // namespace kelvo::ui
