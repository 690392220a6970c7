#pragma once

// The drawings of the stability drawings report, for one load combination: the stress drawing
// (cracks, normal stress and uplift diagrams on every joint, the end stresses in two side
// tables) and the stability drawing (cracks, middle thirds, resultant of every joint, and the
// safety factors and resultants in a table).

#include "model/parametres.h"
#include "output/drawing/vector_picture.h"

namespace kelvo {

enum class StabilityDrawingKind { stress, stability };

// Size of a drawing in picture units, 96 to the inch.
constexpr int stabilityDrawingWidth = 960;
constexpr int stabilityDrawingHeight = 580;

// The scales of a drawing, in picture units.
struct StabilityDrawingScales {
    int span = 0;         // S: from the lower end of the base joint up to the higher end of joint 1
    int diagramDepth = 0; // G: the largest stress or pressure is drawn this far from its joint
    int arrowLength = 0;  // the resultant arrows
    double stressScale = 0; // P: the largest uplift pressure or end normal stress (absolute)
};

StabilityDrawingScales stabilityDrawingScales(const TParametres& model, int combination);

// The title of a drawing, e.g. "Usual combination (stability analysis)".
std::string stabilityDrawingTitle(const TParametres& model, int combination,
                                  StabilityDrawingKind kind);

VectorPicture stabilityDrawing(const TParametres& model, int combination,
                               StabilityDrawingKind kind);

} // namespace kelvo
