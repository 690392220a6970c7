/*
 * Draws the report's fixed figures as VectorPicture objects: a lettered and dimensioned dam
 * section, two shear-strength sketches and three load legends. Coordinates grow downward, with the
 * crest at y 40 above the base at y 190. The legends share one schematic of foundation, reservoirs
 * and dam from schematicPicture, then add labelled arrows on top, black for static loads and red
 * for seismic ones. Items are appended in drawing order, so later shapes cover earlier ones. Only
 * dimensionFigure reads the model, and only to tilt the base by comparing heel and toe elevations.
 */
#include "output/report/report_pictures.h"

#include <cmath>
#include <initializer_list>

namespace kelvo {

namespace {

// write always uses this size; the shear-sketch option labels call text directly with size 8.
constexpr double textSize = 7;

// Always a black, solid, width-1 outline. It is closed and filled only when the caller asks.
PictureShape polyline(std::initializer_list<PicturePoint> points, bool closed = false,
                      FillStyle fill = FillStyle::none, PictureColor fillColor = colors::white)
{
    return {points, closed, colors::black, 1, LineStyle::solid, fill, fillColor};
}

void write(VectorPicture& p, PicturePoint at, std::string text,
           HorizontalAnchor horizontal = HorizontalAnchor::centre,
           VerticalAnchor vertical = VerticalAnchor::middle, PictureColor color = colors::black)
{
    p.text({at, std::move(text), textSize, horizontal, vertical, false, true, color});
}

// A line with a two-stroke head at `to`.
void arrow(VectorPicture& p, PicturePoint from, PicturePoint to, PictureColor color = colors::black)
{
    p.line(from, to, color, 1.2);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // A zero-length arrow keeps only its line, because the unit vector below would divide by zero.
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const double head = 6;
    // Each head stroke steps back 6 units along the line and 3 units to one side. For example, an
    // arrow along +x ending at (100,0) gets strokes ending at (94,-3) and (94,3).
    p.line(to, {to.x - head * ux + head / 2 * uy, to.y - head * uy - head / 2 * ux}, color, 1.2);
    p.line(to, {to.x - head * ux - head / 2 * uy, to.y - head * uy + head / 2 * ux}, color, 1.2);
}

// A dimension line between two points with its name at the middle.
void dimension(VectorPicture& p, PicturePoint from, PicturePoint to, std::string name,
               VerticalAnchor side = VerticalAnchor::bottom)
{
    // Two grey arrows drawn from the midpoint outward give a head at each end. With side bottom,
    // the text's lower edge sits 2 units above the line; with top, its upper edge sits 2 units
    // below.
    arrow(p, {(from.x + to.x) / 2, (from.y + to.y) / 2}, from, colors::grey);
    arrow(p, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to, colors::grey);
    write(p, {(from.x + to.x) / 2, (from.y + to.y) / 2 + (side == VerticalAnchor::bottom ? -2 : 2)},
          std::move(name), HorizontalAnchor::centre, side);
}

// The schematic section of the legends, with foundation, reservoirs and the dam.
struct Schematic {
    // Default layout coordinates. Each legend builds a default Schematic and passes it to
    // schematicPicture; the water levels are y values, 60 upstream and 165 downstream.
    PicturePoint heel{70, 190};
    PicturePoint toe{230, 190};
    PicturePoint crestUp{90, 40};
    PicturePoint crestDown{120, 40};
    PicturePoint slopeTop{125, 60};
    PicturePoint toeTop{230, 178};
    double upstreamWater = 60;
    double downstreamWater = 165;
};

VectorPicture schematicPicture(const Schematic& s)
{
    VectorPicture p;
    p.width = 320;
    p.height = 230;
    // The hatched foundation runs from the base line down to y 225 across the whole width. It is
    // drawn first so that everything else covers it.
    p.items.emplace_back(polyline({{10, s.heel.y}, {310, s.heel.y}, {310, 225}, {10, 225}}, true,
                                  FillStyle::diagonalHatch, colors::maroon));
    // The upstream water meets the dam face between heel.x + 10 at the surface and the heel at the
    // base. Any overlap is hidden by the white dam drawn afterwards.
    p.items.emplace_back(polyline({{10, s.upstreamWater},
                                   {s.heel.x + 10, s.upstreamWater},
                                   {s.heel.x, s.heel.y},
                                   {10, s.heel.y}},
                                  true, FillStyle::solid, PictureColor{200, 225, 255}));
    p.items.emplace_back(polyline({{s.toe.x - 15, s.downstreamWater},
                                   {310, s.downstreamWater},
                                   {310, s.heel.y},
                                   {s.toe.x, s.heel.y},
                                   {s.toe.x - 15, s.heel.y}},
                                  true, FillStyle::solid, PictureColor{200, 225, 255}));
    // The dam goes up vertically from the heel to y 160, then slopes to the crest and down the
    // downstream face to the toe. It is filled white so that it masks the water under it.
    p.items.emplace_back(
        polyline({s.heel, {s.heel.x, 160}, s.crestUp, s.crestDown, s.slopeTop, s.toeTop, s.toe},
                 true, FillStyle::solid, colors::white));
    return p;
}

} // namespace

VectorPicture dimensionFigure(const TParametres& model)
{
    VectorPicture p;
    p.width = 200;
    p.height = 190;
    const double a = model.heelElevation;
    const double b = model.toeElevation;
    // Whichever end has the higher elevation is drawn higher. For example, heel 100 and toe 95
    // give heelY 140 and toeY 160; equal elevations give 150 for both.
    const double heelY = a > b ? 140 : (a < b ? 160 : 150);
    const double toeY = a > b ? 160 : (a < b ? 140 : 150);
    const PicturePoint heel{30, heelY};
    const PicturePoint toe{180, toeY};
    const PicturePoint batterFoot{30, 115};
    const PicturePoint batterTop{50, 80};
    const PicturePoint crestUp{50, 30};
    const PicturePoint crestDown{75, 30};
    const PicturePoint slopeTop{85, 50};
    const PicturePoint toeTop{180, toeY - 15};
    p.items.emplace_back(
        polyline({heel, batterFoot, batterTop, crestUp, crestDown, slopeTop, toeTop, toe}, true,
                 FillStyle::solid, colors::white));
    // The foundation surfaces H and I beside the section.
    p.line({5, heelY - 8}, {30, heelY - 8}, colors::maroon);
    p.line({180, toeY - 6}, {198, toeY - 6}, colors::maroon);
    write(p, {6, heelY - 10}, "H", HorizontalAnchor::left, VerticalAnchor::bottom, colors::maroon);
    write(p, {196, toeY - 8}, "I", HorizontalAnchor::right, VerticalAnchor::bottom, colors::maroon);
    // The letters A to G label the vertices of the section, each placed 3 units outside its point.
    write(p, {heel.x - 3, heel.y}, "A", HorizontalAnchor::right);
    write(p, {toe.x + 3, toe.y}, "B", HorizontalAnchor::left);
    write(p, {batterFoot.x - 3, batterFoot.y}, "C", HorizontalAnchor::right);
    write(p, {toeTop.x + 3, toeTop.y}, "D", HorizontalAnchor::left);
    write(p, {batterTop.x - 3, batterTop.y}, "E", HorizontalAnchor::right);
    write(p, {slopeTop.x + 3, slopeTop.y}, "F", HorizontalAnchor::left);
    write(p, {crestUp.x + 12, crestUp.y - 2}, "G", HorizontalAnchor::centre,
          VerticalAnchor::bottom);
    // L2 and L4 share the row at y 12, L3 spans from 50 to 85 at y 22 with its name below, and L1
    // measures the base width along y 180.
    dimension(p, {30, 12}, {50, 12}, "L2");
    dimension(p, {50, 12}, {75, 12}, "L4");
    dimension(p, {50, 22}, {85, 22}, "L3", VerticalAnchor::top);
    dimension(p, {30, 180}, {180, 180}, "L1");
    return p;
}

// Draws two sketches 200 units apart. Option 1 is a straight envelope with intercept c and angle
// φ. Option 2 starts at the origin and bends at a dotted σn mark into a second line labelled c, φ.
VectorPicture shearStrengthSketches()
{
    VectorPicture p;
    p.width = 400;
    p.height = 130;
    for (int option = 0; option < 2; ++option) {
        const double x0 = 30 + option * 200;
        const double y0 = 105;
        arrow(p, {x0, y0}, {x0 + 150, y0});
        arrow(p, {x0, y0}, {x0, y0 - 95});
        write(p, {x0 + 152, y0}, "σn", HorizontalAnchor::left);
        write(p, {x0 - 4, y0 - 92}, "τ", HorizontalAnchor::right);
        if (option == 0) {
            p.line({x0, y0 - 25}, {x0 + 140, y0 - 85}, colors::blue, 1.5);
            write(p, {x0 - 4, y0 - 25}, "c", HorizontalAnchor::right);
            write(p, {x0 + 70, y0 - 60}, "φ", HorizontalAnchor::left, VerticalAnchor::top);
        } else {
            p.line({x0, y0}, {x0 + 50, y0 - 50}, colors::blue, 1.5);
            p.line({x0 + 50, y0 - 50}, {x0 + 140, y0 - 82}, colors::blue, 1.5);
            p.line({x0 + 50, y0}, {x0 + 50, y0 - 50}, colors::grey, 1, LineStyle::dotted);
            write(p, {x0 + 50, y0 + 2}, "σn", HorizontalAnchor::centre, VerticalAnchor::top);
            write(p, {x0 + 95, y0 - 68}, "c, φ", HorizontalAnchor::left, VerticalAnchor::top);
        }
        p.text({{x0 + 75, 128},
                option == 0 ? "Option 1" : "Option 2",
                8,
                HorizontalAnchor::centre,
                VerticalAnchor::bottom,
                true});
    }
    return p;
}

// Each force draws an arrow and writes its name at a separate point, so every label position is
// set by hand beside its arrow.
VectorPicture staticLoadsLegend()
{
    const Schematic s;
    VectorPicture p = schematicPicture(s);
    const auto force = [&](PicturePoint from, PicturePoint to, const char* name, PicturePoint at) {
        arrow(p, from, to);
        write(p, at, name);
    };
    force({105, 100}, {105, 135}, "D", {113, 118});
    force({20, 150}, {55, 150}, "Hnu", {30, 142});
    force({60, 75}, {60, 105}, "Vnu", {48, 90});
    force({300, 180}, {265, 180}, "Hd", {290, 172});
    force({245, 150}, {245, 170}, "Vnd", {258, 158});
    force({150, 222}, {150, 196}, "U", {160, 212});
    force({20, 60}, {72, 60}, "I", {30, 53});
    force({30, 178}, {62, 178}, "Sh", {35, 170});
    force({80, 150}, {80, 170}, "Sv", {90, 152});
    force({105, 10}, {105, 36}, "Pc", {115, 18});
    force({190, 90}, {175, 120}, "Pd", {193, 105});
    force({140, 75}, {165, 75}, "Fh", {160, 68});
    force({150, 95}, {150, 115}, "Fv", {160, 100});
    return p;
}

// Same schematic as the static legend, but with red arrows and labels for the seismic loads.
VectorPicture pseudoStaticLoadsLegend()
{
    const Schematic s;
    VectorPicture p = schematicPicture(s);
    const auto force = [&](PicturePoint from, PicturePoint to, const char* name, PicturePoint at) {
        arrow(p, from, to, colors::red);
        write(p, at, name, HorizontalAnchor::centre, VerticalAnchor::middle, colors::red);
    };
    force({110, 120}, {150, 120}, "Qh", {130, 112});
    force({110, 125}, {110, 150}, "Qv", {100, 140});
    force({20, 140}, {60, 140}, "Hdu", {35, 132});
    force({55, 80}, {55, 110}, "Vdu", {44, 95});
    force({300, 182}, {262, 182}, "Hdd", {285, 174});
    force({245, 150}, {245, 172}, "Vdd", {258, 160});
    force({25, 180}, {62, 180}, "Sdh", {35, 172});
    force({80, 150}, {80, 172}, "Sdv", {92, 152});
    force({150, 60}, {180, 60}, "Mdh", {165, 52});
    force({160, 65}, {160, 90}, "Mdv", {172, 80});
    return p;
}

// Uses the red style of the pseudo-static legend. The last arrow carries three names in one label,
// written to the right of its head.
VectorPicture pseudoDynamicLoadsLegend()
{
    const Schematic s;
    VectorPicture p = schematicPicture(s);
    const auto force = [&](PicturePoint from, PicturePoint to, const char* name, PicturePoint at) {
        arrow(p, from, to, colors::red);
        write(p, at, name, HorizontalAnchor::centre, VerticalAnchor::middle, colors::red);
    };
    force({110, 90}, {150, 90}, "Eq1", {130, 82});
    force({110, 130}, {150, 130}, "Eqs", {130, 122});
    force({120, 140}, {120, 165}, "Eqv", {132, 155});
    force({20, 110}, {60, 110}, "Hd1", {35, 102});
    force({20, 150}, {60, 150}, "Hds", {35, 142});
    force({55, 70}, {55, 95}, "Vdu", {44, 82});
    force({180, 100}, {225, 100}, "Em1, Ems, Emc", {230, 92});
    return p;
}

} // namespace kelvo
