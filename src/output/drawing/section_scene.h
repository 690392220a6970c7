#pragma once

// The section as the reports draw it: the foundation, the water levels with their level
// symbols, the silt, the outline, the joints, the drains and the post-tensioning cables, placed
// with fitSectionPoint.

#include "model/parametres.h"
#include "output/drawing/vector_picture.h"

namespace kelvo {

// Where the scene lies in its picture.
struct SceneFrame {
    double margin = 0.1; // relative margin given to fitSectionPoint
    int fitWidth = 0;    // the width given to fitSectionPoint
    int height = 0;
    int shift = 0; // subtracted from every column fitSectionPoint gives
    int left = 0;  // columns of the foundation's side edges
    int right = 0;
    int symbol = 0;      // lo: length of the water lines and size of the level symbols
    double textSize = 6; // points
    bool labels = true;  // elevations written beside the foundation, levels and silt
};

enum class SceneLevels { normalAndFlood, normal, flood };

PicturePoint scenePoint(const TParametres& model, const SceneFrame& frame, double x, double y);

// Items drawn under the per-joint items: foundation, water levels, silt and the section outline.
void drawSceneBackground(VectorPicture& picture, const TParametres& model, const SceneFrame& frame,
                         SceneLevels levels);

// The drains with their gallery and the post-tensioning cables, drawn over the joints.
void drawDrainsAndCables(VectorPicture& picture, const TParametres& model, const SceneFrame& frame);

// Size in picture units (96 to the inch) of the model parameters report's section drawing.
constexpr int reportSectionDrawingWidth = 500;
constexpr int reportSectionDrawingHeight = 400;

// The section drawing of the model parameters report: the scene with every water level, the
// lift joints as dotted lines and the elevations written.
VectorPicture sectionDrawing(const TParametres& model, int width, int height);

} // namespace kelvo
