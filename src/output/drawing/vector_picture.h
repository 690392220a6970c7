#pragma once

// A picture drawn by the program as vector shapes in its own units (y downward, origin at the
// top left), so that it prints sharp at any size: the section drawings, the stability
// drawings, the sketches and legends of the reports.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kelvo {

struct PictureColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PictureColor&) const = default;
};

namespace colors {
constexpr PictureColor black{0, 0, 0};
constexpr PictureColor white{255, 255, 255};
constexpr PictureColor maroon{128, 0, 0};
constexpr PictureColor blue{0, 0, 255};
constexpr PictureColor olive{128, 128, 0};
constexpr PictureColor silver{192, 192, 192};
constexpr PictureColor red{255, 0, 0};
constexpr PictureColor grey{128, 128, 128};
} // namespace colors

struct PicturePoint {
    double x = 0;
    double y = 0;
    bool operator==(const PicturePoint&) const = default;
};

enum class LineStyle { solid, dotted, dashDot };
enum class FillStyle { none, solid, diagonalHatch };

// A polyline, closed into a polygon when `closed`.
struct PictureShape {
    std::vector<PicturePoint> points;
    bool closed = false;
    PictureColor color = colors::black;
    double lineWidth = 1;
    LineStyle line = LineStyle::solid;
    FillStyle fill = FillStyle::none;
    PictureColor fillColor = colors::white;
};

enum class HorizontalAnchor { left, centre, right };
// Where `at` lies on the text: its bottom edge, its middle or its top edge.
enum class VerticalAnchor { bottom, middle, top };

struct PictureText {
    PicturePoint at;
    std::string text;
    double pointSize = 7;
    HorizontalAnchor horizontal = HorizontalAnchor::left;
    VerticalAnchor vertical = VerticalAnchor::bottom;
    bool bold = false;
    bool italic = false;
    PictureColor color = colors::black;
};

using PictureItem = std::variant<PictureShape, PictureText>;

struct VectorPicture {
    double width = 0;
    double height = 0;
    double unitsPerInch = 96; // gives text point sizes their size in picture units
    std::vector<PictureItem> items;

    bool empty() const { return items.empty(); }
    void line(PicturePoint from, PicturePoint to, PictureColor color = colors::black,
              double lineWidth = 1, LineStyle style = LineStyle::solid)
    {
        items.emplace_back(PictureShape{{from, to}, false, color, lineWidth, style});
    }
    void text(PictureText text) { items.emplace_back(std::move(text)); }
};

} // namespace kelvo
