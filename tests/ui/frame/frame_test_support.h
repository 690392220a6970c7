#pragma once

// What the tests of the main window and the document windows share: dialogs answered from
// scripts, settings kept in a test's own folder, and a document changed as a dialog does.

#include "ui/frame/mdi_child.h"
#include "ui/widgets/user_dialogs.h"

#include <QList>
#include <QSettings>
#include <QStringList>

#include <functional>
#include <optional>

// Answers the questions and file dialogs of the windows from scripts set by a test, and keeps
// what was asked and said.
class TScriptedDialogs : public kelvo::ui::TUserDialogs {
  public:
    QList<kelvo::ui::TAnswer> answers; // consumed in order; Cancel once used up
    QList<std::optional<kelvo::ui::TChosenFile>> openChoices;
    QList<std::optional<kelvo::ui::TChosenFile>> saveChoices;

    QStringList questions;
    QStringList informations;
    QStringList warnings;
    QStringList errors;
    QStringList readTitles;
    QStringList saveTitles;
    QStringList saveProposals;

    kelvo::ui::TAnswer askYesNoCancel(QWidget*, const QString& question) override
    {
        questions.append(question);
        return answers.isEmpty() ? kelvo::ui::TAnswer::cancel : answers.takeFirst();
    }
    // Yes only when the next scripted answer is Yes.
    bool confirmWarning(QWidget*, const QString& warning) override
    {
        questions.append(warning);
        return !answers.isEmpty() && answers.takeFirst() == kelvo::ui::TAnswer::yes;
    }
    void inform(QWidget*, const QString& message) override { informations.append(message); }
    void warn(QWidget*, const QString& message) override { warnings.append(message); }
    void showError(QWidget*, const QString& message) override { errors.append(message); }

    // Run while a file to open is chosen, as the file dialog would be shown.
    std::function<void()> whileChoosing;

    std::optional<kelvo::ui::TChosenFile> chooseFileToOpen(QWidget*, const QString&,
                                                           const QStringList&, int) override
    {
        if (whileChoosing)
            whileChoosing();
        return openChoices.isEmpty() ? std::nullopt : openChoices.takeFirst();
    }
    // Answered from openChoices, as the files to open.
    std::optional<kelvo::ui::TChosenFile> chooseFileToRead(QWidget*, const QString& title,
                                                           const QStringList&) override
    {
        readTitles.append(title);
        return openChoices.isEmpty() ? std::nullopt : openChoices.takeFirst();
    }
    std::optional<kelvo::ui::TChosenFile> chooseFileToSave(QWidget*, const QString& title,
                                                           const QString& proposedName,
                                                           const QStringList&) override
    {
        saveTitles.append(title);
        saveProposals.append(proposedName);
        return saveChoices.isEmpty() ? std::nullopt : saveChoices.takeFirst();
    }
};

// Keeps the program's settings in `folder`, starting empty.
inline void keepSettingsIn(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings("Kelvo 2000").clear();
}

// Changes the model of `document` as a confirmed dialog does, leaving it modified.
inline kelvo::ui::TMDIChild* modify(kelvo::ui::TMDIChild* document)
{
    document->editModel([](kelvo::TParametres& model) {
        model.gravity = 9.8;
        return true;
    });
    return document;
}
