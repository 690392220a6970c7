/*
 * Builds the seismic-input and cracking-option parts of the model parameters report as bands
 * appended to the caller's vector. addSeismicInputSections runs the pseudo-static builder and then
 * the pseudo-dynamic one. Each adds a heading and a group of blocks only when its defined flag is
 * set, so either, both or neither may appear. Coded options become text through bounded lookup
 * tables, so an out-of-range code prints as an empty string. The cracking section is always added
 * and mixes blocks with a fixed-column table whose rows are padded to the column widths.
 */
#include "output/format/report_format.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_parameters.h"

#include <array>

namespace kelvo {

namespace {

// Returns the text at index code, or an empty string when code is negative or not below N. For
// example, code 4 in a four-entry table gives "".
template <std::size_t N> const char* textFor(const std::array<const char*, N>& texts, int code)
{
    return code >= 0 && static_cast<std::size_t>(code) < N ? texts[static_cast<std::size_t>(code)]
                                                           : "";
}

// Joins the value as formatValue renders it with format, a single space and the unit text.
std::string withUnit(const char* format, double value, const std::string& unit)
{
    return formatValue(format, value) + " " + unit;
}

// Both seismic methods print these same four fields, all in g with the same three-decimal format.
std::vector<ReportField> groundAccelerations(const TParametres& m)
{
    return {{"Horizontal Peak Ground Acceleration (HPGA) =",
             withUnit("%8.3f", m.peakHorizontalAcceleration, "g")},
            {"Vertical Peak Ground Acceleration (VPGA) =",
             withUnit("%8.3f", m.peakVerticalAcceleration, "g")},
            {"Horizontal Sustained Acceleration (HSA) =",
             withUnit("%8.3f", m.sustainedHorizontalAcceleration, "g")},
            {"Vertical Sustained Acceleration (VSA) =",
             withUnit("%8.3f", m.sustainedVerticalAcceleration, "g")}};
}

// The format has no decimals, so the period is printed as a whole number of years.
ReportField returnPeriod(const TParametres& m)
{
    return {"Earthquake return period =",
            formatValue("%6.0f", m.earthquakeReturnPeriod) + " years"};
}

// Adds nothing unless pseudo-static input is defined. Otherwise it adds a heading and one band of
// three blocks: the return period, the ground accelerations, and then the compressibility,
// accelerogram period, inclined-face correction and depth-limit fields.
void addPseudoStatic(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.pseudoStaticDefined)
        return;
    // Indexed by inclinedFaceCorrection through textFor, so a code outside 0..3 leaves the field
    // blank.
    static constexpr std::array<const char*, 4> corrections{
        "Cos²(inclination angle)", "Corns et al (1988)", "Generalized Westergaard",
        "No correction"};
    bands.emplace_back(ReportHeading{"Pseudo-Static (seismic coefficient):"});
    ReportBlocks blocks;
    // The depth limit is shown in the model's length unit only when westergaardDepthLimited is
    // set; otherwise the value is replaced by the text "no limit".
    blocks.blocks = {
        {"", {returnPeriod(m)}},
        {"Ground accelerations:", groundAccelerations(m)},
        {"",
         {{"Apply correction for water compressibility:", yesNo(m.waterCompressibility)},
          {"Earthquake accelerogram period (te) =", withUnit("%8.3f", m.accelerogramPeriod, "sec")},
          {"Westergaard correction for inclined surfaces:",
           textFor(corrections, m.inclinedFaceCorrection)},
          {"Reservoir depth where pressure remains constant =",
           m.westergaardDepthLimited ? withUnit("%8.3f", m.westergaardDepthLimit,
                                                unitText(UnitKind::length, m.imperialUnits))
                                     : std::string("no limit")}}},
    };
    bands.emplace_back(std::move(blocks));
}

// Adds nothing unless pseudo-dynamic input is defined. The one imperialUnits flag picks the
// modulus format (no decimals in imperial, one in metric), the strength unit and the ft/sec or
// m/sec velocity unit.
void addPseudoDynamic(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.pseudoDynamicDefined)
        return;
    // Read through textFor with modalCombination. The chosen text becomes the label of a one-field
    // block whose value is empty.
    static constexpr std::array<const char*, 4> modalCombinations{
        "Fundamental mode only (1st mode)", "Superior modes only", "SRSS combination",
        "Absolute values summation"};
    const bool imperial = m.imperialUnits;
    const char* modulusFormat = imperial ? "%8.0f" : "%8.1f";
    const std::string modulus = unitText(UnitKind::strength, imperial);
    bands.emplace_back(ReportHeading{"Pseudo-Dynamic (spectral method):"});
    ReportBlocks blocks;
    // Foundation damping is stored as a percent and divided by 100 before printing, so 5 prints as
    // the fraction 0.050.
    blocks.blocks = {
        {"", {returnPeriod(m)}},
        {"Ground accelerations (for higher modes and vertical response):", groundAccelerations(m)},
        {"Spectral accelerations (for 1st mode of vibration in horizontal direction):",
         {{"Horizontal Peak Spectral Acceleration (HPSA) =",
           withUnit("%8.4f", m.peakSpectralAcceleration, "g")},
          {"Horizontal Sustained Spectral Acceleration (HSSA) =",
           withUnit("%8.4f", m.sustainedSpectralAcceleration, "g")},
          {"Horizontal period of vibration (dam-foundation-reservoir) =",
           withUnit("%8.4f", m.periodWithInteraction, "sec")},
          {"Damping (dam-foundation-reservoir) =",
           withUnit("%8.4f", m.dampingWithInteraction, "of critical")}}},
        {"Dam:",
         {{"Dam divisions for analysis =", std::to_string(m.damDivisionCount)},
          {"Dam damping on rigid foundation without reservoir =",
           withUnit("%8.4f", m.damDamping, "of critical")},
          {"Concrete Young's modulus (dynamic) =",
           withUnit(modulusFormat, m.concreteModulus, modulus)}}},
        {"Reservoir:",
         {{"Wave reflection coefficient for reservoir bottom materials =",
           formatValue("%8.3f", m.waveReflectionCoefficient)},
          {"Velocity of pressure waves in water =",
           withUnit("%8.3f", m.waterWaveVelocity, imperial ? "ft/sec" : "m/sec")}}},
        {"Foundation:",
         {{"Foundation constant hysteretic damping =",
           formatValue("%8.3f", m.foundationDampingPercent / 100.0)},
          {"Foundation Young's modulus (dynamic) =",
           withUnit(modulusFormat, m.foundationModulus, modulus)}}},
        {"Modal combination:", {{textFor(modalCombinations, m.modalCombination), ""}}},
    };
    bands.emplace_back(std::move(blocks));
}

// "ft = 0" when the tensile strength is taken as zero, else "ft /" and the factor.
std::string tensileText(bool zero, double factor)
{
    return zero ? std::string("ft = 0") : formatValue("ft /%6.3f", factor);
}

} // namespace

// Pseudo-static runs first, so when both methods are defined its heading comes before the
// pseudo-dynamic one.
void addSeismicInputSections(const TParametres& model, std::vector<ReportBand>& bands)
{
    addPseudoStatic(model, bands);
    addPseudoDynamic(model, bands);
}

// Unlike the other sections, this one is added whatever crackingEnabled holds; the flag is only
// printed as YES or NO.
void addCrackingOptionsSection(const TParametres& m, std::vector<ReportBand>& bands)
{
    // staticUplift decodes indices 0 and 6 of crackUpliftOptions and seismicUplift decodes index
    // 2. The two tables share their texts for codes 1 and 2; code 0 has text only in the seismic
    // table.
    static constexpr std::array<const char*, 3> staticUplift{
        "", "Uplift pressures remain unchanged",
        "Full uplift pressures applied to the crack section"};
    static constexpr std::array<const char*, 3> seismicUplift{
        "No uplift pressures in cracked section", "Uplift pressures remain unchanged",
        "Full uplift pressures applied to the crack section"};
    static constexpr std::array<const char*, 4> drainOptions{
        "No drain effectiveness when crack is beyond drain line",
        "Full drain effectiveness - full uplift before drain ",
        "Full drain effectiveness - decrementing uplift before drain",
        "No drain effectiveness upon cracking"};
    static constexpr std::array<const char*, 2> solvers{"Bracketing + Bi-section method",
                                                        "Van Wijngaarden-Dekker-Brent method"};
    static constexpr std::array<const char*, 3> accuracies{"Coarse (1E-5)", "Medium (1E-6)",
                                                           "Fine (1E-7)"};

    bands.emplace_back(ReportHeading{"Cracking options:"});
    // The "Tensile strength:" block has no fields, so it serves only as a title for the table
    // added next.
    bands.emplace_back(ReportBlocks{
        {{"",
          {{"Cracking is considered for all combinations ?", m.crackingEnabled ? "YES" : "NO"}}},
         {"Tensile strength:", {}}},
        1});
    // Combinations 1, 2, 3 and 7 stand for the usual, flood, seismic and post-seismic ones.
    constexpr std::array<std::size_t, 4> columns{0, 1, 2, 6};
    ReportTable table;
    // Each column gives its first and last character position: a 24-character label, then four
    // 12-character value columns (for example, 25..36). These widths match the leftField and
    // rightField widths used below.
    table.columns = {{1, 24, {""}},
                     {25, 36, {"Usual"}},
                     {37, 48, {"Flood"}},
                     {49, 60, {"Seismic"}},
                     {61, 72, {"Post-seismic"}}};
    // Each row is a single string: the label padded to 24 characters, then one right-aligned
    // 12-character field for each listed combination, which puts each value under its column.
    std::string initiation = leftField("Crack initiation:", 24);
    std::string propagation = leftField("Crack propagation:", 24);
    for (std::size_t c : columns) {
        initiation +=
            rightField(tensileText(m.zeroTensileInitiation[c], m.initiationFactors[c]), 12);
        propagation +=
            rightField(tensileText(m.zeroTensilePropagation[c], m.propagationFactors[c]), 12);
    }
    // The dynamic factor belongs under Seismic only. The 24 spaces skip the Usual and Flood
    // columns, so the factor starts at position 49.
    table.rows = {{initiation},
                  {propagation},
                  {leftField("Dynamic magnification:", 24) + std::string(24, ' ') +
                   rightField(formatValue("ft *%6.3f", m.tensileDynamicFactor), 12)}};
    bands.emplace_back(std::move(table));
    // Only the static, seismic and post-seismic uplift options are printed, taken from indices 0,
    // 2 and 6; the flood index is not read.
    bands.emplace_back(
        ReportBlocks{{{"Uplift pressure updates:",
                       {{"Static analyses:", textFor(staticUplift, m.crackUpliftOptions[0])},
                        {"Seismic analyses:", textFor(seismicUplift, m.crackUpliftOptions[2])},
                        {"Post-seismic analyses:", textFor(staticUplift, m.crackUpliftOptions[6])},
                        {"Downstream closed crack:", m.closedCrackRestoresUplift
                                                         ? "Restore uncracked uplift condition"
                                                         : "Apply opened crack uplift condition"},
                        {"Drain effectiveness:", textFor(drainOptions, m.crackedDrainOption)}}},
                      {"Numerical options:",
                       {{"Convergence method:", textFor(solvers, m.crackSolver)},
                        {"Accuracy:", textFor(accuracies, m.crackAccuracy)}}}},
                     1});
}

} // namespace kelvo
