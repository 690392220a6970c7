/*
 * Checks the loads report built from a dam model by reading its tables, headings and blocks back
 * through the report fixture helpers. Each test starts from the bare section or from
 * threeJointModel and sets only the inputs a rule depends on. It then builds either the whole
 * report with loadsReport or just the uplift rows with upliftLoadRows. Rows are compared character
 * for character or by fixed-width substrings, so any change to a column width or number format
 * shows up here.
 */
#include "output/report/report_loads.h"

#include "geometry/section_fixture.h"
#include "output/report/report_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace kelvo;
using namespace kelvo::test;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Three horizontal lift joints at 45, 30 and 15 m over a 40 m base from elevation 0 to 60,
// a normal reservoir at 50 m.
TParametres threeJointModel()
{
    // Index 0 of every joint array is the base joint and indices 1 to 3 are the lift joints in the
    // order given here, so the base takes number 4 in the report rows.
    TParametres model =
        modelWithSection({40, 0, 10, 8, 0, 0, 0, 5, 0, 50, 60}, {{45, 0}, {30, 0}, {15, 0}});
    model.stateFlags = (1u << sfGeometry) | (1u << sfNormalLevel);
    model.upstreamNormalLevel = 50;
    model.joints.elevation = {0, 45, 30, 15};
    model.joints.upstreamY = {0, 45, 30, 15};
    model.joints.downstreamY = {0, 45, 30, 15};
    model.joints.upstreamX = {0, 0, 0, 0};
    // The base runs from x = 0 to 40, while the lift joints end at 12, 22 and 32, so a joint is
    // shorter the higher it sits.
    model.joints.downstreamX = {40, 12, 22, 32};
    return model;
}

// With no lift joint the base is the only row and takes number 1. The self weight −12345.5 prints
// with three decimals and the four other columns stay at zero.
TEST(LoadsReport, NoLiftJointsPrintsOnlyTheBaseRowNumberedOne)
{
    TParametres model = modelWithSection({40, 0, 10, 8, 0, 0, 0, 5, 0, 50, 60});
    model.jointLoads.selfWeight() = {-12345.5};
    EXPECT_THAT(rowTexts(bandAfter<ReportTable>(
                    loadsReport(model), "Dam Self-Weight (D) & Added Mass(es) Weight (Mv):")),
                ElementsAre("  1     Base     -12345.500          0.000          0.000          "
                            "0.000          0.000 "));
}

TEST(LoadsReport, HydrostaticRowsOnlyForJointsUnderTheLevelAndAlwaysTheBase)
{
    TParametres model = threeJointModel();
    model.upstreamNormalLevel = 10; // below every lift joint
    // Slot 0 is the base, and its 490.5 is the only value printed. The lift joints at 45, 30 and
    // 15 m are all above the 10 m level and get no row.
    model.jointLoads.upstreamHydrostaticHNormal() = {490.5, 0, 0, 0};
    EXPECT_THAT(
        rowTexts(bandAfter<ReportTable>(
            loadsReport(model), "Upstream Hydrostatic Forces - Operating level (Hnu & Vnu):")),
        ElementsAre("  4     Base        490.500          0.000          0.000          "
                    "0.000 "));
}

TEST(LoadsReport, UsbrFactorsOnlyWhereTheDrainLineCrossesTheJoint)
{
    TParametres model = threeJointModel();
    model.upliftGuideline = 4;
    model.drainsPresent = true;
    model.drainX = 5;
    model.galleryElevation = 2;
    model.drainAboveGallery = true;
    model.highestDrainedElevation = 35; // reaches joints 2 and 3, not joint 1
    // Slots 2 and 3 feed joints 2 (30 m) and 3 (15 m). Slot 1 belongs to joint 1 at 45 m, which is
    // above the 35 m drained elevation, so 0.25 and 0.75 never appear.
    model.jointLoads.usbrUpliftRatio(1) = {0.5, 0.25, 0.375, 0.125};
    model.jointLoads.usbrUpliftRatio(2) = {0.5, 0.75, 0.875, 0.625};
    const std::vector<std::string> rows = rowTexts(upliftLoadRows(model));
    const std::string none(10, ' ');
    ASSERT_EQ(rows.size(), 4u);
    // Characters 33 to 42 and 63 to 72 are the two ten-wide factor slices. Rows run joint 1, 2, 3,
    // then the base.
    EXPECT_EQ(rows[0].substr(33, 10), none);
    EXPECT_EQ(rows[1].substr(33, 10), "  0.37500 ");
    EXPECT_EQ(rows[1].substr(63, 10), "  0.87500 ");
    EXPECT_EQ(rows[2].substr(33, 10), "  0.12500 ");
    EXPECT_EQ(rows[3].substr(33, 10), "  0.50000 "); // the base is not above the gallery
    EXPECT_EQ(rows[3].substr(0, 13), "  4     Base ");

    // Lowering the gallery to −1 m leaves the base at 0 m above it, and the base's factor slice
    // goes blank.
    model.galleryElevation = -1;
    EXPECT_EQ(upliftLoadRows(model)[3].text.substr(33, 10), none);
}

TEST(LoadsReport, UpliftListsAJointUnderTheDownstreamLevelOnly)
{
    TParametres model = threeJointModel();
    model.upstreamNormalLevel = 20;
    model.downstreamNormalLevel = 40; // joint 2 (30 m) is above 20 upstream but under 40 downstream
    // Joint 1 at 45 m is above both levels and is dropped. Joints 2, 3 and the base remain, which
    // gives three rows.
    const std::vector<std::string> rows = rowTexts(upliftLoadRows(model));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 3), "  2");
    EXPECT_EQ(rows[1].substr(0, 3), "  3");
}

TEST(LoadsReport, VerticalPseudoDynamicTablesNeedAVerticalAcceleration)
{
    TParametres model = threeJointModel();
    model.pseudoDynamicDefined = true;
    // Setting pseudoDynamicDefined alone brings in the first mode table. The vertical tables need
    // a nonzero vertical acceleration, and then both the stress and the stability versions appear.
    const auto withoutVertical = headings(loadsReport(model));
    EXPECT_THAT(withoutVertical,
                Contains("Pseudo-dynamic (Stress Analysis) First mode forces (Eq1, Hd1 & Em1):"));
    EXPECT_THAT(withoutVertical,
                Not(Contains("Pseudo-dynamic (Stress Analysis) Vertical forces (Eqv & Vdu):")));
    model.peakVerticalAcceleration = 0.1;
    const auto withVertical = headings(loadsReport(model));
    EXPECT_THAT(withVertical,
                Contains("Pseudo-dynamic (Stress Analysis) Vertical forces (Eqv & Vdu):"));
    EXPECT_THAT(withVertical,
                Contains("Pseudo-dynamic (Stability Analysis) Vertical forces (Eqv' & Vdu'):"));
}

TEST(LoadsReport, ImperialConstantsAreLabelledInKips)
{
    TParametres model = threeJointModel();
    model.imperialUnits = true;
    model.pseudoDynamicDefined = true;
    model.generalizedMass = 12.5;
    model.hydrostaticForce = 3;
    // The mass prints with three decimals and the forces with two. B1 is never set here and still
    // prints as 0.00 kip.
    const auto lines = fieldTexts(
        bandAfter<ReportBlocks>(loadsReport(model), "Pseudo-dynamic - constants results:"));
    EXPECT_THAT(lines, Contains("M1   12.500 kip"));
    EXPECT_THAT(lines, Contains("Fst     3.00 kip"));
    EXPECT_THAT(lines, Contains("B1     0.00 kip"));
}

} // namespace
