/*
 * Builds the Monte-Carlo and incremental-load parts of the parameters report, and the fixed-width
 * rows of the probabilistic input table. addParametricInputSections adds the Monte-Carlo bands
 * first and the incremental ones after, each only when its analysis is enabled.
 * probabilisticInputRows builds each input row as one string whose pieces are sized to the column
 * positions in addMonteCarlo, so text widths and formats must stay in step with that column list.
 * Model codes index fixed text tables only after a range check; an unknown code prints blank text
 * or padding of the same width.
 */
#include "output/format/report_format.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_parameters.h"

#include <array>

namespace kelvo {

namespace {

// The 25-character name and 4-character unit fill the table columns 1..25 and 26..29.
struct ParameterText {
    const char* name; // 25 characters
    const char* metricUnit;
    const char* imperialUnit; // 4 characters each
};

// The Monte-Carlo input parameters 1..14.
constexpr std::array<ParameterText, 14> parameterTexts{{
    {"Tensile strength (ft)    ", "kPa ", "ksf "},
    {"Cohesion (peak)          ", "kPa ", "ksf "},
    {"Cohesion (residual)      ", "kPa ", "ksf "},
    {"Peak Friction coefficient", "    ", "    "},
    {"Res. Friction coefficient", "    ", "    "},
    {"Normal U/S reservoir elev", "m   ", "ft  "},
    {"U/S Res. increase (Flood)", "m   ", "ft  "},
    {"Silt Elevation           ", "m   ", "ft  "},
    {"Silt volumetric weight   ", "k/m³", "k/f³"},
    {"Drain Efficiency (ke)    ", "    ", "    "},
    {"Floating debris          ", "kN  ", "kip "},
    {"Ice load                 ", "kN  ", "kip "},
    {"Last applied force       ", "kN  ", "kip "},
    {"Hor. peak ground acceler.", "g   ", "g   "},
}};

// Distribution names, ten characters; a user-defined distribution has no name of its own.
constexpr std::array<const char*, 4> distributionNames{"Uniform   ", "Normal    ", "Log-Normal",
                                                       "User def. "};

const char* const checkMark = "√ ";
const char* const noMark = "    ";

// Lists names from first up to, but not including, last as label-only fields, each prefixed by the
// check mark when its selected entry is set. The auto parameters let the same function serve the
// Monte-Carlo and the incremental arrays.
std::vector<ReportField> markedLines(const auto& selected, const auto& names, std::size_t first,
                                     std::size_t last)
{
    std::vector<ReportField> lines;
    for (std::size_t i = first; i < last; ++i)
        lines.push_back({std::string(selected[i] ? checkMark : noMark) + names[i], ""});
    return lines;
}

std::string jointElevation(const TParametres& m, int joint)
{
    return formatValue("%8.3f", atJoint(m.joints.elevation, joint));
}

// Runs only when the probabilistic analysis is enabled. It adds the input table, then the run
// settings, then the eleven outputs split six and five across two blocks, then the two output
// files with their names.
void addMonteCarlo(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.probabilisticAnalysisEnabled)
        return;
    static constexpr std::array<const char*, monteCarloOutputCount> outputs{
        "Upstream Crack Length (% of Joint)",
        "Downstream Crack Length (% of Joint)",
        "Sliding Safety Factor (Peak)",
        "Sliding Safety Factor (Residual)",
        "Overturning Safety Factor (Toward U/S)",
        "Overturning Safety Factor (Toward D/S)",
        "Uplifting Safety Factor",
        "Maximum Normal Compressive Stress",
        "Maximum Normal Tensile Stress",
        "Resultant Position (% of Joint from U/S)",
        "Final Uplift Force"};
    // Indexed 1..7 by probabilisticCombination; codes 3 and 4 both read Seismic #1, and 5 and 6
    // both read Seismic #2. Any other code prints empty.
    static constexpr std::array<const char*, 8> combinations{
        "",           "Normal",     "Flood",      "Seismic #1",
        "Seismic #1", "Seismic #2", "Seismic #2", "Post-seismic"};
    const int combination = m.probabilisticCombination;

    bands.emplace_back(ReportHeading{"Probabilistic Analyses (Monte-Carlo Simulation):"});
    ReportTable table;
    // These spans match the row strings: a 25-character name, a 4-character unit, four %10.3f
    // numbers and a 10-character distribution name. That makes 79 characters, ending at column 79.
    table.columns = {{1, 25, {"Input parameters (variables)"}},
                     {26, 29, {"Unit"}},
                     {30, 39, {"Mean"}},
                     {40, 49, {"Std deviation"}},
                     {50, 59, {"Lower bound"}},
                     {60, 69, {"Higher bound"}},
                     {70, 79, {"Distribution"}}};
    table.rows = probabilisticInputRows(m);
    bands.emplace_back(std::move(table));
    const auto& files = m.probabilisticSaveFlags;
    // Joint 0 prints as the base joint; any other joint prints as the elevation of that joint.
    bands.emplace_back(ReportBlocks{
        {{"",
          {{"Number of analyses", std::to_string(m.simulationCount)},
           {"Load combination", combination >= 1 && combination <= 7
                                    ? combinations[static_cast<std::size_t>(combination)]
                                    : ""},
           {"joint considered", m.probabilisticJoint == 0
                                    ? std::string("Base joint")
                                    : "Elev. " + jointElevation(m, m.probabilisticJoint)}}}},
        1});
    // The eleven outputs in two columns, as the incremental analysis prints its ten.
    bands.emplace_back(ReportBlocks{
        {{"Output parameters:", markedLines(m.monteCarloOutputSelected, outputs, 0, 6)},
         {"", markedLines(m.monteCarloOutputSelected, outputs, 6, monteCarloOutputCount)}},
        2});
    bands.emplace_back(
        ReportBlocks{{{"Output files:",
                       {{std::string(files[0] ? checkMark : noMark) + "Input parameters:",
                         m.inputValuesFileName},
                        {std::string(files[1] ? checkMark : noMark) + "Output parameters:",
                         m.outputValuesFileName}}}},
                     1});
}

// Runs only when the incremental analysis is enabled. Its five blocks are: the settings, the three
// step values, the ten outputs split five and five, and the output file.
void addIncremental(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.incrementalAnalysisEnabled)
        return;
    static constexpr std::array<const char*, 8> combinations{"",
                                                             "Usual combination",
                                                             "Flood combination",
                                                             "Seismic #1 combination",
                                                             "Seismic #1 combination",
                                                             "Seismic #2 combination",
                                                             "Seismic #2 combination",
                                                             "Post-Seismic combination"};
    // Indexed directly by the 1-based kind, while the per-kind step arrays are read at kind - 1.
    static constexpr std::array<const char*, 8> loadings{"",
                                                         "Normal Upstream Reservoir Elevation",
                                                         "Flood Upstream Reservoir Elevation",
                                                         "Horizontal Peak Ground Acceleration",
                                                         "Last Applied Force",
                                                         "Post-Tension",
                                                         "Ice Load",
                                                         "Drain Effectiveness"};
    static constexpr std::array<const char*, incrementalOutputCount> outputs{
        "Upstream Crack Length (% of Joint)",
        "Downstream Crack Length (% of Joint)",
        "Sliding Safety Factor (Peak)",
        "Sliding Safety Factor (Residual)",
        "Overturning Safety Factor (Toward U/S)",
        "Overturning Safety Factor (Toward D/S)",
        "Uplifting Safety Factor",
        "Maximum Normal Compressive Stress",
        "Maximum Normal Tensile Stress",
        "Resultant Position (% of Joint from U/S)"};
    const bool imperial = m.imperialUnits;
    const int kind = m.incrementalLoading;
    // A kind outside 1..incrementalKindCount blanks the loading name and all steps. k then falls
    // back to 0, but step never reads it.
    const bool knownKind = kind >= 1 && kind <= incrementalKindCount;
    const auto k = static_cast<std::size_t>(knownKind ? kind - 1 : 0);
    std::string unit;
    // The unit follows the kind: length for 1 and 2, g for 3, force for 4 to 6. Any other kind
    // gets no unit.
    if (kind == 1 || kind == 2)
        unit = " " + unitText(UnitKind::length, imperial);
    else if (kind == 3)
        unit = " g";
    else if (kind >= 4 && kind <= 6)
        unit = " " + unitText(UnitKind::force, imperial);
    const int combination = m.incrementalCombination;
    // Formats the entry for the chosen kind. For example, kind 3 reads values[2] and appends " g".
    const auto step = [&](const std::array<double, incrementalKindCount>& values) {
        return knownKind ? formatValue("%8.3f", values[k]) + unit : std::string();
    };

    bands.emplace_back(ReportHeading{"Incremental Load Analyses:"});
    // The joint line always prints reportJointNumber after a # and the joint's elevation; no
    // base-joint text is substituted here.
    bands.emplace_back(ReportBlocks{
        {{"",
          {{"Perform Analyses =", "Yes"},
           {"Load combination =", combination >= 1 && combination <= 7
                                      ? combinations[static_cast<std::size_t>(combination)]
                                      : ""},
           {"Incremental load =", knownKind ? loadings[static_cast<std::size_t>(kind)] : ""},
           {"joint considered =", formatValue("#%3.0f", reportJointNumber(m, m.incrementalJoint)) +
                                      " Elev.= " + jointElevation(m, m.incrementalJoint)}}},
         {"",
          {{"First step =", step(m.incrementalStart)},
           {"Last step =", step(m.incrementalEnd)},
           {"Increment by =", step(m.incrementalStep)}}},
         {"Output parameters:", markedLines(m.incrementalOutputSelected, outputs, 0, 5)},
         {"", markedLines(m.incrementalOutputSelected, outputs, 5, incrementalOutputCount)},
         {"Output file:",
          {{std::string(m.incrementalSaveToFile ? checkMark : noMark) + "File name =",
            m.incrementalFileName}}}},
        2});
}

} // namespace

// Adds one row for each active slot among probabilisticRowCount, skipping inactive slots.
// Parameter codes 1..14 pick a name and unit; an unknown code gets 25 blanks and a 4-blank unit so
// the numbers stay aligned. Distribution codes 0..3 give a name; any other gives 10 blanks.
std::vector<ReportRow> probabilisticInputRows(const TParametres& m)
{
    std::vector<ReportRow> rows;
    for (std::size_t k = 0; k < probabilisticRowCount; ++k) {
        if (!m.probabilisticInputActive[k])
            continue;
        const int parameter = m.probabilisticInputParameter[k];
        const bool known = parameter >= 1 && parameter <= static_cast<int>(parameterTexts.size());
        const ParameterText* text =
            known ? &parameterTexts[static_cast<std::size_t>(parameter - 1)] : nullptr;
        const int distribution = m.probabilisticDistribution[k];
        rows.push_back(
            {(text ? std::string(text->name) : std::string(25, ' ')) +
             (text ? (m.imperialUnits ? text->imperialUnit : text->metricUnit) : "    ") +
             formatValue("%10.3f", m.probabilisticMean[k]) +
             formatValue("%10.3f", m.probabilisticStdDev[k]) +
             formatValue("%10.3f", m.probabilisticLowerBound[k]) +
             formatValue("%10.3f", m.probabilisticUpperBound[k]) +
             (distribution >= 0 && distribution < 4
                  ? distributionNames[static_cast<std::size_t>(distribution)]
                  : "          ")});
    }
    return rows;
}

// Monte-Carlo is added before incremental, so when both are enabled its heading comes first.
void addParametricInputSections(const TParametres& model, std::vector<ReportBand>& bands)
{
    addMonteCarlo(model, bands);
    addIncremental(model, bands);
}

} // namespace kelvo
