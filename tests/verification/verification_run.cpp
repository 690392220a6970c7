/*
 * Runs each model file of a case through the analysis and compares every row with its reference.
 * runVerificationCase takes each model's tolerance scales from referenceScales, and runs the model
 * through runVerificationModel. It then applies each row's accessor to the resulting CaseRun and
 * records a RowOutcome per row, which CaseOutcome summarises.
 */
#include "verification/verification_run.h"

#include "model/model_formats.h"
#include "parametric/analysis_run.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kelvo::verification {

// Gives zero when there are no rows. It reports the worst |difference| over the scale of each
// row's kind, which is not the pass test for rows with an absolute or standard-error tolerance.
double CaseOutcome::largestRelativeDifference() const
{
    double largest = 0;
    for (const RowOutcome& row : rows)
        largest = std::max(largest, row.relativeDifference);
    return largest;
}

// std::all_of is true when there are no rows, so the test also asserts that rows exist.
bool CaseOutcome::passed() const
{
    return std::all_of(rows.begin(), rows.end(), [](const RowOutcome& row) { return row.passed; });
}

CaseRun runVerificationModel(const std::filesystem::path& file,
                             const std::vector<ReliabilityMethod>& reliabilityMethods)
{
    CaseRun run{readModelAnyFormat(file), std::nullopt};
    MonteCarloOptions monteCarlo;
    monteCarlo.threads = 1;
    // The analysis uses a one-thread Monte-Carlo. Reliability runs only when the model names
    // methods, and then on output 3, peak sliding.
    runAnalysis(run.model, {}, monteCarlo);
    if (!reliabilityMethods.empty()) {
        ReliabilityOptions options;
        options.methods = reliabilityMethods;
        run.reliability = analyseDamReliability(run.model, {3}, options, 1);
    }
    return run;
}

namespace {

// The largest reference of each kind among the values of one model: the scale of its
// closed-form tolerance. Taken per model, so that the two unit systems of one case are never
// mixed.
std::map<ValueKind, double> referenceScales(const VerificationModel& model)
{
    std::map<ValueKind, double> scales;
    for (const VerificationRow& row : model.rows)
        scales[row.kind] = std::max(scales[row.kind], std::abs(row.reference));
    // A kind whose references are all 0 gets scale 1. This keeps the division finite and makes the
    // tolerance an absolute 1e−6.
    for (auto& [kind, scale] : scales)
        if (scale == 0)
            scale = 1;
    return scales;
}

} // namespace

CaseOutcome runVerificationCase(const VerificationCase& verificationCase,
                                const std::filesystem::path& dataFolder)
{
    CaseOutcome outcome{&verificationCase, {}};
    for (const VerificationModel& model : verificationCase.models) {
        const std::map<ValueKind, double> scales = referenceScales(model);
        const CaseRun run = runVerificationModel(dataFolder / model.file, model.reliabilityMethods);
        for (const VerificationRow& row : model.rows) {
            RowOutcome result;
            result.model = model.file;
            result.label = row.label;
            result.reference = row.reference;
            result.program = row.program(run);
            result.difference = result.program - row.reference;
            const double scale = scales.at(row.kind);
            result.relativeDifference = std::abs(result.difference) / scale;
            // A standard error, when given, takes precedence over a fixed tolerance, which takes
            // precedence over the relative one. For example, a stress scale of 819.68 gives
            // 8.1968e−4 kPa.
            result.tolerance = row.standardError
                                   ? 3 * row.standardError(run)
                                   : row.tolerance.value_or(row.relativeTolerance * scale);
            result.passed = std::abs(result.difference) <= result.tolerance;
            outcome.rows.push_back(result);
        }
    }
    return outcome;
}

} // namespace kelvo::verification
