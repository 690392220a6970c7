/*
 * Defines the nineteen diagram shapes U1 to U19 as point sequences of distance and head. They are
 * built from UpliftQuantities and, for some, a heel or drain head from the caller, with the
 * 1-based indices of the ligament ends. Shapes differ by which of upstream crack, drain and
 * downstream crack they contain and by whether the upstream crack ends before or past the drain.
 * Heads along cracks are carried from their source by the elevation change and clipped at zero.
 */
#include "analysis/uplift_shapes.h"

#include "geometry/numeric.h"

#include <algorithm>

namespace kelvo {

namespace {

// Heads carried along a crack from its source, never below 0 (see UpliftQuantities).

// Reservoir head carried along an upstream crack to the drain.
double reservoirHeadAtDrain(const UpliftQuantities& q)
{
    // The reservoir head moved along the crack to the drain is J + (sd/T)·δ; J = 20, sd/T = 0.2, δ
    // = 5 give 21.
    return std::max(0.0, q.J + q.sd / q.T * q.delta);
}

// Head at the upstream crack tip past the drain: the drain head carried along the crack.
double pastDrainTipHead(const UpliftQuantities& q, double drainHead)
{
    // From the drain at fraction sd/T to the tip at cu, the head changes by (cu − sd/T)·δ; drain
    // head 6, cu = 0.5, sd/T = 0.2, δ = 5 give 7.5.
    return std::max(0.0, drainHead + (q.cu - q.sd / q.T) * q.delta);
}

} // namespace

UpliftDiagram upliftU1(const UpliftQuantities& q, double heelHead)
{
    // A straight line from the heel head to the tailwater head, with no crack or drain.
    return makeDiagram({{0, heelHead}, {q.T, q.K}}, 1, 8);
}

// The same line broken at the drain.
UpliftDiagram upliftU2(const UpliftQuantities& q, double drainHead)
{
    return makeDiagram({{0, q.J}, {q.sd, drainHead}, {q.T, q.K}}, 1, 8);
}

UpliftDiagram upliftU3(const UpliftQuantities& q)
{
    // When fully cracked, the line runs from the heel to the tip head at T, so the ligament
    // shrinks to point 2.
    if (q.fullyCracked)
        return makeDiagram({{0, q.J}, {q.T, q.upstreamTipHead()}}, 1, 2);
    return makeDiagram({{0, q.J}, {q.upstreamTip(), q.upstreamTipHead()}, {q.T, q.K}}, 1, 8);
}

UpliftDiagram upliftU4(const UpliftQuantities& q, double drainHead)
{
    // An upstream crack ending before the drain; the head stays linear from the tip to the drain.
    return makeDiagram(
        {{0, q.J}, {q.upstreamTip(), q.upstreamTipHead()}, {q.sd, drainHead}, {q.T, q.K}}, 1, 8);
}

UpliftDiagram upliftU5(const UpliftQuantities& q, double heelHead)
{
    // A downstream crack filled from the tailwater, its head carried up the crack to the tip.
    return makeDiagram({{0, heelHead}, {q.downstreamTip(), q.downstreamTipHead()}, {q.T, q.K}}, 1,
                       3);
}

UpliftDiagram upliftU6(const UpliftQuantities& q, double drainHead)
{
    return makeDiagram(
        {{0, q.J}, {q.sd, drainHead}, {q.downstreamTip(), q.downstreamTipHead()}, {q.T, q.K}}, 1,
        4);
}

UpliftDiagram upliftU7(const UpliftQuantities& q, double drainHead)
{
    // A crack past the drain: the reservoir head reaches the drain, drops to the drain head in a
    // vertical jump, and the drain head is then carried on to the tip.
    const UpliftPoint heel{0, q.J};
    const UpliftPoint beforeDrain{q.sd, reservoirHeadAtDrain(q)};
    const UpliftPoint drain{q.sd, drainHead};
    const UpliftPoint tip{q.upstreamTip(), pastDrainTipHead(q, drainHead)};
    if (q.fullyCracked)
        return makeDiagram({heel, beforeDrain, drain, tip}, 1, 4);
    return makeDiagram({heel, beforeDrain, drain, tip, {q.T, q.K}}, 1, 8);
}

UpliftDiagram upliftU8(const UpliftQuantities& q, double drainHead)
{
    // Like U7 without the jump at the drain; when fully cracked the ligament ends at point 3.
    return makeDiagram({{0, q.J},
                        {q.sd, drainHead},
                        {q.upstreamTip(), pastDrainTipHead(q, drainHead)},
                        {q.T, q.K}},
                       1, q.fullyCracked ? 3 : 8);
}

UpliftDiagram upliftU9(const UpliftQuantities& q, double heelHead)
{
    const double s = q.upstreamTip();
    // The opened upstream crack carries no head, and the tip takes the uncracked line's value:
    // heel 20, K = 0, T = 10, tip 4 give 12.
    return makeDiagram({{0, 0}, {s, 0}, {s, linearAt(s, 0, heelHead, q.T, q.K)}, {q.T, q.K}}, 1, 8);
}

UpliftDiagram upliftU10(const UpliftQuantities& q, double drainHead)
{
    const double s = q.upstreamTip();
    // The tip value lies on the line from the heel to the drain, so the tip is before the drain.
    return makeDiagram(
        {{0, 0}, {s, 0}, {s, linearAt(s, 0, q.J, q.sd, drainHead)}, {q.sd, drainHead}, {q.T, q.K}},
        1, 8);
}

UpliftDiagram upliftU11(const UpliftQuantities& q, double drainHead)
{
    const double s = q.upstreamTip();
    // The tip value lies on the line from the drain to the tailwater, so the tip is past the
    // drain.
    return makeDiagram({{0, 0}, {s, 0}, {s, linearAt(s, q.sd, drainHead, q.T, q.K)}, {q.T, q.K}}, 1,
                       8);
}

UpliftDiagram upliftU12(const UpliftQuantities& q, double heelHead)
{
    const double s = q.downstreamTip();
    // The downstream crack is empty: the head drops to zero at its tip and stays zero to T.
    return makeDiagram({{0, heelHead}, {s, linearAt(s, 0, heelHead, q.T, q.K)}, {s, 0}, {q.T, 0}},
                       1, 4);
}

UpliftDiagram upliftU13(const UpliftQuantities& q, double drainHead)
{
    const double s = q.downstreamTip();
    // The same with a drain upstream of the crack tip.
    return makeDiagram({{0, q.J},
                        {q.sd, drainHead},
                        {s, linearAt(s, q.sd, drainHead, q.T, q.K)},
                        {s, 0},
                        {q.T, 0}},
                       1, 5);
}

UpliftDiagram upliftU14(const UpliftQuantities& q, double drainHead)
{
    const double s = q.downstreamTip();
    // The crack tip lies before the drain, on the line from the heel to the drain head.
    return makeDiagram({{0, q.J}, {s, linearAt(s, 0, q.J, q.sd, drainHead)}, {s, 0}, {q.T, 0}}, 1,
                       4);
}

UpliftDiagram upliftU15(const UpliftQuantities& q)
{
    // Cracks at both ends without a drain; the ligament runs from point 2 to point 3.
    return makeDiagram({{0, q.J},
                        {q.upstreamTip(), q.upstreamTipHead()},
                        {q.downstreamTip(), q.downstreamTipHead()},
                        {q.T, q.K}},
                       2, 3);
}

UpliftDiagram upliftU16(const UpliftQuantities& q, double drainHead)
{
    // The drain lies between the two crack tips.
    return makeDiagram({{0, q.J},
                        {q.upstreamTip(), q.upstreamTipHead()},
                        {q.sd, drainHead},
                        {q.downstreamTip(), q.downstreamTipHead()},
                        {q.T, q.K}},
                       2, 4);
}

UpliftDiagram upliftU17(const UpliftQuantities& q, double drainHead)
{
    // The upstream crack passes the drain, whose point comes before the tip.
    return makeDiagram({{0, q.J},
                        {q.sd, drainHead},
                        {q.upstreamTip(), pastDrainTipHead(q, drainHead)},
                        {q.downstreamTip(), q.downstreamTipHead()},
                        {q.T, q.K}},
                       3, 4);
}

UpliftDiagram upliftU18(const UpliftQuantities& q, double drainHead)
{
    // As U17 with the vertical jump at the drain, but the marks span from the heel to the
    // downstream tip.
    return makeDiagram({{0, q.J},
                        {q.sd, reservoirHeadAtDrain(q)},
                        {q.sd, drainHead},
                        {q.upstreamTip(), pastDrainTipHead(q, drainHead)},
                        {q.downstreamTip(), q.downstreamTipHead()},
                        {q.T, q.K}},
                       1, 6);
}

UpliftDiagram upliftU19(const UpliftQuantities& q)
{
    // The points of U15 with the marks moved to points 1 and 4.
    const UpliftDiagram diagram = upliftU15(q);
    return {diagram.points, 1, 4};
}

} // namespace kelvo
