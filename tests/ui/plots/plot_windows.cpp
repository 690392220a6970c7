// The plot windows: what they draw for the lists' choices, their read-outs, zoom decimals,
// the values window's files and edit items, and the document commands that open them.

#include "ui/frame/frame_test_support.h"

#include "analysis/analysis_driver.h"
#include "model/model_file.h"
#include "output/plot/plot_joint.h"
#include "parametric/continue_analysis.h"
#include "parametric/incremental_analysis.h"
#include "parametric/monte_carlo.h"
#include "ui/frame/main_form.h"
#include "ui/plots/graph_increment_load.h"
#include "ui/plots/graph_statistics.h"
#include "ui/plots/graphic_value.h"
#include "ui/plots/graphics_dlg.h"
#include "ui/plots/plot_chart_view.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QtCharts/QValueAxis>

#include <memory>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Monte Carlo and incremental results are built only for parametric files; continueAnalysis is set
// before the incremental run because that run receives it as its continue flag.
TParametres analysedModel(const char* file, bool parametric)
{
    TParametres model = readModelFile(std::string(KELVO_SOURCE_DIR) + file);
    // The progress callback does nothing, so the analysis runs silently.
    runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    if (parametric) {
        continueAnalysis = true;
        runMonteCarlo(model);
        runIncrementalAnalysis(model, {}, continueAnalysis);
    }
    return model;
}

QValueAxis* horizontalAxis(TPlotChartView* view)
{
    // value(0) gives null when the chart has no horizontal axis, and qobject_cast passes that null
    // through, so callers get null rather than a crash.
    return qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
}

QTreeWidgetItem* listEntry(QTreeWidget* list, const QString& text)
{
    const QList<QTreeWidgetItem*> found =
        list->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // Returns the first exact match at any depth, or null when the text is not listed.
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

class PlotWindowsTest : public QObject {
    Q_OBJECT

  private:
    // The fixtures are analysed once when the test object is built and are shared by every slot,
    // so tests that alter a model work on a copy.
    TParametres metric = analysedModel("/examples/metric-dam.dam", false);
    TParametres parametric = analysedModel("/tests/data/metric-dam-parametric.dam", true);
    TScriptedDialogs dialogs;
    // Save and open tests write into this folder, and it is removed together with the test object.
    QTemporaryDir folder;

  private slots:
    void jointWindowDrawsOnceBothListsHaveAChoice()
    {
        TGraphicsDlg window(metric, dialogs);
        // Six joints, listed by elevation with the base last, and seven load combinations.
        QCOMPARE(window.JointList->count(), 6);
        QCOMPARE(window.JointList->item(0)->text(), QString(" 150.000 m"));
        QCOMPARE(window.JointList->item(5)->text(), QString("base"));
        QCOMPARE(window.CombinationList->count(), 7);
        // The window opens on the first joint of the list and the first combination.
        QVERIFY(window.shownPlot());
        // The first row is joint 1 and the last row, the base, is joint 0; combination row 2 shows
        // combination 3, so combination rows count from 1.
        QCOMPARE(window.shownPlot()->joint, 1);
        QCOMPARE(window.shownPlot()->combination, 1);
        QVERIFY(!window.chartView()->chart()->series().isEmpty());

        window.JointList->setCurrentRow(5);
        window.CombinationList->setCurrentRow(2);
        QVERIFY(window.shownPlot());
        QCOMPARE(window.shownPlot()->joint, 0);
        QCOMPARE(window.shownPlot()->combination, 3);
        QVERIFY(!window.chartView()->chart()->series().isEmpty());
        // jointPlot is given a copy, so the shared fixture stays exactly as the analysis left it.
        TParametres copy = metric;
        const JointReadouts expected = jointReadouts(jointPlot(copy, 0, 3));
        QCOMPARE(window.LabelNormal->text().toStdString(), expected.normal);
        QCOMPARE(window.LabelCrackUp->text().toStdString(), expected.crackUp);

        window.JointList->setCurrentRow(0);
        QCOMPARE(window.shownPlot()->joint, 1);
        // Only seven combinations are listed, so asking for combination 8 clears the plot.
        window.select(1, 8);
        QVERIFY(!window.shownPlot());
    }

    void jointWindowReadoutAndZoomDecimals()
    {
        TGraphicsDlg window(metric, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.select(0, 1);
        // Stress is shown with one decimal and position with three, both right-aligned in eight
        // characters: -12.34 becomes "   -12.3".
        window.RChartMouseMoveInChart(QPointF(5, -12.34));
        QCOMPARE(window.StressValue->text(), QString("   -12.3"));
        QCOMPARE(window.PositionValue->text(), QString("   5.000"));

        QValueAxis* x = horizontalAxis(window.chartView());
        // Axis decimals grow as the zoom narrows: the full joint gets one decimal, and a span of
        // 0.05 gets three.
        QCOMPARE(x->labelFormat(), QString("%.1f"));
        x->setRange(10, 10.05);
        QCOMPARE(x->labelFormat(), QString("%.3f"));
        window.FullViewClick();
        // select(0, 1) shows joint 0, the base, so the full view ends at the base joint's length.
        QCOMPARE(horizontalAxis(window.chartView())->max(), metric.joints.length[0]);
    }

    void valuesWindowSavesAndOpensItsText()
    {
        const QString file = folder.filePath("values.txt");
        TGraphicValue window("Joint number = Base\n", dialogs);
        // The queued choice answers the save prompt, and the file must hold the memo text byte for
        // byte.
        dialogs.saveChoices = {kelvo::ui::TChosenFile{file, 0}};
        window.SaveItemClick();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("Joint number = Base\n"));

        window.Memo->clear();
        dialogs.openChoices = {kelvo::ui::TChosenFile{file, 0}};
        window.OpenItemClick();
        QCOMPARE(window.Memo->toPlainText(), QString("Joint number = Base\n"));

        dialogs.warnings.clear();
        // A missing file gives exactly one warning and leaves the memo as it was.
        dialogs.openChoices = {kelvo::ui::TChosenFile{folder.filePath("missing.txt"), 0}};
        window.OpenItemClick();
        QCOMPARE(dialogs.warnings.size(), 1);
        QCOMPARE(window.Memo->toPlainText(), QString("Joint number = Base\n"));
    }

    void valuesWindowEditItemsFollowTheMemo()
    {
        TGraphicValue window("Normal force = 1\n", dialogs);
        window.show();
        // The edit items follow the memo's focus and selection, so the window must be active;
        // QTRY_VERIFY retries until the focus actually arrives.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Memo->setFocus();
        QTRY_VERIFY(window.Memo->hasFocus());
        // Copy is off with no selection, and Undo turns on only after the memo is edited.
        QVERIFY(!window.CopyItem->isEnabled());
        window.Memo->selectAll();
        QVERIFY(window.CopyItem->isEnabled());
        QVERIFY(window.CutItem->isEnabled());
        QVERIFY(!window.UndoItem->isEnabled());
        window.Memo->insertPlainText("x");
        QVERIFY(window.UndoItem->isEnabled());
    }

    void statisticsWindowDrawsTheClickedVariable()
    {
        TGraphStatistics window(parametric, dialogs);
        // The first group lists three variables and the second eleven; nothing is drawn until one
        // is clicked.
        QCOMPARE(window.SectionListBox->topLevelItem(0)->childCount(), 3);
        QCOMPARE(window.SectionListBox->topLevelItem(1)->childCount(), 11);
        QVERIFY(!window.shownCurve());

        QTreeWidgetItem* peak = listEntry(window.SectionListBox, "Sliding SF (Peak)");
        QVERIFY(peak);
        window.SectionListBox->setCurrentItem(peak);
        window.SectionListBoxSubItemClick(peak);
        QVERIFY(window.shownCurve());
        // The peak sliding curve has 51 points and, being a safety factor, has a failure value.
        QCOMPARE(window.shownCurve()->points.size(), std::size_t(51));
        QVERIFY(window.FailureValue->text() != "N/A");

        window.CdfButton->setChecked(true);
        // In the cumulative view the last point reaches 1 within 1e-9.
        QVERIFY(std::abs(window.shownCurve()->points.back().y - 1) < 1e-9);

        QTreeWidgetItem* crack = listEntry(window.SectionListBox, "U/S Crack (% of Joint)");
        window.SectionListBoxSubItemClick(crack);
        // The crack output has no failure value, so the label falls back to N/A.
        QCOMPARE(window.FailureValue->text(), QString("N/A"));
    }

    void statisticsWindowShowsNoVariation()
    {
        TParametres model = parametric;
        // The copy keeps the shared fixture intact; with this standard deviation set to zero, the
        // test expects no curve and an empty chart for the peak sliding output.
        model.monteCarloStdDev[probabilisticRowCount + 3] = 0;
        TGraphStatistics window(model, dialogs);
        window.SectionListBoxSubItemClick(listEntry(window.SectionListBox, "Sliding SF (Peak)"));
        QVERIFY(!window.shownCurve());
        QVERIFY(window.chartView()->chart()->series().isEmpty());
    }

    void incrementalWindowDrawsTheTickedOutputs()
    {
        TGraphIncrementLoad window(parametric, dialogs);
        QCOMPARE(window.CheckListBox->count(), 10);
        // Rows 1, 5 and 6 are disabled and cannot be ticked.
        for (int row : {1, 5, 6})
            QVERIFY(!(window.CheckListBox->item(row)->flags() & Qt::ItemIsEnabled));
        // The window opens with the first computed output ticked.
        QCOMPARE(window.CheckListBox->item(0)->checkState(), Qt::Checked);
        QCOMPARE(window.shownPlot().curves.size(), std::size_t(1));

        // Ticking the row that is already ticked adds nothing, so only row 2 brings the count to
        // two curves, each with one point per incremental step.
        window.CheckListBox->item(0)->setCheckState(Qt::Checked);
        window.CheckListBox->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(window.shownPlot().curves.size(), std::size_t(2));
        QCOMPARE(window.shownPlot().curves[0].points.size(),
                 static_cast<std::size_t>(parametric.incrementalStepCount));
        // The horizontal axis starts at 140.0 for this model.
        QCOMPARE(horizontalAxis(window.chartView())->min(), 140.0);

        window.TrackingBox->setChecked(true);
        window.RChartMouseMoveInChart(QPointF(150.25, 2));
        QVERIFY(window.StatusPanels.x->text().startsWith("X = "));

        window.CheckListBox->item(0)->setCheckState(Qt::Unchecked);
        window.CheckListBox->item(2)->setCheckState(Qt::Unchecked);
        // With every row unticked the chart is left with no series.
        QVERIFY(window.chartView()->chart()->series().isEmpty());
    }

    void documentCommandsOpenThePlotWindows()
    {
        // Settings are kept in the temporary folder, so the test does not touch the real settings.
        keepSettingsIn(folder.path());
        TMainForm form(dialogs, folder.path());
        form.show();
        TMDIChild* document = form.FileNewItemClick();
        document->editModel([this](TParametres& model) {
            model = parametric;
            return true;
        });

        document->JointPlotsItem->trigger();
        TGraphicsDlg* joints = nullptr;
        // The joint window is not modal, so trigger() returns at once and the window is found
        // among the visible top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TGraphicsDlg*>(widget); found && found->isVisible())
                joints = found;
        QVERIFY(joints);
        joints->close();

        QStringList opened;
        // The other two windows are modal and trigger() blocks; a zero-delay timer set before each
        // trigger runs inside the modal loop, records the title (empty if no modal is up) and
        // closes the window.
        const auto closeModal = [&opened] {
            QWidget* modal = QApplication::activeModalWidget();
            opened.append(modal ? modal->windowTitle() : QString());
            if (modal)
                modal->close();
        };
        QTimer::singleShot(0, closeModal);
        document->ProbabilisticPlotsItem->trigger();
        QTimer::singleShot(0, closeModal);
        document->IncrementalPlotsItem->trigger();
        // The titles must arrive in trigger order, which shows that each command opened its own
        // window.
        QCOMPARE(opened, (QStringList{"Probabilistic Analyses - Monte-Carlo simulations",
                                      "Incremental Load Analysis - Output Results"}));
    }
};

QTEST_MAIN(PlotWindowsTest)
#include "plot_windows.moc"
