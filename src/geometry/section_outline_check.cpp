#include "geometry/section_outline_check.h"

#include "geometry/section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kelvo {

namespace {

struct NamedDimension {
    double TParametres::*field;
    const char* name;
};

constexpr std::array<NamedDimension, 11> outlineDimensions{{
    {&TParametres::baseLength, "L1"},
    {&TParametres::upstreamOffset, "L2"},
    {&TParametres::downstreamSlopeOffset, "L3"},
    {&TParametres::crestWidth, "L4"},
    {&TParametres::heelElevation, "elev. A"},
    {&TParametres::toeElevation, "elev. B"},
    {&TParametres::upstreamBatterBottomElevation, "elev. C"},
    {&TParametres::downstreamToeTopElevation, "elev. D"},
    {&TParametres::upstreamBatterTopElevation, "elev. E"},
    {&TParametres::downstreamSlopeTopElevation, "elev. F"},
    {&TParametres::crestElevation, "elev. G"},
}};

// The edge from outline vertex k to vertex k + 1 (the last one back to the toe), with the
// dimensions that place it.
constexpr std::array<const char*, sectionVertexCount> edgeNames{
    "the downstream toe face (L1, B, D)",
    "the downstream slope (L1, L2, L3, D, F)",
    "the upper downstream face (L2, L3, L4, F, G)",
    "the crest (L2, L4, G)",
    "the upstream face (L2, E, G)",
    "the upstream batter (L2, C, E)",
    "the upstream face below the batter (A, C)",
    "the base (L1, A, B)",
};

struct Edge {
    Point from;
    Point to;
    int name;
};

// The edges of the outline of some length, in their order round it.
std::vector<Edge> outlineEdges(const SectionOutline& v)
{
    std::vector<Edge> edges;
    for (int k = 0; k < sectionVertexCount; ++k) {
        const Point from = v[k];
        const Point to = v[(k + 1) % sectionVertexCount];
        if (from.x != to.x || from.y != to.y)
            edges.push_back({from, to, k});
    }
    return edges;
}

// Decides on which side of a line a point lies, counting as on the line what rounding of the
// dimensions can put beside it.
class Orientation {
  public:
    explicit Orientation(const SectionOutline& v)
    {
        double size = 0;
        for (const Point& a : v)
            for (const Point& b : v)
                size = std::max({size, std::abs(a.x - b.x), std::abs(a.y - b.y)});
        tolerance_ = 1e-12 * size * size;
    }

    // -1, 0 or 1: c right of, on, or left of the line from a to b.
    int side(Point a, Point b, Point c) const
    {
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return cross > tolerance_ ? 1 : cross < -tolerance_ ? -1 : 0;
    }

    // Whether the closed segments meet, by crossing or by touching.
    bool meet(const Edge& p, const Edge& q) const
    {
        const int s1 = side(p.from, p.to, q.from);
        const int s2 = side(p.from, p.to, q.to);
        const int s3 = side(q.from, q.to, p.from);
        const int s4 = side(q.from, q.to, p.to);
        if (s1 * s2 < 0 && s3 * s4 < 0)
            return true;
        return (s1 == 0 && within(p, q.from)) || (s2 == 0 && within(p, q.to)) ||
               (s3 == 0 && within(q, p.from)) || (s4 == 0 && within(q, p.to));
    }

    // Whether `next`, which starts where `edge` ends, turns straight back along it.
    bool foldsBack(const Edge& edge, const Edge& next) const
    {
        const double dot = (edge.to.x - edge.from.x) * (next.to.x - next.from.x) +
                           (edge.to.y - edge.from.y) * (next.to.y - next.from.y);
        return side(edge.from, edge.to, next.to) == 0 && dot < 0;
    }

  private:
    // A point known to lie on the line of the edge lies on the edge itself.
    static bool within(const Edge& e, Point p)
    {
        return std::min(e.from.x, e.to.x) <= p.x && p.x <= std::max(e.from.x, e.to.x) &&
               std::min(e.from.y, e.to.y) <= p.y && p.y <= std::max(e.from.y, e.to.y);
    }

    double tolerance_ = 0;
};

std::optional<std::string> crossingEdges(const SectionOutline& v)
{
    const std::vector<Edge> edges = outlineEdges(v);
    const Orientation orientation(v);
    const std::size_t n = edges.size();
    const auto crossing = [](const Edge& a, const Edge& b) {
        return std::string("The section outline crosses itself: ") + edgeNames[a.name] + " meets " +
               edgeNames[b.name] + ".";
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Edge& next = edges[(i + 1) % n];
        if (orientation.foldsBack(edges[i], next))
            return crossing(edges[i], next);
        // Edges that share no vertex round the outline must not meet at all.
        for (std::size_t k = i + 2; k < n; ++k)
            if (!(i == 0 && k == n - 1) && orientation.meet(edges[i], edges[k]))
                return crossing(edges[i], edges[k]);
    }
    return std::nullopt;
}

double outlineArea(const SectionOutline& v)
{
    double twice = 0;
    for (int k = 0; k < sectionVertexCount; ++k) {
        const Point& a = v[k];
        const Point& b = v[(k + 1) % sectionVertexCount];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

} // namespace

std::optional<std::string> impossibleSectionReason(const TParametres& model)
{
    for (const auto& [field, name] : outlineDimensions)
        if (!std::isfinite(model.*field))
            return std::string("The section dimension ") + name + " is not a number.";
    if (!(model.baseLength > 0))
        return std::string("The section has no base: L1 must be greater than 0.");
    if (model.crestElevation <= model.heelElevation && model.crestElevation <= model.toeElevation)
        return std::string(
            "The section has no height: elev. G must be above elev. A or above elev. B.");
    const SectionOutline v = sectionOutline(model);
    if (auto crossing = crossingEdges(v))
        return crossing;
    if (!(outlineArea(v) > 0))
        return std::string("The section outline encloses no area.");
    return std::nullopt;
}

void requirePossibleSection(const TParametres& model)
{
    if (const auto reason = impossibleSectionReason(model))
        throw ESectionError(*reason);
}

} // namespace kelvo
