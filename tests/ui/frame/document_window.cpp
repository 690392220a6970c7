// The document window: which commands are enabled as a model is built up, analysed and
// edited again; editing on a copy; the unit switch; closing with the save question.

#include "ui/dialogs/dialog_test_support.h"
#include "ui/frame/frame_test_support.h"

#include "model/model_file.h"
#include "ui/dialogs/joint/joint_dlg.h"
#include "ui/frame/current_model.h"
#include "ui/frame/main_form.h"
#include "ui/frame/mdi_child.h"
#include "ui/frame/progress_dlg.h"
#include "ui/frame/section_scenic_view.h"
#include "ui/frame/section_technical_view.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Readable names for the document's commands, used in failure messages. The Results menu counts as
// its menu action.
QMap<QString, QAction*> commandsOf(TMDIChild* d)
{
    return {
        {"general information", d->GeneralInformationItem},
        {"section geometry", d->SectionGeometryItem},
        {"masses", d->MassesItem},
        {"joint materials", d->JointMaterialsItem},
        {"lift joints", d->LiftJointsItem},
        {"pre-cracked joints", d->PreCrackedJointsItem},
        {"reservoir", d->ReservoirItem},
        {"drainage", d->DrainageItem},
        {"post-tensioning", d->PostTensioningItem},
        {"applied forces", d->AppliedForcesItem},
        {"pseudo-static", d->PseudoStaticItem},
        {"pseudo-dynamic", d->PseudoDynamicItem},
        {"cracking options", d->CrackingOptionsItem},
        {"load combinations", d->LoadCombinationsItem},
        {"Monte-Carlo", d->MonteCarloItem},
        {"incremental", d->IncrementalItem},
        {"start analyses", d->StartAnalysesItem},
        {"Results menu", d->ResultsMenu->menuAction()},
        {"report parameters", d->ReportParametersItem},
        {"report loads", d->ReportLoadsItem},
        {"report results", d->ReportResultsItem},
        {"report drawings", d->ReportDrawingsItem},
        {"excel parameters", d->ExcelParametersItem},
        {"excel loads", d->ExcelLoadsItem},
        {"excel results", d->ExcelResultsItem},
        {"joint plots", d->JointPlotsItem},
        {"probabilistic plots", d->ProbabilisticPlotsItem},
        {"incremental plots", d->IncrementalPlotsItem},
    };
}

// The commands that setting sfGeometry adds, as the enabling test checks.
const QStringList geometryInputs = {"masses",           "joint materials", "pre-cracked joints",
                                    "reservoir",        "post-tensioning", "applied forces",
                                    "pseudo-static",    "pseudo-dynamic",  "cracking options",
                                    "load combinations"};
// The commands that an analysed model adds, as the enabling test checks.
const QStringList results = {"Results menu",   "report parameters", "report loads",
                             "report results", "report drawings",   "excel parameters",
                             "excel loads",    "excel results",     "joint plots"};

// A confirmed dialog that changes the model with `change`.
TModelDialog confirming(std::function<void(TParametres&)> change)
{
    // Applies the change to the copy the dialog edits and returns true, meaning confirmed. A
    // dialog returning false leaves the document unchanged.
    return [change](TParametres& model) {
        change(model);
        return true;
    };
}

// Connects to the analysis window as it is shown, before its analysis starts, and presses its OK
// button when the analysis is finished.
class OkWhenFinished : public QObject {
  protected:
    // On the Show event of a TProgressDlg, the filter connects analysisFinished to a click on its
    // OK button. The window is the context, so the connection ends with it. Returning false lets
    // the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* window = qobject_cast<TProgressDlg*>(watched);
            window && event->type() == QEvent::Show)
            connect(window, &TProgressDlg::analysisFinished, window,
                    [window] { window->findChild<QPushButton*>("OKBtn")->click(); });
        return false;
    }
};

} // namespace

class DocumentWindowTest : public QObject {
    Q_OBJECT

  private:
    // Settings and saved files go into this temporary folder, which lives as long as the test
    // object.
    QTemporaryDir folder;
    TScriptedDialogs dialogs;
    std::unique_ptr<TMainForm> form;

    // Activates the document through its QMdiArea, so the form reacts as it does to a user's
    // activation.
    static void activate(TMDIChild* document)
    {
        auto* window = qobject_cast<QMdiSubWindow*>(document->parentWidget());
        window->mdiArea()->setActiveSubWindow(window);
    }

    // Starts the analysis of `document` and presses the OK button of the modal analysis window
    // once the whole analysis, the parametric runs included, is finished.
    static void runAnalysisToTheEnd(TMDIChild* document)
    {
        OkWhenFinished answer;
        // The filter stays installed only while the command runs. The command returns once the
        // modal analysis window has closed.
        qApp->installEventFilter(&answer);
        document->StartAnalysesItem->trigger();
        qApp->removeEventFilter(&answer);
    }

    void chooseUnits(int index)
    {
        form->ComboUnits->setCurrentIndex(index);
        // activated is emitted by hand because setCurrentIndex does not emit it. The later tests
        // show that only this path converts the active document.
        emit form->ComboUnits->activated(index);
    }

  private slots:
    void init()
    {
        // Each test gets a fresh form, shown and exposed, so enabling and visibility are those of
        // real widgets.
        keepSettingsIn(folder.path());
        dialogs = TScriptedDialogs();
        form = std::make_unique<TMainForm>(dialogs, folder.path());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Destroys the form and its documents before the next init builds a new one.
    void cleanup() { form.reset(); }

    void enablingFollowsTheModelThroughItsLife()
    {
        // A new model enables only general information and section geometry.
        TMDIChild* document = form->FileNewItemClick();
        QStringList enabled = {"general information", "section geometry"};
        // check compares each command and its toolbar button with the expected list. The Reports,
        // Excel and Graphs buttons follow the Results menu.
        const auto check = [&](const char* state) {
            const QMap<QString, QAction*> commands = commandsOf(document);
            for (auto command = commands.begin(); command != commands.end(); ++command) {
                QVERIFY2(command.value()->isEnabled() == enabled.contains(command.key()),
                         qPrintable(QString("%1: %2").arg(state, command.key())));
                if (QWidget* button = form->InputToolBar->widgetForAction(command.value()))
                    QVERIFY2(button->isEnabled() == enabled.contains(command.key()),
                             qPrintable(QString("%1: %2 button").arg(state, command.key())));
            }
            for (QToolButton* button : {form->ReportsButton, form->ExcelButton, form->GraphsButton})
                QVERIFY2(button->isEnabled() == enabled.contains("Results menu"),
                         qPrintable(QString("%1: %2 button").arg(state, button->text())));
        };

        check("new model");
        // Each confirmed edit adds commands. Geometry adds the geometry inputs, materials add lift
        // joints, and the flood level adds drainage.
        document->editModel(confirming([](TParametres& m) { m.setFlag(sfGeometry); }));
        enabled += geometryInputs;
        check("section geometry");
        document->editModel(confirming([](TParametres& m) { m.setFlag(sfMaterials); }));
        enabled += "lift joints";
        check("joint materials");
        document->editModel(confirming([](TParametres& m) { m.setFlag(sfFloodLevel); }));
        enabled += "drainage";
        check("flood level");
        // Trading the flood level for the normal level keeps drainage enabled, so either level
        // flag enables it.
        document->editModel(confirming([](TParametres& m) {
            m.setFlag(sfFloodLevel, false);
            m.setFlag(sfNormalLevel);
        }));
        check("normal level instead of flood level");
        // Combinations enable the start command. The probabilistic switch also enables Monte-Carlo
        // and incremental.
        document->editModel(confirming([](TParametres& m) {
            m.setFlag(sfCombinations);
            m.probabilisticAnalysisEnabled = true;
        }));
        enabled += {"start analyses", "Monte-Carlo", "incremental"};
        check("load combinations");

        TParametres analysed = document->model();
        analysed.setFlag(sfAnalysed);
        // Taking back an analysed model enables the results. Probabilistic plots come too, because
        // the probabilistic analysis was turned on.
        document->takeAnalysedModel(analysed);
        const QStringList beforeAnalysis = enabled;
        enabled += results;
        enabled += "probabilistic plots";
        check("analysed");

        // Turning on the incremental analysis after the analysis keeps the results and adds
        // incremental plots.
        document->editModel(
            confirming([](TParametres& m) { m.incrementalAnalysisEnabled = true; }));
        enabled += "incremental plots";
        check("analysed with an incremental analysis");

        // Clearing sfAnalysed drops back to the commands of the unanalysed model.
        document->editModel(confirming([](TParametres& m) { m.setFlag(sfAnalysed, false); }));
        enabled = beforeAnalysis;
        check("input changed after the analysis");
    }

    void toolbarsActOnTheActiveDocument()
    {
        TMDIChild* first = form->FileNewItemClick();
        first->editModel(confirming([](TParametres& m) { m.setFlag(sfGeometry); }));
        TMDIChild* second = form->FileNewItemClick();
        // The toolbar holds the actions of the active document only. The new second document is
        // active, and its masses button is disabled for lack of geometry.
        QVERIFY(form->InputToolBar->actions().contains(second->MassesItem));
        QVERIFY(!form->InputToolBar->actions().contains(first->MassesItem));
        QVERIFY(!form->InputToolBar->widgetForAction(second->MassesItem)->isEnabled());

        // Activating the first document swaps in its toolbar actions and its Parameters menu.
        activate(first);
        QCOMPARE(form->activeChild(), first);
        QVERIFY(form->InputToolBar->widgetForAction(first->MassesItem)->isEnabled());
        QVERIFY(!form->InputToolBar->actions().contains(second->MassesItem));
        QVERIFY(form->menuBar()->actions().contains(first->ParametersMenu->menuAction()));
        QVERIFY(!form->menuBar()->actions().contains(second->ParametersMenu->menuAction()));

        // With no document left, save and cascade are disabled and the input toolbar is hidden and
        // empty.
        first->closeWithoutQuestion();
        second->closeWithoutQuestion();
        QVERIFY(!form->FileSaveItem->isEnabled());
        QVERIFY(!form->WindowCascadeItem->isEnabled());
        QVERIFY(form->InputToolBar->isHidden());
        QVERIFY(form->InputToolBar->actions().isEmpty());
    }

    void dialogEditsACopy()
    {
        TMDIChild* document = form->FileNewItemClick();
        // The dialog edits a copy. Returning false throws away the gravity of 1, so the document
        // keeps 9.81 and is not marked modified.
        document->editModel([](TParametres& copy) {
            copy.gravity = 1;
            return false;
        });
        QCOMPARE(document->model().gravity, 9.81);
        QVERIFY(!document->isModified());

        // A confirmed edit is written back and marks the document modified. currentModel follows
        // it.
        document->editModel(confirming([](TParametres& copy) { copy.gravity = 9.8; }));
        QCOMPARE(document->model().gravity, 9.8);
        QVERIFY(document->isModified());
        QCOMPARE(currentModel().gravity, 9.8);
    }

    void liftJointsDialogCancelledKeepsTheJoints()
    {
        // The example model has more than one lift joint.
        TMDIChild* document = form->openModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam",
                                                  TOpenOrigin::commandLine);
        const TParametres before = document->model();
        QVERIFY(before.liftJointCount > 1);
        int rowsShown = -1;
        // The script removes every row, then cancels.
        WhenModal<TJointDlg> answer([&](TJointDlg* dialog) {
            rowsShown = dialog->ListBox->count();
            dialog->ListBox->selectAll();
            QTest::mouseClick(dialog->ButtonRemove, Qt::LeftButton);
            QCOMPARE(dialog->ListBox->count(), 0);
            QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
        });
        document->LiftJointsItem->trigger();
        // The list showed one row per joint. After Cancel the joints, their pre-cracks and the
        // modified state are as before.
        QCOMPARE(rowsShown, before.liftJointCount);
        QCOMPARE(document->model().liftJointCount, before.liftJointCount);
        QCOMPARE(document->model().joints.elevation, before.joints.elevation);
        QCOMPARE(document->model().joints.length, before.joints.length);
        QCOMPARE(document->model().preCracks.up, before.preCracks.up);
        QVERIFY(!document->isModified());
    }

    void displacementAnalysisSaysItComesSoonAndChangesNothing()
    {
        TMDIChild* document = form->FileNewItemClick();
        document->editModel(confirming([](TParametres& m) {
            // All flags are set, the analysed one included, before the displacement command is
            // tried.
            for (int bit : {sfGeometry, sfMaterials, sfNormalLevel, sfCombinations, sfAnalysed})
                m.setFlag(bit);
        }));
        const TParametres before = document->model();
        dialogs.informations.clear();
        document->DisplacementItem->trigger();
        // The command only gives the information message. The flags and values stay as they were.
        QCOMPARE(dialogs.informations, QStringList{"This option will be available soon"});
        QCOMPARE(document->model().stateFlags, before.stateFlags);
        QCOMPARE(document->model().gravity, before.gravity);
    }

    void analysisWindowGivesTheAnalysedModelBack()
    {
        TMDIChild* document = form->FileNewItemClick();
        document->editModel(confirming([](TParametres& m) {
            // Reading the example file inside a confirmed edit loads a complete model into the new
            // document.
            m = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        }));
        QVERIFY(document->StartAnalysesItem->isEnabled());
        QVERIFY(!document->ReportParametersItem->isEnabled());

        runAnalysisToTheEnd(document);

        QVERIFY(document->model().hasFlag(sfAnalysed));
        // The analysed model carries the computed loads, such as a non-zero self weight on the
        // first joint.
        QVERIFY(document->model().jointLoads.selfWeight()[0] != 0);
        QVERIFY(document->ReportParametersItem->isEnabled());
    }

    // The text files of the parametric analyses are named without a folder: they land beside
    // the model, whatever the folder the program was started from, which stays the working one.
    void parametricFilesLandBesideTheModel()
    {
        QTemporaryDir modelFolder;
        QTemporaryDir startFolder;
        TParametres model = readModelFile(KELVO_SOURCE_DIR "/tests/data/metric-dam-parametric.dam");
        QVERIFY(model.probabilisticAnalysisEnabled && model.incrementalAnalysisEnabled);
        // One probabilistic save flag and the incremental save flag are set, so two text files are
        // expected beside the model.
        model.simulationCount = 200;
        model.probabilisticSaveFlags = {false, true, false, false};
        model.incrementalSaveToFile = true;
        const QString path = modelFolder.filePath("dam.dam");
        writeModelFile(model, path.toStdString());
        const QString previous = QDir::currentPath();
        // The working folder is moved to an empty folder and set back after the analysis.
        QVERIFY(QDir::setCurrent(startFolder.path()));
        TMDIChild* document = form->openModelFile(path, TOpenOrigin::commandLine);

        runAnalysisToTheEnd(document);

        const QString working = QDir::currentPath();
        QDir::setCurrent(previous);
        // Compared canonically so that a symbolic link in the temporary path does not make the two
        // paths differ.
        QCOMPARE(working, QDir(startFolder.path()).canonicalPath());
        QVERIFY(document->model().hasFlag(sfAnalysed));
        QCOMPARE(QDir(modelFolder.path()).entryList(QDir::Files),
                 (QStringList{"dam.dam", "Incremental.out", "Statistic.out"}));
        // Nothing was written to the folder the program was started from.
        QVERIFY(QDir(startFolder.path()).isEmpty());
    }

    void chosenReportBecomesTheCommandOfItsButton()
    {
        TMDIChild* document = form->FileNewItemClick();
        TParametres analysed = document->model();
        analysed.setFlag(sfGeometry);
        analysed.setFlag(sfAnalysed);
        document->takeAnalysedModel(analysed);

        // Each report opens in a print preview: close it as it shows and keep its title.
        QStringList previews;
        // The timer polls every 20 ms because each button click blocks in the modal preview until
        // it is closed.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&previews] {
            if (auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                previews << preview->windowTitle();
                preview->reject();
            }
        });
        closer.start(20);
        // The first click runs the default report. Choosing entry 3 of the drop-down runs it and
        // makes it the button's command, so the second click opens drawings again.
        form->ReportsButton->click();
        document->ReportsDropDown->actions().at(3)->trigger();
        form->ReportsButton->click();
        closer.stop();
        QCOMPARE(previews,
                 (QStringList{"KELVO 2000 - Model parameters", "KELVO 2000 - Stability drawings",
                              "KELVO 2000 - Stability drawings"}));
    }

    void sectionIsDrawnInTheChosenView()
    {
        TMDIChild* document = form->openModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam",
                                                  TOpenOrigin::commandLine);
        // Both views live in one QStackedWidget. The scenic view is current when the file opens.
        auto* drawing = document->findChild<QStackedWidget*>();
        QVERIFY(qobject_cast<TSectionScenicView*>(drawing->currentWidget()));
        // The sky fills the top of a drawn section; an empty view shows the window's colour.
        const QImage picture = drawing->currentWidget()->grab().toImage();
        QVERIFY(picture.pixelColor(picture.width() / 2, 2) !=
                document->palette().color(QPalette::Window));

        document->TechnicalItem->trigger();
        QVERIFY(qobject_cast<TSectionTechnicalView*>(drawing->currentWidget()));
        QVERIFY(document->TechnicalItem->isChecked());
        // The chosen view is stored in the model as technicalView.
        QCOMPARE(document->model().technicalView, 1);
        document->ScenicItem->trigger();
        QVERIFY(qobject_cast<TSectionScenicView*>(drawing->currentWidget()));
    }

    void newModelFollowsTheUnitSelector()
    {
        // Index 1 is imperial. A new document takes those units and the imperial gravity without
        // being marked modified.
        chooseUnits(1);
        TMDIChild* document = form->FileNewItemClick();
        QVERIFY(document->model().imperialUnits);
        QVERIFY(qAbs(document->model().gravity - 32.18503937) < 1e-8);
        QVERIFY(!document->isModified());
    }

    void unitSwitchConvertsTheActiveDocument()
    {
        TMDIChild* document = form->FileNewItemClick();
        TParametres analysed = document->model();
        analysed.setFlag(sfAnalysed);
        document->takeAnalysedModel(analysed);

        // Choosing the units the document already has converts nothing and leaves it unmodified.
        chooseUnits(0);
        QVERIFY(!document->isModified());

        // Switching to imperial converts the active document, marks it modified, clears sfAnalysed
        // and disables the Results menu.
        chooseUnits(1);
        QVERIFY(document->model().imperialUnits);
        QVERIFY(qAbs(document->model().gravity - 32.18503937) < 1e-8);
        QVERIFY(document->isModified());
        QVERIFY(!document->model().hasFlag(sfAnalysed));
        QVERIFY(currentModel().imperialUnits);
        QVERIFY(!document->ResultsMenu->isEnabled());
    }

    void activationSetsTheSelectorWithoutConverting()
    {
        TMDIChild* metric = form->FileNewItemClick();
        chooseUnits(1);
        QVERIFY(metric->model().imperialUnits);
        chooseUnits(0);
        QVERIFY(!metric->model().imperialUnits);
        // setCurrentIndex without activated converts nothing. The new document still takes the
        // selected imperial units.
        TMDIChild* imperial = [&] {
            form->ComboUnits->setCurrentIndex(1);
            return form->FileNewItemClick();
        }();
        QVERIFY(imperial->model().imperialUnits);

        // Activation sets the selector to the document's units and converts neither document.
        activate(metric);
        QCOMPARE(form->ComboUnits->currentIndex(), 0);
        activate(imperial);
        QCOMPARE(form->ComboUnits->currentIndex(), 1);
        QVERIFY(imperial->model().imperialUnits);
        QVERIFY(!metric->model().imperialUnits);
        QVERIFY(!imperial->isModified());
        // currentModel follows the document that was activated last.
        QCOMPARE(currentModel().gravity, imperial->model().gravity);
    }

    // A maximized and a minimized window among them, the middle one active: every window comes
    // back normal, of one size large enough to work in, each title below the one behind it,
    // and the active one stays active in front.
    void cascadeShowsEveryDocumentWithTheActiveInFront()
    {
        QList<QMdiSubWindow*> windows;
        for (int i = 0; i < 3; ++i)
            windows << qobject_cast<QMdiSubWindow*>(form->FileNewItemClick()->parentWidget());
        // One window is maximized and one minimized before the cascade.
        windows[0]->showMaximized();
        windows[2]->showMinimized();
        activate(qobject_cast<TMDIChild*>(windows[1]->widget()));

        form->WindowCascadeItem->trigger();

        QMdiArea* area = windows[1]->mdiArea();
        // The active window stays active and last in stacking order, which is in front.
        QCOMPARE(area->activeSubWindow(), windows[1]);
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), windows[1]);
        const QRect viewport = area->viewport()->rect();
        QList<int> tops;
        for (QMdiSubWindow* window : windows) {
            QVERIFY(window->isVisible() && !window->isMinimized() && !window->isMaximized());
            // Every window gets the size of the active one and lies wholly inside the viewport.
            QCOMPARE(window->size(), windows[1]->size());
            QVERIFY(viewport.contains(window->geometry()));
            tops << window->y();
        }
        QVERIFY(windows[1]->width() >= viewport.width() / 2);
        QVERIFY(windows[1]->height() >= viewport.height() / 2);
        // The active window, in front, is the lowest of the cascade.
        QCOMPARE(*std::max_element(tops.begin(), tops.end()), windows[1]->y());
        // After sorting, adjacent_find finds no two windows at the same height.
        std::sort(tops.begin(), tops.end());
        QVERIFY(std::adjacent_find(tops.begin(), tops.end()) == tops.end());
    }

    // Copy puts the section drawing on the clipboard; Cut, Paste, Options and Web update are
    // disabled, their hints saying why.
    void editCopyTakesTheDrawingAndTheUnavailableCommandsSayWhy()
    {
        // Copy is disabled while no document is open.
        QVERIFY(!form->EditCopyItem->isEnabled());
        TMDIChild* document = form->openModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam",
                                                  TOpenOrigin::commandLine);
        QVERIFY(form->EditCopyItem->isEnabled());
        QGuiApplication::clipboard()->clear();
        form->EditCopyItem->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        // The clipboard holds an image the size of the current view, and its top is drawn rather
        // than left empty.
        QCOMPARE(copied.size(), document->findChild<QStackedWidget*>()->currentWidget()->size());
        QVERIFY(copied.pixelColor(copied.width() / 2, 2) !=
                document->palette().color(QPalette::Window));

        for (QAction* unavailable :
             {form->EditCutItem, form->EditPasteItem, form->OptionsItem, form->WebUpdateItem}) {
            QVERIFY2(!unavailable->isEnabled(), qPrintable(unavailable->text()));
            QVERIFY2(unavailable->statusTip().startsWith("Not available: "),
                     qPrintable(unavailable->text()));
        }
        // Hovering a disabled command in its menu shows why it is disabled.
        form->menuBar()->setActiveAction(form->EditMenu->menuAction());
        // The menu must be exposed before an action in it can be made active.
        QVERIFY(QTest::qWaitForWindowExposed(form->EditMenu));
        form->EditMenu->setActiveAction(form->EditCopyItem);
        QTRY_COMPARE(form->statusBar()->currentMessage(), form->EditCopyItem->statusTip());
        // Paste is reached by moving the mouse over it. Its hint in the status bar starts with
        // "Not available: ".
        QTest::mouseMove(form->EditMenu,
                         form->EditMenu->actionGeometry(form->EditPasteItem).center());
        QTRY_COMPARE(form->statusBar()->currentMessage(), form->EditPasteItem->statusTip());
        form->EditMenu->close();
    }

    // The read-out of the mouse belongs to the drawing it was taken on.
    void switchingDocumentsClearsTheMouseReadout()
    {
        TMDIChild* metric = form->openModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam",
                                                TOpenOrigin::commandLine);
        TMDIChild* imperial = form->openModelFile(KELVO_SOURCE_DIR "/examples/imperial-dam.json",
                                                  TOpenOrigin::commandLine);
        QVERIFY(imperial->model().imperialUnits);
        // The mouse read-out is the first QLabel in the status bar.
        auto* readout = form->statusBar()->findChild<QLabel*>();
        auto* drawing = imperial->findChild<QStackedWidget*>()->currentWidget();
        QTest::mouseMove(drawing, drawing->rect().center());
        // Over the imperial drawing, the read-out shows feet.
        QTRY_VERIFY(readout->text().contains(" ft"));

        activate(metric);
        // Activating the other document clears the read-out. Closing it and hovering again shows
        // feet once more, and closing the last document clears it.
        QCOMPARE(readout->text(), QString());
        metric->closeWithoutQuestion();
        QTest::mouseMove(drawing, drawing->rect().center() + QPoint(5, 5));
        QTRY_VERIFY(readout->text().contains(" ft"));
        imperial->closeWithoutQuestion();
        QCOMPARE(readout->text(), QString());
    }

    void closingAModifiedDocumentAsks_data()
    {
        // Each row gives the answer to the save question, the file chosen in the save dialog, and
        // whether the document is closed afterwards.
        QTest::addColumn<TAnswer>("answer");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Cancel") << TAnswer::cancel << QString() << false;
        QTest::newRow("No") << TAnswer::no << QString() << true;
        QTest::newRow("Yes, save dialog cancelled") << TAnswer::yes << QString() << false;
        QTest::newRow("Yes, saved") << TAnswer::yes << "kept.dam" << true;
    }

    void closingAModifiedDocumentAsks()
    {
        QFETCH(TAnswer, answer);
        QFETCH(QString, savedAs);
        QFETCH(bool, closed);
        TMDIChild* document = form->FileNewItemClick();
        modify(document);
        dialogs.answers = {answer};
        // A save choice is queued only for the row that saves. In the other Yes row the save
        // dialog is cancelled, as the row name says, and the document stays open.
        if (!savedAs.isEmpty())
            dialogs.saveChoices = {TChosenFile{folder.filePath(savedAs), 0}};
        form->FileCloseItemClick();
        // An unsaved new document is named Noname1 in the question.
        QCOMPARE(dialogs.questions, QStringList{"Save file: Noname1 ?"});
        QCOMPARE(form->documents().isEmpty(), closed);
        if (!savedAs.isEmpty())
            QVERIFY(QFile::exists(folder.filePath(savedAs)));
        // A document left open keeps its modified mark.
        if (!closed)
            QVERIFY(document->isModified());
    }

    void closingAnUnchangedDocumentAsksNothing()
    {
        form->FileNewItemClick();
        form->FileCloseItemClick();
        // An unchanged document closes without any question.
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(form->documents().isEmpty());
    }
};

QTEST_MAIN(DocumentWindowTest)
#include "document_window.moc"
