/*
 * Tests the uplift dialog's rules without any widgets. It covers the mapping between guideline
 * combo items and stored guideline codes, the warning when the drain option under cracking differs
 * from the guideline, and the way applyUpliftOk stores a TUpliftValues into the model. It also
 * covers which boxes upliftEnabling enables or shows, and the sketch and comment chosen. The last
 * test covers the per-joint list from computedDrainEffectiveness. Values are read from the model
 * with upliftValues, edited, and applied back, in the order the dialog follows at OK.
 */
#include "ui/dialogs/uplift/uplift_dlg_rules.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Indices of the guideline combo items. They differ from the stored guideline codes.
constexpr int cdsaItem = 0, usaceItem = 1, ferc1999Item = 2, ferc1991Item = 3, usbrItem = 4;

// A 40 m base from elevation 100 to a crest at 160, drained 5 m from the heel from a gallery
// at 104, under USACE with the cracking drain option 2 (code 0), analysed.
TParametres drainedSection()
{
    TParametres m;
    initNewModel(m);
    m.baseLength = 40;
    m.heelElevation = m.toeElevation = 100;
    m.crestElevation = 160;
    m.upliftGuideline = m.upliftGuidelineCopy = ugUsace1995;
    m.drainsPresent = true;
    m.drainX = 5;
    m.galleryElevation = 104;
    m.highestDrainedElevation = 104;
    m.drainEffectivenessValue = 0.5;
    m.crackedDrainOption = 0;
    m.setFlag(sfDrains);
    m.setFlag(sfAnalysed);
    return m;
}

} // namespace

TEST(UpliftDlgRules, GuidelineItemsStoreTheirCodes)
{
    // Item i stores codes[i], so items 2 and 3 store codes 5 and 2. The loop checks the mapping
    // both ways.
    const std::uint8_t codes[] = {0, 1, 5, 2, 4};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(guidelineCodeOfItem(item), codes[item]) << upliftGuidelineItems[item];
        EXPECT_EQ(guidelineItemOfCode(codes[item]), item) << upliftGuidelineItems[item];
    }
    // Code 3 has no item and falls back to the first item.
    EXPECT_EQ(guidelineItemOfCode(3), 0);
}

TEST(UpliftDlgRules, WarnsWhenTheDrainOptionUnderCrackingDiffersFromTheGuideline)
{
    // One text serves both FERC guidelines.
    const std::string ferc = "Please check the drainage section in the cracking options\r"
                             "the FERC guideline for drain under cracking condition is not the "
                             "selected one";
    struct Case {
        std::uint8_t guideline;
        std::uint8_t crackedDrainOption;
        std::string warning;
    };
    // For each guideline, the first option code listed gives an empty string and the second gives
    // that guideline's warning text.
    const Case cases[] = {
        {ugCdsa1995, 3, ""},
        {ugCdsa1995, 0,
         "Please check consistency between the drainage system and the cracking options.\r"
         "CDSA guideline for drain under cracking condition is not the selected one."},
        {ugUsace1995, 0, ""},
        {ugUsace1995, 3,
         "Please check the drainage section in the cracking options\rthe USACE guideline for "
         "drain under cracking condition is not the selected one"},
        {ugFerc1991, 1, ""},
        {ugFerc1991, 2, ferc},
        {ugFerc1999, 1, ""},
        {ugFerc1999, 0, ferc},
        {ugUsbr1987, 3, ""},
        {ugUsbr1987, 1,
         "Please check the drainage section in the cracking options\rthe USBR guideline for "
         "drain under cracking condition is not the selected one"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drainConsistencyWarning(c.guideline, c.crackedDrainOption), c.warning)
            << int(c.guideline) << " with option code " << int(c.crackedDrainOption);
}

TEST(UpliftDlgRules, NoDrainsKeepsTheDrainDataButMarksTheModelUndrained)
{
    TParametres m = drainedSection();
    m.internalUplift = true; // left by an earlier FERC 1991 choice
    TUpliftValues values = upliftValues(m);
    values.drainsPresent = false;
    values.drainX = 30;
    values.guidelineItem = ferc1999Item; // expects option 3, the model has option 2

    // With drains off, no warning is returned even though the guideline and the drain option
    // differ.
    EXPECT_EQ(applyUpliftOk(m, values), "");
    EXPECT_FALSE(m.drainsPresent);
    EXPECT_FALSE(m.hasFlag(sfDrains));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
    // The chosen guideline goes into both guideline fields. internalUplift is cleared because the
    // guideline is no longer FERC 1991.
    EXPECT_EQ(m.upliftGuideline, ugFerc1999);
    EXPECT_EQ(m.upliftGuidelineCopy, ugFerc1999);
    EXPECT_FALSE(m.internalUplift);
    // The drain values are not stored while drains are off. The drain position stays at 5, not the
    // 30 given.
    EXPECT_EQ(m.drainX, 5);
    EXPECT_EQ(m.drainEffectivenessValue, 0.5);
}

TEST(UpliftDlgRules, OkWithDrainsStoresEveryDrainValueWithinItsLimits)
{
    TParametres m = drainedSection();
    m.drainsPresent = false;
    m.setFlag(sfDrains, false);
    TUpliftValues values = upliftValues(m);
    // FERC 1991 with drains on and option code 0. The model has no matching option, so a warning
    // comes back.
    values.guidelineItem = ferc1991Item;
    values.drainsPresent = true;
    values.drainX = 55; // beyond the 40 m base
    values.galleryElevation = 110;
    values.drainAboveGallery = true;
    values.highestDrainedElevation = 180; // above the crest
    values.computeEffectiveness = true;
    values.drainEfficiency.drainDiameter = 0.15;
    values.drainEfficiency.drainSpacing = 3;
    values.cdsaAlternative = 2;
    values.cdsaK2 = 0.4;

    EXPECT_NE(applyUpliftOk(m, values), "");
    EXPECT_TRUE(m.drainsPresent);
    EXPECT_TRUE(m.hasFlag(sfDrains));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
    EXPECT_EQ(m.upliftGuideline, ugFerc1991);
    // FERC 1991 sets internalUplift.
    EXPECT_TRUE(m.internalUplift);
    // Limits are applied at OK. A drain position of 55 becomes the 40 m base length, and a highest
    // drained elevation of 180 becomes the crest at 160.
    EXPECT_EQ(m.drainX, 40);
    EXPECT_EQ(m.galleryElevation, 110);
    EXPECT_TRUE(m.drainAboveGallery);
    EXPECT_EQ(m.highestDrainedElevation, 160);
    EXPECT_TRUE(m.drainEfficiency.computeEffectiveness);
    EXPECT_EQ(m.drainEfficiency.drainDiameter, 0.15);
    EXPECT_EQ(m.drainEfficiency.drainSpacing, 3);
    // The CDSA alternative and K2 are stored even though the guideline chosen is FERC 1991.
    EXPECT_EQ(m.cdsaAlternative, 2);
    EXPECT_EQ(m.cdsaK2, 0.4);
}

TEST(UpliftDlgRules, BoxesFollowTheDrainsTheGuidelineAndTheChoices)
{
    struct Case {
        const char* name;
        TUpliftValues values;
        TUpliftEnabling expected;
    };
    // A default TUpliftValues with only the CDSA item chosen; the other cases are built from it or
    // beside it.
    TUpliftValues noDrains;
    noDrains.guidelineItem = cdsaItem;
    TUpliftValues cdsaAlternative2 = noDrains;
    cdsaAlternative2.drainsPresent = true;
    cdsaAlternative2.cdsaAlternative = 2;
    TUpliftValues usbrComputed;
    usbrComputed.guidelineItem = usbrItem;
    usbrComputed.drainsPresent = true;
    usbrComputed.computeEffectiveness = true;
    usbrComputed.drainAboveGallery = true;
    // The three cases cover drains off, CDSA alternative 2 with drains, and USBR with a computed
    // effectiveness and drains above the gallery.
    const Case cases[] = {
        {"no drains", noDrains, {false, true, false, false, false, false, false, false}},
        {"CDSA alternative 2",
         cdsaAlternative2,
         {true, true, false, true, false, false, true, false}},
        {"USBR, effectiveness computed, drains above the gallery",
         usbrComputed,
         {true, false, true, false, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each field of the result is compared on its own, so a failure names the box that
        // differs.
        const TUpliftEnabling e = upliftEnabling(c.values);
        EXPECT_EQ(e.drainGroups, c.expected.drainGroups);
        EXPECT_EQ(e.cdsaAlternativeVisible, c.expected.cdsaAlternativeVisible);
        EXPECT_EQ(e.effectivenessVisible, c.expected.effectivenessVisible);
        EXPECT_EQ(e.effectivenessBox, c.expected.effectivenessBox);
        EXPECT_EQ(e.clickHere, c.expected.clickHere);
        EXPECT_EQ(e.k1Box, c.expected.k1Box);
        EXPECT_EQ(e.k2Box, c.expected.k2Box);
        EXPECT_EQ(e.highestDrainedBox, c.expected.highestDrainedBox);
    }
}

TEST(UpliftDlgRules, PictureAndCommentFollowTheGuideline)
{
    // Without drains the sketch is the undrained one. With drains each guideline picks its own,
    // and both FERC guidelines share the USACE sketch.
    EXPECT_EQ(upliftPicture(usaceItem, false), TUpliftPicture::noDrain);
    EXPECT_EQ(upliftPicture(cdsaItem, true), TUpliftPicture::alternativesCdsa);
    EXPECT_EQ(upliftPicture(ferc1999Item, true), TUpliftPicture::alternativesUsace);
    EXPECT_EQ(upliftPicture(ferc1991Item, true), TUpliftPicture::alternativesUsace);
    EXPECT_EQ(upliftPicture(usbrItem, true), TUpliftPicture::alternativesUsbr);
    EXPECT_EQ(upliftComment(ferc1991Item)[1], "KELVO will do calculations using total stresses.");
    EXPECT_EQ(upliftComment(ferc1999Item)[1],
              "KELVO will do calculations using effective stresses.");
}

namespace {

TEST(UpliftDlgRules, ComputedEffectivenessOnceAnalysedAsTheReportListsIt)
{
    TParametres computed = drainedSection();
    // Two lift joints plus the base. Index 0 of the joint arrays is the base, at 100.
    computed.liftJointCount = 2;
    computed.joints.upstreamY = {100, 150, 125};
    computed.drainEfficiency.computeEffectiveness = true;
    computed.drainEfficiency.effectiveness = {0.62, 0, 0.48}; // joint 1 above the drains

    const std::vector<TComputedEffectiveness> lines = computedDrainEffectiveness(computed);
    // Joint 1, whose effectiveness is 0, does not appear. Joint 2 comes before the base.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].joint, "2");
    EXPECT_EQ(lines[0].elevation, 125);
    EXPECT_EQ(lines[0].effectiveness, 0.48);
    EXPECT_EQ(lines[1].joint, "Base");
    EXPECT_EQ(lines[1].elevation, 100);
    EXPECT_EQ(lines[1].effectiveness, 0.62);

    struct Case {
        const char* what;
        void (*change)(TParametres&);
    };
    // Each change alone empties the list. The last one keeps fewer effectiveness values than the
    // joints, as left by an analysis made before they were added.
    for (const Case& c : {
             Case{"not analysed", [](TParametres& m) { m.setFlag(sfAnalysed, false); }},
             Case{"effectiveness given",
                  [](TParametres& m) { m.drainEfficiency.computeEffectiveness = false; }},
             Case{"no drains", [](TParametres& m) { m.drainsPresent = false; }},
             Case{"analysed before joints were added",
                  [](TParametres& m) { m.drainEfficiency.effectiveness = {0.62}; }},
         }) {
        TParametres m = computed;
        c.change(m);
        EXPECT_TRUE(computedDrainEffectiveness(m).empty()) << c.what;
    }
}

} // namespace
