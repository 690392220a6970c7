#pragma once

// The rules of the lift joints dialog: the joint table kept from the top down, the generation of
// equally spaced joints, the creation and removal of single joints, the rows of its lists and
// what OK writes into the model.

#include "model/parametres.h"

#include <string>
#include <vector>

namespace kelvo::ui {

// One lift joint with everything that goes along with it when the joints are rebuilt.
struct TJointRow {
    double elevation = 0;
    std::int32_t materialIndex = 0; // the `number` of its material
    double angle = 0;
    double preCrackUp = 0;
    double preCrackDown = 0;
    bool probabilistic = false; // the joint of the Monte-Carlo analysis
    bool incremental = false;   // the joint of the incremental load analysis
};

// The lift joints 1..liftJointCount of the model, in order.
std::vector<TJointRow> jointRows(const TParametres& model);

// Sorts the rows from the highest down and makes them the lift joints of `model`: every
// per-joint array and the pre-existing cracks are recreated with zeros (the base joint's cracks
// too), and the Monte-Carlo and incremental joints follow their rows or fall back to the base
// joint.
void rebuildJoints(TParametres& model, std::vector<TJointRow> rows);

// True when `elevation` printed with three decimals is that of one of the rows.
bool duplicatesJoint(double elevation, const std::vector<TJointRow>& rows);

// The most lift joints a model takes from this dialog: the reports number the joints in three
// digits, the base joint after the lift joints.
constexpr int maxLiftJointCount = 998;

// Why Generate or Create refused to go beyond maxLiftJointCount.
constexpr const char* tooManyJointsFromIncrementMessage =
    "Increment too small: the lift joints would be more than 998, the most a model takes.";
constexpr const char* tooManyJointsMessage =
    "The model already has 998 lift joints, the most it takes.";

// What the Generate button creates: joints from `first` every `increment` up to `last` (and up to
// half an increment beyond), skipping duplicates and elevations outside the dam without a word.
// Nothing happens unless increment > 0, first < last and increment <= last - first. Returns
// tooManyJointsFromIncrementMessage, and adds nothing, when the joints would be more than
// maxLiftJointCount.
struct TJointRange {
    double first = 0;
    double last = 0;
    double increment = 0;
};
std::string generateJoints(TParametres& model, const TJointRange& range, double angle,
                           std::int32_t materialNumber);

// The message of a single joint outside the dam.
constexpr const char* jointOutsideDamMessage = "Lift joint is not within dam!";

// Creates one joint at `elevation`; returns jointOutsideDamMessage (and adds nothing) when it does
// not lie within the dam, tooManyJointsMessage when the model has no room for it. A duplicate is
// skipped without a word.
std::string createJoint(TParametres& model, double elevation, double angle,
                        std::int32_t materialNumber);

// Removes the lift joints of the given rows of the joints list (row r is joint r + 1).
void removeJoints(TParametres& model, const std::vector<int>& rows);

// The `number`s of the materials the two material lists offer (materials 1..materialCount).
std::vector<std::int32_t> offeredMaterials(const TParametres& model);

// The name of the material whose `number` is `materialNumber`; empty when there is none.
std::string materialName(const TParametres& model, std::int32_t materialNumber);

// The row of lift joint `joint` in the joints list: "%9.3f   " and its material's name.
std::string jointListRow(const TParametres& model, int joint);

// The pre-existing cracks of the base joint, kept aside while the joints are edited.
struct TBaseJointCracks {
    double up = 0;
    double down = 0;
};
TBaseJointCracks baseJointCracks(const TParametres& model);

// What OK writes: the lift-joint flag follows the count, the model is no longer analysed, the
// base joint gets its cracks back, the drain effectiveness is reset for the new joints and the
// base joint is rebuilt from the dimensions.
void applyJointOk(TParametres& model, const TBaseJointCracks& baseCracks);

} // namespace kelvo::ui
