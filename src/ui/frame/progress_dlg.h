#pragma once

// The analysis window: runs the analysis of its own copy of a model on a worker thread, lists
// the performed calculations as the run reports them, shows the summary of the entry the
// engineer clicks, and the progress of the Monte-Carlo and incremental runs with their stop
// button. Closing it (OK, the close box, Escape) stops a parametric run and waits for the
// worker; the model it gives back then holds the results.

#include "analysis/analysis_driver.h"
#include "model/parametres.h"
#include "output/summary/summary_entries.h"
#include "parametric/analysis_run.h"
#include "reliability/fragility_curve.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelvo::ui {

class TProgressDlg : public QDialog {
    Q_OBJECT

  public:
    // The message boxes of the window, replaceable so that a test is not blocked by them.
    struct MessageBoxes {
        // An error of the analysis, with the core's text.
        std::function<void(QWidget* parent, const QString& message)> showError;
        // The question of a Monte-Carlo run that needs more memory than is available:
        // true continues (OK), false skips the simulation (Cancel).
        std::function<bool(QWidget* parent, const QString& question)> confirm;
    };

    TProgressDlg(const TParametres& model, QWidget* parent);
    ~TProgressDlg() override;

    void setMessageBoxes(MessageBoxes boxes);

    // Asks the run for a fragility curve after the deterministic analysis (before the window
    // is shown), with the progress and stop of the parametric runs.
    void setFragility(FragilitySettings settings);
    // The curve once the window has closed (the points done after a stop); nothing when none
    // was asked for or the run failed. Called earlier, it stops the run and waits.
    std::optional<FragilityResult> fragilityResult() const;

    // The model copy with everything the run computed. Once the window has closed; called
    // earlier, it stops a parametric run and waits for the worker.
    TParametres analysedModel() const;

    // Closes the window as soon as the worker is done; until then a parametric run is told
    // to stop.
    void done(int result) override;

  signals:
    // The worker is done, with or without an error.
    void analysisFinished();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Handlers of the run's reports, on the window's thread.
    void entryAdded(AnalysisSection section, const QString& entry,
                    std::shared_ptr<const TParametres> snapshot);
    void captionChanged(const QString& caption);
    void deterministicDone(std::shared_ptr<const TParametres> snapshot);
    void parametricStarted(ParametricRunKind kind);
    void progressChanged(int percent);
    void analysisFailed(const QString& message);
    void workerFinished();

    void startAnalysis();
    // Runs on the worker thread, on model_ alone.
    void runOnWorker();
    bool confirmOnWorker(const std::string& question);

    void SectionListBoxSubItemClick(QTreeWidgetItem* item);
    void SectionListBoxChange(QTreeWidgetItem* current);
    void ButtonStatisticsClick();
    // Puts the summary shown in the grid on the clipboard, tab-separated.
    void CopyItemClick();
    void TimerTimer();

    void showSummary(const SummaryRef& summary);
    // Lists the warnings of the deterministic results under their own section, last.
    void showWarnings(const TParametres& analysed);
    void showWarning(const QString& warning);
    void stopWorker() const;

    TParametres model_; // the worker's alone while it runs
    // The latest state of the model the worker passed on, read by the summaries.
    std::shared_ptr<const TParametres> shownModel_;
    std::optional<SummaryRef> shownSummary_;
    MessageBoxes messageBoxes_;
    std::optional<FragilitySettings> fragility_;
    std::optional<FragilityResult> fragilityResult_; // the worker's alone while it runs
    QThread* worker_ = nullptr;
    bool analysing_ = false;           // from the start of the worker to its end's handling
    std::optional<int> pendingResult_; // a close asked for while the worker runs
    QElapsedTimer parametricClock_;

    QTreeWidget* SectionListBox;
    QTreeWidgetItem* warningsItem_ = nullptr; // the section of the warnings, once there are some
    QTableWidget* Grid;
    QAction* CopyItem; // Ctrl+C and the grid's pop-up menu
    QLabel* LabelSummary;
    QProgressBar* Gauge;
    QLabel* LabelTime;
    QPushButton* ButtonStatistics;
    QPushButton* OKBtn;
    QTimer Timer;
};

} // namespace kelvo::ui
