/*
 * Computes window rectangles, in coordinates of the main window's area, for cascading all document
 * windows and for placing a new one. Both are pure functions with no shared state.
 */
#include "ui/frame/window_arrangement_rules.h"

#include <algorithm>

namespace kelvo::ui {

std::vector<TWindowPlace> cascadePlaces(int count, int areaWidth, int areaHeight, int step)
{
    std::vector<TWindowPlace> places;
    if (count <= 0)
        return places;
    const int room = step * (count - 1);
    // Example: area 1000 × 600, step 25, count 5. The room is 100, the width max(900, 600, 1) =
    // 900 and the height max(500, 360, 1) = 500.
    const int width = std::max({areaWidth - room, areaWidth * 3 / 5, 1});
    const int height = std::max({areaHeight - room, areaHeight * 3 / 5, 1});
    // How many windows fit along the diagonal before the next one would pass an edge.
    const int fitting =
        step > 0 ? 1 + std::max(std::min(areaWidth - width, areaHeight - height), 0) / step : count;
    for (int i = 0; i < count; ++i) {
        // The offset wraps back to the corner after `fitting` windows. With fitting 5 the offsets
        // run 0, 25, 50, 75, 100, 0, …
        const int offset = step * (i % fitting);
        places.push_back({offset, offset, width, height});
    }
    return places;
}

TWindowPlace newWindowPlace(const std::optional<TWindowPlace>& behind, int width, int height,
                            int areaWidth, int areaHeight, int step)
{
    // A zero or negative area size means the area is not laid out yet. Then the size is not
    // clamped and the wrap check below is skipped.
    const bool laidOut = areaWidth > 0 && areaHeight > 0;
    TWindowPlace place{0, 0, laidOut ? std::min(width, areaWidth) : width,
                       laidOut ? std::min(height, areaHeight) : height};
    if (behind) {
        place.x = behind->x + step;
        place.y = behind->y + step;
    }
    // The check comes after the step, so a window pushed past any edge starts again at (0, 0).
    if (laidOut && (place.x < 0 || place.y < 0 || place.x + place.width > areaWidth ||
                    place.y + place.height > areaHeight)) {
        place.x = 0;
        place.y = 0;
    }
    return place;
}

} // namespace kelvo::ui
