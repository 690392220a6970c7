/*
 * Qt implementation of TUserDialogs. Every message box is titled with the application display
 * name, and its text has its '\r' breaks turned into newlines first. Each file dialog is built for
 * its purpose and then run modally by runFileDialog. runFileDialog turns the result into the first
 * selected file and the index of the selected filter.
 */
#include "ui/widgets/user_dialogs.h"

#include "model/message_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace kelvo::ui {

namespace {

QString withLineEnds(const QString& message)
{
    // Converts the '\r' line breaks the interface expects in messages into the newlines
    // QMessageBox shows.
    return QString::fromStdString(lineBreaksAsNewlines(message.toStdString()));
}

QString title()
{
    return QApplication::applicationDisplayName();
}

std::optional<TChosenFile> runFileDialog(QFileDialog& dialog, const QStringList& filters)
{
    // A rejected dialog, or one accepted with no selection, yields no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the selected filter is not among `filters`, so filterIndex can then be
    // -1 rather than 0.
    return TChosenFile{dialog.selectedFiles().constFirst(),
                       static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

} // namespace

TAnswer TStandardUserDialogs::askYesNoCancel(QWidget* parent, const QString& question)
{
    // Yes is the default button; anything other than Yes or No, such as closing the box, counts as
    // cancel.
    switch (QMessageBox::question(parent, title(), withLineEnds(question),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TAnswer::yes;
    case QMessageBox::No:
        return TAnswer::no;
    default:
        return TAnswer::cancel;
    }
}

bool TStandardUserDialogs::confirmWarning(QWidget* parent, const QString& warning)
{
    // Abort is the default button, so pressing Enter declines the warning; only an explicit Yes
    // returns true.
    return QMessageBox::warning(parent, title(), withLineEnds(warning),
                                QMessageBox::Yes | QMessageBox::Abort,
                                QMessageBox::Abort) == QMessageBox::Yes;
}

void TStandardUserDialogs::inform(QWidget* parent, const QString& message)
{
    QMessageBox::information(parent, title(), withLineEnds(message));
}

void TStandardUserDialogs::warn(QWidget* parent, const QString& message)
{
    QMessageBox::warning(parent, title(), withLineEnds(message));
}

void TStandardUserDialogs::showError(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, title(), withLineEnds(message));
}

std::optional<TChosenFile> TStandardUserDialogs::chooseFileToRead(QWidget* parent,
                                                                  const QString& title,
                                                                  const QStringList& filters)
{
    // `title` captions the dialog, and no starting directory is given.
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    return runFileDialog(dialog, filters);
}

std::optional<TChosenFile> TStandardUserDialogs::chooseFileToOpen(QWidget* parent,
                                                                  const QString& directory,
                                                                  const QStringList& filters,
                                                                  int filterIndex)
{
    // No caption; the dialog opens in `directory`.
    QFileDialog dialog(parent, QString(), directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // An out-of-range filterIndex is ignored, and the dialog keeps its own starting filter.
    if (filterIndex >= 0 && filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(filterIndex));
    return runFileDialog(dialog, filters);
}

std::optional<TChosenFile> TStandardUserDialogs::chooseFileToSave(QWidget* parent,
                                                                  const QString& title,
                                                                  const QString& proposedName,
                                                                  const QStringList& filters)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without extension takes that of the chosen filter, else of the first one.
    const auto suffixFor = [&filters](const QString& filter) {
        // The pattern matches only a bracket holding a single "*.ext" pattern: "Data files
        // (*.dat)" gives "dat". When neither the given filter nor the first one matches, the
        // suffix is empty and no extension is added.
        static const QRegularExpression extension(R"(\(\*\.(\w+)\))");
        const QRegularExpressionMatch chosen = extension.match(filter);
        return chosen.hasMatch() ? chosen.captured(1)
                                 : extension.match(filters.value(0)).captured(1);
    };
    // The first filter is the one the dialog starts with, so its suffix applies until another
    // filter is chosen.
    dialog.setDefaultSuffix(suffixFor(filters.value(0)));
    // The connection's context is the dialog, so the connection ends when the dialog is destroyed
    // at the end of this function.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& filter) {
                         dialog.setDefaultSuffix(suffixFor(filter));
                     });
    // With no proposed name, the name field starts empty.
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    return runFileDialog(dialog, filters);
}

} // namespace kelvo::ui
