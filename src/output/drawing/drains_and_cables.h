#pragma once

// The drains, their inspection gallery and the post-tensioning cables of a section, in model
// coordinates, for every drawing of the section: each line starts at its top and runs down to
// the bottom of the picture that shows it.

#include "geometry/polygon.h"
#include "model/parametres.h"

#include <optional>
#include <vector>

namespace kelvo {

// A line from `top` down to the bottom of a picture, moving `upstreamPerDrop` toward upstream
// for each unit it drops.
struct DownwardLine {
    Point top;
    double upstreamPerDrop = 0;
};

// The gallery: 2 m wide and 2.5 m high in metres, 6 ft wide and 8 ft high in feet, on its
// floor at `galleryElevation` around the drain line.
struct Gallery {
    Point lowerUpstream;
    Point upperDownstream;
};

struct DrainsAndCables {
    std::optional<DownwardLine> drain; // from the highest drained elevation or the gallery
    std::optional<Gallery> gallery;
    std::vector<DownwardLine> cables; // the cable from the crest, the one from the downstream face
};

DrainsAndCables drainsAndCables(const TParametres& model);

} // namespace kelvo
