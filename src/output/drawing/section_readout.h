#pragma once

// The status-bar texts of the mouse position over a section drawing.

#include "geometry/polygon.h"

#include <string>

namespace kelvo {

struct SectionReadout {
    std::string x;         // "x = %9.3f" and the length unit
    std::string elevation; // "el. %9.3f" and the length unit
};

SectionReadout sectionReadout(Point p, bool imperial);

} // namespace kelvo
