/*
 * Tests of the analysis progress dialog. Each test builds a model, most from the metric example
 * file, makes the dialog, swaps in CollectedMessages so that errors are recorded instead of
 * blocking, shows it, and waits for analysisFinished. The dialog's widgets are then read by object
 * name (SectionListBox, Grid, LabelSummary, Gauge, OKBtn, ButtonStatistics) to check the entries
 * listed, the summaries, the titles and the model handed back by analysedModel. The Monte-Carlo
 * tests use longMonteCarloModel, whose run lasts long enough to be stopped part way, by the stop
 * button or by the close box.
 */
#include "ui/frame/progress_dlg.h"

#include "model/model_file.h"
#include "output/summary/combination_summary.h"
#include "output/summary/grid_text.h"
#include "parametric/monte_carlo_setup.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <fstream>

using namespace kelvo;
using kelvo::ui::TProgressDlg;

namespace {

// Two minutes: the bound on every wait for the analysis to finish or for the gauge to appear.
constexpr int runTimeoutMs = 120000;

TParametres metricExample()
{
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

// The metric example with a Monte-Carlo run of 250 000 samples of the normal reservoir level
// on the base joint for seismic combination #1: each sample recomputes the seismic loads and
// two combinations, so the run lasts long enough to be stopped.
TParametres longMonteCarloModel()
{
    TParametres m = metricExample();
    m.probabilisticAnalysisEnabled = true;
    m.simulationCount = 250000;
    // Joint 0 and combination index 3 are the base joint and Seismic #1 named in the comment
    // above; clickedEntryFillsTheGrid also reads combination 3 as Seismic #1.
    m.probabilisticJoint = 0;
    m.probabilisticCombination = 3;
    m.probabilisticSaveFlags = {false, false, false, false};
    m.monteCarloOutputSelected.fill(true);
    // Only input 0 is left active, so the level is the only value drawn per sample.
    m.probabilisticInputActive.fill(false);
    m.probabilisticInputActive[0] = true;
    m.probabilisticInputParameter[0] = mpNormalLevel;
    // The level is drawn uniformly between the operating level minus 8 and plus 4; for a level of
    // 100 that is 92 to 104.
    m.probabilisticDistribution[0] = mdUniform;
    m.probabilisticLowerBound[0] = m.upstreamNormalLevel - 8;
    m.probabilisticUpperBound[0] = m.upstreamNormalLevel + 4;
    return m;
}

// How long the calling thread has waited, ready to run, for a processor: the second field of
// its scheduler statistics on Linux, 0 where they cannot be read.
qint64 runQueueWaitMs()
{
    // On Linux this file holds the time on a processor, the time spent waiting on the run queue
    // and a count of time slices, the first two in nanoseconds.
    std::ifstream stats("/proc/thread-self/schedstat");
    long long onProcessorNs = 0;
    long long waitingNs = 0;
    // The file is absent off Linux; returning 0 there makes the correction in the gap test zero.
    if (!(stats >> onProcessorNs >> waitingNs))
        return 0;
    // Nanoseconds to milliseconds, truncated: 2 999 999 ns gives 2.
    return waitingNs / 1000000;
}

// Every entry of the list as "section/entry", in list order.
QStringList listEntries(TProgressDlg& dlg)
{
    auto* list = dlg.findChild<QTreeWidget*>("SectionListBox");
    QStringList entries;
    // Two levels only: top-level items are sections and their children are the entries.
    for (int s = 0; s < list->topLevelItemCount(); ++s) {
        QTreeWidgetItem* section = list->topLevelItem(s);
        for (int e = 0; e < section->childCount(); ++e)
            entries << section->text(0) + "/" + section->child(e)->text(0);
    }
    return entries;
}

QTreeWidgetItem* entryItem(TProgressDlg& dlg, const QString& text)
{
    auto* list = dlg.findChild<QTreeWidget*>("SectionListBox");
    // The search covers sections and entries alike; the first exact match is returned, or null
    // when there is none, which clickEntry checks.
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void clickEntry(TProgressDlg& dlg, const QString& text)
{
    auto* list = dlg.findChild<QTreeWidget*>("SectionListBox");
    QTreeWidgetItem* item = entryItem(dlg, text);
    QVERIFY(item);
    // A real mouse click at the item's centre; the dialog reacts differently to a click than to a
    // change of current item, as stopKeepsTheSamplesDoneAndGivesTheModelBack checks.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Message boxes that never block: errors are collected, the memory question is answered OK.
struct CollectedMessages {
    QStringList errors;
    // The first handler records each error; the second answers the memory question with true,
    // meaning OK.
    TProgressDlg::MessageBoxes boxes()
    {
        return {[this](QWidget*, const QString& message) { errors << message; },
                [](QWidget*, const QString&) { return true; }};
    }
};

} // namespace

class ProgressDlgTest : public QObject {
    Q_OBJECT

  private slots:
    void listsTheCalculationsOfTheExampleInRunOrder();
    void clickedEntryFillsTheGrid();
    void warningsOfTheResultsAreListedLast();
    void stopKeepsTheSamplesDoneAndGivesTheModelBack();
    void eventLoopTurnsWhileMonteCarloRunsAndCloseBoxStopsIt();
    void coreErrorIsShownAndLeavesTheModelUnanalysed();
    void monteCarloValueNotFiniteIsShownAndNoSimulationIsListed();
};

void ProgressDlgTest::listsTheCalculationsOfTheExampleInRunOrder()
{
    TProgressDlg dlg(metricExample(), nullptr);
    CollectedMessages messages;
    dlg.setMessageBoxes(messages.boxes());
    QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
    dlg.show();
    // Blocks in an event loop until the dialog emits analysisFinished, or fails after
    // runTimeoutMs.
    QVERIFY(finished.wait(runTimeoutMs));

    // The twenty entries of the example, sections first and then combinations, in the order the
    // calculations ran.
    QCOMPARE(listEntries(dlg), (QStringList{
                                   "Loads:/Geometry",
                                   "Loads:/Concentrated masses",
                                   "Loads:/Reservoir operating level",
                                   "Loads:/Reservoir flood level",
                                   "Loads:/Ice",
                                   "Loads:/Silts",
                                   "Loads:/Uplift - operating level",
                                   "Loads:/Uplift - flood level",
                                   "Loads:/Applied forces",
                                   "Loads:/Pseudo-static - stress analysis",
                                   "Loads:/Pseudo-static - stability analysis",
                                   "Loads:/Pseudo-dynamic - stress analysis",
                                   "Loads:/Pseudo-dynamic - stability analysis",
                                   "Load combinations:/Usual",
                                   "Load combinations:/Flood",
                                   "Load combinations:/Seismic #1 - stress analysis",
                                   "Load combinations:/Seismic #1 - stability analysis",
                                   "Load combinations:/Seismic #2 - stress analysis",
                                   "Load combinations:/Seismic #2 - stability analysis",
                                   "Load combinations:/Post-seismic",
                               }));
    QVERIFY(messages.errors.isEmpty());
    QCOMPARE(dlg.windowTitle(), QString("Analysis Done"));
    auto* ok = dlg.findChild<QPushButton*>("OKBtn");
    QCOMPARE(ok->text(), QString("Done"));
    QVERIFY(ok->isEnabled());
    // After a deterministic-only run the gauge is hidden.
    QVERIFY(!dlg.findChild<QProgressBar*>("Gauge")->isVisible());

    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The model handed back after Done carries the analysed flag.
    QVERIFY(dlg.analysedModel().hasFlag(sfAnalysed));
}

void ProgressDlgTest::clickedEntryFillsTheGrid()
{
    TProgressDlg dlg(metricExample(), nullptr);
    QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
    dlg.show();
    QVERIFY(finished.wait(runTimeoutMs));
    auto* grid = dlg.findChild<QTableWidget*>("Grid");
    auto* label = dlg.findChild<QLabel*>("LabelSummary");
    QCOMPARE(label->text(), QString("Summary:"));
    // Before any entry is clicked, the grid has no columns and the label is only the bare heading.
    QCOMPARE(grid->columnCount(), 0);

    clickEntry(dlg, "Seismic #1 - stress analysis");
    QCOMPARE(label->text(), QString("Summary of seismic #1 combination - stress analysis: "
                                    "horizontal seismic forces toward downstream, vertical "
                                    "downward"));
    // Row r of the table is compared with row r + 3 of the expected grid, padding trimmed; the
    // expected grid's header rows appear instead as the table's column headers.
    const SummaryGrid expected = combinationSummary(dlg.analysedModel(), 3);
    QCOMPARE(grid->columnCount(), expected.columnCount());
    QCOMPARE(grid->rowCount(), expected.rowCount() - SummaryGrid::headerRowCount);
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            QCOMPARE(grid->item(row, column)->text(),
                     QString::fromStdString(expected.cell(row + 3, column)).trimmed());
    // The last row is the base joint.
    QCOMPARE(grid->item(grid->rowCount() - 1, 0)->text(), QString("Base"));
    QStringList headers;
    for (int column = 0; column < grid->columnCount(); ++column)
        headers << grid->horizontalHeaderItem(column)->text();
    // Column headers keep their line breaks: three lines joined by "\n".
    QVERIFY(headers.contains("Normal stress\nupstream of ligament\n(kPa)"));

    // Ctrl+C in the grid copies the whole summary shown, one cell per column.
    QGuiApplication::clipboard()->clear();
    grid->setFocus();
    QTest::keySequence(grid, QKeySequence::Copy);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy is the whole expected grid, tab-separated, and it begins with the label text on a
    // line of its own.
    QCOMPARE(copied, QString::fromStdString(renderGridTabSeparated(expected)));
    QVERIFY(copied.startsWith(label->text() + "\n"));

    clickEntry(dlg, "Geometry");
    QCOMPARE(label->text(), QString("Summary of Geometry"));
    // A load entry such as Geometry switches the grid to that load's 4-column summary.
    QCOMPARE(grid->columnCount(), 4);
}

// The metric example with every factor of the usual combination at 0 and the earthquake of
// Seismic #1 turned round, toward upstream.
void ProgressDlgTest::warningsOfTheResultsAreListedLast()
{
    TParametres model = metricExample();
    // std::abs keeps the size of entries 2 and 3 in every factor array and drops only their sign.
    for (CombinationFactorArray& factors : model.combinationFactors.arrays) {
        factors[0] = 0;
        for (int entry : {2, 3})
            factors[entry] = std::abs(factors[entry]);
    }
    // The floating-debris factor of the first combination is zeroed as well, so that the usual
    // combination keeps no load at all.
    model.floatingDebrisFactors[0] = 0;
    TProgressDlg dlg(model, nullptr);
    QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
    dlg.show();
    QVERIFY(finished.wait(runTimeoutMs));

    const QString usual = "Usual: every load factor is 0; the combination carries no load and its "
                          "safety factors say nothing of the dam";
    const QString upstream = "Seismic #1 pushes the dam upstream; with a full reservoir the "
                             "downstream direction usually governs: check both";
    const QStringList entries = listEntries(dlg);
    // The two warnings are the last two entries, the usual one before the seismic one.
    QCOMPARE(entries.mid(entries.size() - 2),
             (QStringList{"Warnings:/" + usual, "Warnings:/" + upstream}));
    clickEntry(dlg, upstream);
    QCOMPARE(dlg.findChild<QLabel*>("LabelSummary")->text(), upstream);
    // A warning entry shows its own text as the label and leaves the grid with no columns.
    QCOMPARE(dlg.findChild<QTableWidget*>("Grid")->columnCount(), 0);
}

void ProgressDlgTest::stopKeepsTheSamplesDoneAndGivesTheModelBack()
{
    TProgressDlg dlg(longMonteCarloModel(), nullptr);
    CollectedMessages messages;
    dlg.setMessageBoxes(messages.boxes());
    QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
    dlg.show();
    auto* gauge = dlg.findChild<QProgressBar*>("Gauge");
    auto* stop = dlg.findChild<QPushButton*>("ButtonStatistics");
    // Polls until the gauge appears, which happens once the deterministic part is over and the
    // Monte-Carlo run has begun.
    QTRY_VERIFY_WITH_TIMEOUT(gauge->isVisible(), runTimeoutMs);
    QCOMPARE(stop->text(), QString("Stop Statistical Analyses"));
    QCOMPARE(dlg.windowTitle(), QString("Probabilistic Analysis in Progress"));
    QTest::qWait(1000);
    // A second later the run is still going, so the stop below comes mid-run.
    QVERIFY(finished.isEmpty());

    QTest::mouseClick(stop, Qt::LeftButton);
    // The label changes as soon as the click is handled, before analysisFinished; the spelling is
    // the one the dialog shows.
    QCOMPARE(dlg.findChild<QLabel*>("LabelTime")->text(), QString("Analyses interupted"));
    QVERIFY(finished.wait(runTimeoutMs));
    // A gauge below 100 shows that the run ended early, not on its last sample.
    QVERIFY(gauge->value() < 100);
    QVERIFY(messages.errors.isEmpty());
    QCOMPARE(dlg.windowTitle(), QString("Probabilistic Analysis Done"));
    QCOMPARE(listEntries(dlg).back(), QString("Parametric Analyses/Monte-Carlo simulation"));

    // The parametric summaries follow a click, not a change of selection by keyboard.
    auto* label = dlg.findChild<QLabel*>("LabelSummary");
    // Making the Monte-Carlo entry current without a click leaves the label unchanged, while doing
    // the same for a combination entry does update it.
    dlg.findChild<QTreeWidget*>("SectionListBox")
        ->setCurrentItem(entryItem(dlg, "Monte-Carlo simulation"));
    QCOMPARE(label->text(), QString("Summary:"));
    dlg.findChild<QTreeWidget*>("SectionListBox")->setCurrentItem(entryItem(dlg, "Usual"));
    QCOMPARE(label->text(), QString("Summary of usual combination"));
    clickEntry(dlg, "Monte-Carlo simulation");
    QCOMPARE(label->text(), QString("Summary of Monte-Carlo"));

    // Escape closes the dialog, and the samples done are still kept in the model handed back.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    const TParametres model = dlg.analysedModel();
    QVERIFY(model.hasFlag(sfAnalysed));
    // Statistics of the samples done: the level drawn between its bounds, the base joint's
    // sliding safety factor of the usual combination among the samples' values.
    const double level = longMonteCarloModel().upstreamNormalLevel;
    QVERIFY(model.monteCarloMean[1] > level - 8 && model.monteCarloMean[1] < level + 4);
    QVERIFY(model.monteCarloMinimum[11 + 3] <= model.monteCarloMaximum[11 + 3]);
    // A positive standard deviation needs at least two samples with different levels.
    QVERIFY(model.monteCarloStdDev[1] > 0);
}

void ProgressDlgTest::eventLoopTurnsWhileMonteCarloRunsAndCloseBoxStopsIt()
{
    TProgressDlg dlg(longMonteCarloModel(), nullptr);
    CollectedMessages messages;
    dlg.setMessageBoxes(messages.boxes());
    auto* gauge = dlg.findChild<QProgressBar*>("Gauge");

    // Ticks every 20 ms and records the longest wait between two ticks during 1.5 s of the
    // Monte-Carlo run, then closes the window with its close box (at the latest when the run
    // has ended on its own, which the gauge then tells). The time the system kept this thread
    // waiting for a processor while it was ready to run is not the window's doing and is left
    // out, so that a busy test machine does not fail the test.
    QTimer ticker;
    // 20 ms between ticks; with 1.5 s measured, about 75 ticks are expected.
    ticker.setInterval(20);
    QElapsedTimer sinceLastTick;
    QElapsedTimer monteCarloTime;
    qint64 longestGap = 0;
    qint64 lastWait = 0;
    int ticks = 0;
    bool closing = false;
    // Until the gauge shows, ticks only wait for it; the first tick that sees it starts both
    // clocks and records the run-queue wait so far. Each later tick counts the time since the last
    // tick, less the extra run-queue wait: 130 ms with 50 ms more waiting counts as 80 ms.
    connect(&ticker, &QTimer::timeout, [&] {
        // Once close has been asked for, later ticks neither close again nor count the gaps of the
        // teardown.
        if (closing)
            return;
        if (!monteCarloTime.isValid()) {
            if (gauge->isVisible()) {
                monteCarloTime.start();
                sinceLastTick.start();
                lastWait = runQueueWaitMs();
            }
            return;
        }
        const qint64 waited = runQueueWaitMs();
        longestGap = std::max(longestGap, sinceLastTick.restart() - (waited - lastWait));
        lastWait = waited;
        ++ticks;
        if (monteCarloTime.elapsed() > 1500 || !gauge->isVisible()) {
            closing = true;
            dlg.close();
        }
    });
    ticker.start();
    // exec runs its own event loop, in which the ticker fires, and returns when the dialog is
    // closed.
    const int result = dlg.exec();
    ticker.stop();

    // Closing by the close box rejects the dialog, unlike the Done button.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(monteCarloTime.isValid());
    // No gap above 100 ms, five tick intervals, once the run-queue wait is taken out.
    QVERIFY2(longestGap <= 100, qPrintable(QString("longest gap %1 ms").arg(longestGap)));
    // More than 10 ticks shows that the loop kept turning through the run, not just once before
    // and once after it.
    QVERIFY(ticks > 10);
    QVERIFY(gauge->value() < 100);
    QVERIFY(messages.errors.isEmpty());
    const TParametres model = dlg.analysedModel();
    QVERIFY(model.hasFlag(sfAnalysed));
    QVERIFY(model.monteCarloStdDev[1] > 0);
}

void ProgressDlgTest::coreErrorIsShownAndLeavesTheModelUnanalysed()
{
    // A default model given only initNewModel: the combination and analysed flags are set so that
    // the analysis is attempted and the dialog must clear the analysed flag.
    TParametres model; // no section: the analysis refuses it
    initNewModel(model);
    model.setFlag(sfCombinations);
    model.setFlag(sfAnalysed);
    model.usualCombination.enabled = true;
    TProgressDlg dlg(model, nullptr);
    CollectedMessages messages;
    dlg.setMessageBoxes(messages.boxes());
    QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
    dlg.show();
    QVERIFY(finished.wait(runTimeoutMs));

    // Exactly one error, with this exact text.
    QCOMPARE(messages.errors, QStringList{"The section has no base: L1 must be greater than 0."});
    QVERIFY(listEntries(dlg).isEmpty());
    QVERIFY(dlg.windowTitle() != QString("Analysis Done"));
    auto* ok = dlg.findChild<QPushButton*>("OKBtn");
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    // The flag set before the run is cleared, because the analysis failed.
    QVERIFY(!dlg.analysedModel().hasFlag(sfAnalysed));
}

// Horizontal peak accelerations of 1e302 g make earthquake forces whose moments overflow: the
// simulation ends with its message after the deterministic results, which stand.
void ProgressDlgTest::monteCarloValueNotFiniteIsShownAndNoSimulationIsListed()
{
    TParametres model = longMonteCarloModel();
    // 1000 samples are enough: the expected message shows the very first sample failing.
    model.simulationCount = 1000;
    model.probabilisticInputParameter[0] = mpPeakAcceleration;
    model.probabilisticLowerBound[0] = 1e302;
    model.probabilisticUpperBound[0] = 1e303;
    TProgressDlg dlg(model, nullptr);
    CollectedMessages messages;
    dlg.setMessageBoxes(messages.boxes());
    QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
    dlg.show();
    QVERIFY(finished.wait(runTimeoutMs));

    // One error only: the run stops at the first sample whose output is not finite.
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors.front().startsWith("Monte-Carlo simulation, sample 1: the output \""),
             qPrintable(messages.errors.front()));
    QVERIFY(messages.errors.front().endsWith(
        "is not a finite number. An input of the model is too large or is not a number."));
    const QStringList entries = listEntries(dlg);
    QVERIFY(entries.contains("Load combinations:/Usual"));
    // The deterministic combinations are listed while the failed simulation is not.
    QVERIFY(!entries.contains("Parametric Analyses/Monte-Carlo simulation"));
    QVERIFY(dlg.windowTitle() != QString("Probabilistic Analysis Done"));
    QTest::mouseClick(dlg.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    // The analysed flag stands, because the deterministic results do.
    QVERIFY(dlg.analysedModel().hasFlag(sfAnalysed));
}

QTEST_MAIN(ProgressDlgTest)
#include "progress_dlg.moc"
