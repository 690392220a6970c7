/*
 * Turns the model's probabilistic input rows into samplers that are ready to draw, and reads the
 * analysed combination, joint and interval count, each with a fallback. setUpRowSamplers keeps the
 * ticked rows with a valid code, builds each row's tabulated generator, prepares it for drawing
 * and notes whether its draws are logarithms. RowSampler::draw then turns a sample's uniform
 * sequence into a value. Rows are numbered from 1 but the model's arrays start at 0, which
 * rowIndex converts.
 */
#include "parametric/monte_carlo_setup.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// Bin count of the uniform, normal and log-normal shapes; a user-defined row uses its point count
// instead.
constexpr int rowBinCount = 1000;

std::size_t rowIndex(int row)
{
    // Row 1 maps to index 0; the callers shown pass rows 1..probabilisticRowCount only.
    return static_cast<std::size_t>(row - 1);
}

} // namespace

// Indexed by parameter code, so entry 0 is the label of a row without a parameter; the parameter
// labels are padded to one width.
const std::array<const char*, monteCarloParameterCount + 1> probabilisticParameterTexts{
    "None",
    "Tensile strength (ft)    ",
    "Cohesion (peak)          ",
    "Cohesion (residual)      ",
    "Peak Friction coefficient",
    "Res. Friction coefficient",
    "Normal U/S reservoir elev",
    "U/S Res. increase (Flood)",
    "Silt Elevation           ",
    "Silt volumetric weight   ",
    "Drain Efficiency (ke)    ",
    "Floating debris          ",
    "Ice load                 ",
    "Last applied force       ",
    "Hor. peak ground acceler.",
};

EMonteCarloSettingsError::EMonteCarloSettingsError()
    : std::runtime_error("Illegal values \rex: std. dev <= 0\rno null or negative values for a "
                         "Log-Normal distribution\rRange is set higher than a total of 10 "
                         "standard deviations")
{
}

double RowSampler::draw(SampleRandom& random) const
{
    const double x = generator.draw(random);
    // A log-normal generator is tabulated over ln(value), so its draw is exponentiated back; a
    // drawn 0 gives 1.
    return logarithmic ? std::exp(x) : x;
}

bool rowIsActive(const TParametres& model, int row)
{
    // A ticked row whose code is 0 or out of range is skipped, so the samplers only ever carry
    // codes 1..14.
    const int code = model.probabilisticInputParameter[rowIndex(row)];
    return model.probabilisticInputActive[rowIndex(row)] && code >= 1 &&
           code <= monteCarloParameterCount;
}

TabulatedDistribution rowGenerator(const TParametres& model, int row)
{
    const std::size_t k = rowIndex(row);
    const double mean = model.probabilisticMean[k];
    const double stdDev = model.probabilisticStdDev[k];
    const double lower = model.probabilisticLowerBound[k];
    const double upper = model.probabilisticUpperBound[k];

    TabulatedDistribution g;
    switch (model.probabilisticDistribution[k]) {
    case mdUniform:
        g.setRange(lower, upper);
        g.setBinCount(rowBinCount);
        g.setUniformShape();
        break;
    case mdNormal:
        // Written as !(stdDev > 0) so that a NaN deviation is rejected as well as zero or negative
        // ones.
        if (!(stdDev > 0))
            throw EMonteCarloSettingsError();
        g.setRange(lower, upper);
        g.setBinCount(rowBinCount);
        g.setGaussianShape(mean, stdDev);
        break;
    case mdLogNormal: {
        if (!(stdDev > 0 && mean > 0 && lower > 0 && upper > 0))
            throw EMonteCarloSettingsError();
        // Moment matching: for mean 10 and deviation 5, sigmaLn = sqrt(ln 1.25) ≈ 0.472 and muLn =
        // ln 10 − 0.112 ≈ 2.191, so the exponentiated draws keep the requested mean and deviation.
        const double sigmaLn = std::sqrt(std::log(stdDev * stdDev / (mean * mean) + 1));
        const double muLn = std::log(mean) - sigmaLn * sigmaLn / 2;
        // The bounds limit the logarithm, which is why they must be positive.
        g.setRange(std::log(lower), std::log(upper));
        g.setBinCount(rowBinCount);
        g.setGaussianShape(muLn, sigmaLn);
        break;
    }
    case mdUserDefined: {
        const std::vector<double>& points = model.userDefinedPdf.points[k];
        // The stored count is capped at the points actually held, so the loop below cannot read
        // past the vector.
        const int count =
            std::min(model.userDefinedPdf.pointCounts[k], static_cast<std::int32_t>(points.size()));
        g.setRange(lower, upper);
        g.setBinCount(count);
        // setShape bins are 1-based while the points vector is 0-based.
        for (int i = 1; i <= count; ++i)
            g.setShape(i, points[static_cast<std::size_t>(i - 1)]);
        g.normalise();
        break;
    }
    default:
        throw EMonteCarloSettingsError();
    }
    return g;
}

std::vector<RowSampler> setUpRowSamplers(const TParametres& model)
{
    std::vector<RowSampler> samplers;
    for (int row = 1; row <= probabilisticRowCount; ++row) {
        if (!rowIsActive(model, row))
            continue;
        RowSampler s;
        s.row = row;
        s.parameter = model.probabilisticInputParameter[rowIndex(row)];
        s.generator = rowGenerator(model, row);
        // Preparing here lets the const draw work on the finished table for every later sample.
        s.generator.prepareForDrawing();
        s.logarithmic = model.probabilisticDistribution[rowIndex(row)] == mdLogNormal;
        samplers.push_back(std::move(s));
    }
    return samplers;
}

int monteCarloCombination(const TParametres& model)
{
    const int c = model.probabilisticCombination;
    // 4 and 6 are the stability variants of 3 and 5: the seismic stress combination is analysed,
    // and parametricOutput reads its safety factors from 4 or 6.
    if (c == 4 || c == 6)
        return c - 1;
    // Any other code outside 1..combinationCount becomes combination 1.
    return c >= 1 && c <= combinationCount ? c : 1;
}

int monteCarloIntervals(const TParametres& model)
{
    // A stored count of 0 or less becomes 1, so the densities always have at least one interval.
    return std::max(1, static_cast<int>(model.pdfIntervalCount));
}

int monteCarloJoint(const TParametres& model)
{
    const int j = model.probabilisticJoint;
    // Joint 0 is the base joint; a negative index or one above liftJointCount falls back to it.
    return j >= 0 && j <= model.liftJointCount ? j : 0;
}

} // namespace kelvo
