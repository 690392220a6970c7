// The fragility curve in the desktop program: the analysis window runs it after the
// deterministic analysis and lists it, and the plot window draws it on a logarithmic axis with
// the hazard curve and the annual failure probability, tracking the nearest curve.

#include "analysis/analysis_driver.h"
#include "model/model_json.h"
#include "parametric/incremental_settings.h"
#include "parametric/parametric_outputs.h"
#include "reliability/fragility_stage.h"
#include "ui/dialogs/fragility/fragility_dlg_rules.h"
#include "ui/frame/progress_dlg.h"
#include "ui/plots/graph_fragility.h"
#include "ui/plots/plot_chart_view.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QLogValueAxis>

#include <fstream>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// The linear sliding margin of the verification manual under a rising normal level.
TParametres linearMargin()
{
    // KELVO_SOURCE_DIR is joined to the path by literal concatenation, so it must expand to a
    // string literal; if the file cannot be opened the stream is empty and nlohmann's parse throws
    // instead of returning a model.
    std::ifstream file(KELVO_SOURCE_DIR
                       "/tests/data/verification/vm21-reliability-linear-margin.json");
    return modelFromJson(nlohmann::ordered_json::parse(file));
}

// The normal level is swept from 116 to 120 over three points with FORM on the peak sliding
// output; the tracking check at 117 expects the mean of the first two probabilities, which fits
// points at 116 and 118.
FragilitySettings formCurve()
{
    FragilitySettings s;
    s.quantity = ilNormalLevel;
    s.from = 116;
    s.to = 120;
    s.points = 3;
    s.outputs = {poSlidingPeak};
    s.method = ReliabilityMethod::form;
    return s;
}

// Every prompt is refused or cancelled and no file is ever chosen, so nothing the plot window asks
// can open a blocking dialog during the test.
class SilentDialogs : public TUserDialogs {
  public:
    TAnswer askYesNoCancel(QWidget*, const QString&) override { return TAnswer::cancel; }
    bool confirmWarning(QWidget*, const QString&) override { return false; }
    void inform(QWidget*, const QString&) override {}
    void warn(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString&) override {}
    std::optional<TChosenFile> chooseFileToOpen(QWidget*, const QString&, const QStringList&,
                                                int) override
    {
        return std::nullopt;
    }
    std::optional<TChosenFile> chooseFileToRead(QWidget*, const QString&,
                                                const QStringList&) override
    {
        return std::nullopt;
    }
    std::optional<TChosenFile> chooseFileToSave(QWidget*, const QString&, const QString&,
                                                const QStringList&) override
    {
        return std::nullopt;
    }
};

} // namespace

class FragilityWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void analysisWindowRunsTheCurveAfterTheAnalysisAndListsIt()
    {
        // Errors are collected into a list instead of shown, and the second handler answers every
        // confirmation with true, so the run goes on without a person at the screen.
        TProgressDlg dlg(fragilityRunModel(linearMargin()), nullptr);
        QStringList errors;
        dlg.setMessageBoxes({[&](QWidget*, const QString& m) { errors << m; },
                             [](QWidget*, const QString&) { return true; }});
        dlg.setFragility(formCurve());
        // The spy is attached before show(), so a finish signal emitted while the window opens is
        // still counted.
        QSignalSpy finished(&dlg, &TProgressDlg::analysisFinished);
        dlg.show();
        // A limit of 120000 ms, two minutes, for the deterministic analysis and the three
        // reliability points together.
        QVERIFY(finished.wait(120000));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        auto* list = dlg.findChild<QTreeWidget*>("SectionListBox");
        // Exactly one entry in the whole tree, nested entries included, carries the fragility
        // label.
        QCOMPARE(list->findItems(fragilityEntry, Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
        dlg.accept();
        const std::optional<FragilityResult> result = dlg.fragilityResult();
        QVERIFY(result);
        // Three points were requested, so all of them finished and the last one, at the top of the
        // range, produced a result.
        QCOMPARE(result->pointsDone, 3);
        QVERIFY(result->curves.at(0).points.at(2).obtained);
    }

    void plotWindowDrawsTheCurveOnALogarithmicAxisWithTheHazard()
    {
        TParametres model = linearMargin();
        // As in the analysis window, the deterministic analysis runs on the model before the curve
        // is built from it.
        runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
        // The flag stays true throughout, so analyseFragility is never asked to stop early.
        const std::atomic<bool> running{true};
        FragilityResult result = analyseFragility(model, formCurve(), {}, running);
        // Three hazard levels, each with an exceedance probability ten times smaller than the one
        // before, spanning the curve's range.
        HazardCurve hazard;
        hazard.values = {110, 115, 120};
        hazard.exceedance = {0.1, 0.01, 0.001};
        SilentDialogs dialogs;
        TGraphFragility window(result, hazard, false, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QChart* chart = window.chartView()->chart();
        const auto vertical = chart->axes(Qt::Vertical);
        QCOMPARE(vertical.size(), 2); // the probability of failure and the hazard
        const auto* probability = qobject_cast<QLogValueAxis*>(vertical.front());
        QVERIFY(probability);
        const double lowest = result.curves[0].points[0].failureProbability;
        // The log axis starts no higher than the lowest failure probability and less than one
        // decade below it; for a lowest value of 3e-5 the minimum must lie in (3e-6, 3e-5].
        QVERIFY(probability->min() <= lowest && lowest < 10 * probability->min());
        QVERIFY(qobject_cast<QLogValueAxis*>(vertical.back()));
        QVERIFY(window.ResultsLabel->text().contains("Annual failure probability"));

        // Tracking puts the cross-hair on the curve, between its points.
        window.TrackingBox->setChecked(true);
        // With tracking on, the y of 1e-2 is ignored and the cross-hair is placed on the curve at
        // x = 117, halfway between the first two points, so the read-out shows their mean in
        // exponent form with four decimals.
        window.RChartMouseMoveInChart({117, 1e-2});
        const double between = (result.curves[0].points[0].failureProbability +
                                result.curves[0].points[1].failureProbability) /
                               2;
        QVERIFY2(window.StatusPanels.y->text().contains(QString::number(between, 'e', 4)),
                 qPrintable(window.StatusPanels.y->text()));
    }
};

QTEST_MAIN(FragilityWindowTest)
#include "fragility_window.moc"
