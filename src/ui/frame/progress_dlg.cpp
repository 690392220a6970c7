/*
 * Shows an analysis that runs on a worker thread and reports back to this window. The first show
 * starts a QThread that runs runAnalysis, then the fragility stage if one was asked for, on the
 * window's own copy model_. Each report is posted back as a queued call, many of them carrying a
 * fresh copy of model_, and the summaries read only that copy (shownModel_). The continueAnalysis
 * flag is the one stop signal: the stop button, done() and stopWorker clear it. A close asked for
 * while the worker runs is held in pendingResult_ and carried out by workerFinished.
 */
#include "ui/frame/progress_dlg.h"

#include "model/message_text.h"
#include "output/summary/analysis_warnings.h"
#include "output/summary/grid_text.h"
#include "output/summary/time_left.h"
#include "parametric/continue_analysis.h"
#include "reliability/fragility_stage.h"
#include "ui/frame/background_priority.h"
#include "ui/frame/summary_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>
#include <future>
#include <new>

namespace kelvo::ui {

namespace {

// How often a worker waiting for the engineer's answer checks whether the run was stopped
// meanwhile.
constexpr auto answerPollInterval = std::chrono::milliseconds(50);

// The error box is a critical message box; the question counts as true only when OK is pressed, so
// closing it counts as Cancel.
TProgressDlg::MessageBoxes standardMessageBoxes()
{
    return {
        [](QWidget* parent, const QString& message) {
            QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
        },
        [](QWidget* parent, const QString& question) {
            return QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                                         QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
        },
    };
}

QString messageText(const std::string& message)
{
    return QString::fromStdString(lineBreaksAsNewlines(message));
}

} // namespace

// Only builds the widgets; the analysis starts on the first show.
TProgressDlg::TProgressDlg(const TParametres& model, QWidget* parent)
    : QDialog(parent), model_(model), messageBoxes_(standardMessageBoxes())
{
    setWindowTitle("Analysis");
    resize(1100, 560);

    SectionListBox = new QTreeWidget;
    SectionListBox->setObjectName("SectionListBox");
    SectionListBox->setHeaderHidden(true);
    SectionListBox->setToolTip("click an item to display\nits results in the summary");
    // One top-level item per summary section, in that order: entryAdded and SectionListBoxChange
    // turn an AnalysisSection into a top-level index, so the two orders must agree.
    for (const std::string_view caption : summarySections) {
        auto* section = new QTreeWidgetItem(SectionListBox, {QString::fromUtf8(caption)});
        // Enabled but not selectable; both click handlers ignore items without a parent anyway.
        section->setFlags(Qt::ItemIsEnabled);
        section->setExpanded(true);
    }

    LabelSummary = new QLabel("Summary:");
    LabelSummary->setObjectName("LabelSummary");
    Grid = new QTableWidget;
    Grid->setObjectName("Grid");
    configureSummaryTable(*Grid);
    CopyItem = new QAction("&Copy", Grid);
    CopyItem->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies only while the focus is in the grid, not anywhere in the dialog.
    CopyItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    CopyItem->setStatusTip("Copy the summary shown to the clipboard, one cell per column");
    Grid->addAction(CopyItem);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* summaryPane = new QWidget;
    auto* summaryLayout = new QVBoxLayout(summaryPane);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->addWidget(LabelSummary);
    summaryLayout->addWidget(Grid);

    auto* panes = new QSplitter;
    panes->addWidget(SectionListBox);
    panes->addWidget(summaryPane);
    panes->setStretchFactor(1, 1);
    panes->setSizes({260, 840});

    Gauge = new QProgressBar;
    Gauge->setObjectName("Gauge");
    Gauge->setRange(0, 100);
    LabelTime = new QLabel(initialTimeLeftText);
    LabelTime->setObjectName("LabelTime");
    ButtonStatistics = new QPushButton(stopStatisticsCaption);
    ButtonStatistics->setObjectName("ButtonStatistics");
    // Without this, pressing Enter while the stop button has the focus would stop the run.
    ButtonStatistics->setAutoDefault(false);
    OKBtn = new QPushButton("Processing");
    OKBtn->setObjectName("OKBtn");
    // Stays disabled until the deterministic part is done.
    OKBtn->setEnabled(false);
    // The progress widgets appear only once a parametric run starts.
    for (QWidget* w : {static_cast<QWidget*>(Gauge), static_cast<QWidget*>(LabelTime),
                       static_cast<QWidget*>(ButtonStatistics)})
        w->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Gauge, 1);
    buttons->addWidget(LabelTime);
    buttons->addWidget(ButtonStatistics);
    buttons->addStretch();
    buttons->addWidget(OKBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panes, 1);
    layout->addLayout(buttons);

    // Refreshes the time-left estimate once a second during a parametric run.
    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, &TProgressDlg::TimerTimer);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonStatistics, &QPushButton::clicked, this, &TProgressDlg::ButtonStatisticsClick);
    connect(CopyItem, &QAction::triggered, this, &TProgressDlg::CopyItemClick);
    connect(SectionListBox, &QTreeWidget::itemClicked, this,
            &TProgressDlg::SectionListBoxSubItemClick);
    connect(SectionListBox, &QTreeWidget::currentItemChanged, this,
            &TProgressDlg::SectionListBoxChange);
}

// The worker uses this window's members, so it has to end before they are destroyed.
TProgressDlg::~TProgressDlg()
{
    if (worker_)
        stopWorker();
}

void TProgressDlg::setFragility(FragilitySettings settings)
{
    fragility_ = std::move(settings);
}

// Only a running worker is stopped and waited for; after it has finished this just returns a copy.
std::optional<FragilityResult> TProgressDlg::fragilityResult() const
{
    if (worker_ && worker_->isRunning())
        stopWorker();
    return fragilityResult_;
}

void TProgressDlg::setMessageBoxes(MessageBoxes boxes)
{
    messageBoxes_ = std::move(boxes);
}

TParametres TProgressDlg::analysedModel() const
{
    if (worker_ && worker_->isRunning())
        stopWorker();
    return model_;
}

// Blocks this thread until runOnWorker returns. A worker waiting in confirmOnWorker at that moment
// cannot get its question shown, but its poll loop sees the cleared flag and returns false, so the
// wait ends.
void TProgressDlg::stopWorker() const
{
    continueAnalysis = false;
    worker_->wait();
}

// While the worker runs, the close is deferred: the run is told to stop and workerFinished calls
// QDialog::done with the last result asked for.
void TProgressDlg::done(int result)
{
    if (analysing_) {
        continueAnalysis = false;
        pendingResult_ = result;
        return;
    }
    QDialog::done(result);
}

// worker_ stays set after the run, so showing the window again does not start a second analysis.
void TProgressDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!worker_)
        startAnalysis();
}

void TProgressDlg::startAnalysis()
{
    // Set before the thread starts, so a stop from an earlier run cannot end this one at once.
    continueAnalysis = true;
    analysing_ = true;
    setCursor(Qt::WaitCursor);
    worker_ = QThread::create([this] { runOnWorker(); });
    worker_->setParent(this);
    // finished is emitted on the worker thread, so workerFinished is delivered to this window's
    // thread as a queued call.
    connect(worker_, &QThread::finished, this, &TProgressDlg::workerFinished);
    worker_->start();
}

void TProgressDlg::runOnWorker()
{
    lowerCurrentThreadPriority();
    // Everything reaches the window as queued calls; the model is copied here, on the thread
    // that owns it during the run.
    const auto post = [this](auto call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    // The callbacks capture post by reference; this is valid because they are only called within
    // runAnalysis and runFragilityStage below, while post still exists.
    AnalysisRunEvents events;
    events.entryAdded = [&](AnalysisSection section, const std::string& entry) {
        // The copy is made on the worker at the moment of the report, so the window reads a fixed
        // state while the worker keeps changing model_.
        post([this, section, text = QString::fromStdString(entry),
              snapshot = std::make_shared<const TParametres>(model_)] {
            entryAdded(section, text, snapshot);
        });
    };
    events.captionChanged = [&](const std::string& caption) {
        post([this, text = QString::fromStdString(caption)] { captionChanged(text); });
    };
    events.deterministicDone = [&] {
        post([this, snapshot = std::make_shared<const TParametres>(model_)] {
            deterministicDone(snapshot);
        });
    };
    events.parametricStarted = [&](ParametricRunKind kind) {
        post([this, kind] { parametricStarted(kind); });
    };
    events.progress = [&](const ParametricProgress& progress) {
        // Only the percentage crosses to the window thread.
        post([this, percent = progress.percent] { progressChanged(percent); });
    };
    MonteCarloOptions monteCarlo;
    // Called on the worker, which then waits until the window has answered.
    monteCarlo.confirmLowMemory = [this](const std::string& question) {
        return confirmOnWorker(question);
    };

    try {
        runAnalysis(model_, events, monteCarlo);
        // Skipped when the run was stopped during the deterministic or parametric part.
        // fragilityResult_ is written here and read on the window thread only after the worker has
        // ended.
        if (fragility_ && continueAnalysis)
            fragilityResult_ = runFragilityStage(model_, *fragility_, events, continueAnalysis);
    } catch (const std::bad_alloc&) {
        post([this] { analysisFailed("Not enough memory for the analysis."); });
    } catch (const std::exception& e) {
        post([this, text = messageText(e.what())] { analysisFailed(text); });
    }
}

bool TProgressDlg::confirmOnWorker(const std::string& question)
{
    // The promise is shared with the queued call so that it still exists if the worker has already
    // returned false on a stop before the window runs that call.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    QMetaObject::invokeMethod(
        this,
        [this, answer, text = messageText(question)] {
            // On the window thread: a run stopped in the meantime answers false without showing
            // the box.
            answer->set_value(continueAnalysis && messageBoxes_.confirm(this, text));
        },
        Qt::QueuedConnection);
    // A window closed meanwhile answers Cancel.
    while (answered.wait_for(answerPollInterval) != std::future_status::ready)
        if (!continueAnalysis)
            return false;
    return answered.get();
}

// Adds the entry under its section, then redraws the summary on show from the newer snapshot so
// that it reflects the latest results.
void TProgressDlg::entryAdded(AnalysisSection section, const QString& entry,
                              std::shared_ptr<const TParametres> snapshot)
{
    QTreeWidgetItem* sectionItem = SectionListBox->topLevelItem(static_cast<int>(section));
    new QTreeWidgetItem(sectionItem, {entry});
    sectionItem->setExpanded(true);
    shownModel_ = std::move(snapshot);
    if (shownSummary_)
        showSummary(*shownSummary_);
}

void TProgressDlg::captionChanged(const QString& caption)
{
    setWindowTitle(caption);
}

// OK is enabled here, so the engineer may close while a parametric run continues; done() then
// stops that run.
void TProgressDlg::deterministicDone(std::shared_ptr<const TParametres> snapshot)
{
    showWarnings(*snapshot);
    shownModel_ = std::move(snapshot);
    if (shownSummary_)
        showSummary(*shownSummary_);
    OKBtn->setText("Done");
    OKBtn->setEnabled(true);
    unsetCursor();
}

void TProgressDlg::parametricStarted(ParametricRunKind kind)
{
    Gauge->setValue(0);
    LabelTime->setText(initialTimeLeftText);
    // Monte-Carlo and incremental runs have their own stop captions; any other kind gets the
    // fragility caption.
    ButtonStatistics->setText(kind == ParametricRunKind::monteCarlo    ? stopStatisticsCaption
                              : kind == ParametricRunKind::incremental ? stopIncrementalCaption
                                                                       : stopFragilityCaption);
    Gauge->show();
    LabelTime->show();
    ButtonStatistics->show();
    // Gauge and clock restart with each parametric run, so the time-left estimate covers only the
    // current run.
    parametricClock_.start();
    Timer.start();
}

void TProgressDlg::progressChanged(int percent)
{
    Gauge->setValue(percent);
}

void TProgressDlg::analysisFailed(const QString& message)
{
    messageBoxes_.showError(this, message);
}

// Runs on the window thread once the worker has returned, with or without an error.
void TProgressDlg::workerFinished()
{
    analysing_ = false;
    // The worker has ended, so model_ can now be read here; this last copy also holds what the
    // parametric runs computed.
    shownModel_ = std::make_shared<const TParametres>(model_);
    if (shownSummary_)
        showSummary(*shownSummary_);
    Timer.stop();
    Gauge->hide();
    LabelTime->hide();
    ButtonStatistics->hide();
    OKBtn->setText("Done");
    OKBtn->setEnabled(true);
    unsetCursor();
    emit analysisFinished();
    // A close deferred by done() is carried out only after the final state has been shown and
    // analysisFinished emitted.
    if (pendingResult_)
        QDialog::done(*pendingResult_);
}

void TProgressDlg::showWarnings(const TParametres& analysed)
{
    const std::vector<std::string> warnings = analysisWarnings(analysed);
    if (warnings.empty())
        return;
    // Appended after the summary sections, so its index is beyond every AnalysisSection; both
    // click handlers check for this item before taking an index.
    warningsItem_ = new QTreeWidgetItem(SectionListBox, {"Warnings:"});
    warningsItem_->setFlags(Qt::ItemIsEnabled);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const std::string& warning : warnings) {
        const QString text = QString::fromStdString(warning);
        auto* item = new QTreeWidgetItem(warningsItem_, {text});
        item->setIcon(0, icon);
        item->setToolTip(0, text);
    }
    warningsItem_->setExpanded(true);
}

// A warning is longer than the list is wide: clicked, it shows whole above the grid.
void TProgressDlg::showWarning(const QString& warning)
{
    // Forgetting the summary keeps later refreshes from replacing the warning, and makes Copy do
    // nothing while a warning is shown.
    shownSummary_.reset();
    LabelSummary->setText(warning);
    Grid->setRowCount(0);
    Grid->setColumnCount(0);
}

void TProgressDlg::SectionListBoxSubItemClick(QTreeWidgetItem* item)
{
    if (!item->parent())
        return;
    if (item->parent() == warningsItem_)
        return showWarning(item->text(0));
    // The entry is looked up by its caption; an entry without a summary leaves the grid as it is.
    if (const auto summary = summaryForEntry(item->text(0).toStdString()))
        showSummary(*summary);
}

// Handles keyboard moves as well as clicks; the section is found by the position of the entry's
// parent.
void TProgressDlg::SectionListBoxChange(QTreeWidgetItem* current)
{
    if (!current || !current->parent())
        return;
    if (current->parent() == warningsItem_)
        return showWarning(current->text(0));
    const auto section =
        static_cast<AnalysisSection>(SectionListBox->indexOfTopLevelItem(current->parent()));
    if (const auto summary = summaryForSelectionChange(section, current->text(0).toStdString()))
        showSummary(*summary);
}

void TProgressDlg::ButtonStatisticsClick()
{
    // Only asks the worker to stop; the gauge and button stay until workerFinished hides them.
    continueAnalysis = false;
    Timer.stop();
    LabelTime->setText(interruptedText);
}

void TProgressDlg::TimerTimer()
{
    // The estimate comes from the elapsed milliseconds and the gauge's percentage; when
    // timeLeftText gives nothing, the label keeps its last text.
    if (const auto text = timeLeftText(parametricClock_.elapsed(), Gauge->value()))
        LabelTime->setText(QString::fromStdString(*text));
}

void TProgressDlg::CopyItemClick()
{
    // Nothing to copy before the first report, or while a warning is shown.
    if (!shownModel_ || !shownSummary_)
        return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(renderGridTabSeparated(summaryGrid(*shownModel_, *shownSummary_))));
}

void TProgressDlg::showSummary(const SummaryRef& summary)
{
    // Before the first report there is no model to summarise, and the choice is not remembered.
    if (!shownModel_)
        return;
    shownSummary_ = summary;
    const SummaryGrid grid = summaryGrid(*shownModel_, summary);
    LabelSummary->setText(QString::fromStdString(grid.caption));
    fillSummaryTable(*Grid, grid);
}

} // namespace kelvo::ui
