/*
 * Builds the landscape results report of a section analysis as a list of bands: headings, page
 * breaks, text blocks and fixed-width text tables. resultsReport works on its own copy of the
 * model. It adds the general information, the load factor table and the required factor and
 * allowable stress tables. Then, for each combination whose family record is selected, it adds a
 * stress table and a stability table, followed by the Monte-Carlo and incremental tables when
 * those analyses are enabled. Each table pairs 1-based character ranges for groups and columns
 * with rows built by formatValue from fields mostly ten characters wide. keepColumnsApart runs
 * last, once every table exists.
 */
#include "output/report/report_results.h"

#include "analysis/ligament_shear.h"
#include "output/format/report_format.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_table_spacing.h"
#include "output/summary/load_factor_rows.h"
#include "output/summary/parametric_summary.h"
#include "output/summary/seismic_direction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kelvo {

namespace {

// Row start of the combination tables: the joint number and its elevation, "Base joint" for
// the base joint.
std::string jointColumns(const TParametres& m, int joint)
{
    // Three characters of joint number plus ten of elevation fill the 13-character "Joint" group
    // of both tables; "Base joint" is also exactly ten characters, so the base row stays aligned.
    return formatValue("%3.0f", reportJointNumber(m, joint)) +
           (joint == 0 ? std::string("Base joint")
                       : formatValue("%10.3f", atJoint(m.joints.upstreamY, joint)));
}

// A factor below its required value carries the sign before its number.
std::string safetyFactor(double value, double required)
{
    // Values of 100 or more become a ten-character "> 100" so the field keeps the width of %10.5f.
    // The comparison with the required value still uses the raw number, so 1.2 against 1.5 is
    // marked and 150 is marked only if 150 is below the requirement.
    const std::string shown =
        value >= 100 ? std::string("     > 100") : formatValue("%10.5f", value);
    return value < required ? markedBelowRequired(shown) : shown;
}

// Combinations are numbered from 1, so combination 3 reads arrays[2].
const PerJointArray& ofCombination(const TFullArrayDynamic& arrays, int combination)
{
    return arrays[static_cast<std::size_t>(combination - 1)];
}

// The five family columns of the factor tables: combinations 1, 2, 3, 5 and 7.
constexpr std::array<int, 5> familyCombinations{1, 2, 3, 5, 7};

// The 25-character first column holds the row names, which are padded to 25 characters. Each later
// column is ten characters wide, matching the %10 fields appended per combination or family.
std::vector<ReportColumn> familyColumns()
{
    return {{1, 25, {""}},
            {26, 35, {"Usual"}},
            {36, 45, {"Flood"}},
            {46, 55, {"Seismic #1"}},
            {56, 65, {"Seismic #2"}},
            {66, 75, {"Post-seismic #1"}}};
}

// Each row is a name followed by one field per family record in m.requiredSafetyFactors, and
// `entry` picks the factor within the record. A scale of 100 turns fractions into percentages,
// e.g. 0.5 with "%10.1f" gives "      50.0".
ReportTable requiredFactorTable(const TParametres& m,
                                const std::vector<std::pair<const char*, std::size_t>>& rows,
                                const char* format, double scale)
{
    ReportTable table;
    table.columns = familyColumns();
    for (const auto& [name, entry] : rows) {
        std::string row = name;
        for (const auto& factors : m.requiredSafetyFactors)
            row += formatValue(format, factors[entry] * scale);
        table.rows.push_back({row});
    }
    return table;
}

// The model is not const because stressRows computes the ligament shear on it.
ReportTable stressTable(TParametres& m, int combination)
{
    const bool imperial = m.imperialUnits;
    const std::string stress = unitCaption(UnitKind::pressure, imperial);
    ReportTable table;
    table.groups = {
        {1, 13, "Joint"},
        {14, 33, "Cracking"},
        {34, 53, "Normal stresses"},
        {54, 73, "Allowable normal stress"},
        {74, 113, combination == 1 ? "Shear stresses" : "Shear stresses over the ligament"}};
    // The ranges follow the row layout of stressRows: 13 characters of joint columns, then eleven
    // fields of ten characters up to position 113.
    table.columns = {{1, 3, {"ID", ""}},
                     {4, 13, {"U/S elevation", unitCaption(UnitKind::length, imperial)}},
                     {14, 23, {"Upstream", "(%) of joint"}},
                     {24, 33, {"Downstream", "(%) of joint"}},
                     {34, 43, {"Upstream", stress}},
                     {44, 53, {"Downstream", stress}},
                     {54, 63, {"Tension", stress}},
                     {64, 73, {"Compression", stress}},
                     {74, 83, {"Upstream", stress}},
                     {84, 93, {"Maximum", stress}},
                     {94, 103, {"Maximum at", "(% of joint)"}},
                     {104, 113, {"Downstream", stress}}};
    table.rows = stressRows(m, combination);
    return table;
}

// The rows come from stabilityRows, followed by a "Required:" row and, when some joint fails a
// check, a legend row.
ReportTable stabilityTable(const TParametres& m, int combination)
{
    const bool imperial = m.imperialUnits;
    const std::string force = unitCaption(UnitKind::force, imperial);
    ReportTable table;
    table.groups = {{1, 13, "Joint"},
                    {14, 63, "Safety factors"},
                    {64, 103, "Resultants over ligament"},
                    {104, 113, "Final uplift"},
                    {114, 123, "Rock wedge"}};
    table.columns = {{1, 3, {"ID", "", ""}},
                     {4, 13, {"U/S elevation", "", unitCaption(UnitKind::length, imperial)}},
                     {14, 23, {"Sliding", "Peak", ""}},
                     {24, 33, {"Sliding", "Residual", ""}},
                     {34, 43, {"Overturning", "toward U/S", ""}},
                     {44, 53, {"Overturning", "toward D/S", ""}},
                     {54, 63, {"Uplifting", "", ""}},
                     {64, 73, {"Normal", "", force}},
                     {74, 83, {"Shear", "", force}},
                     {84, 93, {"Moment", "", unitCaption(UnitKind::moment, imperial)}},
                     {94, 103, {"Position", "% of joint", ""}},
                     {104, 113, {combination == 1 ? "Normal" : "Uplift", "", force}},
                     {114, 123, {"Resistance", "", force}}};
    table.rows = stabilityRows(m, combination);
    const auto& required =
        m.requiredSafetyFactors[static_cast<std::size_t>(safetyFactorFamily(combination))];
    // A 13-character label and five "%9.3f " fields of ten characters place each requirement under
    // its safety factor column. required[2] appears twice because both overturning directions
    // share one requirement, as in stabilityRows.
    std::string row = leftField("Required:", 13);
    for (double factor : {required[0], required[1], required[2], required[2], required[3]})
        row += formatValue("%9.3f ", factor);
    table.rows.push_back({row, true, false, true});
    // end() - 1 leaves out the "Required:" row just added, so only joint rows decide whether the
    // legend for the sign is needed.
    const bool anyBelow =
        std::any_of(table.rows.begin(), table.rows.end() - 1, [](const ReportRow& jointRow) {
            return jointRow.text.find(belowRequiredSign) != std::string::npos;
        });
    if (anyBelow)
        table.rows.push_back(
            {leftField("", 13) + belowRequiredSign + " below required", true, false, true});
    return table;
}

void addMonteCarlo(const TParametres& m, std::vector<ReportBand>& bands)
{
    // Without the probabilistic analysis, nothing is added, not even the page break or heading.
    if (!m.probabilisticAnalysisEnabled)
        return;
    bands.emplace_back(ReportPageBreak{});
    bands.emplace_back(ReportHeading{"Monte-Carlo Simulations (Probabilist Analyses):"});
    ReportTable table;
    table.columns = {{1, 36, {"Output", "Parameters"}},      {37, 46, {"mean", ""}},
                     {47, 56, {"standard", "deviation"}},    {57, 66, {"Minimum", "value"}},
                     {67, 76, {"Maximum", "value"}},         {77, 86, {"Performance", "index"}},
                     {87, 96, {"Probability", "of failure"}}};
    table.rows = monteCarloRows(m);
    bands.emplace_back(std::move(table));
}

void addIncremental(const TParametres& m, std::vector<ReportBand>& bands)
{
    // The page break, heading and table are added only when the incremental analysis is enabled.
    if (!m.incrementalAnalysisEnabled)
        return;
    struct Loading {
        const char* name;
        const char* metric;
        const char* imperial;
    };
    static constexpr std::array<Loading, incrementalKindCount> loadings{{
        {"Normal Upstream Reservoir", "(m)", "(ft)"},
        {"Flood Upstream Reservoir", "(m)", "(ft)"},
        {"Hor. Peak Ground Acceleration", "(g)", "(g)"},
        {"Applied Force", "(kN)", "(kip)"},
        {"Post-Tension", "(kN)", "(kip)"},
        {"ice Load", "(kN)", "(kip)"},
        {"Drain effectiveness", "(-)", "(-)"},
    }};
    const int kind = m.incrementalLoading;
    // m.incrementalLoading counts from 1. A value outside 1 to incrementalKindCount gets empty
    // captions instead of an index past the table, e.g. kind 3 reads loadings[2], "Hor. Peak
    // Ground Acceleration".
    const bool known = kind >= 1 && kind <= incrementalKindCount;
    const Loading none{"", "", ""};
    const Loading& loading = known ? loadings[static_cast<std::size_t>(kind - 1)] : none;
    const std::string stress = m.imperialUnits ? "(ksf)" : "(Kpa)";
    bands.emplace_back(ReportPageBreak{});
    bands.emplace_back(ReportHeading{"Incremental Load Analyses:"});
    ReportTable table;
    table.groups = {{24, 43, "Cracking"},
                    {44, 93, "Safety factors"},
                    {94, 113, "Maximum normal stress"},
                    {114, 123, "Resultant"}};
    // The 23-character first column matches the loading value field of incrementalRows: six
    // blanks, ten characters of value and seven blanks.
    table.columns = {{1,
                      23,
                      {"Incremental Loading", loading.name,
                       m.imperialUnits ? loading.imperial : loading.metric}},
                     {24, 33, {"Upstream", "% of joint", ""}},
                     {34, 43, {"Downstream", "% of joint", ""}},
                     {44, 53, {"Sliding", "Peak", ""}},
                     {54, 63, {"Sliding", "Residual", ""}},
                     {64, 73, {"Overturning", "toward U/S", ""}},
                     {74, 83, {"Overturning", "toward D/S", ""}},
                     {84, 93, {"Uplifting", "", ""}},
                     {94, 103, {"Compression", stress, ""}},
                     {104, 113, {"Tension", stress, ""}},
                     {114, 123, {"Position", "% of joint", ""}}};
    table.rows = incrementalRows(m);
    bands.emplace_back(std::move(table));
}

} // namespace

// The family number from safetyFactorFamily picks the combination record. Families 0 to 3 have
// their own case, and any other value reads the post-seismic record.
bool combinationFamilySelected(const TParametres& m, int combination)
{
    switch (safetyFactorFamily(combination)) {
    case 0:
        return m.usualCombination.enabled;
    case 1:
        return m.floodCombination.enabled;
    case 2:
        return m.seismic1Combination.enabled;
    case 3:
        return m.seismic2Combination.enabled;
    default:
        return m.postSeismicCombination.enabled;
    }
}

std::vector<ReportRow> combinationFactorRows(const TParametres& m)
{
    // Names are padded to 25 characters to fill the first column of familyColumns.
    const std::pair<const char*, LoadFactorRow> rows[] = {
        {"Self-weight              ", LoadFactorRow::selfWeight},
        {"Hydrostatic (upstream)   ", LoadFactorRow::upstreamHydrostatic},
        {"Hydrostatic (downstream) ", LoadFactorRow::downstreamHydrostatic},
        {"Uplift pressures         ", LoadFactorRow::uplift},
        {"Silts                    ", LoadFactorRow::silt},
        {"Ice                      ", LoadFactorRow::ice},
        {"post-tensioning          ", LoadFactorRow::postTension},
        {"Applied forces           ", LoadFactorRow::appliedForces},
        {"Floating debris          ", LoadFactorRow::floatingDebris},
        {"Seismic (horizontal)     ", LoadFactorRow::seismicHorizontal},
        {"Seismic (vertical)       ", LoadFactorRow::seismicVertical},
    };
    std::vector<ReportRow> table;
    for (const auto& [name, loadRow] : rows) {
        std::string row = name;
        for (int c : familyCombinations) {
            const std::optional<double> factor = shownLoadFactor(m, loadRow, c);
            // A combination without a shown factor gets ten blanks, so the following combinations
            // stay under their own columns.
            row += factor ? formatValue("%10.4f", *factor) : std::string(10, ' ');
        }
        table.push_back({row});
        // Only the two seismic rows are followed by a direction row; every other load goes
        // straight to the next name.
        const bool horizontal = loadRow == LoadFactorRow::seismicHorizontal;
        if (!horizontal && loadRow != LoadFactorRow::seismicVertical)
            continue;
        // Which way the seismic forces act, under each factor shown.
        std::string direction = "  acting                 ";
        for (int c : familyCombinations) {
            const SeismicDirections d = combinationSeismicDirections(m, c);
            // A direction is written only where the factor above it is shown. It is right-aligned
            // in ten characters, so the word sits under its factor.
            const std::string word =
                shownLoadFactor(m, loadRow, c)
                    ? seismicDirectionWord(horizontal ? d.horizontal : d.vertical)
                    : std::string();
            direction += std::string(10 - word.size(), ' ') + word;
        }
        table.push_back({direction});
    }
    return table;
}

std::vector<ReportRow> stressRows(TParametres& m, int combination)
{
    const TJoint& joints = m.joints;
    const auto& required =
        m.requiredSafetyFactors[static_cast<std::size_t>(safetyFactorFamily(combination))];
    std::vector<ReportRow> rows;
    // Rows follow the order of liftJointsThenBase, and the same order is used by stabilityRows.
    for (int j : liftJointsThenBase(m)) {
        const double up = atJoint(ofCombination(joints.upstreamCrackLengths, combination), j);
        const double down = atJoint(ofCombination(joints.downstreamCrackLengths, combination), j);
        // A material index past the end of m.jointMaterials falls back to a default-constructed
        // material, whose strengths then give the allowable stresses of that row.
        const auto material =
            static_cast<std::size_t>(joints.materialIndex.at(static_cast<std::size_t>(j)));
        const TJointMaterial noMaterial;
        const TJointMaterial& strength =
            material < m.jointMaterials.size() ? m.jointMaterials[material] : noMaterial;
        std::string row = jointColumns(m, j);
        // An upstream crack is shown only when positive and a downstream crack only when negative,
        // both as percentages. For example, 0.25 upstream gives "  25.00000", -0.1 downstream
        // gives "  10.00000", and other values leave ten blanks.
        row += up > 0 ? formatValue("%10.5f", up * 100) : std::string(10, ' ');
        row += down < 0 ? formatValue("%10.5f", std::abs(down * 100)) : std::string(10, ' ');
        row += formatValue(
            "%10.3f", atJoint(ofCombination(joints.stresses.upstreamNormalStress, combination), j));
        row += formatValue(
            "%10.3f",
            atJoint(ofCombination(joints.stresses.downstreamNormalStress, combination), j));
        // Allowable stresses are required fractions of the material strengths. Compression is
        // negated, e.g. required[5] = 0.33 with a compressive strength of 30000 gives -9900.000.
        row += formatValue("%10.3f", required[4] * strength.tensileStrength);
        row += formatValue("%10.3f", -required[5] * strength.compressiveStrength);
        // Shear stresses are not defined over a cracked ligament nor without shear.
        const bool noShear =
            atJoint(ofCombination(joints.resultants.shearForce, combination), j) == 0 ||
            atJoint(ofCombination(joints.ligamentUpstreamCrack, combination), j) != 0 ||
            atJoint(ofCombination(joints.ligamentDownstreamCrack, combination), j) != 0;
        if (noShear) {
            // Forty blanks fill the four shear columns, so any text after them keeps its position.
            row += std::string(40, ' ');
        } else {
            // Runs on m itself; the result supplies the maximum and its position, while the end
            // stresses are read from the stress arrays.
            const LigamentShear shear = computeLigamentShear(m, combination, j);
            row += formatValue(
                "%10.3f",
                atJoint(ofCombination(joints.stresses.upstreamShearStress, combination), j));
            row += formatValue("%10.3f", shear.maximum);
            row += formatValue("%10.3f", shear.position);
            row += formatValue(
                "%10.3f",
                atJoint(ofCombination(joints.stresses.downstreamShearStress, combination), j));
        }
        rows.push_back({row});
    }
    return rows;
}

std::vector<ReportRow> stabilityRows(const TParametres& m, int combination)
{
    const TJoint& joints = m.joints;
    const TSafetyFactor& factors = joints.safetyFactors;
    const TResultants& resultants = joints.resultants;
    const auto& required =
        m.requiredSafetyFactors[static_cast<std::size_t>(safetyFactorFamily(combination))];
    // Each safety factor array is paired with the requirement it is compared against. The order
    // matches the five safety factor columns of stabilityTable.
    const std::array<std::pair<const TFullArrayDynamic*, double>, 5> checked{{
        {&factors.slidingSafetyPeak, required[0]},
        {&factors.slidingSafetyResidual, required[1]},
        {&factors.overturningSafetyUpstream, required[2]},
        {&factors.overturningSafetyDownstream, required[2]},
        {&factors.upliftingSafety, required[3]},
    }};
    std::vector<ReportRow> rows;
    for (int j : liftJointsThenBase(m)) {
        std::string row = jointColumns(m, j);
        for (const auto& [factor, requiredValue] : checked)
            row += safetyFactor(atJoint(ofCombination(*factor, combination), j), requiredValue);
        row +=
            formatValue("%10.2f", atJoint(ofCombination(resultants.normalForce, combination), j));
        row += formatValue("%10.2f", atJoint(ofCombination(resultants.shearForce, combination), j));
        row += formatValue("%10.1f",
                           atJoint(ofCombination(resultants.ligamentCentreMoment, combination), j));
        row += formatValue("%10.5f",
                           atJoint(ofCombination(resultants.resultantPosition, combination), j));
        // The final uplift is read through m.jointLoads.finalUplift, not from the per-combination
        // joint arrays.
        row += formatValue("%10.2f", atJoint(m.jointLoads.finalUplift(combination), j));
        row += formatValue("%10.3f",
                           atJoint(ofCombination(joints.rockWedgeResistance, combination), j));
        rows.push_back({row});
    }
    return rows;
}

std::vector<ReportRow> monteCarloRows(const TParametres& m)
{
    // Each name is 36 characters, the width of the first Monte-Carlo column, and names[i - 1]
    // describes output i.
    static constexpr std::array<const char*, monteCarloOutputCount> names{
        "U/S crack length (% of joint)       ", "D/S crack length (% of joint)       ",
        "Sliding Safety Fact. peak           ", "Sliding Safety Factor (residual)    ",
        "Overturning Safety Factor toward U/S", "Overturning Safety Factor toward D/S",
        "Uplifting Safety Factor             ", "Maximum Normal Stress               ",
        "Minimum Normal Stress               ", "Resultant position (% of joint)     ",
        "Final Uplift Force                  "};
    // Outputs 1 to 7 are safety checks with a probability of failure.
    constexpr int withFailureProbability = 7;
    std::vector<ReportRow> rows;
    for (int i = 1; i <= monteCarloOutputCount; ++i) {
        std::string row = names[static_cast<std::size_t>(i - 1)];
        // An output that was not selected gets a dash under each of the six statistic columns.
        if (!m.monteCarloOutputSelected[static_cast<std::size_t>(i - 1)]) {
            row += "    -         -         -         -         -         -     ";
        } else {
            // The statistic arrays hold probabilisticRowCount entries before the outputs, so
            // output 1 is read at probabilisticRowCount + 1.
            const auto at = static_cast<std::size_t>(probabilisticRowCount + i);
            for (const MonteCarloStatistics* statistic :
                 {&m.monteCarloMean, &m.monteCarloStdDev, &m.monteCarloMinimum,
                  &m.monteCarloMaximum})
                row += formatValue("%9.3f ", (*statistic)[at]);
            if (i <= withFailureProbability) {
                const double failure = m.monteCarloFailureProbability[at];
                // The performance index is shown as 1 minus the probability of failure, e.g. a
                // failure probability of 0.02 gives 0.98000 and 0.02000.
                row += formatValue("%9.5f ", 1 - failure) + formatValue("%9.5f ", failure);
            } else {
                row += "     -         -    ";
            }
        }
        rows.push_back({row});
    }
    return rows;
}

std::vector<ReportRow> incrementalRows(const TParametres& m)
{
    // incrementalSampledSteps picks at most 31 steps out of m.incrementalStepCount, so a long run
    // still fits the table.
    constexpr int mostRows = 31;
    const int kind = m.incrementalLoading;
    const bool known = kind >= 1 && kind <= incrementalKindCount;
    const auto k = static_cast<std::size_t>(known ? kind - 1 : 0);
    std::vector<ReportRow> rows;
    for (const int step : incrementalSampledSteps(m.incrementalStepCount, mostRows)) {
        std::string row =
            "      " +
            formatValue("%10.3f",
                        known ? m.incrementalStart[k] + (step - 1) * m.incrementalStep[k] : 0) +
            "       ";
        for (std::size_t i = 0; i < incrementalOutputCount; ++i) {
            const std::vector<double>& values = m.incrementalResult.outputValues[i];
            // An output is printed only if it was selected and its vector reaches index `step`;
            // otherwise a ten-character dash field keeps the columns aligned.
            const bool computed =
                m.incrementalOutputSelected[i] && static_cast<std::size_t>(step) < values.size();
            row += computed ? formatValue("%9.3f ", values[static_cast<std::size_t>(step)])
                            : std::string("    -     ");
        }
        rows.push_back({row});
    }
    return rows;
}

ReportDocument resultsReport(const TParametres& analysed)
{
    // The ligament shear operation stores its end stresses: it works on the report's own copy.
    TParametres m = analysed;
    ReportDocument report;
    report.title = "KELVO - Results report";
    report.jobTitle = "KELVO 2000 - Results report";
    report.orientation = PageOrientation::landscape;
    report.captionLabel = "";
    auto& bands = report.bands;
    bands.emplace_back(ReportHeading{"General Information:"});
    bands.emplace_back(ReportBlocks{{generalInformation(m)}, 1});
    bands.emplace_back(ReportHeading{"Load Combination Factors:"});
    ReportTable factors;
    factors.columns = familyColumns();
    factors.rows = combinationFactorRows(m);
    bands.emplace_back(std::move(factors));
    bands.emplace_back(ReportHeading{"Combination Required Safety Factors:"});
    bands.emplace_back(requiredFactorTable(m,
                                           {{"Peak sliding factor      ", 0},
                                            {"Residual sliding factor  ", 1},
                                            {"Overturning factor       ", 2},
                                            {"Uplifting factor         ", 3}},
                                           "%10.4f", 1));
    bands.emplace_back(ReportHeading{"Combination allowable stresses:"});
    bands.emplace_back(requiredFactorTable(
        m, {{"Tension (% of ft)        ", 4}, {"Compression (% of f'c)   ", 5}}, "%10.1f", 100));
    // Combinations whose family record is not selected get no pages. Each selected one adds two
    // pages, one for stresses and one for stability.
    for (int c = 1; c <= combinationCount; ++c) {
        if (!combinationFamilySelected(m, c))
            continue;
        const CombinationTableTitles& titles =
            combinationTableTitles[static_cast<std::size_t>(c - 1)];
        bands.emplace_back(ReportPageBreak{});
        bands.emplace_back(ReportHeading{titles.stresses});
        bands.emplace_back(stressTable(m, c));
        bands.emplace_back(ReportPageBreak{});
        bands.emplace_back(ReportHeading{titles.stability});
        bands.emplace_back(stabilityTable(m, c));
    }
    addMonteCarlo(m, bands);
    addIncremental(m, bands);
    // Runs after every table exists, including the Monte-Carlo and incremental ones, so every
    // table in the report has its touching fields separated.
    keepColumnsApart(report);
    return report;
}

} // namespace kelvo
