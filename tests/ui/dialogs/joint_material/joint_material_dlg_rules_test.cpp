/*
 * Tests, with GoogleTest, the widget-free rules behind the joint materials dialogs by applying
 * checkMaterial, addMaterial, newMaterialStart, changeMaterial, removeMaterials and
 * applyMaterialOk straight to a TParametres. Lift-joint materials sit in jointMaterials from slot
 * 1, numbered by their place, with slot 0 the base joint. Joints refer to a material through
 * joints.materialIndex, so removing a material renumbers the rest and the joints that use them.
 * checkMaterial returns a message together with the field to focus, and both are empty and none
 * for a material it accepts.
 */
#include "ui/dialogs/joint_material/joint_material_dlg_rules.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// A tensile strength of 100 and a peak angle of 45 above the residual 35 make this material pass
// the check unless a test changes the angles.
TJointMaterial material(const std::string& name, double peak = 45, double residual = 35)
{
    TJointMaterial m;
    m.name = name;
    m.peakFrictionAngle = peak;
    m.residualFrictionAngle = residual;
    m.tensileStrength = 100;
    return m;
}

// Materials 1 "A", 2 "B", 3 "C"; lift joints 1 and 2 use materials 1 and 3.
TParametres threeMaterials()
{
    TParametres m;
    initNewModel(m);
    for (const char* name : {"A", "B", "C"})
        addMaterial(m, material(name));
    m.liftJointCount = 2;
    allocateJointArrays(m, 2);
    // Entry 0 stands for the base joint; lift joints 1 and 2 use materials 1 and 3.
    m.joints.materialIndex = {0, 1, 3};
    return m;
}

// addMode is true for creation; message and field are what the check should report.
struct CheckCase {
    const char* name;
    TJointMaterial material;
    bool addMode;
    const char* message;
    TMaterialField field;
};

class MaterialCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(MaterialCheckTest, RefusesWithTheMessageOfTheFault)
{
    const auto& c = GetParam();
    const std::vector<std::string> names = {"Concrete", "Weak joint"};
    const TMaterialCheck check = checkMaterial(c.material, c.addMode, names);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.field, c.field);
}

// Names are compared case-sensitively and after being cut to ten characters. "Concrete " has nine
// characters and stays distinct, while "Weak joint 2" cuts to "Weak joint" and is a duplicate.
// Outside add mode the name of an existing material passes.
INSTANTIATE_TEST_SUITE_P(
    Materials, MaterialCheckTest,
    testing::Values(
        CheckCase{"New", material("Rock"), true, "", TMaterialField::none},
        CheckCase{"Duplicate", material("Concrete"), true, "Duplicate material name!",
                  TMaterialField::name},
        CheckCase{"OtherCase", material("concrete"), true, "", TMaterialField::none},
        CheckCase{"TrailingBlank", material("Concrete "), true, "", TMaterialField::none},
        CheckCase{"DuplicateOnceCut", material("Weak joint 2"), true, "Duplicate material name!",
                  TMaterialField::name},
        CheckCase{"EditKeepsItsName", material("Concrete"), false, "", TMaterialField::none},
        CheckCase{"Empty", material(""), true, "Material name is missing!", TMaterialField::name},
        CheckCase{"PeakBelowResidual", material("Rock", 40, 45), true,
                  "Peak friction angle lower than Residual friction angle!",
                  TMaterialField::peakFrictionAngle},
        CheckCase{"EqualAngles", material("Rock", 40, 40), true, "", TMaterialField::none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddMaterial, NumbersItByItsPlaceAndCutsItsName)
{
    TParametres m;
    initNewModel(m);
    addMaterial(m, material("Concrete"));
    addMaterial(m, material("A long name of"));
    // Ten characters as the model file counts them, not ten bytes of UTF-8.
    addMaterial(m, material("B\u00e9ton arm\u00e9 2"));
    EXPECT_EQ(m.materialCount, 3);
    // Four slots are the three materials plus the base joint in slot 0.
    ASSERT_EQ(m.jointMaterials.size(), 4u);
    EXPECT_EQ(m.jointMaterials[2].number, 2);
    EXPECT_EQ(m.jointMaterials[2].name, "A long nam");
    EXPECT_EQ(materialNames(m),
              (std::vector<std::string>{"Concrete", "A long nam", "B\u00e9ton arm\u00e9"}));
}

TEST(NewMaterial, StartsFromTheStoredBaseJoint)
{
    TParametres m;
    initNewModel(m);
    m.jointMaterials[0].peakCohesion = 123;
    // The start copies the stored base joint's values but leaves the name empty.
    const TJointMaterial start = newMaterialStart(m);
    EXPECT_EQ(start.peakCohesion, 123);
    EXPECT_EQ(start.name, "");
}

TEST(ChangeMaterial, KeepsItsNameAndNumber)
{
    TParametres m = threeMaterials();
    TJointMaterial values = material("Other", 50, 30);
    values.number = 9;
    values.peakStrengthModel = 1;
    // The values given carry another name and number, but only the strength values are taken into
    // slot 2.
    changeMaterial(m, 2, values);
    EXPECT_EQ(m.jointMaterials[2].name, "B");
    EXPECT_EQ(m.jointMaterials[2].number, 2);
    EXPECT_EQ(m.jointMaterials[2].peakFrictionAngle, 50);
    EXPECT_EQ(m.jointMaterials[2].peakStrengthModel, 1);
}

TEST(RemoveMaterials, RenumbersTheMaterialsAndTheJointsThatUseThem)
{
    TParametres m = threeMaterials();
    // Row 1 is material 2 "B", which no joint uses. "C" moves to slot 2 and is numbered 2, and
    // joint 2's index follows it from 3 to 2.
    EXPECT_TRUE(removeMaterials(m, {1}).empty());
    EXPECT_EQ(materialNames(m), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(m.materialCount, 2);
    EXPECT_EQ(m.jointMaterials[2].number, 2);
    EXPECT_EQ(m.joints.materialIndex, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST(RemoveMaterials, KeepsAMaterialInUseAndRemovesTheOthers)
{
    TParametres m = threeMaterials();
    const auto messages = removeMaterials(m, {0, 1, 2});
    // "A" and "C" are both in use and both stay, with the message for "C" before the one for "A",
    // from the last selected row back; "B" goes.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Material C is used by at least one joint.\rRemove all related joints "
                            "before deleting this material",
                            "Material A is used by at least one joint.\rRemove all related joints "
                            "before deleting this material"}));
    EXPECT_EQ(materialNames(m), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(m.joints.materialIndex, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST(RemoveMaterials, OutOfOrderNumbersAreNotRenumberedTwice)
{
    TParametres m = threeMaterials();
    // The trailing comment already names the swapped order; after the removal, numbers are given
    // by place, so "A" becomes 1 and "B" 2. Joint 1 goes from 2 to 1 and joint 2 from 1 to 2, each
    // mapped once from its old number and not mapped again by the later change.
    m.jointMaterials[1].number = 2; // "A" numbered 2, "B" numbered 1: an old file's order
    m.jointMaterials[2].number = 1;
    m.joints.materialIndex = {0, 2, 1};           // "A" and "B"
    EXPECT_TRUE(removeMaterials(m, {2}).empty()); // "C"
    EXPECT_EQ(m.joints.materialIndex, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST(MaterialOk, StoresTheBaseJointAndTheRockEvenWithoutPassiveStrength)
{
    TParametres m;
    initNewModel(m);
    m.setFlag(sfAnalysed);
    TJointMaterial base = m.jointMaterials[0];
    base.name = "whatever";
    base.tensileStrength = 55;
    // OK resets the base joint's name to "Base joint" but keeps its other values, and stores the
    // rock values even with passive strength off. It clears sfAnalysed, and leaves sfMaterials off
    // while there are no lift-joint materials.
    applyMaterialOk(m, base, {false, 2600, 10, 40, 25, 0.5});
    EXPECT_EQ(m.jointMaterials[0].name, "Base joint");
    EXPECT_EQ(m.jointMaterials[0].tensileStrength, 55);
    EXPECT_FALSE(m.rockPassiveStrength);
    EXPECT_EQ(m.rockDensity, 2600);
    EXPECT_EQ(m.rockWedgeAngle, 25);
    EXPECT_EQ(m.rockPassiveStrengthFactor, 0.5);
    EXPECT_FALSE(m.hasFlag(sfMaterials));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));

    addMaterial(m, material("A"));
    // With one material present, applying OK with the model's own rock properties sets
    // sfMaterials.
    applyMaterialOk(m, base, rockProperties(m));
    EXPECT_TRUE(m.hasFlag(sfMaterials));
}

} // namespace
