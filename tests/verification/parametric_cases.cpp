// The parametric analyses: the incremental analysis of a rising reservoir, and the Monte-Carlo
// and reliability methods on a sliding margin that is linear in two normal inputs, whose
// failure probability is known in closed form; and one dam in metric and imperial units.
#include "verification/case_values.h"

#include <algorithm>

namespace kelvo::verification {

namespace {

using K = ValueKind;

// Output 3 of the parametric analyses: the peak sliding factor.
constexpr int slidingPeakOutput = 3;

// Index of Monte-Carlo output i among the statistics of the run (after the input rows).
constexpr std::size_t outputStatistic(int output)
{
    // Output 3, the peak sliding factor, therefore sits at index probabilisticRowCount + 3 of the
    // statistics arrays.
    return static_cast<std::size_t>(probabilisticRowCount + output);
}

// Builds the row for one step of the rising reservoir. The label takes the level truncated to
// whole metres, so 110 gives "at reservoir 110 m".
VerificationRow incrementalStep(int step, double level, double factor)
{
    return {"Sliding factor, peak, at reservoir " + std::to_string(static_cast<int>(level)) + " m",
            K::factor, factor, [step](Run r) {
                // Output numbers start at 1, so output 3 is outputValues[2]. The step is the index
                // as given, so step 1 reads entry 1, and at() throws std::out_of_range if the run
                // has fewer entries.
                return r.model.incrementalResult.outputValues[slidingPeakOutput - 1].at(
                    static_cast<std::size_t>(step));
            }};
}

// Precondition: the run holds reliability results with at least one output and an estimate for the
// given method. outputs.at(0) throws when there is no output, and the iterator from find_if is
// dereferenced as found. When several estimates share a method, the first one is used.
const ReliabilityEstimate& estimateOf(Run run, ReliabilityMethod method)
{
    const std::vector<ReliabilityEstimate>& estimates = run.reliability->outputs.at(0).estimates;
    return *std::find_if(estimates.begin(), estimates.end(),
                         [method](const ReliabilityEstimate& e) { return e.method == method; });
}

// The closed-form failure probability Φ(−β) of the margin, β = 2.200212370405659.
constexpr double failureProbability = 0.013895915519548782;

// A sampled estimate is random, so besides the closed-form tolerance the row carries a lambda
// returning its standard error: coefficient of variation times probability. For example, 0.1 on
// 0.0139 gives about 0.00139.
VerificationRow sampledProbability(const std::string& label, ReliabilityMethod method)
{
    return {label,
            K::probability,
            failureProbability,
            [method](Run r) { return estimateOf(r, method).failureProbability; },
            closedFormTolerance,
            std::nullopt,
            [method](Run r) {
                const ReliabilityEstimate& estimate = estimateOf(r, method);
                return estimate.coefficientOfVariation * estimate.failureProbability;
            }};
}

// A value of the dam of case 22, in the unit system of the model.
struct UnitsValue {
    // Label without a unit; unitsModel appends the unit of the chosen system.
    std::string label;
    ValueKind kind;
    // Expected value in imperial units, the form in which the case is written.
    double imperial;
    // Factor from the imperial unit to the metric one: 1.0 for the dimensionless sliding factor.
    double toMetric;
    // A plain function pointer, so only capture-free lambdas fit, as every one in unitsValues is.
    double (*program)(Run);
};

// kip / foot converts kip/ft to kN/m (about 14.594), and kip / (foot * foot) converts ksf to kPa
// (about 47.880).
constexpr double kip = 4.4482216152605; // kN
constexpr double foot = 0.3048;         // m

// For example, the uplift's 134.784 kip/ft times 14.594 gives about 1967.0 kN/m in the metric
// model. The moment factor is kip alone, since kip·ft/ft and kN·m/m reduce to kip and kN.
std::vector<UnitsValue> unitsValues()
{
    return {
        {"U, uplift resultant", K::force, 134.784, kip / foot,
         [](Run r) { return baseJoint(r.model.jointLoads.upliftNormal()); }},
        {"Point of U from the heel", K::length, 23.3333333333333, foot,
         [](Run r) { return baseJoint(r.model.jointLoads.upliftNormalPosition()); }},
        {"N, normal force", K::force, -405.216, kip / foot,
         [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
        {"V, shear force", K::force, 107.8272, kip / foot,
         [](Run r) { return baseJoint(r.model.joints.resultants.shearForce); }},
        {"M, moment about the base centre", K::moment, 3126.9888, kip,
         [](Run r) { return baseJoint(r.model.joints.resultants.ligamentCentreMoment); }},
        {"σ heel", K::stress, -1.541952, kip / (foot * foot),
         [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
        {"σ toe", K::stress, -11.965248, kip / (foot * foot),
         [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
        {"Sliding factor, peak", K::factor, 3.75801282051282, 1.0,
         [](Run r) { return baseJoint(r.model.joints.safetyFactors.slidingSafetyPeak); }},
    };
}

// Both models take their rows from the same table, so they check the same quantities; only the
// labels' units differ, and the metric expectations are converted. Kinds other than force, length,
// moment and stress, here only the factor, get no unit suffix.
VerificationModel unitsModel(const std::string& file, bool imperial)
{
    VerificationModel model{file, {}};
    for (const UnitsValue& value : unitsValues()) {
        const char* unit = "";
        switch (value.kind) {
        case K::force:
            unit = imperial ? " (kip/ft)" : " (kN/m)";
            break;
        case K::length:
            unit = imperial ? " (ft)" : " (m)";
            break;
        case K::moment:
            unit = imperial ? " (kip·ft/ft)" : " (kN·m/m)";
            break;
        case K::stress:
            unit = imperial ? " (ksf)" : " (kPa)";
            break;
        default:
            break;
        }
        model.rows.push_back({value.label + unit, value.kind,
                              imperial ? value.imperial : value.imperial * value.toMetric,
                              value.program});
    }
    return model;
}

} // namespace

// Case 22 checks the same dam twice, with the metric expectations derived from the imperial ones
// rather than written separately.
std::vector<VerificationCase> parametricCases()
{
    // The expected factors fall as the inverse square of the level minus 100. From 3.6 at 120 m,
    // (20/10)² gives 14.4 at 110 m and (20/12)² gives 10 at 112 m.
    return {
        {"vm19-incremental-rising-reservoir",
         "Incremental analysis: the sliding factor at each step of a rising reservoir",
         "closed form",
         {{"vm19-incremental-rising-reservoir.json",
           {
               incrementalStep(1, 110, 14.4),
               incrementalStep(2, 112, 10.0),
               incrementalStep(3, 114, 7.34693877551020),
               incrementalStep(4, 116, 5.625),
               incrementalStep(5, 118, 4.44444444444444),
               incrementalStep(6, 120, 3.6),
           }}}},
        {"vm20-monte-carlo-linear-margin",
         "Monte-Carlo: the sliding factor, linear in a normal friction coefficient and a normal "
         "cohesion; its mean, standard deviation and failure probability",
         "closed form, within three standard errors",
         {{"vm20-monte-carlo-linear-margin.json",
           {
               {"Mean of the peak sliding factor", K::factor, 1.35871559633028,
                [](Run r) { return r.model.monteCarloMean[outputStatistic(slidingPeakOutput)]; },
                closedFormTolerance, 3 * 0.16303680551716 / 223.606797749979},
               {"Standard deviation of the peak sliding factor", K::factor, 0.16303680551716,
                [](Run r) { return r.model.monteCarloStdDev[outputStatistic(slidingPeakOutput)]; },
                closedFormTolerance, 3 * 0.16303680551716 / 316.227766016838},
               {"Failure probability P(FS < 1)", K::probability, failureProbability,
                [](Run r) {
                    // Each Monte-Carlo row carries a fixed allowance of three standard errors: 3 ×
                    // 0.16303680551716 / 223.606797749979 ≈ 0.00219 for the mean, and 3 × 5.235e-4
                    // ≈ 0.00157 for the probability.
                    return r.model.monteCarloFailureProbability[outputStatistic(slidingPeakOutput)];
                },
                closedFormTolerance, 3 * 5.23503945571040e-4},
           }}}},
        {"vm21-reliability-linear-margin",
         "Reliability methods on the linear margin of case 20: FORM exact, SORM, importance "
         "sampling and subset simulation",
         "closed form; sampling within three standard errors",
         {{"vm21-reliability-linear-margin.json",
           {
               {"FORM reliability index β", K::ratio, 2.20021237040566,
                [](Run r) { return estimateOf(r, ReliabilityMethod::form).reliabilityIndex; }},
               {"FORM failure probability", K::probability, failureProbability,
                [](Run r) { return estimateOf(r, ReliabilityMethod::form).failureProbability; }},
               {"FORM design point, friction coefficient", K::ratio, 0.172267716094310,
                [](Run r) { return estimateOf(r, ReliabilityMethod::form).designPoint.at(0); }},
               {"FORM importance factor of the friction", K::ratio, 0.780106092189074,
                [](Run r) {
                    // The design point and the importance factor are read at index 0, the friction
                    // coefficient. The model also carries the list of the four methods whose
                    // estimates these rows look up through estimateOf.
                    return estimateOf(r, ReliabilityMethod::form).importanceFactors.at(0);
                }},
               {"SORM failure probability", K::probability, failureProbability,
                [](Run r) { return estimateOf(r, ReliabilityMethod::sorm).failureProbability; }},
               sampledProbability("Importance sampling failure probability",
                                  ReliabilityMethod::importanceSampling),
               sampledProbability("Subset simulation failure probability",
                                  ReliabilityMethod::subsetSimulation),
           },
           {ReliabilityMethod::form, ReliabilityMethod::sorm, ReliabilityMethod::importanceSampling,
            ReliabilityMethod::subsetSimulation}}}},
        {"vm22-metric-imperial",
         "The same dam in imperial and in metric units: uplift, resultant, stresses and sliding",
         "closed form, converted",
         {unitsModel("vm22-units-imperial.json", true),
          unitsModel("vm22-units-metric.json", false)}},
    };
}

} // namespace kelvo::verification
