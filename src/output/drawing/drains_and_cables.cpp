/*
 * Turns the model's drain, gallery and post-tension settings into drawable lines and a rectangle
 * in model coordinates, keeping only the items the model enables.
 */
#include "output/drawing/drains_and_cables.h"

#include <cmath>
#include <numbers>

namespace kelvo {

DrainsAndCables drainsAndCables(const TParametres& m)
{
    DrainsAndCables items;
    if (m.drainsPresent) {
        // The drain is a vertical line. It starts at the highest drained elevation when drains run
        // above the gallery, otherwise at the gallery floor.
        const double top = m.drainAboveGallery ? m.highestDrainedElevation : m.galleryElevation;
        items.drain = DownwardLine{{m.drainX, top}, 0};
        // The gallery size is fixed per unit system, not scaled to the section: 2 m by 2.5 m, or 6
        // ft by 8 ft.
        const double halfWidth = m.imperialUnits ? 3 : 1;
        const double height = m.imperialUnits ? 8 : 2.5;
        items.gallery = Gallery{{m.drainX - halfWidth, m.galleryElevation},
                                {m.drainX + halfWidth, m.galleryElevation + height}};
    }
    if (m.hasFlag(sfPostTension)) {
        // A cable is added only when its force is positive, so the list holds zero, one or two
        // cables. An inclined cable at 60° leans tan 30° ≈ 0.577 upstream per unit of drop, and
        // one at 90° stays vertical.
        if (m.postTensionForce > 0)
            items.cables.push_back(
                {{m.upstreamOffset + m.postTensionPosition, m.crestElevation}, 0});
        // The inclined cable leans upstream as it goes down: its angle is measured from the
        // horizontal.
        if (m.postTensionForce2 > 0)
            items.cables.push_back({{m.postTensionX, m.postTensionElevation},
                                    std::tan((90 - m.postTensionAngle) * std::numbers::pi / 180)});
    }
    return items;
}

} // namespace kelvo
