/*
 * Builds the model-parameters report: a portrait document of headings, pictures, block lists and
 * fixed-width text tables describing the model's input. modelParametersReport appends general
 * information, then the geometry sections, then the load, seismic, cracking and parametric input
 * sections. After every band is added it calls keepColumnsApart on the whole document. Each table
 * row is one preformatted string whose character widths are sized to line up with the first and
 * last positions given for its columns. The row builders and placedQuantitiesTable are defined
 * outside the anonymous namespace so other report code can call them.
 */
#include "output/report/report_parameters.h"

#include "output/drawing/section_scene.h"
#include "output/format/report_format.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_pictures.h"
#include "output/report/report_table_spacing.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

std::string lengthColumn(bool imperial)
{
    return unitColumn(UnitKind::length, imperial);
}

// The material of joint j: its name, or "Base joint" on the base row.
std::string jointMaterialName(const TParametres& model, int joint)
{
    // Joint 0 is labelled without reading materialIndex, so the base row never depends on that
    // array.
    if (joint == 0)
        return "Base joint";
    // at() throws when the joint is past the end of materialIndex. An index outside jointMaterials
    // gives an empty name, and so does a negative stored index, which becomes a very large value
    // after the cast.
    const auto index =
        static_cast<std::size_t>(model.joints.materialIndex.at(static_cast<std::size_t>(joint)));
    return index < model.jointMaterials.size() ? model.jointMaterials[index].name : std::string();
}

// Joint number ("%4d") and material name ("%10s"), positions 1-14.
std::string jointRowStart(const TParametres& model, int joint)
{
    // 4 characters of number plus a 10-character right-aligned name fill positions 1-14, matching
    // the ID and material columns of the joint tables.
    return formatValue("%4.0f", reportJointNumber(model, joint)) +
           rightField(jointMaterialName(model, joint), 10);
}

void addGeometry(const TParametres& m, std::vector<ReportBand>& bands)
{
    const bool imperial = m.imperialUnits;
    bands.emplace_back(ReportHeading{"Geometrical Dimensions & Concrete Volumetric Mass(ρ):"});
    const std::string unit = imperial ? " ft" : " m";
    // Each format carries its own label and padding, so the lines beside the drawing align. The
    // unit is appended after the number.
    const std::pair<const char*, double> dimensions[] = {
        {"L1        = %8.3f", m.baseLength},
        {"L2        = %8.3f", m.upstreamOffset},
        {"L3        = %8.3f", m.downstreamSlopeOffset},
        {"L4        = %8.3f", m.crestWidth},
        {"Elev. A   = %8.3f", m.heelElevation},
        {"Elev. B   = %8.3f", m.toeElevation},
        {"Elev. C   = %8.3f", m.upstreamBatterBottomElevation},
        {"Elev. D   = %8.3f", m.downstreamToeTopElevation},
        {"Elev. E   = %8.3f", m.upstreamBatterTopElevation},
        {"Elev. F   = %8.3f", m.downstreamSlopeTopElevation},
        {"Elev. G   = %8.3f", m.crestElevation},
        {"Elev. H   = %8.3f", m.upstreamFoundationElevation},
        {"Elev. I   = %8.3f", m.downstreamFoundationElevation},
    };
    ReportPicture picture;
    picture.picture = sectionDrawing(m, reportSectionDrawingWidth, reportSectionDrawingHeight);
    picture.widthFraction = 0.7;
    // The thirteen dimension lines are added first and the density line last, in that order.
    picture.beside = dimensionFigure(m);
    for (const auto& [format, value] : dimensions)
        picture.besideLines.push_back(formatValue(format, value) + unit);
    // Density is printed with four decimals in imperial units and two in metric units.
    picture.besideLines.push_back(
        "ρ         = " + formatValue(imperial ? "%8.4f" : "%8.2f", m.concreteDensity) + " " +
        unitText(UnitKind::density, imperial));
    bands.emplace_back(std::move(picture));
}

void addMaterials(const TParametres& m, std::vector<ReportBand>& bands)
{
    const std::string stress = unitColumn(UnitKind::pressure, m.imperialUnits);
    bands.emplace_back(ReportHeading{"Material Properties:"});
    bands.emplace_back(ReportPicture{shearStrengthSketches(), 0.6, {}, {}});
    ReportTable table;
    // Positions 29-38 belong to no column. In materialRows the 28-character start is followed by
    // the 10-character "    Peak: ", which fills exactly that gap, so the cohesion field begins at
    // 39.
    table.groups = {{11, 28, "Concrete strength"}, {39, 74, "Shear strength"}};
    table.columns = {{1, 10, {"Material name", ""}},   {11, 19, {"f'c", stress}},
                     {20, 28, {"ft", stress}},         {39, 47, {"Cohesion", stress}},
                     {48, 56, {"Angle (φ)", "(deg)"}}, {57, 65, {"σn", stress}},
                     {66, 74, {"Curve type", ""}}};
    table.rows = materialRows(m);
    bands.emplace_back(std::move(table));
}

void addRockPassiveStrength(const TParametres& m, std::vector<ReportBand>& bands)
{
    const bool imperial = m.imperialUnits;
    bands.emplace_back(ReportHeading{"Rock Passive Shear Strength Properties:"});
    ReportTable table;
    table.columns = {
        {1, 22, {"Consideration of", "passive shear strength", ""}},
        {23, 42, {"Unit mass", "", unitColumn(UnitKind::density, imperial)}},
        {43, 62, {"Cohesion", "", unitColumn(UnitKind::pressure, imperial)}},
        {63, 82, {"Friction angle", "", "(deg)"}},
        {83, 102, {"Failure plane angle", "", "(deg)"}},
    };
    // 13 characters for yes/no plus 9 spaces fill the 22-character first column. Each value then
    // takes 14 characters plus 6 spaces, matching the 20-wide columns from 23 onward.
    std::string row = rightField(yesNo(m.rockPassiveStrength), 13) + std::string(9, ' ');
    for (double value : {m.rockDensity, m.rockCohesion, m.rockFrictionAngle, m.rockWedgeAngle})
        row += rightField(formatValue("%8.3f", value), 14) + std::string(6, ' ');
    table.rows.push_back({row});
    bands.emplace_back(std::move(table));
}

void addLiftJoints(const TParametres& m, std::vector<ReportBand>& bands)
{
    const std::string length = lengthColumn(m.imperialUnits);
    bands.emplace_back(ReportHeading{"Lift Joint(s):"});
    ReportTable table;
    // The row is 14 characters of start plus five "%9.3f " fields of 10 each, ending at 64.
    // liftJointRows then adds one space, so the 9-character inertia field lands in positions
    // 66-74.
    table.groups = {{15, 34, "Upstream end"}, {35, 54, "Downstream end"}};
    table.columns = {{1, 4, {"ID", ""}},
                     {5, 14, {"Material name", ""}},
                     {15, 24, {"Elevation", length}},
                     {25, 34, {"Position x", length}},
                     {35, 44, {"Elevation", length}},
                     {45, 54, {"Position x", length}},
                     {55, 64, {"Length", length}},
                     {66, 74, {"Inertia", m.imperialUnits ? "(ft^4)" : "(m^4)"}}};
    table.rows = liftJointRows(m);
    bands.emplace_back(std::move(table));
}

void addPreCracks(const TParametres& m, std::vector<ReportBand>& bands)
{
    const std::string length = lengthColumn(m.imperialUnits);
    bands.emplace_back(ReportHeading{"Pre-Cracked Lift Joint(s):"});
    ReportTable table;
    table.groups = {{15, 44, "Upstream end"}, {45, 74, "Downstream end"}};
    table.columns = {{1, 4, {"ID", "", ""}},
                     {5, 14, {"Material name", "", ""}},
                     {15, 24, {"Elevation", "", length}},
                     {25, 34, {"Crack length", "", length}},
                     {35, 44, {"Crack length", "% of joint", "length"}},
                     {45, 54, {"Elevation", "", length}},
                     {55, 64, {"Crack length", "", length}},
                     {65, 74, {"Crack length", "% of joint", "length"}}};
    table.rows = preCrackRows(m);
    bands.emplace_back(std::move(table));
}

void addMasses(const TParametres& m, std::vector<ReportBand>& bands)
{
    // The section is omitted entirely, heading included, unless the model sets sfMasses.
    if (!m.hasFlag(sfMasses))
        return;
    // Each mass is copied into a PlacedQuantities so the generic table builder can lay it out.
    std::vector<PlacedQuantities> masses;
    for (const TConcentratedMass& mass : m.masses.items)
        masses.push_back({mass.elevation, mass.x, mass.horizontalMass, mass.verticalMass});
    bands.emplace_back(ReportHeading{"Concentrated Mass(es):"});
    bands.emplace_back(placedQuantitiesTable(masses, "Horizontal mass", "Vertical mass",
                                             UnitKind::mass, m.imperialUnits));
}

} // namespace

// Items are numbered from 1 in vector order. "%3.0f " takes 4 characters for the ID and each
// "%14.3f " takes 15, matching the 15-wide columns that start at 5, 20, 35 and 50.
ReportTable placedQuantitiesTable(const std::vector<PlacedQuantities>& items,
                                  const std::string& horizontalTitle,
                                  const std::string& verticalTitle, UnitKind unit, bool imperial)
{
    const std::string length = unitColumn(UnitKind::length, imperial);
    const std::string quantity = unitColumn(unit, imperial);
    ReportTable table;
    table.columns = {{1, 4, {"ID", ""}},
                     {5, 19, {"Elevation", length}},
                     {20, 34, {"Position x", length}},
                     {35, 49, {horizontalTitle, quantity}},
                     {50, 64, {verticalTitle, quantity}}};
    int number = 0;
    for (const PlacedQuantities& item : items)
        table.rows.push_back(
            {formatValue("%3.0f ", ++number) + formatValue("%14.3f ", item.elevation) +
             formatValue("%14.3f ", item.x) + formatValue("%14.3f ", item.horizontal) +
             formatValue("%14.3f ", item.vertical)});
    return table;
}

// Each material produces two rows, a peak row carrying the strengths and a residual row indented
// 28 spaces so its values fall under the same shear columns. Materials 1 to count-1 come first and
// entry 0 comes last as "Base joint". For example, materialCount = 3 with 5 entries gives count =
// 4, so materials 1, 2 and 3 are printed and then 0. A negative materialCount is treated as 0,
// which prints only the base joint.
std::vector<ReportRow> materialRows(const TParametres& model)
{
    std::vector<ReportRow> rows;
    // A strength model of 0 prints " Option 1". Any other value prints " Option 2".
    const auto curveType = [](std::uint8_t strengthModel) {
        return strengthModel == 0 ? " Option 1" : " Option 2";
    };
    const auto addMaterial = [&](const TJointMaterial& material, const std::string& name) {
        const std::string start = rightField(name, 10) +
                                  formatValue("%9.1f", material.compressiveStrength) +
                                  formatValue("%9.3f", material.tensileStrength);
        rows.push_back({start + "    Peak: " + formatValue("%9.3f", material.peakCohesion) +
                            formatValue("%9.3f", material.peakFrictionAngle) +
                            formatValue("%9.3f", material.peakCohesionStress) +
                            curveType(material.peakStrengthModel),
                        false, true});
        rows.push_back({std::string(28, ' ') +
                        "Residual: " + formatValue("%9.3f", material.residualCohesion) +
                        formatValue("%9.3f", material.residualFrictionAngle) +
                        formatValue("%9.3f", material.residualCohesionStress) +
                        curveType(material.residualStrengthModel)});
    };
    const auto& materials = model.jointMaterials;
    const auto count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(model.materialCount, 0)) + 1, materials.size());
    for (std::size_t i = 1; i < count; ++i)
        addMaterial(materials[i], materials[i].name);
    if (!materials.empty())
        addMaterial(materials[0], "Base joint");
    return rows;
}

// Each row is the joint start, the two end elevations and positions, the length, and L³/12 in the
// inertia column. For example, a length of 10 gives 1000 / 12 = 83.333.
std::vector<ReportRow> liftJointRows(const TParametres& model)
{
    const TJoint& joints = model.joints;
    std::vector<ReportRow> rows;
    for (int j : liftJointsThenBase(model)) {
        std::string row = jointRowStart(model, j);
        for (const PerJointArray* values :
             {&joints.upstreamY, &joints.upstreamX, &joints.downstreamY, &joints.downstreamX,
              &joints.length})
            row += formatValue("%9.3f ", atJoint(*values, j));
        const double length = atJoint(joints.length, j);
        rows.push_back({row + " " + formatFixedWidth(9, length * length * length / 12)});
    }
    return rows;
}

// up and down are fractions of the joint length, and down is taken as its absolute value. With up
// = 0.25 and a length of 20, the upstream half shows 5.000 and 25.000. When both are zero, each
// half is 20 blanks so the columns stay aligned. When either is nonzero, both halves are printed,
// including a zero one.
std::vector<ReportRow> preCrackRows(const TParametres& model)
{
    const TJoint& joints = model.joints;
    std::vector<ReportRow> rows;
    for (int j : liftJointsThenBase(model)) {
        const double up = atJoint(model.preCracks.up, j);
        const double down = std::abs(atJoint(model.preCracks.down, j));
        const double length = atJoint(joints.length, j);
        const bool cracked = up != 0 || down != 0;
        const auto crack = [&](double fraction) {
            return cracked ? formatValue("%9.3f ", fraction * length) +
                                 formatValue("%9.3f ", fraction * 100)
                           : std::string(20, ' ');
        };
        rows.push_back({jointRowStart(model, j) +
                        formatValue("%9.3f ", atJoint(joints.upstreamY, j)) + crack(up) +
                        formatValue("%9.3f ", atJoint(joints.downstreamY, j)) + crack(down)});
    }
    return rows;
}

// The fixed order of the geometry sections is drawing, materials, rock passive strength, lift
// joints, pre-cracks, then masses.
void addGeometrySections(const TParametres& model, std::vector<ReportBand>& bands)
{
    addGeometry(model, bands);
    addMaterials(model, bands);
    addRockPassiveStrength(model, bands);
    addLiftJoints(model, bands);
    addPreCracks(model, bands);
    addMasses(model, bands);
}

ReportDocument modelParametersReport(const TParametres& model)
{
    ReportDocument report;
    report.title = "KELVO - Model parameters";
    report.jobTitle = "KELVO 2000 - Model parameters";
    report.orientation = PageOrientation::portrait;
    report.bands.emplace_back(ReportHeading{"General Information:"});
    report.bands.emplace_back(ReportBlocks{{generalInformation(model)}, 1});
    addGeometrySections(model, report.bands);
    addLoadInputSections(model, report.bands);
    addSeismicInputSections(model, report.bands);
    addCrackingOptionsSection(model, report.bands);
    addParametricInputSections(model, report.bands);
    // This runs after every band has been appended, so it sees all the tables of the document.
    keepColumnsApart(report);
    return report;
}

} // namespace kelvo
