/*
 * Builds the Results sheet of the export from a copy of an analysed model. build writes the
 * identification block and the load factor table near the top. It then writes the titles of every
 * combination block at fixed template rows, and only after that fills or removes each block, from
 * the last combination up. Filling grows a table and removing closes a gap, and both move every
 * row below. Each filled block holds a stress table and a stability table with one row per listed
 * joint, reading per-combination arrays at index c - 1. Everything is placed through one
 * SheetBuilder, whose finish returns the sheet.
 */
#include "output/workbook/workbook_results.h"

#include "analysis/ligament_shear.h"
#include "model/units.h"
#include "output/summary/analysed_combinations.h"
#include "output/summary/load_factor_rows.h"
#include "output/summary/seismic_direction.h"
#include "output/workbook/workbook_identification.h"
#include "output/workbook/workbook_tables.h"

#include <array>
#include <string>
#include <vector>

namespace kelvo {

namespace {

// Each combination c owns a 19-row block of the template: a stress table whose first data row
// is 19c + 7 and a stability table whose first data row is 19c + 16, each with six title rows
// above its two data rows and one row below them.
int stressRow(int c)
{
    // For c = 1 this gives 26: title at row 20, group titles at 22, column titles at 23, units at
    // 25 and data at 26 and 27, so the stress part covers rows 20 to 28.
    return 19 * c + 7;
}
// For c = 1 this gives 35: title at 29, data at 35 and 36, the Required label at 37, and row 38
// closes the block, so combination 2 starts at 39.
int stabilityRow(int c)
{
    return 19 * c + 16;
}
// blockWidth spans columns A to P, the columns removed with an unanalysed block; the other two are
// the widths handed to sizeTable for each table.
constexpr int blockWidth = 16;
constexpr int stabilityWidth = 14;
constexpr int stressWidth = 15;

using TableRow = SheetBuilder::TableRow;

// A safety factor below its required value stands out in red.
TableCell safetyFactor(double value, double required)
{
    // Values of 100 or more become the text "> 100" instead of a number, and the flag style is
    // still applied when the required value is larger.
    TableCell cell = value >= 100 ? text("> 100") : number(value, numberFormat::factor);
    if (value < required)
        cell.style = CellStyle::belowRequired;
    return cell;
}

// Holds its own copy of the model, because stressRows passes model_ to computeLigamentShear, and a
// single SheetBuilder named Results that every method writes into; build ends with finish, after
// all cells, merges and widths are in place.
class ResultsSheet {
  public:
    explicit ResultsSheet(const TParametres& model)
        : model_(model), imperial_(model.imperialUnits), sheet_("Results")
    {
    }

    WorkbookSheet build()
    {
        putIdentification(sheet_, model_, "KELVO - Analysis results", 3, 10);
        putLoadFactors();
        // Titles go in first for every combination, while each block still sits at its template
        // rows 19c + 1 onward.
        for (int c = 1; c <= combinationCount; ++c)
            putCombinationTitles(c);
        // From the last combination up, so that sizing a block never moves one still to come.
        for (int c = combinationCount; c >= 1; --c)
            putCombination(c);
        sheet_.setColumnWidth(1, 1, 7);
        sheet_.setColumnWidth(2, 2, 11);
        sheet_.setColumnWidth(3, stressWidth, 12);
        sheet_.setLandscape();
        return sheet_.finish();
    }

  private:
    std::string unit(UnitKind kind) const { return unitCaption(kind, imperial_); }

    void putLoadFactors()
    {
        sheet_.put("A7", "Load combination factors:", CellStyle::tableTitle);
        // The five columns show combinations 1, 2, 3, 5 and 7, titled in that order; the ten load
        // rows occupy rows 9 to 18.
        const std::array<int, 5> combinations{1, 2, 3, 5, 7};
        const std::array<const char*, 5> columnTitles{"Usual", "Flood", "Seismic #1", "Seismic #2",
                                                      "Post-seismic"};
        const std::array<std::pair<const char*, LoadFactorRow>, 10> rows{{
            {"Self-weight", LoadFactorRow::selfWeight},
            {"Hydrostatic (upstream)", LoadFactorRow::upstreamHydrostatic},
            {"Hydrostatic (downstream)", LoadFactorRow::downstreamHydrostatic},
            {"Uplift pressures", LoadFactorRow::uplift},
            {"Silts", LoadFactorRow::silt},
            {"Ice", LoadFactorRow::ice},
            {"Post-tension", LoadFactorRow::postTension},
            {"Applied forces", LoadFactorRow::appliedForces},
            {"Seismic (horizontal)", LoadFactorRow::seismicHorizontal},
            {"Seismic (vertical)", LoadFactorRow::seismicVertical},
        }};
        for (int k = 0; k < 5; ++k) {
            const int column = 4 + 2 * k; // D, F, H, J, L
            sheet_.put(8, column, columnTitles[k], CellStyle::columnTitle);
            for (int r = 0; r < 10; ++r) {
                // A factor is written only when shownLoadFactor yields one; the cell to its right
                // (E, G, I, K or M) then gets a direction word, which putSeismicDirection writes
                // only on the two seismic rows.
                if (const auto factor = shownLoadFactor(model_, rows[r].second, combinations[k])) {
                    sheet_.put(9 + r, column, *factor, CellStyle::value, numberFormat::factor);
                    putSeismicDirection(9 + r, column + 1, rows[r].second, combinations[k]);
                }
            }
        }
        // Row captions go in column A, on the same rows 9 to 18 as the factors.
        for (int r = 0; r < 10; ++r)
            sheet_.put(9 + r, 1, rows[r].first, CellStyle::label);
    }

    // Beside a seismic factor, which way its forces act.
    void putSeismicDirection(int row, int column, LoadFactorRow load, int c)
    {
        // Directions are looked up per combination; for any non-seismic load row nothing is
        // written.
        const SeismicDirections d = combinationSeismicDirections(model_, c);
        if (load == LoadFactorRow::seismicHorizontal)
            sheet_.put(row, column, seismicDirectionWord(d.horizontal), CellStyle::label);
        if (load == LoadFactorRow::seismicVertical)
            sheet_.put(row, column, seismicDirectionWord(d.vertical), CellStyle::label);
    }

    void putCombinationTitles(int c)
    {
        const std::string length = unit(UnitKind::length);
        const std::string stress = unit(UnitKind::pressure);
        const std::string force = unit(UnitKind::force);
        // combinationTableTitles is indexed from 0, so combination 1 reads entry 0; c must lie in
        // 1 to combinationCount.
        const CombinationTableTitles& titles = combinationTableTitles[static_cast<std::size_t>(c - 1)];

        const int r = stressRow(c);
        sheet_.put(r - 6, 1, titles.stresses, CellStyle::tableTitle);
        sheet_.putRow(r - 4, 1, {"Joint", "Joint"}, CellStyle::columnTitle);
        const auto group = [&](int row, int column, int span, std::string caption) {
            sheet_.putAcross(row, column, span, std::move(caption), CellStyle::columnTitle);
        };
        // Group titles are merged over the columns beneath them: upstream crack C:D, downstream
        // crack E:F, normal stresses G:H, allowable I:J and shear K:N, matching the 14 cells of a
        // stress row.
        group(r - 4, 3, 2, "Upstream crack");
        group(r - 4, 5, 2, "Downstream crack");
        group(r - 4, 7, 2, "Normal stresses");
        group(r - 4, 9, 2, "Allowable normal stress");
        group(r - 4, 11, 4, c == 1 ? "Shear stresses" : "Shear stresses over the ligament");
        sheet_.putRow(r - 3, 1,
                      {"ID", "Elevation", "% of joint", "Length", "% of joint", "Length",
                       "Upstream", "Downstream", "Tension", "Compression", "Upstream", "Maximum",
                       "Maximum at", "Downstream"},
                      CellStyle::columnTitle);
        // Units sit at r - 1; row r - 2 stays blank in the stress table.
        sheet_.putRow(r - 1, 1,
                      {"", length, "(%)", length, "(%)", length, stress, stress, stress, stress,
                       stress, stress, "(% of joint)", stress},
                      CellStyle::unit);

        const int s = stabilityRow(c);
        sheet_.put(s - 6, 1, titles.stability, CellStyle::tableTitle);
        sheet_.putRow(s - 4, 1, {"Joint", "Joint"}, CellStyle::columnTitle);
        // Safety factors span the five columns C:G and the resultants H:K; final uplift and rock
        // wedge titles go unmerged in L and M.
        group(s - 4, 3, 5, "Safety factors");
        group(s - 4, 8, 4, "Resultants over ligament");
        sheet_.putRow(s - 4, 12, {"Final uplift", "Rock wedge"}, CellStyle::columnTitle);
        // Combination 1 heads column L with "Normal", every other combination with "Uplift".
        sheet_.putRow(s - 3, 1,
                      {"ID", "Elevation", "Sliding", "Sliding", "Overturning", "Overturning",
                       "Uplifting", "Normal", "Shear", "Moment", "Position",
                       c == 1 ? "Normal" : "Uplift", "Resistance"},
                      CellStyle::columnTitle);
        sheet_.putRow(s - 2, 1, {"", "", "peak", "residual", "toward U/S", "toward D/S"},
                      CellStyle::columnTitle);
        sheet_.putRow(s - 1, 1,
                      {"", length, "", "", "", "", "", force, force, unit(UnitKind::moment),
                       "(% of joint)", force, force},
                      CellStyle::unit);
        // The label goes under the two template data rows; putCombination writes the required
        // values on the row under the n + 1 joint rows.
        sheet_.put(s + 2, 2, "Required:", CellStyle::label);
    }

    // A block is filled only for a combination that is both enabled in the model and reported as
    // analysed; otherwise putCombination removes it.
    bool shown(int c) const
    {
        return model_.combinationEnabled[static_cast<std::size_t>(c - 1)] &&
               combinationAnalysed(model_, c);
    }

    void putCombination(int c)
    {
        const int r = stressRow(c);
        const int s = stabilityRow(c);
        // Both 9-row parts go, stability first because it lies below, so r is unchanged when the
        // second deletion runs. For c = 1, rows 29 to 37 and then 20 to 28 are removed in A to P,
        // and row 38 ends up at 20.
        if (!shown(c)) {
            sheet_.deleteRows(s - 6, 9, 1, blockWidth);
            sheet_.deleteRows(r - 6, 9, 1, blockWidth);
            return;
        }
        // n lift joints plus the base make n + 1 table rows; the stability table is sized and
        // written before the stress table above it, for the same reason as the reverse loop in
        // build.
        const int n = model_.liftJointCount;
        sizeTable(sheet_, s, n + 1, 1, stabilityWidth);
        sheet_.writeTable(s, 1, stabilityRows(c));
        const auto& required =
            model_.requiredSafetyFactors.at(static_cast<std::size_t>(safetyFactorFamily(c)));
        // Required factors go on the row below the joint rows, from column C, each under its
        // factor: peak, residual, overturning upstream and downstream (both required[2]) and
        // uplifting.
        sheet_.writeTable(
            s + n + 1, 3,
            {{number(required[0], numberFormat::factor), number(required[1], numberFormat::factor),
              number(required[2], numberFormat::factor), number(required[2], numberFormat::factor),
              number(required[3], numberFormat::factor)}});
        sizeTable(sheet_, r, n + 1, 1, stressWidth);
        sheet_.writeTable(r, 1, stressRows(c));
    }

    // The joint number (the base joint numbered N + 1) and elevation, or "Base".
    TableRow jointCells(int joint) const
    {
        // Joint 0 is the base; with 4 lift joints it shows as joint 5 with "Base" instead of an
        // elevation.
        if (joint == 0)
            return {number(model_.liftJointCount + 1, numberFormat::integer), text("Base")};
        return {number(joint, numberFormat::integer),
                number(at(model_.joints.elevation, joint), numberFormat::length)};
    }

    std::vector<TableRow> stabilityRows(int c) const
    {
        const auto i = static_cast<std::size_t>(c - 1);
        const TJoint& joints = model_.joints;
        const TSafetyFactor& factors = joints.safetyFactors;
        const TResultants& resultants = joints.resultants;
        const auto& required =
            model_.requiredSafetyFactors.at(static_cast<std::size_t>(safetyFactorFamily(c)));
        // Each entry pairs the per-joint array of combination i with the required value it is
        // checked against; both overturning directions share required[2].
        const std::array<std::pair<const PerJointArray*, double>, 5> checked{{
            {&factors.slidingSafetyPeak[i], required[0]},
            {&factors.slidingSafetyResidual[i], required[1]},
            {&factors.overturningSafetyUpstream[i], required[2]},
            {&factors.overturningSafetyDownstream[i], required[2]},
            {&factors.upliftingSafety[i], required[3]},
        }};
        std::vector<TableRow> rows;
        for (const int j : listedJoints(model_)) {
            TableRow row = jointCells(j);
            for (const auto& [values, requiredValue] : checked)
                row.push_back(safetyFactor(at(*values, j), requiredValue));
            row.push_back(number(at(resultants.normalForce[i], j), numberFormat::force));
            row.push_back(number(at(resultants.shearForce[i], j), numberFormat::force));
            row.push_back(number(at(resultants.ligamentCentreMoment[i], j), numberFormat::moment));
            row.push_back(number(at(resultants.resultantPosition[i], j), "0.00000"));
            const double uplift = at(model_.jointLoads.finalUplift(c), j);
            // Final uplift and rock wedge resistance are appended only for a non-zero final
            // uplift; otherwise the row ends at the resultant position in column K and nothing is
            // written in L or M.
            if (uplift != 0) {
                row.push_back(number(uplift, numberFormat::force));
                row.push_back(number(at(joints.rockWedgeResistance[i], j), numberFormat::force));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Crack lengths as percent of the joint and as lengths, both empty for an uncracked end.
    void pushCrack(TableRow& row, double fraction, double jointLength) const
    {
        // An empty cell makes writeTable erase what the template had there. A fraction of 0.25 on
        // a joint of length 40 gives 25 and 10.
        if (fraction == 0) {
            row.insert(row.end(), 2, std::nullopt);
            return;
        }
        row.push_back(number(fraction * 100, numberFormat::percent));
        row.push_back(number(fraction * jointLength, numberFormat::length));
    }

    // Not const: the shear over the ligament is computed on the export's own copy of the model.
    std::vector<TableRow> stressRows(int c)
    {
        const auto i = static_cast<std::size_t>(c - 1);
        const auto& required =
            model_.requiredSafetyFactors.at(static_cast<std::size_t>(safetyFactorFamily(c)));
        const char* stress = numberFormat::stress;
        std::vector<TableRow> rows;
        for (const int j : listedJoints(model_)) {
            const TJoint& joints = model_.joints;
            const double jointLength = at(joints.length, j);
            TableRow row = jointCells(j);
            pushCrack(row, at(joints.upstreamCrackLengths[i], j), jointLength);
            // The downstream fraction is passed negated, so it shows with the opposite sign to the
            // stored value; a zero still leaves both cells empty.
            pushCrack(row, -at(joints.downstreamCrackLengths[i], j), jointLength);
            row.push_back(number(at(joints.stresses.upstreamNormalStress[i], j), stress));
            row.push_back(number(at(joints.stresses.downstreamNormalStress[i], j), stress));
            // The material comes from the joint's material index; both .at calls throw
            // std::out_of_range for an index outside their vector.
            const TJointMaterial& material = model_.jointMaterials.at(
                static_cast<std::size_t>(joints.materialIndex.at(static_cast<std::size_t>(j))));
            // Allowable stresses scale the material strengths by required[4] and required[5],
            // compression written negative: required[5] = 0.5 and a strength of 30 give -15.
            row.push_back(number(required[4] * material.tensileStrength, stress));
            row.push_back(number(-required[5] * material.compressiveStrength, stress));
            // The four shear cells are written, and the ligament shear computed, only for a joint
            // with a non-zero shear resultant; the position of the maximum is formatted as a
            // percent.
            if (at(joints.resultants.shearForce[i], j) != 0) {
                const LigamentShear shear = computeLigamentShear(model_, c, j);
                row.push_back(number(at(joints.stresses.upstreamShearStress[i], j), stress));
                row.push_back(number(shear.maximum, stress));
                row.push_back(number(shear.position, numberFormat::percent));
                row.push_back(number(at(joints.stresses.downstreamShearStress[i], j), stress));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // A copy, not a reference, so the ligament shear computation works on this object alone.
    TParametres model_;
    bool imperial_;
    SheetBuilder sheet_;
};

} // namespace

WorkbookSheet resultsWorkbook(const TParametres& model)
{
    return ResultsSheet(model).build();
}

} // namespace kelvo
