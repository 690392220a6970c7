#pragma once

// The rules of the joint materials dialogs: the list of lift-joint materials, the checks of a
// new or changed material, the removal of unused materials with the renumbering of the joints,
// and what OK writes into the model.

#include "model/parametres.h"

#include <string>
#include <vector>

namespace kelvo::ui {

// A material name is stored with at most this many characters, as the model file counts them.
constexpr std::size_t materialNameLength = 10;

// The names of the lift-joint materials 1..materialCount, in order.
std::vector<std::string> materialNames(const TParametres& model);

// What a new material starts with: the stored properties of the base joint's material.
TJointMaterial newMaterialStart(const TParametres& model);

// The field a refused material sends the focus to.
enum class TMaterialField { none, name, peakFrictionAngle };

struct TMaterialCheck {
    std::string message; // empty when the material is accepted
    TMaterialField field = TMaterialField::none;
};

// The checks of OK in the material dialog. In add mode the name, as it will be stored, must not
// be one of `names` (case and blanks count) and must not be empty; the peak friction angle must
// not be lower than the residual one.
TMaterialCheck checkMaterial(const TJointMaterial& material, bool addMode,
                             const std::vector<std::string>& names);

// The check of OK in the materials dialog on the base joint's material: as for a lift-joint
// material, its peak friction angle must not be lower than its residual one.
TMaterialCheck checkFrictionAngles(const TJointMaterial& material);

// Appends `material` as material materialCount + 1, its name cut to its stored length.
void addMaterial(TParametres& model, TJointMaterial material);

// Gives material `k` (1..materialCount) the strengths, cohesions, angles, stresses and models of
// `values`; its name and number stay.
void changeMaterial(TParametres& model, int k, const TJointMaterial& values);

// The message of a material that a lift joint still uses.
std::string materialInUseMessage(const std::string& name);

// Removes the materials of the given rows of the list (row r is material r + 1) that no lift
// joint uses, renumbers the materials by their index and the joints with them. Returns the
// messages of the materials kept because they are in use, from the last row to the first.
std::vector<std::string> removeMaterials(TParametres& model, const std::vector<int>& rows);

// The properties of the rock downstream of the toe.
struct TRockProperties {
    bool passiveStrength = false;
    double density = 0;
    double cohesion = 0;
    double frictionAngle = 0;
    double wedgeAngle = 0;
    double strengthFactor = 0;
};
TRockProperties rockProperties(const TParametres& model);

// What OK writes: the base joint's material (named "Base joint") and the rock properties; the
// materials flag follows the count and the model is no longer analysed.
void applyMaterialOk(TParametres& model, TJointMaterial baseJoint, const TRockProperties& rock);

} // namespace kelvo::ui
