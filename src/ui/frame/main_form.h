#pragma once

// The main window: the document windows in an MDI area, the file, edit, window and help menus,
// the toolbars, the unit selector and the status bar.

#include "ui/frame/frame_settings.h"
#include "ui/widgets/user_dialogs.h"

#include <QList>
#include <QMainWindow>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace kelvo {
struct TParametres;
}

namespace kelvo::ui {

class TMDIChild;

// Where a file to open comes from: they differ in what is remembered afterwards.
enum class TOpenOrigin { openDialog, recentFiles, droppedFile, commandLine };

class TMainForm : public QMainWindow {
    Q_OBJECT

  public:
    // `programDirectory` is given to new documents as their directory.
    TMainForm(TUserDialogs& dialogs, const QString& programDirectory, QWidget* parent = nullptr);

    TUserDialogs& dialogs() const { return dialogs_; }
    TMDIChild* activeChild() const;
    // The open documents, in the order they were created.
    const QList<TMDIChild*>& documents() const { return documents_; }
    const std::vector<std::string>& recentFiles() const { return settings_.recentFiles; }
    QString lastDirectory() const { return settings_.lastDirectory; }
    int filterIndex() const { return settings_.filterIndex; }

    // Opens a model file (.dam or .json) in a new document window; the window, or null when
    // the file could not be loaded (the user has been told why).
    TMDIChild* openModelFile(const QString& fileName, TOpenOrigin origin);

    // Saves `document` to its own file, asking for a name when it has none; true once written.
    bool saveDocument(TMDIChild* document);
    // Saves `document` under a name the user chooses; true once written.
    bool saveDocumentAs(TMDIChild* document);

    // The mouse position over the section drawing, in the units of the active model.
    void showMouseReadout(const QString& xText, const QString& elevationText);

    QComboBox* ComboUnits;

    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* WindowMenu;
    QMenu* HelpMenu;
    QAction* FileNewItem;
    QAction* FileOpenItem;
    QAction* FileCloseItem;
    QAction* FileSaveItem;
    QAction* FileSaveAsItem;
    QAction* CalculatorItem;
    QAction* OptionsItem;
    QAction* FileExitItem;
    QAction* EditCutItem;
    QAction* EditCopyItem;
    QAction* EditPasteItem;
    QAction* WindowCascadeItem;
    QAction* WindowTileVerticalItem;
    QAction* WindowTileHorizontalItem;
    QAction* WindowArrangeItem;
    QAction* WindowMinimizeItem;
    QAction* HelpIndexItem;
    QAction* UserManualItem;
    QAction* WebUpdateItem;
    QAction* HelpAboutItem;

    QToolBar* FileToolBar;
    QToolBar* InputToolBar;
    QToolBar* AnalysisToolBar;
    QToolBar* ParametricToolBar;
    QToolButton* ReportsButton;
    QToolButton* ExcelButton;
    QToolButton* GraphsButton;
    QAction* DisplacementButton;

  public slots:
    TMDIChild* FileNewItemClick();
    void FileOpenItemClick();
    void FileCloseItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void CalculatorItemClick();
    void EditCopyItemClick();
    void WindowCascadeItemClick();
    void WindowTileVerticalItemClick();
    void WindowTileHorizontalItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void HelpIndexItemClick();
    void UserManualItemClick();
    void HelpAboutItemClick();
    void ComboUnitsChange(int index);
    void UpdateMenuItems();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    friend class TMDIChild;

    void createFileMenu();
    void createOtherMenus();
    void createToolBars();
    void createStatusBar();
    void restoreWindow();

    TMDIChild* createDocument(const TParametres& model, const QString& title,
                              const QString& directory);
    void activateDocument(QMdiSubWindow* window);
    // Merges the menus of `document` (none when null) into the menu bar and places its
    // commands on the toolbars.
    void bindDocument(TMDIChild* document);
    void documentClosed(TMDIChild* document);
    bool writeDocument(TMDIChild* document, const QString& fileName);
    std::vector<std::string> openTitles() const;
    // Asks for the name to save under; none when the user cancels or names the file of an
    // open document.
    std::optional<TChosenFile> chooseSaveName(const QString& proposedName);
    void rememberRecentFile(const QString& fileName);
    void forgetRecentFile(const QString& fileName);
    void fillRecentFilesMenu();
    void fillWindowList();
    void tileDocuments(Qt::Orientation orientation);
    void saveSettings();

    TUserDialogs& dialogs_;
    QString programDirectory_;
    TFrameSettings settings_;
    int nextUntitledNumber_ = 1;
    QMdiArea* mdiArea_;
    QList<TMDIChild*> documents_;
    TMDIChild* boundDocument_ = nullptr;
    QList<QAction*> recentFileItems_;
    QList<QAction*> windowListItems_;
    QAction* windowListSeparator_;
    QLabel* readoutLabel_;
};

} // namespace kelvo::ui
