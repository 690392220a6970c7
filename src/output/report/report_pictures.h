#pragma once

// The explanatory pictures of the reports, drawn by the program: the dimension figure of the
// section, the sketches of the two shear strength curves and the legends of the loads.

#include "model/parametres.h"
#include "output/drawing/vector_picture.h"

namespace kelvo {

// The section with its dimensions L1 to L4 and elevations A to I, its base drawn level, falling
// or rising downstream as the model's heel (A) and toe (B) compare.
VectorPicture dimensionFigure(const TParametres& model);

// The shear strength curves "Option 1" (straight) and "Option 2" (through the origin up to the
// stress that mobilises cohesion), side by side.
VectorPicture shearStrengthSketches();

// The legends of the loads report: the static, pseudo-static and pseudo-dynamic loads on a
// section, each with the symbols its tables use.
VectorPicture staticLoadsLegend();
VectorPicture pseudoStaticLoadsLegend();
VectorPicture pseudoDynamicLoadsLegend();

} // namespace kelvo
