/*
 * Checks modelParametersReport, the report that echoes a model's inputs, by reading back its
 * headings, table rows, stacked column titles and block lines. Most tests start from
 * twoJointModel: a section with two lift joints on one named material, plus the base joint. Each
 * test switches on one feature, such as imperial units, Monte Carlo inputs, incremental loading,
 * pre-cracks or cracking options. It then checks the exact text that feature produces. Rows are
 * compared in full, so widths, decimals and blank slices are part of what is checked.
 */
#include "output/report/report_parameters.h"

#include "geometry/section_fixture.h"
#include "output/report/report_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace kelvo;
using namespace kelvo::test;
using testing::ElementsAre;

// A 40 m base, 60 m high section with two lift joints at 45 and 20 m on material 1.
TParametres twoJointModel()
{
    // Joint arrays put the base at index 0 and the lift joints at 1 and 2. Each downstream x and
    // length equals the joint's span: 12.5 m at 45 m and 25 m at 20 m.
    TParametres model = modelWithSection({40, 0, 10, 8, 0, 0, 0, 5, 0, 50, 60}, {{45, 0}, {20, 0}});
    model.stateFlags = 1u << sfGeometry;
    // One lift material is added after material 0. The base joint keeps material 0, and both lift
    // joints point at material 1, named Lift.
    resizeJointMaterials(model, 1);
    model.materialCount = 1;
    model.jointMaterials[1].name = "Lift";
    model.joints.materialIndex = {0, 1, 1};
    model.joints.upstreamY = {0, 45, 20};
    model.joints.downstreamY = {0, 45, 20};
    model.joints.upstreamX = {0, 0, 0};
    model.joints.downstreamX = {40, 12.5, 25};
    model.joints.length = {40, 12.5, 25};
    return model;
}

// Only the seven sections printed for any model appear here. The pseudo-dynamic, probabilistic and
// incremental sections show up in the later tests once their switches are set.
TEST(ModelParametersReport, BareModelHoldsTheSectionsThatAreAlwaysPrinted)
{
    const ReportDocument report = modelParametersReport(twoJointModel());
    EXPECT_EQ(report.title, "KELVO - Model parameters");
    EXPECT_EQ(report.orientation, PageOrientation::portrait);
    EXPECT_THAT(
        headings(report),
        ElementsAre("General Information:", "Geometrical Dimensions & Concrete Volumetric Mass(ρ):",
                    "Material Properties:", "Rock Passive Shear Strength Properties:",
                    "Lift Joint(s):", "Pre-Cracked Lift Joint(s):", "Cracking options:"));
}

// Inertia is length cubed over twelve: 12.5³/12 = 162.76042 and 25³/12 = 1302.0833. The base row
// is numbered 2 + 1 = 3 and reads its length 500 from joints.length, while its span column still
// shows 40.
TEST(ModelParametersReport, LiftJointRowsEndWithTheBaseJointNumberedNPlusOne)
{
    TParametres model = twoJointModel();
    model.joints.length[0] = 500; // inertia 10 416 666.67 needs the exponent form
    EXPECT_THAT(
        rowTexts(bandAfter<ReportTable>(modelParametersReport(model), "Lift Joint(s):")),
        ElementsAre("   1       Lift   45.000     0.000    45.000    12.500    12.500  162.76042",
                    "   2       Lift   20.000     0.000    20.000    25.000    25.000  1302.0833",
                    "   3 Base joint    0.000     0.000     0.000    40.000   500.000  1.042E+07"));
}

// Only joint 2 has a crack, and its downstream fraction −0.25 of the 40 m length prints as 10.000.
// The crack slices of joint 1 and the base stay blank while their elevations still print.
TEST(ModelParametersReport, PreCrackSlicesAreBlankForAnUncrackedJoint)
{
    TParametres model = twoJointModel();
    model.joints.length[2] = 40;
    model.preCracks.down[2] = -0.25;
    EXPECT_THAT(
        rowTexts(
            bandAfter<ReportTable>(modelParametersReport(model), "Pre-Cracked Lift Joint(s):")),
        ElementsAre("   1       Lift   45.000                        45.000                     ",
                    "   2       Lift   20.000     0.000     0.000    20.000    10.000    25.000 ",
                    "   3 Base joint    0.000                         0.000                     "));
}

// Each material gets a Peak line and a Residual line, so Lift and the base material make four
// rows. The strength model index prints plus one: 1 shows as Option 2, and the residual model left
// at its default shows as Option 1.
TEST(ModelParametersReport, MaterialsTakeTwoLinesAndTheBaseJointComesLast)
{
    TParametres model = twoJointModel();
    TJointMaterial& lift = model.jointMaterials[1];
    lift.compressiveStrength = 30000;
    lift.tensileStrength = 1500;
    lift.peakCohesion = 500;
    lift.peakFrictionAngle = 45;
    lift.peakStrengthModel = 1;
    lift.residualFrictionAngle = 35;
    const ReportDocument report = modelParametersReport(model);
    const ReportTable& table = bandAfter<ReportTable>(report, "Material Properties:");
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].text,
              "      Lift  30000.0 1500.000    Peak:   500.000   45.000    0.000 Option 2");
    EXPECT_EQ(table.rows[1].text,
              std::string(28, ' ') + "Residual:     0.000   35.000    0.000 Option 1");
    EXPECT_EQ(table.rows[2].text.substr(0, 10), "Base joint");
}

// A section with no lift joints still gives one base row, numbered 1, in both joint tables.
TEST(ModelParametersReport, NoLiftJointsGivesOneRowNumberedOne)
{
    TParametres model = modelWithSection({40, 0, 10, 8, 0, 0, 0, 5, 0, 50, 60});
    model.joints.length = {40};
    const ReportDocument report = modelParametersReport(model);
    const auto rows = rowTexts(bandAfter<ReportTable>(report, "Lift Joint(s):"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 15), "   1 Base joint");
    EXPECT_EQ(rowTexts(bandAfter<ReportTable>(report, "Pre-Cracked Lift Joint(s):")).size(), 1u);
}

// Column titles are stacked lines joined by '/'. A title with an empty lower line reads 'ID/', and
// the unit mass title has an empty middle line, hence its double slash. The pseudo-dynamic block
// appears because pseudoDynamicDefined is set.
TEST(ModelParametersReport, ImperialUnitTextsSwitch)
{
    TParametres model = twoJointModel();
    model.imperialUnits = true;
    model.pseudoDynamicDefined = true;
    const ReportDocument report = modelParametersReport(model);
    EXPECT_THAT(columnTitles(bandAfter<ReportTable>(report, "Lift Joint(s):")),
                ElementsAre("ID/", "Material name/", "Elevation/(ft)", "Position x/(ft)",
                            "Elevation/(ft)", "Position x/(ft)", "Length/(ft)", "Inertia/(ft^4)"));
    EXPECT_THAT(columnTitles(bandAfter<ReportTable>(report, "Material Properties:")),
                ElementsAre("Material name/", "f'c/(ksf)", "ft/(ksf)", "Cohesion/(ksf)",
                            "Angle (φ)/(deg)", "σn/(ksf)", "Curve type/"));
    EXPECT_THAT(
        columnTitles(bandAfter<ReportTable>(report, "Rock Passive Shear Strength Properties:"))[1],
        "Unit mass//(lb/ft³)");
    const auto lines =
        fieldTexts(bandAfter<ReportBlocks>(report, "Pseudo-Dynamic (spectral method):"));
    EXPECT_THAT(lines, testing::Contains("Concrete Young's modulus (dynamic) =    27400 psi"));
    EXPECT_THAT(lines, testing::Contains("Foundation Young's modulus (dynamic) =    27400 psi"));
    EXPECT_THAT(lines, testing::Contains("Velocity of pressure waves in water = 1440.000 ft/sec"));
}

// Parameter 4 prints as Peak Friction coefficient with a blank unit slice, and parameter 9 as Silt
// volumetric weight in k/m³. Distribution 2 reads Log-Normal and 3 reads User def. The unset
// statistics of the second row still fill their slices with 0.000.
TEST(ModelParametersReport, MonteCarloRowsKeepTheirSlicesWithABlankUnit)
{
    TParametres model = twoJointModel();
    model.probabilisticAnalysisEnabled = true;
    model.probabilisticInputActive[0] = true;
    model.probabilisticInputParameter[0] = 4; // peak friction coefficient: no unit
    model.probabilisticMean[0] = 0.8;
    model.probabilisticStdDev[0] = 0.1;
    model.probabilisticLowerBound[0] = 0.5;
    model.probabilisticUpperBound[0] = 1.1;
    model.probabilisticDistribution[0] = 2;
    model.probabilisticInputActive[1] = true;
    model.probabilisticInputParameter[1] = 9;
    model.probabilisticDistribution[1] = 3;
    const auto rows = rowTexts(bandAfter<ReportTable>(
        modelParametersReport(model), "Probabilistic Analyses (Monte-Carlo Simulation):"));
    EXPECT_THAT(
        rows,
        ElementsAre(
            "Peak Friction coefficient         0.800     0.100     0.500     1.100 Log-Normal",
            "Silt volumetric weight   k/m³     0.000     0.000     0.000     0.000 User def. "));
}

// The joint arrays are regrown for three lift joints, with the base at elevation −2.5.
// incrementalJoint 0 is the base and prints as # 4, the lift count plus one. Loading 6 reads its
// first step from incrementalStart[5], which gives 10.000 kN.
TEST(ModelParametersReport, IncrementalAnalysisOfTheBaseJointShowsNumberNPlusOne)
{
    TParametres model = twoJointModel();
    model.liftJointCount = 3;
    allocateJointArrays(model, 3);
    model.joints.elevation = {-2.5, 50, 40, 30};
    model.incrementalAnalysisEnabled = true;
    model.incrementalJoint = 0;
    model.incrementalLoading = 6;
    model.incrementalStart[5] = 10;
    const auto lines = fieldTexts(
        bandAfter<ReportBlocks>(modelParametersReport(model), "Incremental Load Analyses:"));
    EXPECT_THAT(lines, testing::Contains("joint considered = #  4 Elev.=   -2.500"));
    EXPECT_THAT(lines, testing::Contains("Incremental load = Ice Load"));
    EXPECT_THAT(lines, testing::Contains("First step =   10.000 kN"));
}

// The four columns are the four families. Setting zeroTensileInitiation[1] turns the second
// initiation entry into ft = 0, while the other entries keep the ft / divisor form. Dynamic
// magnification fills only the third column, with ft * 1.500.
TEST(ModelParametersReport, CrackingOptionsTableOfTheFourFamilies)
{
    TParametres model = twoJointModel();
    model.zeroTensileInitiation[1] = true;
    const auto rows =
        rowTexts(bandAfter<ReportTable>(modelParametersReport(model), "Cracking options:"));
    EXPECT_THAT(
        rows,
        ElementsAre("Crack initiation:         ft / 3.000      ft = 0  ft / 1.000  ft / 3.000",
                    "Crack propagation:        ft /10.000  ft /10.000  ft /10.000  ft /10.000",
                    "Dynamic magnification:                            ft * 1.500"));
}

} // namespace
