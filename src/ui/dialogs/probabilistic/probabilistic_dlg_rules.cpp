/*
 * Holds the dialog-independent rules of the Monte-Carlo dialog. They convert between the model's
 * per-row arrays and TProbabilisticInput, list the enabled load combinations, build the tooltip
 * warnings for each parameter and check the input on OK. They also check the output options and
 * read user-defined density files. Load combinations are identified by the numbers 1, 2, 3, 5 and
 * 7, and arrays indexed by combination use that number minus one. probabilisticInput clamps what
 * it reads from the model, and applyProbabilisticOk clamps and truncates what it writes back.
 */
#include "ui/dialogs/probabilistic/probabilistic_dlg_rules.h"

#include "parametric/monte_carlo_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace kelvo::ui {

namespace {

// These limits on the number of density points apply both when a file is read and when a row is
// checked on OK.
constexpr int fewestPoints = 10;
constexpr int mostPoints = 4000;
// The range between the bounds may span at most this many standard deviations. With bounds 0 and
// 10, a deviation of 1 gives 10 and is accepted, while 0.9 gives about 11.1 and is refused.
constexpr double widestNormalRange = 10; // standard deviations

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

std::string combinationName(const TParametres& m, int combination)
{
    // The default case covers combination 1 and any number not listed.
    switch (combination) {
    case 2:
        return "Flood";
    case 3:
        return "Seismic #1";
    case 5:
        return "Seismic #2";
    case 7:
        return "Post-seismic #" + std::to_string(m.postSeismicSource);
    default:
        return "Usual";
    }
}

// The load factors of the family of a combination that the hints look at.
struct THintFactors {
    // The flood structure has no ice factor, so hintFactors gives it 0. The ice hint therefore
    // always warns under the flood combination.
    double upstreamWater, downstreamWater, uplift, silt, appliedForces, ice;
};

THintFactors hintFactors(const TParametres& m, int combination)
{
    const auto usual = [](const TCombinationUsual& c) {
        return THintFactors{c.upstreamWater, c.downstreamWater, c.uplift,
                            c.silt,          c.appliedForces,   c.ice};
    };
    const auto seismic = [](const TCombinationSeismic& c) {
        return THintFactors{c.upstreamWater, c.downstreamWater, c.uplift,
                            c.silt,          c.appliedForces,   c.ice};
    };
    switch (combination) {
    case 2: {
        const TCombinationFlood& f = m.floodCombination;
        return {f.upstreamWater, f.downstreamWater, f.uplift, f.silt, f.appliedForces, 0};
    }
    case 3:
        return seismic(m.seismic1Combination);
    case 5:
        return seismic(m.seismic2Combination);
    case 7:
        // The post-seismic combination reuses the layout of the usual combination.
        return usual(m.postSeismicCombination);
    default:
        return usual(m.usualCombination);
    }
}

const std::vector<std::string> overtoppingNote{
    "Note: Upon Overtopping possibility, please read the following rules:",
    "   1) if Overtopping is already defined with no D/S reservoir elevation,",
    "      then no downstream reservoir will be generated",
    "   2) if Overtopping is already defined with a D/S reservoir elevation,",
    "      then the ratio (downstream reservoir) / (overtopging) will be conserved",
    "   3) if Overtopping is not defined,",
    "      then the downstream reservoir will be increase by the overtopping",
};

std::vector<std::string> tensileStrengthHint(const TParametres& m, int combination)
{
    // Every cracking array used here is indexed by combination number minus one.
    const std::size_t c = at(combination - 1);
    std::vector<std::string> lines;
    // Only one cause is reported, in this order: cracking switched off, then a zero tensile
    // strength, then the division factors.
    if (!m.crackingEnabled) {
        lines.emplace_back("Warning: Cracking is not activated in Cracking Options!");
    } else if (m.zeroTensileInitiation[c] || m.zeroTensilePropagation[c]) {
        lines.emplace_back("Warning: Tensile strength is set to zero in Cracking Options!");
    } else {
        const auto divided = [&](double factor, const char* crack) {
            // The test !(factor > 1) skips factors of 1 or less, and NaN too. A factor of 1.5
            // gives "divided by  1.500 for crack initiation".
            if (!(factor > 1))
                return;
            char text[128];
            std::snprintf(text, sizeof text, "Warning: Tensile Strength if divided by %6.3f%s",
                          factor, crack);
            lines.emplace_back(text);
        };
        divided(m.initiationFactors[c], " for crack initiation");
        divided(m.propagationFactors[c], " for crack propagation");
    }
    // The reminder about the load combination is added only when some warning was produced.
    if (!lines.empty())
        lines.emplace_back("Make sure that you select the right load combination upon making "
                           "your correction in Cracking options.");
    return lines;
}

std::vector<std::string> accelerationHint(const TParametres& m, int combination,
                                          const std::string& name)
{
    // Ground accelerations are considered only under combinations 3 and 5. Any other combination
    // gets this single line.
    if (combination != 3 && combination != 5)
        return {"Warning: Ground accelerations are not considered in the " + name +
                " combination."};
    // The spectral accelerations are checked only when the seismic combination uses the
    // pseudo-dynamic option.
    const bool pseudoDynamic = combination == 3 ? m.seismic1PseudoDynamic : m.seismic2PseudoDynamic;
    std::vector<std::string> lines;
    if (m.peakVerticalAcceleration == 0)
        lines.emplace_back("Warning: Vertical Peak ground acceleration is zero.");
    if (pseudoDynamic && m.peakSpectralAcceleration == 0)
        lines.emplace_back("Warning: Spectral Peak ground acceleration is zero.");
    if (m.sustainedVerticalAcceleration == 0)
        lines.emplace_back("Warning: Vertical sustained acceleration is zero.");
    if (pseudoDynamic && m.sustainedSpectralAcceleration == 0)
        lines.emplace_back("Warning: Spectral sustained acceleration is zero.");
    // The two note lines are always added, so the hint for a seismic combination is never empty.
    lines.emplace_back(
        "Note: All accelerations, other than the horizontal peak ground acceleration,");
    lines.emplace_back("     are scaled proportionally to their values defined in the "
                       "pseudo-static or pseudo-dynamic options.");
    return lines;
}

std::vector<std::string> hintLines(const TParametres& m, int parameter, int combination)
{
    const std::string name = combinationName(m, combination);
    const THintFactors f = hintFactors(m, combination);
    std::vector<std::string> lines;
    const auto warnWhen = [&lines](bool when, std::string line) {
        if (when)
            lines.push_back(std::move(line));
    };
    // The lambda appends the overtopping note and returns a copy of the lines gathered so far.
    const auto withOvertoppingNote = [&lines] {
        lines.insert(lines.end(), overtoppingNote.begin(), overtoppingNote.end());
        return lines;
    };
    switch (parameter) {
    case mpTensileStrength:
        return tensileStrengthHint(m, combination);
    case mpNormalLevel:
        // Under the flood combination the reservoir warnings are skipped for the normal level, but
        // the overtopping note is still added.
        if (combination != 2) {
            warnWhen(f.upstreamWater == 0, "Warning: Upstream reservoir is not considered in the " +
                                               name + " combination");
            warnWhen(f.downstreamWater == 0,
                     "Warning: Downstream reservoir is not considered in the " + name +
                         " combination");
            warnWhen(f.uplift == 0,
                     "Warning: Uplift force is not considered in the " + name + " combination");
        }
        return withOvertoppingNote();
    case mpFloodIncrease:
        // This early return leaves out the overtopping note.
        if (combination != 2)
            return {"Warning: Additional reservoir elevation due to flood is not applicable to " +
                    name + " combination"};
        warnWhen(f.upstreamWater == 0,
                 "Warning: Flood upstream reservoir is not activated in the " + name +
                     " combination");
        warnWhen(f.downstreamWater == 0,
                 "Warning: Flood downstream reservoir is not activated in the " + name +
                     " combination");
        warnWhen(f.uplift == 0,
                 "Warning: Uplift force is not activated in the " + name + " combination");
        return withOvertoppingNote();
    case mpSiltElevation:
    case mpSiltWeight:
        // When the silt flag is off, both silt parameters get this single line, whatever the
        // combination.
        if (!m.hasFlag(sfSilt))
            return {"Warning: Silt load is not considered in any load combination!"};
        warnWhen(f.silt == 0,
                 "Warning: Silt force is not activated in the " + name + " combination");
        return lines;
    case mpDrainEffectiveness:
        warnWhen(!m.drainsPresent, "Warning: No drainage system is defined!");
        warnWhen(f.uplift == 0,
                 "Warning: Uplift force is not activated in the " + name + " combination.");
        return lines;
    case mpFloatingDebris:
        warnWhen(m.floatingDebrisFactors[at(combination - 1)] == 0,
                 "Warning: Floating debris force is not activated in the " + name +
                     " combination.");
        return lines;
    case mpIceLoad:
        warnWhen(f.ice == 0,
                 "Warning: Ice force is not activated in the " + name + " combination.");
        return lines;
    case mpLastForce:
        warnWhen(m.forceCount == 0, "Warning: No applied force defined!");
        warnWhen(f.appliedForces == 0,
                 "Warning: Applied forces are not activated in the " + name + " combination.");
        return lines;
    case mpPeakAcceleration:
        return accelerationHint(m, combination, name);
    // Parameters without a case, such as the cohesions, get an empty hint.
    default:
        return {};
    }
}

bool rowCanBeDrawn(const TProbabilisticRow& r)
{
    // The log-normal case needs a positive mean, deviation and bounds but never compares the
    // bounds with each other. Every other distribution, user-defined included, needs upper greater
    // than lower.
    switch (r.distribution) {
    case mdLogNormal:
        return r.mean > 0 && r.stdDev > 0 && r.lowerBound > 0 && r.upperBound > 0;
    case mdNormal:
        return r.upperBound > r.lowerBound && r.stdDev > 0 &&
               (r.upperBound - r.lowerBound) / r.stdDev <= widestNormalRange;
    default:
        return r.upperBound > r.lowerBound;
    }
}

bool hasDensity(const TProbabilisticRow& r)
{
    // The stored points may outnumber pointCount, but they must not be fewer.
    return r.pointCount >= fewestPoints && r.pointCount <= mostPoints &&
           r.points.size() >= static_cast<std::size_t>(r.pointCount);
}

TUserDefinedFile fileError(std::string message)
{
    // A file error carries no points, only its message.
    return {{}, std::move(message)};
}

} // namespace

// An entry's position in this list is the distribution number stored for a row and shown by its
// list.
const std::array<const char*, 4> distributionTexts{"uniform", "normal", "log-normal",
                                                   "User defined"};

const std::array<const char*, 4> monteCarloSaveCaptions{
    "Save Input Parameter in File:", "Save output Parameter in File:",
    "Save Input PDF/CDF in File:", "Save output CDF/PDF in File:"};

// Parameters without a unit get an empty label.
std::string probabilisticParameterUnit(int parameter, bool imperial)
{
    switch (parameter) {
    case mpTensileStrength:
    case mpPeakCohesion:
    case mpResidualCohesion:
        return imperial ? "ksf" : "kPa";
    case mpNormalLevel:
    case mpFloodIncrease:
    case mpSiltElevation:
        return imperial ? "ft" : "m";
    case mpSiltWeight:
        return imperial ? "kip/ft\u00b3" : "kN/m\u00b3";
    case mpFloatingDebris:
    case mpIceLoad:
    case mpLastForce:
        return imperial ? "kip" : "kN";
    case mpPeakAcceleration:
        return "g";
    default:
        return "";
    }
}

TProbabilisticInput probabilisticInput(const TParametres& m)
{
    TProbabilisticInput input;
    for (int k = 0; k < probabilisticRowCount; ++k) {
        const std::size_t i = at(k);
        TProbabilisticRow& r = input.rows[i];
        r.ticked = m.probabilisticInputActive[i];
        // Stored values out of range are clamped into 0 to monteCarloParameterCount before the
        // dialog uses them as list indexes.
        r.parameter =
            std::clamp<int>(m.probabilisticInputParameter[i], 0, monteCarloParameterCount);
        r.mean = m.probabilisticMean[i];
        r.stdDev = m.probabilisticStdDev[i];
        r.lowerBound = m.probabilisticLowerBound[i];
        r.upperBound = m.probabilisticUpperBound[i];
        r.distribution = std::clamp<int>(m.probabilisticDistribution[i], mdUniform, mdUserDefined);
        r.pointCount = m.userDefinedPdf.pointCounts[i];
        r.points = m.userDefinedPdf.points[i];
    }
    input.simulationCount = std::clamp(m.simulationCount, fewestSimulations, mostSimulations);
    input.combination = m.probabilisticCombination;
    input.perform = m.probabilisticAnalysisEnabled;
    input.outputs = monteCarloOutputOptions(m);
    return input;
}

std::vector<TCombinationChoice> probabilisticCombinationChoices(const TParametres& m)
{
    std::vector<TCombinationChoice> choices;
    // The choices follow this fixed order and skip disabled combinations. With only 1 and 3
    // enabled, the list holds "Usual" and "Seismic #1".
    for (int c : {1, 2, 3, 5, 7})
        if (m.combinationEnabled[at(c - 1)])
            choices.push_back({c, combinationName(m, c)});
    return choices;
}

int probabilisticCombinationIndex(const std::vector<TCombinationChoice>& choices, int stored)
{
    const auto indexOf = [&](int combination) {
        const auto found = std::find_if(choices.begin(), choices.end(), [&](const auto& c) {
            return c.combination == combination;
        });
        return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
    };
    // The stored combination is used when it is listed; otherwise "Usual" is used, otherwise the
    // first choice, and -1 when there is none.
    if (const int index = indexOf(stored); index >= 0)
        return index;
    const int usual = indexOf(1);
    return usual >= 0 ? usual : choices.empty() ? -1 : 0;
}

bool outputOptionsAvailable(const TProbabilisticInput& input)
{
    // A ticked row counts here even when its parameter index is 0, unlike in rowIsActive.
    return std::any_of(input.rows.begin(), input.rows.end(),
                       [](const TProbabilisticRow& r) { return r.ticked; });
}

bool rowIsActive(const TProbabilisticRow& row)
{
    // A row whose parameter index is 0 counts as inactive even when it is ticked.
    return row.ticked && row.parameter != 0;
}

std::optional<TRowProblem> probabilisticRowProblem(const TProbabilisticInput& input)
{
    // Rows are checked in order, and the first problem found is returned with its 0-based row
    // index.
    for (int k = 0; k < probabilisticRowCount; ++k) {
        const TProbabilisticRow& r = input.rows[at(k)];
        if (!rowIsActive(r))
            continue;
        if (!rowCanBeDrawn(r))
            return TRowProblem{k, illegalValuesWarning};
        // The density file is checked only after the bounds have passed.
        if (r.distribution == mdUserDefined && !hasDensity(r))
            return TRowProblem{k, "Row " + std::to_string(k + 1) +
                                      ": choose the file of its user defined distribution."};
    }
    return std::nullopt;
}

void applyProbabilisticOk(TParametres& m, const TProbabilisticInput& input)
{
    for (int k = 0; k < probabilisticRowCount; ++k) {
        const std::size_t i = at(k);
        const TProbabilisticRow& r = input.rows[i];
        // Rows are stored as active only when rowIsActive holds, so a ticked row with parameter 0
        // comes back unticked next time.
        m.probabilisticInputActive[i] = rowIsActive(r);
        m.probabilisticInputParameter[i] = static_cast<std::int16_t>(r.parameter);
        m.probabilisticMean[i] = r.mean;
        m.probabilisticStdDev[i] = r.stdDev;
        m.probabilisticLowerBound[i] = r.lowerBound;
        m.probabilisticUpperBound[i] = r.upperBound;
        m.probabilisticDistribution[i] = static_cast<std::uint8_t>(r.distribution);
        m.userDefinedPdf.pointCounts[i] = r.pointCount;
        m.userDefinedPdf.points[i] = r.points;
    }
    m.simulationCount = std::clamp(input.simulationCount, fewestSimulations, mostSimulations);
    m.probabilisticCombination = input.combination;
    // The analysis is switched on only when some row is ticked.
    m.probabilisticAnalysisEnabled = input.perform && outputOptionsAvailable(input);
    const TMonteCarloOutputOptions& o = input.outputs;
    m.monteCarloOutputSelected = o.outputSelected;
    m.probabilisticJoint = o.joint;
    m.pdfIntervalCount =
        static_cast<std::uint16_t>(std::clamp(o.intervalCount, fewestIntervals, mostIntervals));
    m.probabilisticSaveFlags = o.saveFlags;
    // Each file name is cut to its first 255 characters.
    m.inputValuesFileName = o.fileNames[0].substr(0, 255);
    m.outputValuesFileName = o.fileNames[1].substr(0, 255);
    m.inputPdfFileName = o.fileNames[2].substr(0, 255);
    m.outputPdfFileName = o.fileNames[3].substr(0, 255);
    // Any stored analysis no longer matches the input.
    m.setFlag(sfAnalysed, false);
}

TUserDefinedFile readUserDefinedPdf(std::istream& file)
{
    std::string line;
    long count = 0;
    std::istringstream first;
    // The comma operator loads the line into the stream before reading the count. The line must
    // begin with an integer, and any text after it is ignored.
    if (!std::getline(file, line) || (first.str(line), !(first >> count)))
        return fileError("Invalid file format");
    // For example, a count of 5 or 4001 is refused.
    if (count < fewestPoints || count > mostPoints)
        return fileError("Invalid number of data points - Aborted");
    TUserDefinedFile read;
    for (long n = 1; n <= count; ++n) {
        std::istringstream value;
        double point = 0;
        if (!std::getline(file, line) || (value.str(line), !(value >> point)) ||
            !std::isfinite(point) || point < 0)
            return fileError("Invalid file format: line " + std::to_string(n + 1) +
                             " does not hold density ordinate " + std::to_string(n) + " of " +
                             std::to_string(count) + " (a number, not negative).");
        read.points.push_back(point);
    }
    // A file whose ordinates are all zero is refused, even when it has the right count.
    if (std::all_of(read.points.begin(), read.points.end(), [](double p) { return p == 0; }))
        return fileError("Invalid file format: every density ordinate is zero.");
    return read;
}

TUserDefinedFile readUserDefinedPdf(const std::string& fileName)
{
    std::ifstream file(fileName);
    // A file that cannot be opened gives a message naming it, before any content is read.
    if (!file)
        return fileError("The file " + fileName + " cannot be read.");
    return readUserDefinedPdf(file);
}

std::string parameterHint(const TParametres& m, int parameter, int combination)
{
    std::string hint;
    // Lines are joined with '\r', which the dialog turns into '\n' for the tooltip.
    for (const std::string& line : hintLines(m, parameter, combination))
        hint += (hint.empty() ? "" : "\r") + line;
    return hint;
}

TMonteCarloOutputOptions monteCarloOutputOptions(const TParametres& m)
{
    // The interval count is clamped here on reading, just as applyProbabilisticOk clamps it on
    // writing.
    return {
        .outputSelected = m.monteCarloOutputSelected,
        .joint = m.probabilisticJoint,
        .intervalCount = std::clamp<int>(m.pdfIntervalCount, fewestIntervals, mostIntervals),
        .saveFlags = m.probabilisticSaveFlags,
        .fileNames = {m.inputValuesFileName, m.outputValuesFileName, m.inputPdfFileName,
                      m.outputPdfFileName},
    };
}

std::optional<TRowProblem> monteCarloOutputOptionsProblem(const TMonteCarloOutputOptions& options)
{
    // This returns the first file that is marked for saving but has no name. The row field then
    // holds the file's index, 0 to 3, in monteCarloSaveCaptions.
    for (int f = 0; f < 4; ++f)
        if (options.saveFlags[at(f)] && options.fileNames[at(f)].empty())
            return TRowProblem{f, "Please give the name of the file for \"" +
                                      std::string(monteCarloSaveCaptions[at(f)]) + "\""};
    return std::nullopt;
}

} // namespace kelvo::ui
