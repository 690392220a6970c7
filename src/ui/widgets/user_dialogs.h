#pragma once

// The questions, messages and file dialogs the main window and the document windows put to
// the user, behind one interface so that tests can answer them. The dialogs and the plot
// windows put their questions through it too, so it sits with the widgets they all share.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace kelvo::ui {

enum class TAnswer { yes, no, cancel };

// A file chosen in a file dialog, with the filter that was selected (0 for the first).
struct TChosenFile {
    QString fileName;
    int filterIndex = 0;
};

class TUserDialogs {
  public:
    virtual ~TUserDialogs() = default;

    // Messages break their lines with '\r'.
    virtual TAnswer askYesNoCancel(QWidget* parent, const QString& question) = 0;
    // A warning box with the buttons Yes and Abort: true only for Yes.
    virtual bool confirmWarning(QWidget* parent, const QString& warning) = 0;
    virtual void inform(QWidget* parent, const QString& message) = 0;
    virtual void warn(QWidget* parent, const QString& message) = 0;
    virtual void showError(QWidget* parent, const QString& message) = 0;

    virtual std::optional<TChosenFile> chooseFileToOpen(QWidget* parent, const QString& directory,
                                                        const QStringList& filters,
                                                        int filterIndex) = 0;
    // An existing file chosen in a dialog captioned `title`.
    virtual std::optional<TChosenFile> chooseFileToRead(QWidget* parent, const QString& title,
                                                        const QStringList& filters) = 0;
    virtual std::optional<TChosenFile> chooseFileToSave(QWidget* parent, const QString& title,
                                                        const QString& proposedName,
                                                        const QStringList& filters) = 0;
};

// The program's own boxes and file dialogs.
class TStandardUserDialogs : public TUserDialogs {
  public:
    TAnswer askYesNoCancel(QWidget* parent, const QString& question) override;
    bool confirmWarning(QWidget* parent, const QString& warning) override;
    void inform(QWidget* parent, const QString& message) override;
    void warn(QWidget* parent, const QString& message) override;
    void showError(QWidget* parent, const QString& message) override;
    std::optional<TChosenFile> chooseFileToOpen(QWidget* parent, const QString& directory,
                                                const QStringList& filters,
                                                int filterIndex) override;
    std::optional<TChosenFile> chooseFileToRead(QWidget* parent, const QString& title,
                                                const QStringList& filters) override;
    std::optional<TChosenFile> chooseFileToSave(QWidget* parent, const QString& title,
                                                const QString& proposedName,
                                                const QStringList& filters) override;
};

} // namespace kelvo::ui
