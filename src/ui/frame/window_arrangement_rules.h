#pragma once

// Where the document windows go in the main window's area: a new one, and all of them when
// Window ▸ Cascade arranges them.

#include <optional>
#include <vector>

namespace kelvo::ui {

struct TWindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TWindowPlace&) const = default;
};

// The places of `count` cascaded windows, back to front, in an area of `areaWidth` ×
// `areaHeight` pixels: all of one size, each `step` pixels (a title bar) right of and below the
// one behind it, so that every title stays readable. The windows take the area less the room of
// the cascade, but never less than three fifths of it; when the cascade would run past the
// area, it starts again from the top left corner.
std::vector<TWindowPlace> cascadePlaces(int count, int areaWidth, int areaHeight, int step);

// The place of a new window of `width` × `height` pixels, in front of the active window
// `behind` (none when it is the first): one `step` right of and below it, or at the top left
// corner when it would not lie wholly inside the area there. A window larger than the area is
// made as large as the area; an area not laid out yet (no size) limits nothing.
TWindowPlace newWindowPlace(const std::optional<TWindowPlace>& behind, int width, int height,
                            int areaWidth, int areaHeight, int step);

} // namespace kelvo::ui
