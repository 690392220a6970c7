#pragma once

// Where every element of the scenic section drawing goes, in pixels of a picture of a given
// size. The painter only fills and strokes what this computes.

#include "geometry/polygon.h"
#include "model/parametres.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

// A pixel of the picture: column from the left, row from the top.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

using PixelPolygon = std::vector<PixelPoint>;

// How model coordinates map onto a picture of width × height pixels. The section fills 70 %
// of the picture, centred, at one scale in both directions.
struct ScenicFrame {
    int width = 0;          // W
    int height = 0;         // Hp
    double x0 = 0;          // leftmost abscissa, min(L2, 0)
    double y0 = 0;          // lowest elevation, min(A, B)
    double drawnHeight = 0; // Hd: up to the crest, the water levels and the masses
    double scale = 0;       // s, pixels per length unit
    int offsetX = 0;        // ox
    int offsetY = 0;        // oy
};

// The frame of the model's section in a width × height picture. Nothing (no value) when the
// geometry is not defined, the picture is empty or the dimensions give no finite scale.
std::optional<ScenicFrame> scenicFrame(const TParametres& model, int width, int height);

// The pixel where a model point is drawn.
PixelPoint toPixel(const ScenicFrame& frame, Point p);

// The model point under a pixel (the inverse of toPixel, without its rounding).
Point toModel(const ScenicFrame& frame, double column, double row);

// A text placed by the layout. `anchor` is the bottom-left corner of the text, or its
// bottom-right corner when `alignRight` is set.
struct TextLabel {
    std::string text;
    PixelPoint anchor;
    bool alignRight = false;
};

struct WaterBody {
    PixelPolygon outline;
    bool flood = false;
    TextLabel label; // "Operating" or "Flood" and the level, beside the surface
};

struct MassEllipse {
    PixelPoint centre;
    int halfWidth = 0;
    int halfHeight = 0;
};

// An applied force: a line from `tail` to `tip` (the point of application) and a three-point
// head, each non-zero component labelled with its value and unit.
struct ForceArrow {
    PixelPoint tail;
    PixelPoint tip;
    PixelPoint headLeft;
    PixelPoint headRight;
    std::vector<TextLabel> labels;
};

struct ScenicLayout {
    ScenicFrame frame;
    PixelPolygon foundation;
    std::vector<WaterBody> water; // back to front: flood water behind operating water
    PixelPolygon silt;            // empty when there is no silt to draw
    PixelPolygon ice;             // empty when there is no ice to draw
    PixelPolygon section;
    std::vector<std::pair<PixelPoint, PixelPoint>> liftJoints; // upstream end, downstream end
    // The drain line and the post-tensioning cables from their top to the bottom of the
    // picture, and the gallery (empty without drains).
    std::optional<std::pair<PixelPoint, PixelPoint>> drain;
    PixelPolygon gallery;
    std::vector<std::pair<PixelPoint, PixelPoint>> cables;
    std::vector<MassEllipse> masses;
    std::vector<ForceArrow> forces;
};

// The width in pixels of a text as the picture's font shows it.
using TextWidth = std::function<int(const std::string&)>;

// The whole scenic drawing of the model in a width × height picture, labels laid out for
// texts `textHeight` pixels high and as wide as `textWidth` says: inside the picture and
// clear of one another. Nothing when scenicFrame gives nothing.
std::optional<ScenicLayout> scenicLayout(const TParametres& model, int width, int height,
                                         int textHeight, const TextWidth& textWidth);

} // namespace kelvo
