/*
 * Saves and puts back one joint's entries across the model's per-joint arrays by keeping a pointer
 * to each entry beside its value, so restore writes the saved values back through the pointers
 * without walking the model again.
 */
#include "parametric/joint_state.h"

#include "model/per_joint_arrays.h"

namespace kelvo {

JointStateSnapshot::JointStateSnapshot(TParametres& model, int joint)
{
    const auto j = static_cast<std::size_t>(joint);
    forEachPerJointDoubleArray(model, [&](PerJointArray& a) { places_.push_back(&a[j]); });
    // Drain effectiveness is saved only when its array reaches the joint.
    if (j < model.drainEfficiency.effectiveness.size())
        places_.push_back(&model.drainEfficiency.effectiveness[j]);
    values_.reserve(places_.size());
    for (const double* p : places_)
        values_.push_back(*p);
    for (std::size_t c = 0; c < closedPlaces_.size(); ++c) {
        closedPlaces_[c] = &model.joints.closedCracks[c][j];
        closedValues_[c] = *closedPlaces_[c];
    }
}

void JointStateSnapshot::restore() const
{
    for (std::size_t i = 0; i < places_.size(); ++i)
        *places_[i] = values_[i];
    for (std::size_t c = 0; c < closedPlaces_.size(); ++c)
        *closedPlaces_[c] = closedValues_[c];
}

} // namespace kelvo
