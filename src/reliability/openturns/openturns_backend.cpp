#include "reliability/reliability_backend.h"

#include "reliability/openturns/limit_state_evaluation.h"
#include "reliability/openturns/standard_space.h"
#include "reliability/openturns/subset_estimate.h"

#include <openturns/AbdoRackwitz.hxx>
#include <openturns/CenteredFiniteDifferenceGradient.hxx>
#include <openturns/CenteredFiniteDifferenceHessian.hxx>
#include <openturns/ComposedDistribution.hxx>
#include <openturns/CompositeRandomVector.hxx>
#include <openturns/DistFunc.hxx>
#include <openturns/FORM.hxx>
#include <openturns/Function.hxx>
#include <openturns/ImportanceSamplingExperiment.hxx>
#include <openturns/Less.hxx>
#include <openturns/Log.hxx>
#include <openturns/Normal.hxx>
#include <openturns/ProbabilitySimulationAlgorithm.hxx>
#include <openturns/RandomGenerator.hxx>
#include <openturns/ResourceMap.hxx>
#include <openturns/SORM.hxx>
#include <openturns/SubsetSampling.hxx>
#include <openturns/ThresholdEvent.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kelvo {

namespace {

// Finite-difference steps in the standard space. The crack analysis finds crack lengths to
// about 1e-6 of the joint, so g carries noise of that order: steps much smaller than these
// would differentiate the noise.
constexpr double gradientStep = 1e-3;
constexpr double hessianStep = 1e-2;

// The design-point search.
constexpr int maximumIterations = 100;
constexpr double pointTolerance = 1e-6;
// A design point is accepted when g there is this small relative to g at the median point and
// u is parallel to the gradient of g to within this cosine.
constexpr double marginTolerance = 1e-4;
constexpr double parallelTolerance = 1e-3;

// Points handed to the limit state at once by the sampling methods.
constexpr std::int64_t samplingBlock = 1000;
// Samples per level of the first subset simulation; later ones take as many as the target
// coefficient of variation asks.
constexpr std::int64_t firstSubsetLevelSize = 2000;
constexpr double subsetConditionalProbability = 0.1;
// A rerun of subset simulation has at least this many times the samples of the last run, so
// that it is worth its evaluations.
constexpr double minimumSubsetGrowth = 1.5;
// Subset simulation gives up below this probability.
constexpr double smallestSubsetProbability = 1e-14;

const char* const notConvergedAdvice =
    "the search for the design point did not converge; subset simulation does not need one";
const char* const noFailureReached =
    "no failing sample was reached: the failure probability is below 1e-14, or 0 when the "
    "bounds of the rows leave no failure possible";

const char* const tiedMargins =
    "most samples share one margin, so the steps toward failure cannot be split there; count "
    "the failures with the Monte-Carlo analysis instead";

// g in the standard space with its finite-difference derivatives.
OT::Function standardSpaceFunction(const LimitStateEvaluation& evaluation)
{
    OT::Function f(evaluation);
    f.setGradient(OT::CenteredFiniteDifferenceGradient(gradientStep, f.getEvaluation()));
    f.setHessian(OT::CenteredFiniteDifferenceHessian(hessianStep, f.getEvaluation()));
    return f;
}

// The failure event g(U) < 0 of independent standard normal inputs U.
class Problem {
  public:
    Problem(LimitStateFunction& g, const std::vector<ReliabilityInput>& inputs)
        : inputs_(inputs), evaluation_(g, inputs), function_(standardSpaceFunction(evaluation_)),
          event_(OT::CompositeRandomVector(function_, OT::RandomVector(OT::Normal(inputs.size()))),
                 OT::Less(), 0.0)
    {
    }

    std::int64_t evaluations() const { return evaluation_.evaluations(); }
    const OT::ThresholdEvent& event() const { return event_; }
    const OT::Function& function() const { return function_; }
    std::size_t dimension() const { return inputs_.size(); }

    std::vector<double> values(const OT::Point& u) const
    {
        std::vector<double> x(u.getDimension());
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = inputValue(inputs_[i], u[i]);
        return x;
    }

    OT::AbdoRackwitz solver() const
    {
        OT::AbdoRackwitz s;
        s.setMaximumIterationNumber(maximumIterations);
        s.setMaximumAbsoluteError(pointTolerance);
        s.setMaximumRelativeError(pointTolerance);
        s.setMaximumResidualError(pointTolerance);
        s.setMaximumConstraintError(pointTolerance);
        return s;
    }

  private:
    const std::vector<ReliabilityInput>& inputs_;
    LimitStateEvaluation evaluation_; // its copies inside the function share its count
    OT::Function function_;
    OT::ThresholdEvent event_;
};

double indexOfProbability(double pf)
{
    return pf > 0 ? OT::DistFunc::qNormal(pf, true) : std::numeric_limits<double>::infinity();
}

// Whether the point u* a search ended on is the design point: the search did not run out of
// iterations, g is 0 there and u* is parallel to the gradient of g (a point of g = 0 that is
// not the nearest is not).
bool isDesignPoint(const Problem& problem, const OT::OptimizationResult& search, const OT::Point& u)
{
    if (search.getIterationNumber() >= static_cast<OT::UnsignedInteger>(maximumIterations))
        return false;
    const OT::Point origin(problem.dimension(), 0.0);
    const double scale = std::max(1.0, std::abs(problem.function()(origin)[0]));
    if (!(std::abs(problem.function()(u)[0]) <= marginTolerance * scale))
        return false;
    const double distance = u.norm();
    if (distance < pointTolerance)
        return true;
    const OT::Matrix gradient = problem.function().gradient(u);
    double dot = 0;
    double norm = 0;
    for (std::size_t i = 0; i < problem.dimension(); ++i) {
        dot += gradient(i, 0) * u[i];
        norm += gradient(i, 0) * gradient(i, 0);
    }
    return norm > 0 && std::abs(dot) / (std::sqrt(norm) * distance) >= 1 - parallelTolerance;
}

// Runs the design-point search of FORM or SORM, counting its evaluations into `e`. Returns
// the result when the design point was found; otherwise says why in `e`.
template <typename Method>
auto searchDesignPoint(const Problem& problem, ReliabilityEstimate& e)
    -> std::optional<decltype(std::declval<Method>().getResult())>
{
    const std::int64_t before = problem.evaluations();
    Method method(problem.solver(), problem.event(), OT::Point(problem.dimension(), 0.0));
    std::optional<decltype(method.getResult())> result;
    try {
        method.run();
        result = method.getResult();
    } catch (const OT::Exception&) {
        // The search gave up: a zero gradient, a step that does not shorten the distance.
    }
    if (result && !isDesignPoint(problem, result->getOptimizationResult(),
                                 result->getStandardSpaceDesignPoint()))
        result.reset();
    e.evaluations = problem.evaluations() - before;
    if (!result)
        e.failure = notConvergedAdvice;
    return result;
}

void storeDesignPoint(ReliabilityEstimate& e, const Problem& problem,
                      const OT::AnalyticalResult& result)
{
    e.designPoint = problem.values(result.getStandardSpaceDesignPoint());
    const OT::PointWithDescription factors = result.getImportanceFactors();
    e.importanceFactors.assign(factors.begin(), factors.end());
}

struct FormOutcome {
    ReliabilityEstimate estimate;
    std::optional<OT::FORMResult> result; // when the design point was found
};

FormOutcome runForm(const Problem& problem)
{
    FormOutcome outcome;
    ReliabilityEstimate& e = outcome.estimate;
    e.method = ReliabilityMethod::form;
    outcome.result = searchDesignPoint<OT::FORM>(problem, e);
    if (!outcome.result)
        return outcome;
    e.obtained = true;
    e.reliabilityIndex = outcome.result->getGeneralisedReliabilityIndex();
    e.failureProbability = outcome.result->getEventProbability();
    storeDesignPoint(e, problem, *outcome.result);
    return outcome;
}

ReliabilityEstimate runSorm(const Problem& problem)
{
    ReliabilityEstimate e;
    e.method = ReliabilityMethod::sorm;
    const auto result = searchDesignPoint<OT::SORM>(problem, e);
    if (!result)
        return e;
    e.failureProbability = result->getEventProbabilityBreitung();
    if (!std::isfinite(e.failureProbability) || e.failureProbability < 0 ||
        e.failureProbability > 1) {
        e.failure = "the curvature of the limit state at the design point is too strong for "
                    "Breitung's correction";
        return e;
    }
    e.obtained = true;
    e.reliabilityIndex = result->getGeneralisedReliabilityIndexBreitung();
    storeDesignPoint(e, problem, *result);
    return e;
}

// The estimate of a sampling method with its coefficient of variation and the normal 95 %
// interval around it.
void storeSampling(ReliabilityEstimate& e, double pf, double coefficientOfVariation,
                   double targetCoV)
{
    e.obtained = true;
    e.failureProbability = pf;
    e.reliabilityIndex = indexOfProbability(pf);
    e.coefficientOfVariation =
        pf > 0 ? coefficientOfVariation : std::numeric_limits<double>::infinity();
    const double half = OT::DistFunc::qNormal(0.975) * coefficientOfVariation * pf;
    e.lower95 = std::max(0.0, pf - half);
    e.upper95 = std::min(1.0, pf + half);
    e.targetReached = e.coefficientOfVariation <= targetCoV;
}

ReliabilityEstimate runImportanceSampling(Problem& problem, const OT::FORMResult& form,
                                          const ReliabilityOptions& options)
{
    ReliabilityEstimate e;
    e.method = ReliabilityMethod::importanceSampling;
    const std::int64_t before = problem.evaluations();
    OT::RandomGenerator::SetSeed(options.seed);
    const std::size_t d = problem.dimension();
    const OT::Normal instrumental(form.getStandardSpaceDesignPoint(), OT::Point(d, 1.0),
                                  OT::CorrelationMatrix(d));
    OT::ProbabilitySimulationAlgorithm sampling(
        problem.event(), OT::ImportanceSamplingExperiment(instrumental), false);
    const std::int64_t block =
        std::min(samplingBlock, std::max<std::int64_t>(1, options.maximumEvaluations));
    sampling.setBlockSize(static_cast<OT::UnsignedInteger>(block));
    sampling.setMaximumOuterSampling(static_cast<OT::UnsignedInteger>(
        std::max<std::int64_t>(1, options.maximumEvaluations / block)));
    sampling.setMaximumCoefficientOfVariation(options.targetCoefficientOfVariation);
    sampling.run();
    const OT::ProbabilitySimulationResult& result = sampling.getResult();
    storeSampling(e, result.getProbabilityEstimate(), result.getCoefficientOfVariation(),
                  options.targetCoefficientOfVariation);
    e.evaluations = problem.evaluations() - before;
    return e;
}

// Runs subset simulation through its levels. OpenTURNS builds its own result from the levels at
// the end and refuses it when a level's chain correlation came out as 0/0 (a last level where
// every sample failed) or so negative that the variance does: the levels are complete then,
// and the estimate is taken from them (subsetEstimate) as it is after every run.
void runToTheLastLevel(OT::SubsetSampling& subset)
{
    try {
        subset.run();
    } catch (const OT::InvalidArgumentException&) {
        const OT::Point thresholds = subset.getThresholdPerStep();
        const bool levelsComplete =
            thresholds.getSize() > 0 &&
            thresholds.getSize() == subset.getProbabilityEstimatePerStep().getSize() &&
            thresholds.getSize() == subset.getGammaPerStep().getSize() &&
            thresholds[thresholds.getSize() - 1] == 0.0;
        if (!levelsComplete)
            throw;
    }
}

// Subset simulation cannot be stopped at a coefficient of variation: it is run again, with as
// many more samples per level as the last run's coefficient asks, or as the budget still
// allows.
// The estimate is that of the last run; the evaluations are those of every run.
ReliabilityEstimate runSubsetSimulation(Problem& problem, const ReliabilityOptions& options)
{
    ReliabilityEstimate e;
    e.method = ReliabilityMethod::subsetSimulation;
    const std::int64_t before = problem.evaluations();
    OT::RandomGenerator::SetSeed(options.seed);
    std::int64_t levelSize = std::min(firstSubsetLevelSize, options.maximumEvaluations);
    for (;;) {
        const std::int64_t block = std::min(samplingBlock, levelSize);
        OT::SubsetSampling subset(problem.event(), subsetConditionalProbability);
        // This constructor stores the conditional probability as the proposal range as well,
        // and chains that propose steps of 0.1 barely move: the levels then creep toward the
        // failure domain and the estimate comes out orders of magnitude too small.
        subset.setProposalRange(
            OT::ResourceMap::GetAsScalar("SubsetSampling-DefaultProposalRange"));
        subset.setVerbose(false);
        subset.setBlockSize(static_cast<OT::UnsignedInteger>(block));
        subset.setMaximumOuterSampling(static_cast<OT::UnsignedInteger>(levelSize / block));
        subset.setMinimumProbability(smallestSubsetProbability);
        const std::int64_t start = problem.evaluations();
        try {
            runToTheLastLevel(subset);
        } catch (const OT::NotDefinedException&) {
            // Raised when the levels pass below the smallest probability without failure.
            e.obtained = false;
            e.failure = noFailureReached;
            break;
        }
        const SubsetEstimate estimate = subsetEstimate(
            subset.getProbabilityEstimatePerStep().toStdVector(),
            subset.getGammaPerStep().toStdVector(),
            static_cast<std::int64_t>(subset.getMaximumOuterSampling() * subset.getBlockSize()),
            subsetConditionalProbability);
        if (estimate.tiedLevel) {
            e.obtained = false;
            e.failure = tiedMargins;
            break;
        }
        if (!(estimate.probability > 0)) {
            e.obtained = false;
            e.failure = noFailureReached;
            break;
        }
        storeSampling(e, estimate.probability, estimate.coefficientOfVariation,
                      options.targetCoefficientOfVariation);
        const std::int64_t used = problem.evaluations() - start;
        const std::int64_t left = options.maximumEvaluations - (problem.evaluations() - before);
        if (e.targetReached)
            break;
        // The coefficient of variation falls with the square root of the samples per level;
        // the next run is given room for one level more than this one took.
        const double wanted =
            std::pow(e.coefficientOfVariation / options.targetCoefficientOfVariation, 2);
        const auto levels = static_cast<double>(subset.getStepsNumber());
        const double affordable =
            static_cast<double>(left) / static_cast<double>(used) * levels / (levels + 1);
        const double factor = std::min(std::max(wanted, minimumSubsetGrowth), affordable);
        if (factor < minimumSubsetGrowth)
            break;
        levelSize = static_cast<std::int64_t>(std::ceil(factor * static_cast<double>(levelSize)));
    }
    e.evaluations = problem.evaluations() - before;
    return e;
}

ReliabilityEstimate notObtained(ReliabilityMethod method, std::string why)
{
    ReliabilityEstimate e;
    e.method = method;
    e.failure = std::move(why);
    return e;
}

std::vector<ReliabilityEstimate> runMethods(LimitStateFunction& g,
                                            const std::vector<ReliabilityInput>& inputs,
                                            const ReliabilityOptions& options)
{
    OT::Log::Show(OT::Log::NONE);
    Problem problem(g, inputs);
    std::optional<FormOutcome> form;
    const auto formOutcome = [&]() -> const FormOutcome& {
        if (!form)
            form = runForm(problem);
        return *form;
    };
    std::vector<ReliabilityEstimate> estimates;
    for (const ReliabilityMethod method : options.methods) {
        try {
            switch (method) {
            case ReliabilityMethod::form:
                estimates.push_back(formOutcome().estimate);
                break;
            case ReliabilityMethod::sorm:
                estimates.push_back(runSorm(problem));
                break;
            case ReliabilityMethod::importanceSampling:
                if (const FormOutcome& f = formOutcome(); f.result)
                    estimates.push_back(runImportanceSampling(problem, *f.result, options));
                else
                    estimates.push_back(
                        notObtained(method, "it is centred on the FORM design point, and " +
                                                f.estimate.failure));
                break;
            case ReliabilityMethod::subsetSimulation:
                estimates.push_back(runSubsetSimulation(problem, options));
                break;
            case ReliabilityMethod::monteCarlo:
                break;
            }
        } catch (const OT::Exception& e) {
            estimates.push_back(notObtained(method, e.what()));
        }
    }
    return estimates;
}

constexpr ReliabilityBackend backend{runMethods, indexOfProbability};

} // namespace

} // namespace kelvo

extern "C" __attribute__((visibility("default"))) const kelvo::ReliabilityBackend*
kelvoReliabilityBackend()
{
    return &kelvo::backend;
}
