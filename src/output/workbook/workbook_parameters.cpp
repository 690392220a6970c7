/*
 * Builds the "Model parameters" worksheet of an analysed model. Fixed-address blocks are written
 * first at their template rows: geometry, reservoir, ice and silt, drainage, post-tensioning and
 * the seismic and cracking options. The variable-length tables follow: materials, lift joints,
 * pre-cracks, masses, applied forces and drain effectiveness. Sizing these tables moves every row
 * beneath them. ParametersSheet holds the model, its unit system and the one SheetBuilder that
 * each step writes into. The right-band blocks that may be removed are marked before any table is
 * sized, and are deleted last, lowest first.
 */
#include "output/workbook/workbook_parameters.h"

#include "analysis/uplift_quantities.h"
#include "model/units.h"
#include "output/format/summary_format.h"
#include "output/workbook/workbook_identification.h"
#include "output/workbook/workbook_tables.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace kelvo {

namespace {

// The sheet has two bands of columns whose tables grow independently: the geometry and the
// joint tables on the left (tables in E..M), the loads, drainage, seismic and cracking blocks
// on the right (O..AA).
constexpr int columnE = 5;
// Columns L and M: the last column of every left-band table spans both, merged row by row.
constexpr int columnL = 12;
constexpr int columnM = 13;
constexpr int columnO = 15;
constexpr int columnS = 19;
// Columns E through M, nine columns in all.
constexpr int leftBandWidth = 9;
// Columns O through AA (15 to 27), thirteen columns in all.
constexpr int rightBandWidth = 13;

// Rows of the template, before any table is sized.
constexpr int materialsRow = 12;
// First data row of the applied forces table, under its titles on row 40 and its units on row 41.
constexpr int forcesRow = 42;
// Template data row of the computed drain effectiveness table, under titles and units on rows 25
// to 27.
constexpr int drainTableRow = 28;

using TableRow = SheetBuilder::TableRow;

// The text of an option code; none for a code without a text.
template <std::size_t n>
std::optional<std::string> optionText(const std::array<const char*, n>& texts, int code)
{
    // A negative code, a code past the end of the array, or a null entry all give no text. For
    // example, code 3 in the uplift guideline array yields nothing.
    if (code < 0 || code >= static_cast<int>(n) || !texts[static_cast<std::size_t>(code)])
        return std::nullopt;
    return std::string(texts[static_cast<std::size_t>(code)]);
}

// An empty text leaves the cell untouched rather than writing a blank string.
void putIfAny(SheetBuilder& sheet, std::string_view address, std::optional<std::string> text)
{
    if (text)
        sheet.put(address, *text);
}

// Block rows of the right band deleted when their group is not defined, found again by marks
// after the tables above them have been sized.
struct RightBlocks {
    int drainTableFirst;
    int drainTableLast;
    int pseudoStaticFirst;
    int pseudoStaticLast;
    int pseudoDynamicFirst;
    int pseudoDynamicLast;
    int crackingFirst;
    int crackingLast;
};

// Writes one parameters sheet in a single call to build. Each put* step writes into the shared
// sheet_, in the order fixed by build.
class ParametersSheet {
  public:
    explicit ParametersSheet(const TParametres& model)
        : model_(model), imperial_(model.imperialUnits), sheet_("Model parameters")
    {
    }

    // Order matters. Fixed content goes in at template rows while those rows are still known. The
    // marks are taken before any table resizes the sheet. The tables are sized from the top down,
    // because each later first row is computed from the sizes above it. Block deletion comes after
    // everything else.
    WorkbookSheet build()
    {
        putIdentification(sheet_, model_, "KELVO - Model parameters", 3, 10);
        putGeometry();
        putTableTitles();
        putReservoirIceSilt();
        putDrainage();
        putPostTension();
        putForceTitles();
        putPseudoStatic();
        putPseudoDynamic();
        putCrackingOptions();
        // Taken here, after the fixed right-band content is in place and before the forces and
        // drain tables insert or delete rows above the blocks.
        const RightBlocks blocks = markBlocks();
        putMaterials();
        putJoints();
        putPreCracks();
        putMasses();
        putForces();
        putDrainEffectiveness();
        deleteUndefinedBlocks(blocks);
        setColumnWidths();
        return sheet_.finish();
    }

  private:
    std::string unit(UnitKind kind) const { return std::string(unitLabel(kind, imperial_)); }
    std::string columnUnit(UnitKind kind) const { return unitCaption(kind, imperial_); }
    // Every length on the sheet uses the same number format.
    TableCell length(double value) const { return number(value, numberFormat::length); }

    // A label, a value and its unit on one row.
    void putValue(const char* labelAddress, std::string caption, const char* valueAddress,
                  const TableCell& value, const char* unitAddress = nullptr,
                  std::string unitText = {})
    {
        // The unit cell is written only when an address is given, so unitless values leave it
        // empty.
        sheet_.label(labelAddress, std::move(caption));
        sheet_.put(valueAddress, value);
        if (unitAddress)
            sheet_.unit(unitAddress, std::move(unitText));
    }

    void title(const char* address, std::string caption)
    {
        sheet_.put(address, std::move(caption), CellStyle::tableTitle);
    }
    void columnTitle(const char* address, std::string caption)
    {
        sheet_.put(address, std::move(caption), CellStyle::columnTitle);
    }

    void putGeometry()
    {
        title("A7", "Geometrical dimensions & concrete volumetric mass:");
        const std::array<std::pair<const char*, double>, 13> dimensions{{
            {"L1: base length", model_.baseLength},
            {"L2: upstream offset", model_.upstreamOffset},
            {"L3: downstream slope offset", model_.downstreamSlopeOffset},
            {"L4: crest width", model_.crestWidth},
            {"Elev. A: heel", model_.heelElevation},
            {"Elev. B: toe", model_.toeElevation},
            {"Elev. C: bottom of upstream batter", model_.upstreamBatterBottomElevation},
            {"Elev. D: top of downstream toe", model_.downstreamToeTopElevation},
            {"Elev. E: top of upstream batter", model_.upstreamBatterTopElevation},
            {"Elev. F: top of downstream slope", model_.downstreamSlopeTopElevation},
            {"Elev. G: crest", model_.crestElevation},
            {"Elev. H: upstream foundation", model_.upstreamFoundationElevation},
            {"Elev. I: downstream foundation", model_.downstreamFoundationElevation},
        }};
        // Writes rows 9 through 21: label in column A, value in B, unit in C, one row per
        // dimension.
        for (int i = 0; i < 13; ++i) {
            const int row = 9 + i;
            sheet_.put(row, 1, dimensions[i].first, CellStyle::label);
            sheet_.put(row, 2, dimensions[i].second, CellStyle::value, numberFormat::length);
            sheet_.put(row, 3, unit(UnitKind::length), CellStyle::unit);
        }
        // The imperial density is shown with four decimals and the metric one with two.
        putValue("A24", "ρ: concrete volumetric mass", "B24",
                 number(model_.concreteDensity, imperial_ ? "0.0000" : "0.00"), "C24",
                 unit(UnitKind::density));
    }

    // Titles of the four tables of the left band, at their template rows.
    void putTableTitles()
    {
        const std::string stress = columnUnit(UnitKind::pressure);
        const std::string lengthUnit = columnUnit(UnitKind::length);
        const std::string mass = columnUnit(UnitKind::mass);
        const auto titles = [&](int row, const std::vector<std::string>& texts) {
            // Writes the texts from column E rightwards, one column per text.
            sheet_.putRow(row, columnE, texts, CellStyle::columnTitle);
        };
        const auto units = [&](int row, const std::vector<std::string>& texts) {
            sheet_.putRow(row, columnE, texts, CellStyle::unit);
        };
        // A title over two columns, `offset` columns right of E.
        const auto group = [&](int row, int offset, std::string caption) {
            // For example, offset 1 spans F:G, offset 3 spans H:I, and offset 5 spans J:K.
            sheet_.putAcross(row, columnE + offset, 2, std::move(caption), CellStyle::columnTitle);
        };

        title("E8", "Material properties:");
        group(9, 1, "Concrete strength");
        group(9, 3, "Peak shear strength");
        group(9, 5, "Residual shear strength");
        // Eight titles fill E through L. The last one spans L:M through the merges below.
        titles(10, {"Material name", "f'c", "ft", "Cohesion", "Friction angle", "Cohesion",
                    "Friction angle", "Cohesion stress (older files)"});
        units(11, {"", stress, stress, stress, "(deg)", stress, "(deg)", stress});

        title("E15", "Lift joints:");
        group(16, 2, "Upstream end");
        group(16, 4, "Downstream end");
        titles(17, {"Joint", "Material name", "Elevation", "Position x", "Elevation", "Position x",
                    "Length", "Inertia"});
        units(18, {"", "", lengthUnit, lengthUnit, lengthUnit, lengthUnit, lengthUnit,
                   imperial_ ? "(ft^4)" : "(m^4)"});
        // Merges L:M on the title and unit rows of the materials and joints tables. Their data
        // rows are merged after sizing, by mergeInertiaColumns.
        for (const int row : {9, 10, 11, 16, 17, 18})
            sheet_.merge(row, columnL, columnM);

        title("E22", "Pre-cracked lift joints:");
        group(23, 2, "Upstream crack");
        group(23, 4, "Downstream crack");
        titles(24, {"Joint", "Material name", "Length", "% of joint", "Length", "% of joint"});
        units(25, {"", "", lengthUnit, "(%)", lengthUnit, "(%)"});

        title("E29", "Concentrated masses:");
        // Titles go on row 31, so row 30 is left free under the block title.
        titles(31, {"Mass", "Elevation", "Position x", "Horizontal mass", "Vertical mass"});
        units(32, {"", lengthUnit, lengthUnit, mass, mass});
    }

    void putReservoirIceSilt()
    {
        const std::string lengthUnit = unit(UnitKind::length);
        title("O7", "Reservoirs, ice & silt:");
        putValue("O9", "Water unit weight", "P9", number(model_.waterUnitWeight, "0.000"), "Q9",
                 unit(UnitKind::unitWeight));

        columnTitle("O11", "Ice");
        putValue("O12", "Ice load", "P12", number(model_.iceLoad, numberFormat::force), "Q12",
                 unit(UnitKind::force));
        putValue("O13", "Ice thickness", "P13", length(model_.iceThickness), "Q13", lengthUnit);
        // Shown half an ice thickness below the upstream operating level. A level of 100 and a
        // thickness of 0.6 give 99.7.
        putValue("O14", "Elevation of the ice load", "P14",
                 length(model_.upstreamNormalLevel - model_.iceThickness / 2), "Q14", lengthUnit);

        columnTitle("O16", "Silt");
        putValue("O17", "Silt elevation", "P17", length(model_.siltElevation), "Q17", lengthUnit);
        putValue("O18", "Silt unit weight", "P18", number(model_.siltUnitWeight, "0.000"), "Q18",
                 unit(UnitKind::unitWeight));
        putValue("O19", "Silt friction angle", "P19",
                 number(model_.siltFrictionAngle, numberFormat::angle), "Q19", "deg");
        sheet_.label("O20", "Silt pressure");
        // Codes 0 to 3 name the pressure type. Any other code leaves P20 blank.
        putIfAny(sheet_, "P20",
                 optionText(std::array{"as a fluid", "at rest", "passive", "active"},
                            model_.siltPressureType));

        columnTitle("S9", "Reservoir");
        columnTitle("V9", "Upstream");
        columnTitle("Y9", "Downstream");
        sheet_.label("S10", "Operating level");
        sheet_.label("S11", "Flood level");
        sheet_.label("S12", "Crest overtopping pressure");
        sheet_.put("V10", length(model_.upstreamNormalLevel));
        sheet_.put("V11", length(model_.upstreamFloodLevel));
        // The fraction is shown as a percentage: 0.25 becomes 25.00 next to the "%" unit.
        sheet_.put("V12", number(model_.upstreamOvertoppingFraction * 100, "0.00"));
        sheet_.put("Y10", length(model_.downstreamNormalLevel));
        sheet_.put("Y11", length(model_.downstreamFloodLevel));
        sheet_.put("Y12", number(model_.downstreamOvertoppingFraction * 100, "0.00"));
        for (const char* address : {"W10", "W11", "Z10", "Z11"})
            sheet_.unit(address, lengthUnit);
        sheet_.unit("W12", "%");
        sheet_.unit("Z12", "%");

        sheet_.label("O22", "Uplift pressures:");
        // Only one of the two sentences is written, chosen by internalUplift.
        sheet_.put("R22", model_.internalUplift
                              ? "Uplift pressures are considered as an internal load (total "
                                "stress + internal uplift pressures)"
                              : "Uplift pressures are considered as an external load "
                                "(linearisation of effective stresses)");
    }

    void putDrainage()
    {
        // Without drains, the drainage block area (rows 14 to 19, columns S to X) goes through
        // deleteShiftLeft and nothing else is written.
        if (!model_.drainsPresent) {
            sheet_.deleteShiftLeft(14, 19, columnS, columnS + 5);
            return;
        }
        const std::string lengthUnit = unit(UnitKind::length);
        columnTitle("S14", "Drainage system");
        putValue("S15", "Gallery position from heel", "V15", length(model_.drainX), "W15",
                 lengthUnit);
        putValue("S16", "Gallery elevation", "V16", length(model_.galleryElevation), "W16",
                 lengthUnit);
        sheet_.label("S17", "Drain effectiveness");
        // The CDSA guideline overrides both the effectiveness cell V17 and the guideline cell V19.
        const bool cdsa = model_.upliftGuideline == ugCdsa1995;
        if (cdsa)
            sheet_.put("V17", "N/A");
        else if (model_.drainEfficiency.computeEffectiveness)
            sheet_.put("V17", "Ransford, 1972");
        else
            sheet_.put("V17", number(model_.drainEffectivenessValue, "0.000"));
        putValue("S18", "Drain highest elevation", "V18", length(model_.highestDrainedElevation),
                 "W18", lengthUnit);
        sheet_.label("S19", "Uplift guideline");
        if (cdsa) {
            // Any alternative other than 1 is shown as alternative 2, with K2 rather than K1.
            const bool first = model_.cdsaAlternative == 1;
            sheet_.put("V19", first ? "CDSA 1995 - Alternative 1" : "CDSA 1995- Alternative 2");
            sheet_.put("V20", first ? formatValue("K1 = %5.3f", model_.cdsaK1)
                                    : formatValue("K2 = %5.3f", model_.cdsaK2));
            return;
        }
        // Codes 0 and 3 have no text, so V19 stays empty for them and for any code past 5.
        const std::array<const char*, 6> guidelines{nullptr, "USACE 1995", "FERC 1991",
                                                    nullptr, "USBR 1987",  "FERC 1999"};
        putIfAny(sheet_, "V19", optionText(guidelines, model_.upliftGuideline));
    }

    void putPostTension()
    {
        title("O31", "Post-tensioning cables:");
        columnTitle("O32", "Cable from the crest");
        columnTitle("T32", "Cable from the downstream face");
        sheet_.label("O33", "Position from the crest U/S");
        sheet_.label("O34", "Cable tension");
        sheet_.label("O36", "Post-tensioning type");
        sheet_.label("T33", "Starting elevation");
        sheet_.label("T34", "Starting position x");
        sheet_.label("T35", "Cable inclination");
        sheet_.label("T36", "Cable tension");
        const std::string lengthUnit = unit(UnitKind::length);
        const std::string force = unit(UnitKind::force);
        sheet_.unit("S33", lengthUnit);
        sheet_.unit("S34", force);
        sheet_.unit("Z33", lengthUnit);
        sheet_.unit("Z34", lengthUnit);
        sheet_.unit("Z35", "deg");
        sheet_.unit("Z36", force);
        // The labels and units are laid out even without post-tensioning. This block is not in
        // RightBlocks, so it stays on the sheet with empty values.
        if (!model_.hasFlag(sfPostTension))
            return;
        sheet_.put("R33", length(model_.postTensionPosition));
        sheet_.put("R34", number(model_.postTensionForce, numberFormat::force));
        sheet_.put("R36", model_.postTensionPassive ? "Passive" : "Active");
        sheet_.put("Y33", length(model_.postTensionElevation));
        sheet_.put("Y34", length(model_.postTensionX));
        sheet_.put("Y35", number(model_.postTensionAngle, numberFormat::angle));
        sheet_.put("Y36", number(model_.postTensionForce2, numberFormat::force));
    }

    void putForceTitles()
    {
        title("O38", "Applied forces:");
        columnTitle("S40", "Force");
        columnTitle("U40", "Elevation");
        columnTitle("W40", "Position x");
        columnTitle("Y40", "Horizontal force");
        columnTitle("AA40", "Vertical force");
        sheet_.unit("U41", columnUnit(UnitKind::length));
        sheet_.unit("W41", columnUnit(UnitKind::length));
        sheet_.unit("Y41", columnUnit(UnitKind::force));
        sheet_.unit("AA41", columnUnit(UnitKind::force));
    }

    TableCell acceleration(double value) const { return number(value, numberFormat::acceleration); }

    void putPseudoStatic()
    {
        title("O45", "Pseudo-static (seismic coefficient):");
        sheet_.label("O46", "Horizontal peak ground acceleration (HPGA)");
        sheet_.label("O47", "Vertical peak ground acceleration (VPGA)");
        sheet_.label("O48", "Horizontal sustained acceleration (HSA)");
        sheet_.label("O49", "Vertical sustained acceleration (VSA)");
        for (const char* address : {"U46", "U47", "U48", "U49"})
            sheet_.unit(address, "g");
        sheet_.label("V46", "Earthquake return period");
        sheet_.unit("AA46", "years");
        sheet_.label("V47", "Accelerogram period (te)");
        sheet_.unit("AA47", "sec");
        // The length unit is appended to the label text, not written in a unit cell.
        sheet_.label("V48", "Depth of constant pressure " + columnUnit(UnitKind::length));
        sheet_.label("V49", "Inclined face correction");
        // Without the flag only labels and units are written; deleteUndefinedBlocks later removes
        // the whole block, rows 45 to 50 of the template.
        if (!model_.hasFlag(sfPseudoStatic))
            return;
        sheet_.put("T46", acceleration(model_.peakHorizontalAcceleration));
        sheet_.put("T47", acceleration(model_.peakVerticalAcceleration));
        sheet_.put("T48", acceleration(model_.sustainedHorizontalAcceleration));
        sheet_.put("T49", acceleration(model_.sustainedVerticalAcceleration));
        // The same return period is also written to S53 in the pseudo-dynamic block.
        sheet_.put("Z46", number(model_.earthquakeReturnPeriod, numberFormat::integer));
        sheet_.put("Z47", number(model_.accelerogramPeriod, "0.000"));
        // When the depth is limited, only the limit is shown in Z48.
        if (model_.westergaardDepthLimited) {
            sheet_.put("Z48", length(model_.westergaardDepthLimit));
        } else {
            sheet_.put("Z48", "no limit");
            // The depth itself is kept for formulas; a zero is not shown.
            sheet_.put("AA48", 0.0, CellStyle::value, "0.000;-0.000;;@");
        }
        putIfAny(
            sheet_, "Z49",
            optionText(std::array{"Cos²(angle)", "Corns et al.", "Generalized", "No correction"},
                       model_.inclinedFaceCorrection));
    }

    void putPseudoDynamic()
    {
        title("O51", "Pseudo-dynamic (spectral method):");
        sheet_.label("O53", "Earthquake return period (years)");
        columnTitle("O54", "Peak accelerations");
        sheet_.label("O55", "Horizontal peak ground acceleration (HPGA)");
        sheet_.label("O56", "Vertical peak ground acceleration (VPGA)");
        sheet_.label("O57", "Horizontal peak spectral acceleration (HPSA)");
        columnTitle("O58", "Sustained accelerations");
        sheet_.label("O59", "Horizontal sustained acceleration (HSA)");
        sheet_.label("O60", "Vertical sustained acceleration (VSA)");
        sheet_.label("O61", "Horizontal sustained spectral acceleration (HSSA)");
        for (const char* address : {"U55", "U56", "U57", "U59", "U60", "U61"})
            sheet_.unit(address, "g");
        sheet_.label("O63", "Modal combination");

        // Both the concrete and the foundation modulus take the strength unit.
        const std::string modulus = unit(UnitKind::strength);
        columnTitle("V52", "Dam");
        sheet_.label("V53", "Dam divisions for analysis");
        sheet_.label("V54", "Dam damping, rigid foundation, no reservoir");
        sheet_.unit("AA54", "of critical");
        sheet_.label("V55", "Concrete Young's modulus (dynamic)");
        sheet_.unit("AA55", modulus);
        columnTitle("V57", "Reservoir");
        sheet_.label("V58", "Wave reflection coefficient");
        sheet_.label("V59", "Velocity of pressure waves in water");
        sheet_.unit("AA59", imperial_ ? "ft/sec" : "m/sec");
        columnTitle("V61", "Foundation");
        sheet_.label("V62", "Hysteretic damping ηf × 10 000");
        sheet_.label("V63", "Foundation Young's modulus (dynamic)");
        sheet_.unit("AA63", modulus);
        columnTitle("V65", "Dam-foundation-reservoir");
        sheet_.label("V66", "Period of vibration");
        sheet_.unit("AA66", "sec");
        sheet_.label("V67", "Damping");
        sheet_.unit("AA67", "of critical");
        // As with the pseudo-static block, a model without the flag keeps only labels here, and
        // the block (template rows 51 to 68) is deleted at the end.
        if (!model_.hasFlag(sfPseudoDynamic))
            return;
        sheet_.put("S53", number(model_.earthquakeReturnPeriod, numberFormat::integer));
        sheet_.put("T55", acceleration(model_.peakHorizontalAcceleration));
        sheet_.put("T56", acceleration(model_.peakVerticalAcceleration));
        sheet_.put("T57", acceleration(model_.peakSpectralAcceleration));
        sheet_.put("T59", acceleration(model_.sustainedHorizontalAcceleration));
        sheet_.put("T60", acceleration(model_.sustainedVerticalAcceleration));
        sheet_.put("T61", acceleration(model_.sustainedSpectralAcceleration));
        putIfAny(sheet_, "T63",
                 optionText(std::array{"First mode only", "Higher modes only", "SRSS combination",
                                       "Absolute value combination"},
                            model_.modalCombination));
        sheet_.put("Z53", number(model_.damDivisionCount, numberFormat::integer));
        sheet_.put("Z54", number(model_.damDamping, "0.000"));
        // The imperial modulus is shown without decimals and the metric one with one decimal.
        sheet_.put("Z55", number(model_.concreteModulus, imperial_ ? "#,##0" : "#,##0.0"));
        sheet_.put("Z58", number(model_.waveReflectionCoefficient, "0.000"));
        sheet_.put("Z59", number(model_.waterWaveVelocity, "0.000"));
        // Only the percentages 1, 10, 25 and 50 are shown, multiplied by 100 to match the "× 10
        // 000" label. For example, 25 % gives 2500. Any other value leaves Z62 empty.
        switch (model_.foundationDampingPercent) {
        case 1:
        case 10:
        case 25:
        case 50:
            sheet_.put("Z62",
                       number(model_.foundationDampingPercent * 100.0, numberFormat::integer));
            break;
        default:
            break;
        }
        sheet_.put("Z63", number(model_.foundationModulus, imperial_ ? "#,##0" : "#,##0.0"));
        sheet_.put("Z66", number(model_.periodWithInteraction, "0.0000"));
        sheet_.put("Z67", number(model_.dampingWithInteraction, "0.0000"));
    }

    static std::string tensileCriterion(bool zero, double divisor)
    {
        // A zero criterion reads "ft = 0". Otherwise the divisor uses %6.3f, so 2 gives "ft /
        // 2.000".
        return zero ? std::string("ft = 0") : formatValue("ft /%6.3f", divisor);
    }

    void putCrackingOptions()
    {
        title("O69", "Cracking options:");
        sheet_.label("O71", "Cracking considered for all combinations");
        const std::array<const char*, 4> columns{"Usual", "Flood", "Seismic", "Post-seismic"};
        for (int i = 0; i < 4; ++i)
            sheet_.put(71, 24 + i, columns[i], CellStyle::columnTitle);
        sheet_.label("V72", "Crack initiation");
        sheet_.label("V73", "Crack propagation");
        sheet_.label("V74", "Dynamic magnification");
        sheet_.label("O74", "Convergence method");
        sheet_.label("O75", "Accuracy");
        sheet_.label("O76", "Uplift in cracks, static analyses");
        sheet_.label("O77", "Uplift in cracks, seismic analyses");
        sheet_.label("O78", "Uplift in cracks, post-seismic analyses");
        sheet_.label("O79", "Downstream closed crack");
        sheet_.label("O80", "Drain effectiveness under cracking");
        // Without the flag the labels stay only until deleteUndefinedBlocks removes rows 69 to 80.
        if (!model_.hasFlag(sfCrackingOptions))
            return;
        sheet_.put("T71", model_.crackingEnabled ? "Yes" : "No");
        // Solver code 0 is bisection. Any other code is shown as the Brent method.
        sheet_.put("Q74", model_.crackSolver == 0 ? "Bi-section" : "Van Wijngaarden-Dekker-Brent");
        putIfAny(sheet_, "Q75",
                 optionText(std::array{"Coarse (1E-5)", "Medium (1E-6)", "Fine (1E-7)"},
                            model_.crackAccuracy));
        // The usual, flood, seismic and post-seismic columns.
        const std::array<int, 4> combinations{1, 2, 3, 7};
        // Columns 24 to 27 are X to AA, under the titles written on row 71.
        for (int i = 0; i < 4; ++i) {
            // Combinations 1, 2, 3 and 7 become array indices 0, 1, 2 and 6.
            const auto c = static_cast<std::size_t>(combinations[i] - 1);
            sheet_.put(
                72, 24 + i,
                tensileCriterion(model_.zeroTensileInitiation[c], model_.initiationFactors[c]));
            sheet_.put(
                73, 24 + i,
                tensileCriterion(model_.zeroTensilePropagation[c], model_.propagationFactors[c]));
        }
        // The dynamic factor multiplies ft: 1.25 reads "ft * 1.250".
        sheet_.put("Z74", formatValue("ft *%6.3f", model_.tensileDynamicFactor));
        const std::array upliftTexts{"No uplift pressures in cracked section",
                                     "Uplift pressures remain unchanged",
                                     "Full uplift pressures applied to the crack section"};
        // Indices 0, 2 and 6 are the usual, seismic and post-seismic combinations, the same
        // indexing used for the tensile criteria above.
        putIfAny(sheet_, "W76", optionText(upliftTexts, model_.crackUpliftOptions[0]));
        putIfAny(sheet_, "W77", optionText(upliftTexts, model_.crackUpliftOptions[2]));
        putIfAny(sheet_, "W78", optionText(upliftTexts, model_.crackUpliftOptions[6]));
        sheet_.put("W79", model_.closedCrackRestoresUplift ? "Restore uncracked uplift condition"
                                                           : "Apply opened crack uplift condition");
        putIfAny(
            sheet_, "W80",
            optionText(std::array{"No drain effectiveness when crack is beyond drain line",
                                  "Full drain effectiveness - full uplift before drain ",
                                  "Full drain effectiveness - decrementing uplift before drain",
                                  "No drain effectiveness under any cracking condition"},
                       model_.crackedDrainOption));
    }

    RightBlocks markBlocks()
    {
        // The values follow the field order of RightBlocks. The blocks sit in column O at template
        // rows 24–29 (drain table), 45–50 (pseudo-static), 51–68 (pseudo-dynamic) and 69–80
        // (cracking).
        return {sheet_.mark(24, columnO), sheet_.mark(29, columnO), sheet_.mark(45, columnO),
                sheet_.mark(50, columnO), sheet_.mark(51, columnO), sheet_.mark(68, columnO),
                sheet_.mark(69, columnO), sheet_.mark(80, columnO)};
    }

    int materialCount() const { return model_.materialCount; }

    std::string materialName(int joint) const
    {
        const auto index = static_cast<std::size_t>(
            model_.joints.materialIndex.at(static_cast<std::size_t>(joint)));
        // Material index 0 names the base joint with no lookup. Any other index goes through at(),
        // which throws std::out_of_range past the end of jointMaterials.
        return index == 0 ? std::string("Base joint") : model_.jointMaterials.at(index).name;
    }

    static TableCell jointNumber(int joint)
    {
        // Joint 0 is the base and is shown as text; other joints are shown as integers.
        return joint == 0 ? text("Base") : number(joint, numberFormat::integer);
    }

    void mergeInertiaColumns(int firstRow, int rowCount)
    {
        for (int row = firstRow; row < firstRow + rowCount; ++row)
            sheet_.merge(row, columnL, columnM);
    }

    void putMaterials()
    {
        const int m = materialCount();
        // The table is sized to m+1 rows before writing, so that the rows below move only once.
        sizeTable(sheet_, materialsRow, m + 1, columnE, leftBandWidth);
        std::vector<TableRow> rows;
        const char* stress = numberFormat::stress;
        // The loop is inclusive, giving m+1 rows. Row 0 is always labelled "Base joint", whatever
        // name material 0 holds.
        for (int i = 0; i <= m; ++i) {
            const TJointMaterial& material = model_.jointMaterials.at(static_cast<std::size_t>(i));
            rows.push_back({text(i == 0 ? std::string("Base joint") : material.name),
                            number(material.compressiveStrength, stress),
                            number(material.tensileStrength, stress),
                            number(material.peakCohesion, stress),
                            number(material.peakFrictionAngle, numberFormat::angle),
                            number(material.residualCohesion, stress),
                            number(material.residualFrictionAngle, numberFormat::angle),
                            number(material.legacyCohesionStress, stress)});
        }
        sheet_.writeTable(materialsRow, columnE, rows);
        // Merges L:M on each data row, so the eighth column lines up with its merged title.
        mergeInertiaColumns(materialsRow, m + 1);
    }

    void putJoints()
    {
        const int n = model_.liftJointCount;
        // With m=1 this gives row 19, the template row under the units on row 18. Each further
        // material moves the table down one row.
        const int firstRow = materialCount() + 18;
        sizeTable(sheet_, firstRow, n + 1, columnE, leftBandWidth);
        const TJoint& joints = model_.joints;
        std::vector<TableRow> rows;
        for (int j : listedJoints(model_)) {
            const double jointLength = at(joints.length, j);
            rows.push_back({jointNumber(j), text(materialName(j)), length(at(joints.upstreamY, j)),
                            length(at(joints.upstreamX, j)), length(at(joints.downstreamY, j)),
                            length(at(joints.downstreamX, j)), length(jointLength),
                            number(std::pow(jointLength, 3) / 12, "#,##0.000")});
        }
        sheet_.writeTable(firstRow, columnE, rows);
        mergeInertiaColumns(firstRow, n + 1);
    }

    void putPreCracks()
    {
        const int n = model_.liftJointCount;
        // The row moves with both earlier tables. With m=1 and n=1 it gives row 26, under the
        // units on row 25.
        const int firstRow = materialCount() + n + 24;
        sizeTable(sheet_, firstRow, n + 1, columnE, leftBandWidth);
        std::vector<TableRow> rows;
        for (int j : listedJoints(model_)) {
            const double jointLength = at(model_.joints.length, j);
            TableRow row{jointNumber(j), text(materialName(j))};
            for (const double fraction :
                 {at(model_.preCracks.up, j), std::abs(at(model_.preCracks.down, j))}) {
                // A joint with no crack on that side gets two empty cells, keeping the downstream
                // pair in its own columns.
                if (fraction == 0) {
                    row.insert(row.end(), 2, std::nullopt);
                } else {
                    // A fraction of 0.2 on a joint of length 15 shows 3 and 20 %.
                    row.push_back(length(fraction * jointLength));
                    row.push_back(number(fraction * 100, numberFormat::percent));
                }
            }
            rows.push_back(std::move(row));
        }
        sheet_.writeTable(firstRow, columnE, rows);
    }

    void putMasses()
    {
        const int m = materialCount();
        const int n = model_.liftJointCount;
        // With m=1 and n=1 this gives row 33, under the units on row 32.
        const int firstRow = m + 2 * n + 30;
        const int count = model_.masses.count;
        if (count == 0) {
            // Without masses, six rows starting at the block title are deleted, only across the
            // left band. With m=n=1 these are rows 29 to 34.
            sheet_.deleteRows(m + 2 * n + 26, 6, columnE, leftBandWidth);
            return;
        }
        sizeTable(sheet_, firstRow, count, columnE, leftBandWidth);
        std::vector<TableRow> rows;
        for (int i = 0; i < count; ++i) {
            const TConcentratedMass& mass = model_.masses.items.at(static_cast<std::size_t>(i));
            rows.push_back({number(i + 1, numberFormat::integer), length(mass.elevation),
                            length(mass.x), number(mass.horizontalMass, "#,##0.000"),
                            number(mass.verticalMass, "#,##0.000")});
        }
        sheet_.writeTable(firstRow, columnE, rows);
    }

    void putForces()
    {
        const int count = model_.forces.count;
        if (count == 0) {
            // Without forces, rows 38 to 44 (title, column titles, units and data) are deleted
            // across the right band. This moves the blocks below, which are found afterwards
            // through their marks.
            sheet_.deleteRows(38, 7, columnO, rightBandWidth);
            return;
        }
        // The table is sized across the whole right band but written from column S, matching the
        // column titles on row 40.
        sizeTable(sheet_, forcesRow, count, columnO, rightBandWidth);
        std::vector<TableRow> rows;
        for (int i = 0; i < count; ++i) {
            const TAppliedForce& force = model_.forces.items.at(static_cast<std::size_t>(i));
            // Empty cells leave T, V, X and Z blank, so the values fall under the titles in S, U,
            // W, Y and AA.
            rows.push_back({number(i + 1, numberFormat::integer), std::nullopt,
                            length(force.elevation), std::nullopt, length(force.x), std::nullopt,
                            number(force.horizontalForce, numberFormat::force), std::nullopt,
                            number(force.verticalForce, numberFormat::force)});
        }
        sheet_.writeTable(forcesRow, columnS, rows);
    }

    bool drainTableDefined() const
    {
        // The same condition decides whether the table is written and whether its block is
        // deleted, so the two never disagree.
        return model_.drainsPresent && model_.drainEfficiency.computeEffectiveness;
    }

    // Two joints per row. The template holds one data row; the rows that more joints need
    // are inserted below it, so that a tall dam never writes over the blocks underneath.
    void putDrainEffectiveness()
    {
        if (!drainTableDefined())
            return;
        title("O24", "Computed drain effectiveness (Ransford, 1972):");
        const std::string lengthUnit = columnUnit(UnitKind::length);
        for (const int first : {columnS, columnS + 5}) {
            // The titles are written twice, once for the joints in S to U and once for those in X
            // to Z.
            sheet_.put(25, first, "Joint", CellStyle::columnTitle);
            sheet_.put(25, first + 1, "Elevation", CellStyle::columnTitle);
            sheet_.put(25, first + 2, "Drain", CellStyle::columnTitle);
            sheet_.put(26, first + 2, "effectiveness", CellStyle::columnTitle);
            sheet_.put(27, first + 1, lengthUnit, CellStyle::unit);
        }
        const std::vector<int> joints = listedJoints(model_);
        // Rounds up. Five joints give three rows, so two rows are inserted below the template row.
        const int rowCount = static_cast<int>((joints.size() + 1) / 2);
        if (rowCount > 1)
            sheet_.insertRows(drainTableRow + 1, rowCount - 1, columnO, rightBandWidth);
        std::vector<TableRow> rows;
        for (std::size_t k = 0; k < joints.size(); k += 2) {
            TableRow row;
            for (std::size_t i = k; i < k + 2 && i < joints.size(); ++i) {
                const int j = joints[i];
                // The second joint of a row follows two empty cells (V and W), so it starts at X
                // under its titles.
                if (i > k)
                    row.insert(row.end(), 2, std::nullopt);
                row.push_back(jointNumber(j));
                row.push_back(length(at(model_.joints.elevation, j)));
                // The effectiveness goes through nonZero with a three-decimal format.
                row.push_back(nonZero(at(model_.drainEfficiency.effectiveness, j), "0.000"));
            }
            rows.push_back(std::move(row));
        }
        sheet_.writeTable(drainTableRow, columnS, rows);
    }

    void deleteBlock(int firstMark, int lastMark)
    {
        // markedRow gives the marked row's current position, after all the insertions and
        // deletions made since mark.
        const int first = sheet_.markedRow(firstMark);
        const int last = sheet_.markedRow(lastMark);
        // Both ends are inclusive. Marks 69 and 80 delete twelve rows from the right band only.
        sheet_.deleteRows(first, last - first + 1, columnO, rightBandWidth);
    }

    // From the bottom of the sheet upwards, so that no deletion moves a block still to come.
    void deleteUndefinedBlocks(const RightBlocks& blocks)
    {
        if (!model_.hasFlag(sfCrackingOptions))
            deleteBlock(blocks.crackingFirst, blocks.crackingLast);
        if (!model_.hasFlag(sfPseudoDynamic))
            deleteBlock(blocks.pseudoDynamicFirst, blocks.pseudoDynamicLast);
        if (!model_.hasFlag(sfPseudoStatic))
            deleteBlock(blocks.pseudoStaticFirst, blocks.pseudoStaticLast);
        // Deleted last because it sits highest of the four blocks.
        if (!drainTableDefined())
            deleteBlock(blocks.drainTableFirst, blocks.drainTableLast);
    }

    void setColumnWidths()
    {
        // Columns A to D hold the geometry labels, values, units and a narrow gap.
        sheet_.setColumnWidth(1, 1, 34);
        sheet_.setColumnWidth(2, 2, 11);
        sheet_.setColumnWidth(3, 3, 8);
        sheet_.setColumnWidth(4, 4, 3);
        sheet_.setColumnWidth(columnE, columnL, 12);
        // Column M only holds the merged right half of the last table column, so it is kept
        // narrow. Column N separates the two bands.
        sheet_.setColumnWidth(columnM, columnM, 4);
        sheet_.setColumnWidth(columnM + 1, columnM + 1, 3);
        sheet_.setColumnWidth(columnO, columnO, 24);
        // Columns P through AA (16 to 27).
        sheet_.setColumnWidth(columnO + 1, 27, 11);
    }

    // Held by reference, so the model must outlive the ParametersSheet. parametersWorkbook uses it
    // only within one call.
    const TParametres& model_;
    bool imperial_;
    SheetBuilder sheet_;
};

} // namespace

// Builds a fresh ParametersSheet on each call and returns the finished sheet.
WorkbookSheet parametersWorkbook(const TParametres& model)
{
    return ParametersSheet(model).build();
}

} // namespace kelvo
