#include "parametric/monte_carlo.h"

#include "analysis/finite_results.h"
#include "dam_fixture.h"
#include "model/model_json.h"
#include "model/per_joint_arrays.h"
#include "parametric/monte_carlo_setup.h"
#include "seismic/pseudo_static.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvo {
namespace {

using test::analysedDam;
using test::setRow;

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh directory for the result files of one test.
fs::path resultDirectory(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("kelvo-monte-carlo-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void saveAllFiles(TParametres& m, const fs::path& dir)
{
    m.probabilisticSaveFlags = {true, true, true, true};
    m.inputValuesFileName = (dir / "Statistic.in").string();
    m.outputValuesFileName = (dir / "Statistic.out").string();
    m.inputPdfFileName = (dir / "PDF_CDF.in").string();
    m.outputPdfFileName = (dir / "PDF_CDF.out").string();
}

MonteCarloOptions optionsWith(int threads, const std::atomic<bool>& running)
{
    MonteCarloOptions o;
    o.threads = threads;
    o.running = &running;
    return o;
}

std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(MonteCarlo, StopAfterTenSamplesKeepsTen)
{
    TParametres m = analysedDam();
    m.probabilisticJoint = 1;
    setRow(m, 1, mpTensileStrength, mdUniform, 0, 0, 100, 800);
    setRow(m, 2, mpPeakCohesion, mdNormal, 400, 50, 250, 550);
    const fs::path dir = resultDirectory("stop");
    saveAllFiles(m, dir);
    std::atomic<bool> running{true};
    MonteCarloOptions options = optionsWith(1, running);
    std::vector<int> reports;
    options.progress = [&](const ParametricProgress& p) {
        reports.push_back(p.completed);
        EXPECT_EQ(p.total, 1000);
        if (p.completed == 10) {
            EXPECT_EQ(p.percent, 1);
        }
        if (p.completed >= 10)
            running = false;
    };
    const MonteCarloRun run = runMonteCarlo(m, options);

    EXPECT_EQ(reports.back(), 10);
    EXPECT_EQ(run.completed, 10);
    ASSERT_EQ(run.inputs.size(), 2u);
    ASSERT_EQ(run.inputs[0].values.size(), 10u);
    const SeriesStatistics ft = seriesStatistics(run.inputs[0].values);
    EXPECT_EQ(m.monteCarloMean[1], ft.mean);
    EXPECT_EQ(m.monteCarloStdDev[1], ft.stdDev);
    EXPECT_EQ(m.monteCarloMinimum[1], ft.minimum);
    EXPECT_EQ(m.monteCarloMaximum[1], ft.maximum);
    // Header + 10 samples; outputs also an empty line and 5 summary lines.
    EXPECT_EQ(lineCount(readFile(dir / "Statistic.in")), 11u);
    EXPECT_EQ(lineCount(readFile(dir / "Statistic.out")), 17u);
    const std::string inputs = readFile(dir / "Statistic.in");
    EXPECT_EQ(inputs.substr(0, 31), "ft             c (peak)       \n");
    EXPECT_EQ(lineCount(readFile(dir / "PDF_CDF.in")), 1u + 51u);
}

// The samples come from (seed, sample index) only, and the results are reduced in sample
// order: one thread and two threads write the same bytes.
TEST(MonteCarlo, SameSeedSameFilesWhateverTheThreads)
{
    TParametres m = analysedDam();
    m.simulationCount = 600;
    setRow(m, 1, mpNormalLevel, mdNormal, 47, 2, 42, 53);
    setRow(m, 2, mpTensileStrength, mdLogNormal, 300, 100, 50, 900);
    m.probabilisticJoint = 1;
    std::array<std::array<std::string, 4>, 3> files;
    const std::pair<int, std::uint64_t> runs[] = {{1, 99}, {2, 99}, {2, 100}};
    for (std::size_t r = 0; r < 3; ++r) {
        TParametres copy = m;
        const fs::path dir = resultDirectory("threads" + std::to_string(r));
        saveAllFiles(copy, dir);
        std::atomic<bool> running{true};
        MonteCarloOptions options = optionsWith(runs[r].first, running);
        options.seed = runs[r].second;
        EXPECT_EQ(runMonteCarlo(copy, options).completed, 600);
        files[r] = {readFile(dir / "Statistic.in"), readFile(dir / "Statistic.out"),
                    readFile(dir / "PDF_CDF.in"), readFile(dir / "PDF_CDF.out")};
    }
    for (std::size_t f = 0; f < 4; ++f)
        EXPECT_EQ(files[0][f], files[1][f]) << f;
    EXPECT_NE(files[0][0], files[2][0]);
}

// Two ranges of a run, each started at its first sample, hold the samples of the whole run.
TEST(MonteCarlo, RangesOfARunJoinIntoTheRun)
{
    TParametres m = analysedDam();
    m.probabilisticJoint = 1;
    setRow(m, 1, mpNormalLevel, mdNormal, 47, 2, 42, 53);
    setRow(m, 2, mpPeakFriction, mdUniform, 0, 0, 30, 45);
    std::atomic<bool> running{true};
    const auto runOf = [&](int samples, std::uint64_t first) {
        TParametres copy = m;
        copy.simulationCount = samples;
        MonteCarloOptions options = optionsWith(2, running);
        options.firstSample = first;
        return runMonteCarlo(copy, options);
    };
    const MonteCarloRun whole = runOf(300, 0);
    const MonteCarloRun head = runOf(130, 0);
    const MonteCarloRun tail = runOf(170, 130);
    for (const auto series : {&MonteCarloRun::inputs, &MonteCarloRun::outputs}) {
        ASSERT_EQ((whole.*series).size(), (tail.*series).size());
        for (std::size_t s = 0; s < (whole.*series).size(); ++s) {
            std::vector<double> joined((head.*series)[s].values.begin(),
                                       (head.*series)[s].values.end());
            joined.insert(joined.end(), (tail.*series)[s].values.begin(),
                          (tail.*series)[s].values.end());
            const std::vector<double> expected((whole.*series)[s].values.begin(),
                                               (whole.*series)[s].values.end());
            EXPECT_EQ(joined, expected) << s;
        }
    }
}

// Every per-joint array (loads, cracks, uplift, stresses, resultants, safety factors), every
// value the pseudo-dynamic analysis stores and every input keep their deterministic values;
// only the Monte-Carlo results change.
TEST(MonteCarlo, ModelKeepsItsDeterministicResults)
{
    TParametres m = test::pseudoDynamicDam();
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    setRow(m, 1, mpNormalLevel, mdUniform, 0, 0, 44, 53);
    setRow(m, 2, mpFloodIncrease, mdUniform, 0, 0, 0, 5);
    setRow(m, 3, mpSiltElevation, mdUniform, 0, 0, 2, 15);
    setRow(m, 4, mpLastForce, mdUniform, 0, 0, 0, 400);
    setRow(m, 5, mpPeakAcceleration, mdUniform, 0, 0, 0.05, 0.4);
    setRow(m, 6, mpTensileStrength, mdUniform, 0, 0, 0, 800);
    setRow(m, 7, mpDrainEffectiveness, mdUniform, 0, 0, 0.2, 0.9);
    setRow(m, 8, mpIceLoad, mdUniform, 0, 0, 0, 100);
    setRow(m, 9, mpFloatingDebris, mdUniform, 0, 0, 0, 30);
    m.probabilisticCombination = 3;
    m.simulationCount = 200;
    const TParametres before = m;
    std::atomic<bool> running{true};
    runMonteCarlo(m, optionsWith(2, running));

    std::vector<const PerJointArray*> after;
    forEachPerJointDoubleArray(m, [&](const PerJointArray& a) { after.push_back(&a); });
    std::size_t i = 0;
    forEachPerJointDoubleArray(before, [&](const PerJointArray& a) {
        EXPECT_EQ(a, *after[i]) << "array " << i;
        ++i;
    });
    EXPECT_EQ(m.joints.closedCracks, before.joints.closedCracks);
    EXPECT_EQ(m.drainEfficiency.effectiveness, before.drainEfficiency.effectiveness);
    EXPECT_EQ(modelToJson(m), modelToJson(before));
    EXPECT_EQ(m.sampledFloodIncrease, before.sampledFloodIncrease);
    for (double TParametres::*stored :
         {&TParametres::fundamentalPeriod, &TParametres::periodWithInteraction,
          &TParametres::dampingWithInteraction, &TParametres::generalizedMassWithReservoir,
          &TParametres::excitationFactorWithReservoir, &TParametres::hydrodynamicForceCoefficient,
          &TParametres::reservoirDepth})
        EXPECT_EQ(m.*stored, before.*stored);
    EXPECT_NE(m.monteCarloMean, before.monteCarloMean);
}

// What a sample does to the model, written out independently of the run.
using ApplyValue = void (*)(TParametres&, double);

struct SampleCase {
    const char* name;
    int joint;
    int combination;
    int parameter;
    double lower, upper;
    ApplyValue apply;
    bool pseudoDynamic = false; // the seismic combination uses the pseudo-dynamic method
};

// No deterministic overtopping (47 < G = 50): the tailwater (4) rises by the overtopping.
void raiseNormalLevel(TParametres& m, double x)
{
    m.upstreamNormalLevel = x;
    m.downstreamNormalLevel = 4 + std::max(x - 50, 0.0);
}

void scaleAccelerations(TParametres& m, double x)
{
    const double ratio = x / m.peakHorizontalAcceleration;
    m.peakHorizontalAcceleration = x;
    for (double* a : {&m.peakVerticalAcceleration, &m.peakSpectralAcceleration,
                      &m.sustainedHorizontalAcceleration, &m.sustainedVerticalAcceleration,
                      &m.sustainedSpectralAcceleration})
        *a *= ratio;
}

const SampleCase sampleCases[] = {
    // The lift joint cracks at its downstream end in the seismic combination when its tensile
    // strength is below the 23 kPa of tension there.
    {"TensileStrengthSeismic", 1, 3, mpTensileStrength, 0, 50,
     [](TParametres& m, double x) { m.jointMaterials[1].tensileStrength = x; }},
    {"TensileStrengthPostSeismic", 1, 7, mpTensileStrength, 0, 50,
     [](TParametres& m, double x) { m.jointMaterials[1].tensileStrength = x; }},
    {"PeakCohesion", 0, 1, mpPeakCohesion, 0, 300,
     [](TParametres& m, double x) { m.jointMaterials[0].peakCohesion = x; }},
    {"PeakFrictionSeismic", 1, 3, mpPeakFriction, 0.5, 1.5,
     [](TParametres& m, double x) {
         m.jointMaterials[1].peakFrictionAngle = std::atan(x) * 180 / M_PI;
     }},
    {"ResidualFriction", 0, 1, mpResidualFriction, 0.3, 1.0,
     [](TParametres& m, double x) {
         m.jointMaterials[0].residualFrictionAngle = std::atan(x) * 180 / M_PI;
     }},
    {"NormalLevel", 0, 1, mpNormalLevel, 40, 54, raiseNormalLevel},
    {"NormalLevelSeismic", 0, 3, mpNormalLevel, 40, 54, raiseNormalLevel},
    // The flood level is the normal level (47) plus x; the reset levels show no overtopping, so
    // the flood tailwater (7) rises by the whole new overtopping.
    {"FloodIncrease", 0, 2, mpFloodIncrease, 0, 6,
     [](TParametres& m, double x) {
         m.upstreamFloodLevel = 47 + x;
         m.downstreamFloodLevel = 7 + std::max(47 + x - 50, 0.0);
     }},
    // Without a flood-increase row the flood levels keep their deterministic values.
    {"DebrisFlood", 0, 2, mpFloatingDebris, 0, 40,
     [](TParametres& m, double x) { m.floatingDebrisForce = x; }},
    {"SiltSeismic", 0, 3, mpSiltElevation, 0, 20,
     [](TParametres& m, double x) { m.siltElevation = x; }},
    {"SiltWeight", 0, 1, mpSiltWeight, 5, 12,
     [](TParametres& m, double x) { m.siltUnitWeight = x; }},
    {"DrainEffectiveness", 0, 1, mpDrainEffectiveness, 0, 1,
     [](TParametres& m, double x) { m.drainEffectivenessValue = x; }},
    {"Ice", 1, 1, mpIceLoad, 0, 150, [](TParametres& m, double x) { m.iceLoad = x; }},
    // The force (150, -80) has magnitude 170.
    {"LastForce", 0, 1, mpLastForce, 0, 500,
     [](TParametres& m, double x) {
         m.forces.items[0].horizontalForce = x * 150 / 170;
         m.forces.items[0].verticalForce = x * -80 / 170;
     }},
    // Every acceleration scales with HPGA over its deterministic 0.2.
    {"PeakAcceleration", 1, 3, mpPeakAcceleration, 0.05, 0.5, scaleAccelerations},
    {"PeakAccelerationPostSeismic", 0, 7, mpPeakAcceleration, 0.05, 0.5, scaleAccelerations},
    {"PeakAccelerationPseudoDynamic", 0, 3, mpPeakAcceleration, 0.05, 0.5, scaleAccelerations,
     true},
    {"NormalLevelPseudoDynamic", 1, 3, mpNormalLevel, 40, 54, raiseNormalLevel, true},
};

class SampleIsAnAnalysis : public ::testing::TestWithParam<SampleCase> {};

// Each sample gives the outputs that a deterministic analysis of the model holding the drawn
// value gives, whatever the combination re-uses from the combinations it starts from.
TEST_P(SampleIsAnAnalysis, OutputsMatch)
{
    const SampleCase& k = GetParam();
    const auto model = [&] {
        return k.pseudoDynamic ? test::pseudoDynamicDam() : test::damModel();
    };
    TParametres m = model();
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    m.simulationCount = 64;
    m.probabilisticJoint = k.joint;
    m.probabilisticCombination = k.combination;
    setRow(m, 1, k.parameter, mdUniform, 0, 0, k.lower, k.upper);
    std::atomic<bool> running{true};
    const MonteCarloRun run = runMonteCarlo(m, optionsWith(2, running));
    ASSERT_EQ(run.completed, 64);

    const bool seismic = k.combination == 3 || k.combination == 5;
    const auto c = static_cast<std::size_t>(k.combination - 1);
    const std::size_t stability = seismic ? c + 1 : c;
    const auto j = static_cast<std::size_t>(k.joint);
    for (const std::size_t s : {0u, 17u, 63u}) {
        TParametres expected = model();
        k.apply(expected, run.inputs[0].values[s]);
        runDeterministicAnalysis(expected, [](AnalysisSection, const std::string&) {});
        const TJoint& g = expected.joints;
        const auto output = [&](int i) {
            return run.outputs[static_cast<std::size_t>(i - 1)].values[s];
        };
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(output(1), g.upstreamCrackLengths[c][j] * 100);
        EXPECT_DOUBLE_EQ(output(2), -g.downstreamCrackLengths[c][j] * 100);
        EXPECT_DOUBLE_EQ(output(3), g.safetyFactors.slidingSafetyPeak[stability][j]);
        EXPECT_DOUBLE_EQ(output(4), g.safetyFactors.slidingSafetyResidual[stability][j]);
        EXPECT_DOUBLE_EQ(output(5), g.safetyFactors.overturningSafetyUpstream[stability][j]);
        EXPECT_DOUBLE_EQ(output(6), g.safetyFactors.overturningSafetyDownstream[stability][j]);
        EXPECT_DOUBLE_EQ(output(7), g.safetyFactors.upliftingSafety[stability][j]);
        EXPECT_DOUBLE_EQ(output(8), std::min(g.stresses.upstreamNormalStress[c][j],
                                             g.stresses.downstreamNormalStress[c][j]));
        EXPECT_DOUBLE_EQ(output(9), std::max(g.stresses.upstreamNormalStress[c][j],
                                             g.stresses.downstreamNormalStress[c][j]));
        EXPECT_DOUBLE_EQ(output(10), g.resultants.resultantPosition[c][j]);
        EXPECT_DOUBLE_EQ(output(11), expected.jointLoads.finalUplift(k.combination)[j]);
    }
    // The outputs do move with the drawn value.
    EXPECT_TRUE(std::any_of(run.outputs.begin(), run.outputs.end(), [](const MonteCarloSeries& o) {
        return o.statistics.maximum > o.statistics.minimum;
    }));
}

INSTANTIATE_TEST_SUITE_P(Parameters, SampleIsAnAnalysis, ::testing::ValuesIn(sampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MonteCarlo, StatisticsGoToTheirIndices)
{
    TParametres m = analysedDam();
    m.pdfIntervalCount = 25;
    m.monteCarloOutputSelected = {false, false, true,  false, false, false,
                                  false, false, false, true,  false};
    setRow(m, 4, mpResidualCohesion, mdUniform, 0, 0, 0, 100);
    std::atomic<bool> running{true};
    const MonteCarloRun run = runMonteCarlo(m, optionsWith(1, running));
    ASSERT_EQ(run.outputs.size(), 2u);
    // Row 4 at index 4, output 3 at 14, output 10 at 21.
    EXPECT_EQ(m.monteCarloMinimum[4], run.inputs[0].statistics.minimum);
    EXPECT_EQ(m.monteCarloMean[14], run.outputs[0].statistics.mean);
    EXPECT_EQ(m.monteCarloFailureProbability[14], run.outputs[0].failureProbability);
    EXPECT_EQ(m.monteCarloMean[21], run.outputs[1].statistics.mean);
    EXPECT_EQ(m.monteCarloMean[1], 0);
    EXPECT_EQ(m.monteCarloMean[12], 0);
    for (std::size_t i = 1; i < m.monteCarloPdf.size(); ++i)
        EXPECT_EQ(m.monteCarloPdf[i].size(), 26u) << i;
    EXPECT_EQ(m.monteCarloPdf[4], run.inputs[0].pdf);
    EXPECT_EQ(m.monteCarloPdf[21], run.outputs[1].pdf);
}

// The residual cohesion moves the safety factors only: the resultant position stays put,
// its minimum equals its maximum and its density is zero everywhere.
TEST(MonteCarlo, ConstantOutputHasAZeroPdf)
{
    TParametres m = analysedDam();
    setRow(m, 1, mpResidualCohesion, mdUniform, 0, 0, 0, 100);
    std::atomic<bool> running{true};
    runMonteCarlo(m, optionsWith(1, running));
    const std::size_t resultant = probabilisticRowCount + 10;
    EXPECT_EQ(m.monteCarloMinimum[resultant], m.monteCarloMaximum[resultant]);
    EXPECT_EQ(m.monteCarloStdDev[resultant], 0);
    EXPECT_EQ(m.monteCarloPdf[resultant], std::vector<double>(51, 0.0));
    EXPECT_LT(m.monteCarloMinimum[11 + 4], m.monteCarloMaximum[11 + 4]);
}

// The truncated normal N(400, 60) on [280, 580]: alpha = -2, beta = 3, Z = Phi(3) - Phi(-2);
// mean = mu + sigma (phi(alpha) - phi(beta)) / Z; variance = sigma^2 (1 + (alpha phi(alpha) -
// beta phi(beta)) / Z - ((phi(alpha) - phi(beta)) / Z)^2). The drawn mean lies within 4
// standard errors sd / sqrt(n) of it, the drawn deviation within 4 x sd / sqrt(2n) (the
// standard error of a deviation for a distribution no more peaked than the normal; the
// truncated normal is flatter).
TEST(MonteCarlo, NormalRowFollowsTheTruncatedNormal)
{
    const double mu = 400, sigma = 60, lower = 280, upper = 580;
    TParametres m = analysedDam();
    m.simulationCount = 100000;
    setRow(m, 2, mpPeakCohesion, mdNormal, mu, sigma, lower, upper);
    std::atomic<bool> running{true};
    runMonteCarlo(m, optionsWith(2, running));

    const auto phi = [](double z) { return std::exp(-z * z / 2) / std::sqrt(2 * M_PI); };
    const auto Phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
    const double alpha = (lower - mu) / sigma;
    const double beta = (upper - mu) / sigma;
    const double Z = Phi(beta) - Phi(alpha);
    const double shift = (phi(alpha) - phi(beta)) / Z;
    const double mean = mu + sigma * shift;
    const double sd =
        sigma * std::sqrt(1 + (alpha * phi(alpha) - beta * phi(beta)) / Z - shift * shift);
    const double n = 100000;
    EXPECT_NEAR(m.monteCarloMean[2], mean, 4 * sd / std::sqrt(n));
    EXPECT_NEAR(m.monteCarloStdDev[2], sd, 4 * sd / std::sqrt(2 * n));
    EXPECT_GE(m.monteCarloMinimum[2], lower);
    EXPECT_LE(m.monteCarloMaximum[2], upper);
}

// With the compressibility correction, a period of 0.14 s allows a reservoir depth below
// 1000 x 0.14 / sqrt(7.75) = 50.3 m: the deterministic 47 m passes, levels drawn up to 54 m do
// not. The error of a sample leaves the run (from whichever thread met it) and the model keeps
// its earlier statistics.
TEST(MonteCarlo, ErrorOfASampleEndsTheRun)
{
    TParametres m = test::damModel();
    m.waterCompressibility = true;
    m.accelerogramPeriod = 0.14;
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    m.probabilisticCombination = 3;
    setRow(m, 1, mpNormalLevel, mdUniform, 0, 0, 40, 54);
    m.monteCarloMean.fill(7);
    std::atomic<bool> running{true};
    EXPECT_THROW(runMonteCarlo(m, optionsWith(2, running)), ECompressibilityError);
    EXPECT_TRUE(std::all_of(m.monteCarloMean.begin(), m.monteCarloMean.end(),
                            [](double v) { return v == 7; }));
}

struct NonFiniteCase {
    const char* name;
    int combination;
    int parameter; // of a uniform row
    double lower;
    double upper;
    const char* message;
};

// Absurd inputs. Ice loads drawn from a range wider than the largest number are infinite;
// horizontal peak accelerations of 1e302 g make earthquake forces whose moments overflow; ice
// loads up to 1e200 kN give finite results, but their squared deviations overflow. Each ends
// the run with the sample and the value it met, before a histogram is made of the value, and
// the model keeps its earlier statistics.
const NonFiniteCase nonFiniteCases[] = {
    {"SampledInput", 1, mpIceLoad, 0, 1e308,
     "Monte-Carlo simulation, sample 1: the input \"Ice load\" is not a finite number. The "
     "bounds of its distribution are too large or are not numbers."},
    {"Output", 3, mpPeakAcceleration, 1e302, 1e303,
     "Monte-Carlo simulation, sample 1: the output \"Overturning Safety Factor (Toward D/S)\" is "
     "not a finite number. An input of the model is too large or is not a number."},
    {"Statistics", 1, mpIceLoad, 0, 1e200,
     "Monte-Carlo simulation: the statistics of the input \"Ice load\" are not finite numbers. "
     "Its sampled values are too large."},
};

class NonFiniteValue : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteValue, EndsTheRunWithItsName)
{
    const NonFiniteCase& k = GetParam();
    TParametres m = analysedDam();
    m.simulationCount = 100;
    m.probabilisticCombination = k.combination;
    setRow(m, 1, k.parameter, mdUniform, 0, 0, k.lower, k.upper);
    m.monteCarloMean.fill(7);
    std::atomic<bool> running{true};
    try {
        runMonteCarlo(m, optionsWith(2, running));
        FAIL() << "values that are not finite numbers must end the run";
    } catch (const ENonFiniteResultError& e) {
        EXPECT_STREQ(e.what(), k.message);
    }
    EXPECT_TRUE(std::all_of(m.monteCarloMean.begin(), m.monteCarloMean.end(),
                            [](double v) { return v == 7; }));
}

INSTANTIATE_TEST_SUITE_P(Cases, NonFiniteValue, ::testing::ValuesIn(nonFiniteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MonteCarlo, LowMemoryQuestion)
{
    TParametres m = analysedDam();
    m.simulationCount = 250000;
    m.monteCarloOutputSelected = {true,  false, true,  false, false, false,
                                  false, false, false, false, false};
    setRow(m, 1, mpPeakCohesion, mdUniform, 0, 0, 0, 100);
    std::atomic<bool> running{true};
    MonteCarloOptions options = optionsWith(1, running);
    options.availableMemory = [] { return std::optional<std::int64_t>(5000); };
    std::string asked;
    options.confirmLowMemory = [&](const std::string& message) {
        asked = message;
        return false;
    };
    const MonteCarloRun run = runMonteCarlo(m, options);
    // 3 series x 2000 kB.
    EXPECT_EQ(asked, "Available memory (5000 kB) is less than needed memory (6000 kB). Continue?");
    EXPECT_TRUE(run.memoryDeclined);
    EXPECT_EQ(run.completed, 0);
    EXPECT_EQ(m.monteCarloMean[12], 0);
}

TEST(MonteCarlo, ProgressAtEveryHundredth)
{
    TParametres m = analysedDam();
    m.simulationCount = 3000;
    setRow(m, 1, mpPeakCohesion, mdUniform, 0, 0, 0, 100);
    std::atomic<bool> running{true};
    MonteCarloOptions options = optionsWith(2, running);
    std::vector<int> reports;
    options.progress = [&](const ParametricProgress& p) { reports.push_back(p.completed); };
    runMonteCarlo(m, options);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 3000);
    int previous = 0;
    for (const int r : reports) {
        EXPECT_GT(r, previous);
        // A hundredth is 30 samples; the other thread may be one sample ahead.
        EXPECT_LE(r - previous, 31);
        previous = r;
    }
}

} // namespace
} // namespace kelvo
