#pragma once

namespace kelvo {

// One load per unit length of dam with the coordinate of its line of action: the elevation
// of a horizontal force, the x of a vertical force. A load that does not act is {0, 0}.
struct PointLoad {
    double force = 0;
    double point = 0;
};

} // namespace kelvo
