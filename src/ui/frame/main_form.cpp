/*
 * Builds the main window around an MDI area of document windows, with the file, edit, window and
 * help menus, four toolbars and a status-bar read-out. Each TMDIChild is made by createDocument
 * and listed in documents_. bindDocument moves the menus and commands of one document into the
 * menu bar and toolbars, taking out those of the document bound before it. UpdateMenuItems enables
 * the frame's commands from documents_ and boundDocument_. The window-menu commands place the
 * subwindows from sizes worked out against the area's viewport.
 */
#include "ui/frame/main_form.h"

#include "ui/frame/about_box.h"
#include "ui/frame/command_icons.h"
#include "ui/frame/current_model.h"
#include "ui/frame/disabled_command_hints.h"
#include "ui/frame/help_browser.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/frame/mdi_child.h"
#include "ui/frame/program_icon.h"
#include "ui/frame/system_calculator.h"
#include "ui/frame/window_arrangement_rules.h"
#include "ui/widgets/user_dialogs.h"

#include "model/units.h"

#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace kelvo::ui {

namespace {

// The hint goes into the status tip, which the status bar shows while the command is highlighted.
QAction* addCommand(QMenu* menu, const QString& caption, const QString& hint)
{
    QAction* action = menu->addAction(caption);
    action->setStatusTip(hint);
    return action;
}

// A command this platform does not offer: disabled, its hint saying why.
QAction* unavailableCommand(QMenu* menu, const QString& caption, const QString& reason)
{
    QAction* action = addCommand(menu, caption, reason);
    action->setEnabled(false);
    return action;
}

// How far a window of a cascade lies below the one behind it: the height of a title bar and
// its frame.
int cascadeStep(const QMdiSubWindow* window)
{
    // Taken from the subwindow's own style, so the step follows the platform's look; a 22-pixel
    // title bar and a 4-pixel frame give a step of 26.
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) +
           window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
}

// In MenuButtonPopup mode the main part of the button emits clicked and the arrow opens its menu;
// bindDocument sets that menu, so with no bound document the arrow has nothing to show.
QToolButton* dropDownButton(const QString& caption, TPictogram pictogram, const QString& hint)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setToolTip(caption);
    button->setStatusTip(hint);
    button->setIcon(commandIcon(pictogram, accent::results));
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

} // namespace

TMainForm::TMainForm(TUserDialogs& dialogs, const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), programDirectory_(programDirectory),
      mdiArea_(new QMdiArea(this))
{
    setWindowTitle("KELVO");
    setWindowIcon(programIcon());
    // Lets dragEnterEvent and dropEvent receive files dropped on the window.
    setAcceptDrops(true);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    // The order matters: the toolbars reuse the actions of the File menu, bindDocument inserts
    // menus before WindowMenu, and it clears readoutLabel_, so all of these must exist before any
    // document is bound.
    createFileMenu();
    createOtherMenus();
    createToolBars();
    createStatusBar();

    // The home folder is the last directory passed in as a default to readFrameSettings.
    TFrameSettings defaults;
    defaults.lastDirectory = QDir::homePath();
    settings_ = readFrameSettings(defaults);
    restoreWindow();
    // The recent-file entries are appended after the final separator of the File menu.
    fillRecentFilesMenu();

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TMainForm::activateDocument);
    // With no documents yet, this disables the close, save and window commands and hides the
    // input, analysis and parametric toolbars.
    UpdateMenuItems();
}

void TMainForm::createFileMenu()
{
    FileMenu = menuBar()->addMenu("&File");
    FileNewItem = addCommand(FileMenu, "&New", "Create a new dam model");
    FileNewItem->setShortcut(QKeySequence::New);
    FileNewItem->setIcon(commandIcon(TPictogram::newFile, accent::file));
    FileOpenItem = addCommand(FileMenu, "&Open", "Open a dam model file");
    FileOpenItem->setShortcut(QKeySequence::Open);
    FileOpenItem->setIcon(commandIcon(TPictogram::openFile, accent::file));
    FileCloseItem = addCommand(FileMenu, "&Close", "Close the active dam model");
    FileSaveItem = addCommand(FileMenu, "&Save", "Save the active dam model");
    FileSaveItem->setShortcut(QKeySequence::Save);
    FileSaveItem->setIcon(commandIcon(TPictogram::saveFile, accent::file));
    FileSaveAsItem =
        addCommand(FileMenu, "Save &As...", "Save the active dam model under a new name");
    FileMenu->addSeparator();
    CalculatorItem = addCommand(FileMenu, "MS Calculator", "Start the calculator");
    CalculatorItem->setIcon(commandIcon(TPictogram::calculator, accent::file));
    OptionsItem = unavailableCommand(
        FileMenu, "KELVO Options",
        "Not available: KELVO has no options; the unit system is chosen on the toolbar");
    FileMenu->addSeparator();
    FileExitItem = addCommand(FileMenu, "E&xit", "Close every dam model and quit KELVO");
    FileExitItem->setShortcut(QKeySequence::Quit);
    // Entries added by fillRecentFilesMenu go below this separator, at the end of the menu.
    FileMenu->addSeparator();

    connect(FileNewItem, &QAction::triggered, this, &TMainForm::FileNewItemClick);
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpenItemClick);
    connect(FileCloseItem, &QAction::triggered, this, &TMainForm::FileCloseItemClick);
    connect(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSaveItemClick);
    connect(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAsItemClick);
    connect(CalculatorItem, &QAction::triggered, this, &TMainForm::CalculatorItemClick);
    // Exit goes through close(), so closeEvent gets to ask about modified documents before the
    // program quits.
    connect(FileExitItem, &QAction::triggered, this, &QWidget::close);
}

void TMainForm::createOtherMenus()
{
    EditMenu = menuBar()->addMenu("&Edit");
    EditCutItem = unavailableCommand(
        EditMenu, "Cu&t", "Not available: a dam model is changed through its input dialogs");
    EditCopyItem = addCommand(EditMenu, "&Copy",
                              "Copy the section drawing of the active dam model to the clipboard");
    EditCopyItem->setShortcut(QKeySequence::Copy);
    EditPasteItem = unavailableCommand(
        EditMenu, "&Paste", "Not available: a dam model is changed through its input dialogs");
    connect(EditCopyItem, &QAction::triggered, this, &TMainForm::EditCopyItemClick);

    WindowMenu = menuBar()->addMenu("&Window");
    WindowCascadeItem = addCommand(WindowMenu, "&Cascade", "Cascade the dam model windows");
    WindowTileVerticalItem =
        addCommand(WindowMenu, "&Tile Vertical", "Place the dam model windows side by side");
    WindowTileHorizontalItem = addCommand(WindowMenu, "Tile &Horizontal",
                                          "Place the dam model windows one above the other");
    WindowArrangeItem =
        addCommand(WindowMenu, "&Arrange Icons", "Line up the minimized dam model windows");
    WindowMinimizeItem = addCommand(WindowMenu, "&Minimize All", "Minimize every dam model window");
    // fillWindowList appends one entry per document after this separator and shows it only while
    // documents are open.
    windowListSeparator_ = WindowMenu->addSeparator();
    connect(WindowCascadeItem, &QAction::triggered, this, &TMainForm::WindowCascadeItemClick);
    connect(WindowTileVerticalItem, &QAction::triggered, this,
            &TMainForm::WindowTileVerticalItemClick);
    connect(WindowTileHorizontalItem, &QAction::triggered, this,
            &TMainForm::WindowTileHorizontalItemClick);
    connect(WindowArrangeItem, &QAction::triggered, this, &TMainForm::WindowArrangeItemClick);
    connect(WindowMinimizeItem, &QAction::triggered, this, &TMainForm::WindowMinimizeItemClick);
    // The list is rebuilt each time the menu opens, so it always matches the open documents and
    // the active one.
    connect(WindowMenu, &QMenu::aboutToShow, this, &TMainForm::fillWindowList);

    HelpMenu = menuBar()->addMenu("&Help");
    HelpIndexItem = addCommand(HelpMenu, "Help &Index", "Open the help of KELVO");
    HelpIndexItem->setShortcut(QKeySequence::HelpContents);
    UserManualItem = addCommand(HelpMenu, "&User manual", "Open the user manual of KELVO");
    HelpMenu->addSeparator();
    WebUpdateItem = unavailableCommand(
        HelpMenu, "&Web update",
        "Not available: new versions of KELVO come with the system's software updates");
    HelpMenu->addSeparator();
    HelpAboutItem = addCommand(HelpMenu, "&About", "Version and disclaimer of KELVO");
    connect(HelpIndexItem, &QAction::triggered, this, &TMainForm::HelpIndexItemClick);
    connect(UserManualItem, &QAction::triggered, this, &TMainForm::UserManualItemClick);
    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::HelpAboutItemClick);

    for (QMenu* menu : {FileMenu, EditMenu, HelpMenu})
        showHintsOfDisabledCommands(menu, this);
}

void TMainForm::createToolBars()
{
    FileToolBar = addToolBar("File Utilities");
    FileToolBar->setObjectName("FileUtilities");
    FileToolBar->addAction(FileNewItem);
    FileToolBar->addAction(FileOpenItem);
    FileToolBar->addAction(FileSaveItem);
    FileToolBar->addSeparator();
    FileToolBar->addAction(CalculatorItem);

    // Index 0 holds the name for unitSystemName(false) and index 1 the one for true;
    // ComboUnitsChange and FileNewItemClick treat index 1 as imperial units.
    ComboUnits = new QComboBox;
    ComboUnits->addItem(QString::fromUtf8(unitSystemName(false).data()));
    ComboUnits->addItem(QString::fromUtf8(unitSystemName(true).data()));
    ComboUnits->setStatusTip("Unit system of the active dam model");
    ComboUnits->setToolTip("Units");
    FileToolBar->addSeparator();
    FileToolBar->addWidget(ComboUnits);
    // activated is emitted only when the user picks an item, so the code can set the index without
    // switching any model's units.
    connect(ComboUnits, &QComboBox::activated, this, &TMainForm::ComboUnitsChange);

    InputToolBar = addToolBar("Input Parameters");
    InputToolBar->setObjectName("InputParameters");

    AnalysisToolBar = addToolBar("Analysis and Reports");
    AnalysisToolBar->setObjectName("AnalysisAndReports");
    ReportsButton = dropDownButton("Reports", TPictogram::reports,
                                   "Print preview of a report (the button runs the last chosen)");
    ExcelButton = dropDownButton("MS Excel", TPictogram::spreadsheet,
                                 "Export to a spreadsheet (the button runs the last chosen)");
    GraphsButton = dropDownButton("Graphical views of joints", TPictogram::graphs,
                                  "Plots of the results of the joints");
    AnalysisToolBar->addWidget(ReportsButton);
    AnalysisToolBar->addWidget(ExcelButton);
    AnalysisToolBar->addWidget(GraphsButton);
    // Each button forwards its click to the active document and does nothing when there is none.
    connect(ReportsButton, &QToolButton::clicked, this, [this] {
        if (activeChild())
            activeChild()->ReportsButtonClick();
    });
    connect(ExcelButton, &QToolButton::clicked, this, [this] {
        if (activeChild())
            activeChild()->ExcelButtonClick();
    });
    connect(GraphsButton, &QToolButton::clicked, this, [this] {
        if (activeChild())
            activeChild()->JointPlotsItem->trigger();
    });

    ParametricToolBar = addToolBar("Parametric Analyses");
    ParametricToolBar->setObjectName("ParametricAnalyses");
    // Stays disabled; bindDocument uses it as the anchor before which a document's parametric
    // commands are inserted.
    DisplacementButton = ParametricToolBar->addAction(
        commandIcon(TPictogram::displacement, accent::parametric), "Displacement analysis");
    DisplacementButton->setStatusTip("Displacement analysis");
    DisplacementButton->setEnabled(false);
}

void TMainForm::createStatusBar()
{
    // A permanent widget is not covered by the temporary status tips of hovered commands.
    readoutLabel_ = new QLabel;
    statusBar()->addPermanentWidget(readoutLabel_);
}

void TMainForm::restoreWindow()
{
    // Sets a size first, so a window with no saved normal bounds, or one restored maximized or
    // minimized, still has a sensible normal size.
    resize(1200, 800);
    // Saved bounds are applied only in the normal state, matching saveSettings, which stores them
    // only then.
    if (settings_.windowState == TWindowState::normal && settings_.bounds)
        setGeometry(*settings_.bounds);
    if (settings_.windowState == TWindowState::maximized)
        setWindowState(Qt::WindowMaximized);
    else if (settings_.windowState == TWindowState::minimized)
        setWindowState(Qt::WindowMinimized);
}

TMDIChild* TMainForm::activeChild() const
{
    // The current window stays known while another application or a modal box has the focus.
    if (QMdiSubWindow* window = mdiArea_->currentSubWindow())
        return qobject_cast<TMDIChild*>(window->widget());
    return nullptr;
}

TMDIChild* TMainForm::createDocument(const TParametres& model, const QString& title,
                                     const QString& directory)
{
    auto* document = new TMDIChild(*this, model, title, directory);
    // Listed before addSubWindow and show, because these can emit subWindowActivated, and
    // activateDocument ignores documents that are not in documents_.
    documents_.append(document);
    // Taken before the new window is added, while the current subwindow is still the old one; a
    // minimized window gives no place to stack in front of.
    std::optional<TWindowPlace> behind;
    if (const QMdiSubWindow* active = mdiArea_->currentSubWindow();
        active && !active->isMinimized())
        behind = TWindowPlace{active->x(), active->y(), active->width(), active->height()};
    QMdiSubWindow* window = mdiArea_->addSubWindow(document);
    // Closing the subwindow deletes it and the document inside it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(windowIcon());
    window->show();
    // Left to itself the area puts a new window beside the others, out of sight when there is
    // no room: it goes in front of the active one, inside the area.
    const QSize area = mdiArea_->viewport()->size();
    // Asks for a 760 by 520 window, placed from the window behind, the viewport size and the
    // cascade step.
    const TWindowPlace place =
        newWindowPlace(behind, 760, 520, area.width(), area.height(), cascadeStep(window));
    window->setGeometry(place.x, place.y, place.width, place.height);
    mdiArea_->setActiveSubWindow(window);
    // An area that is not shown yet activates nothing: the new document is the active one.
    if (boundDocument_ != document)
        document->FormActivate();
    return document;
}

void TMainForm::activateDocument(QMdiSubWindow* window)
{
    // The area passes null when no subwindow is active any more.
    if (!window)
        return;
    // Skips any widget that is not a listed document, such as one already taken out by
    // documentClosed.
    if (auto* document = qobject_cast<TMDIChild*>(window->widget());
        document && documents_.contains(document))
        document->FormActivate();
}

void TMainForm::bindDocument(TMDIChild* document)
{
    // Binding the same document again would take its menus and commands out and put them back for
    // nothing.
    if (boundDocument_ == document)
        return;
    // Takes out exactly what the binding below adds for a document, so the bars never hold the
    // commands of two documents.
    if (boundDocument_) {
        for (QMenu* menu : boundDocument_->mergedMenus())
            menuBar()->removeAction(menu->menuAction());
        for (QAction* action : boundDocument_->inputCommands())
            InputToolBar->removeAction(action);
        AnalysisToolBar->removeAction(boundDocument_->StartAnalysesItem);
        ParametricToolBar->removeAction(boundDocument_->MonteCarloItem);
        ParametricToolBar->removeAction(boundDocument_->IncrementalItem);
    }
    boundDocument_ = document;
    // The read-out was taken on the drawing of the document that is no longer the active one.
    readoutLabel_->clear();
    // With no document the drop-down buttons lose their menus.
    ReportsButton->setMenu(document ? document->ReportsDropDown : nullptr);
    ExcelButton->setMenu(document ? document->ExcelDropDown : nullptr);
    GraphsButton->setMenu(document ? document->GraphsDropDown : nullptr);
    if (!document)
        return;
    for (QMenu* menu : document->mergedMenus())
        menuBar()->insertMenu(WindowMenu->menuAction(), menu);
    InputToolBar->addActions(document->inputCommands());
    // value(0) is null on an empty toolbar, and inserting before null appends, so Start analyses
    // is always the first action.
    AnalysisToolBar->insertAction(AnalysisToolBar->actions().value(0), document->StartAnalysesItem);
    // Inserting both before DisplacementButton keeps Monte Carlo, then Incremental, then
    // Displacement.
    ParametricToolBar->insertAction(DisplacementButton, document->MonteCarloItem);
    ParametricToolBar->insertAction(DisplacementButton, document->IncrementalItem);
}

void TMainForm::documentClosed(TMDIChild* document)
{
    // Removed first, so the unbinding and UpdateMenuItems below see only the documents that
    // remain.
    documents_.removeOne(document);
    if (boundDocument_ == document)
        bindDocument(nullptr);
    UpdateMenuItems();
}

void TMainForm::UpdateMenuItems()
{
    // Commands that act on a document need at least one open document.
    const bool anyDocument = !documents_.isEmpty();
    for (QAction* item :
         {FileCloseItem, FileSaveItem, FileSaveAsItem, WindowCascadeItem, WindowTileVerticalItem,
          WindowTileHorizontalItem, WindowArrangeItem, WindowMinimizeItem})
        item->setEnabled(anyDocument);
    for (QToolBar* toolBar : {InputToolBar, AnalysisToolBar, ParametricToolBar})
        toolBar->setVisible(anyDocument);
    // Copy needs a bound document whose model has the sfGeometry flag.
    EditCopyItem->setEnabled(boundDocument_ && boundDocument_->model().hasFlag(sfGeometry));

    // The report, spreadsheet and graph buttons follow the results flag of the bound document's
    // enabled commands.
    const bool results = boundDocument_ && boundDocument_->enabledCommands().results;
    for (QToolButton* button : {ReportsButton, ExcelButton, GraphsButton})
        button->setEnabled(results);
}

void TMainForm::ComboUnitsChange(int index)
{
    // Only the active document switches; index 1 selects imperial units.
    if (TMDIChild* document = activeChild())
        document->switchUnitSystem(index == 1);
}

void TMainForm::showMouseReadout(const QString& xText, const QString& elevationText)
{
    // An empty xText clears the label; "12.5 m" and "30.0 m" show as "12.5 m   30.0 m".
    readoutLabel_->setText(xText.isEmpty() ? QString() : xText + "   " + elevationText);
}

void TMainForm::fillWindowList()
{
    // Deleting the old actions also takes them out of the menu, so entries never pile up between
    // openings.
    qDeleteAll(windowListItems_);
    windowListItems_.clear();
    windowListSeparator_->setVisible(!documents_.isEmpty());
    for (TMDIChild* document : documents_) {
        // Doubling each "&" stops it being read as a mnemonic, so a title "A&B.dam" shows as
        // written.
        QAction* item = WindowMenu->addAction(QString(document->title()).replace("&", "&&"));
        item->setCheckable(true);
        item->setChecked(document == activeChild());
        connect(item, &QAction::triggered, this, [this, document] {
            // The entry can outlive its document, so a document closed in the meantime is not
            // activated.
            if (documents_.contains(document))
                mdiArea_->setActiveSubWindow(
                    qobject_cast<QMdiSubWindow*>(document->parentWidget()));
        });
        windowListItems_.append(item);
    }
}

// Cascades the document windows in their stacking order, the active one in front, each its
// title bar below the one behind it.
void TMainForm::WindowCascadeItemClick()
{
    // StackingOrder lists the windows from back to front.
    QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    if (windows.isEmpty())
        return;
    QMdiSubWindow* active = mdiArea_->currentSubWindow();
    // Moving the active window to the end places it last and raises it last, which puts it in
    // front.
    if (active) {
        windows.removeOne(active);
        windows.append(active);
    }
    const QSize area = mdiArea_->viewport()->size();
    const std::vector<TWindowPlace> places =
        cascadePlaces(static_cast<int>(windows.size()), area.width(), area.height(),
                      cascadeStep(windows.front()));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const TWindowPlace& place = places[static_cast<std::size_t>(i)];
        // showNormal first, because a minimized or maximized window would not take the geometry
        // set next.
        windows[i]->showNormal();
        windows[i]->setGeometry(place.x, place.y, place.width, place.height);
        // Raising in list order leaves each window above the ones placed before it.
        windows[i]->raise();
    }
    if (active)
        mdiArea_->setActiveSubWindow(active);
}

void TMainForm::WindowTileVerticalItemClick()
{
    // A horizontal orientation lays the windows out in a row, which the menu calls tiling
    // vertically.
    tileDocuments(Qt::Horizontal);
}

void TMainForm::WindowTileHorizontalItemClick()
{
    tileDocuments(Qt::Vertical);
}

// Tiles the document windows in one row (side by side) or one column (one above the other).
void TMainForm::tileDocuments(Qt::Orientation orientation)
{
    // The default order is creation order, so tiles go left to right or top to bottom in the order
    // documents were opened.
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    if (windows.isEmpty())
        return;
    const QSize area = mdiArea_->viewport()->size();
    const auto count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        windows[i]->showNormal();
        if (orientation == Qt::Horizontal) {
            // Integer division leaves any remainder unused: 1000 pixels for 3 windows gives widths
            // of 333 at x 0, 333 and 666.
            const int width = area.width() / count;
            windows[i]->setGeometry(i * width, 0, width, area.height());
        } else {
            const int height = area.height() / count;
            windows[i]->setGeometry(0, i * height, area.width(), height);
        }
    }
}

// Lines the minimized document windows up along the bottom of the area.
void TMainForm::WindowArrangeItemClick()
{
    // Each minimized window goes right of the one before it, its bottom edge on the bottom of the
    // viewport; windows that are not minimized stay where they are.
    int left = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(left, mdiArea_->viewport()->height() - size.height());
        left += size.width();
    }
}

void TMainForm::WindowMinimizeItemClick()
{
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        window->showMinimized();
}

void TMainForm::CalculatorItemClick()
{
    // startSystemCalculator reports with false when it could not start the calculator, and the
    // user is told.
    if (!startSystemCalculator())
        dialogs_.inform(this, "Unable to find MS Calculator");
}

void TMainForm::EditCopyItemClick()
{
    if (TMDIChild* document = activeChild())
        document->copyDrawing();
}

void TMainForm::HelpIndexItemClick()
{
    showHelpContext(this, helpContextMainWindow);
}

void TMainForm::UserManualItemClick()
{
    showUserManual(this, 1);
}

void TMainForm::HelpAboutItemClick()
{
    // exec shows the box modally and returns once it is closed.
    TAboutBox about(TAboutBox::Mode::about, this);
    about.exec();
}

} // namespace kelvo::ui
