/*
 * Implements the materials rules over the model's jointMaterials, where entry 0 is the base joint
 * and entries 1..materialCount are lift-joint materials. addMaterial and removeMaterials keep each
 * material's number equal to its index. Lift joints refer to a material by that number in
 * joints.materialIndex, so adding appends with the next number, changing touches properties only,
 * and removing renumbers the materials and the joints together. Names pass through storedName
 * before they are compared or stored, so they match what the file keeps.
 */
#include "ui/dialogs/joint_material/joint_material_dlg_rules.h"

#include "model/ansi_text.h"

#include <algorithm>
#include <map>

namespace kelvo::ui {

namespace {

// The name as the model file keeps it: its first characters in the file's single-byte code page.
std::string storedName(const std::string& typed)
{
    // The cut comes after the conversion, so the limit counts code-page characters: a 13-character
    // name keeps its first 10.
    const std::string stored = utf8ToAnsi(typed).substr(0, materialNameLength);
    return ansiToUtf8({reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()});
}

} // namespace

std::vector<std::string> materialNames(const TParametres& m)
{
    std::vector<std::string> names;
    for (int k = 1; k <= m.materialCount; ++k)
        names.push_back(m.jointMaterials[k].name);
    return names;
}

TJointMaterial newMaterialStart(const TParametres& m)
{
    // The copy also keeps the base joint's number 0; addMaterial gives it its own.
    TJointMaterial start = m.jointMaterials[0];
    start.name.clear();
    return start;
}

TMaterialCheck checkMaterial(const TJointMaterial& material, bool addMode,
                             const std::vector<std::string>& names)
{
    // The name is compared as it will be stored: two names that differ only beyond the stored
    // length would otherwise become two materials of the same name.
    if (addMode && std::find(names.begin(), names.end(), storedName(material.name)) != names.end())
        return {"Duplicate material name!", TMaterialField::name};
    // Outside add mode only this and the friction angles are tested.
    if (material.name.empty())
        return {"Material name is missing!", TMaterialField::name};
    return checkFrictionAngles(material);
}

TMaterialCheck checkFrictionAngles(const TJointMaterial& material)
{
    // Equal angles pass; only a peak strictly below the residual is refused.
    if (material.peakFrictionAngle < material.residualFrictionAngle)
        return {"Peak friction angle lower than Residual friction angle!",
                TMaterialField::peakFrictionAngle};
    return {};
}

void addMaterial(TParametres& m, TJointMaterial material)
{
    // Trims any entries beyond materialCount, so push_back lands at index materialCount + 1,
    // matching the number given below.
    m.jointMaterials.resize(m.materialCount + 1);
    material.number = m.materialCount + 1;
    material.name = storedName(material.name);
    m.jointMaterials.push_back(std::move(material));
    m.materialCount += 1;
}

void changeMaterial(TParametres& m, int k, const TJointMaterial& values)
{
    TJointMaterial& material = m.jointMaterials[k];
    material.compressiveStrength = values.compressiveStrength;
    material.tensileStrength = values.tensileStrength;
    material.peakCohesion = values.peakCohesion;
    material.peakFrictionAngle = values.peakFrictionAngle;
    material.peakCohesionStress = values.peakCohesionStress;
    material.peakStrengthModel = values.peakStrengthModel;
    material.residualCohesion = values.residualCohesion;
    material.residualFrictionAngle = values.residualFrictionAngle;
    material.residualCohesionStress = values.residualCohesionStress;
    material.residualStrengthModel = values.residualStrengthModel;
}

std::string materialInUseMessage(const std::string& name)
{
    return "Material " + name + " is used by at least one joint." + "\r" +
           "Remove all related joints before deleting this material";
}

std::vector<std::string> removeMaterials(TParametres& m, const std::vector<int>& rows)
{
    // Indexed by material index 0..materialCount; index 0 is never marked, so the base joint is
    // always kept.
    std::vector<bool> removed(m.materialCount + 1, false);
    std::vector<std::string> messages;
    std::vector<int> descending = rows;
    // Sorted high to low, so the messages come from the last selected row to the first; rows out
    // of range are skipped.
    std::sort(descending.rbegin(), descending.rend());
    for (int row : descending) {
        const int k = row + 1;
        if (k < 1 || k > m.materialCount)
            continue;
        const TJointMaterial& material = m.jointMaterials[k];
        // A material is in use when any lift joint 1..liftJointCount carries its number; the base
        // joint is not looked at.
        const bool inUse =
            std::any_of(m.joints.materialIndex.begin() + 1,
                        m.joints.materialIndex.begin() + 1 + m.liftJointCount,
                        [&](std::int32_t index) { return index == material.number; });
        if (inUse)
            messages.push_back(materialInUseMessage(material.name));
        else
            removed[k] = true;
    }

    TJointMaterials kept;
    for (int k = 0; k <= m.materialCount; ++k)
        if (!removed[k])
            kept.push_back(m.jointMaterials[k]);
    // Each joint's material is found by its former number and takes the material's new index;
    // the map is built before any joint changes so that a renumbered joint is not matched again.
    std::map<std::int32_t, std::int32_t> newNumber;
    for (int j = 0; j < static_cast<int>(kept.size()); ++j)
        newNumber.emplace(kept[j].number, j);
    // Example: with materials 0..3 numbered 0..3 and material 1 removed, the kept numbers 0, 2, 3
    // sit at indexes 0, 1, 2, so a joint on 3 moves to 2 and a joint on 2 moves to 1.
    for (int j = 1; j <= m.liftJointCount; ++j)
        if (auto found = newNumber.find(m.joints.materialIndex[j]); found != newNumber.end())
            m.joints.materialIndex[j] = found->second;
    // Only after the joints are remapped do the materials take their index as number.
    for (int j = 0; j < static_cast<int>(kept.size()); ++j)
        kept[j].number = j;
    m.jointMaterials = std::move(kept);
    m.materialCount = static_cast<std::int32_t>(m.jointMaterials.size()) - 1;
    return messages;
}

TRockProperties rockProperties(const TParametres& m)
{
    return {m.rockPassiveStrength, m.rockDensity,    m.rockCohesion,
            m.rockFrictionAngle,   m.rockWedgeAngle, m.rockPassiveStrengthFactor};
}

void applyMaterialOk(TParametres& m, TJointMaterial baseJoint, const TRockProperties& rock)
{
    // Whatever the fields held, entry 0 gets the fixed name and number 0.
    baseJoint.name = "Base joint";
    baseJoint.number = 0;
    m.jointMaterials[0] = baseJoint;
    m.rockPassiveStrength = rock.passiveStrength;
    m.rockDensity = rock.density;
    m.rockCohesion = rock.cohesion;
    m.rockFrictionAngle = rock.frictionAngle;
    m.rockWedgeAngle = rock.wedgeAngle;
    m.rockPassiveStrengthFactor = rock.strengthFactor;
    // sfMaterials is set only while at least one lift-joint material exists.
    m.setFlag(sfMaterials, m.materialCount > 0);
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
