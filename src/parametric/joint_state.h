#pragma once

#include "model/parametres.h"

#include <array>
#include <vector>

namespace kelvo {

// Entry j of every per-joint array of a model (geometry, loads, cracks, uplift diagrams,
// stresses, resultants, safety factors, closed cracks and drain effectiveness), taken once so
// that the joint can be put back into that state before each re-analysis. The snapshot points
// into the model it was taken from, which must outlive it and keep its array sizes.
class JointStateSnapshot {
  public:
    JointStateSnapshot(TParametres& model, int joint);

    // Writes the remembered values back into the model.
    void restore() const;

  private:
    std::vector<double*> places_;
    std::vector<double> values_;
    std::array<TClosedCrack*, combinationCount> closedPlaces_{};
    std::array<TClosedCrack, combinationCount> closedValues_{};
};

} // namespace kelvo
