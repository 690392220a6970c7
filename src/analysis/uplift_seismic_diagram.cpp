#include "analysis/uplift_seismic_diagram.h"

#include <algorithm>

namespace kelvo {

namespace {

// The usual combination's stored diagram in heads. With a zero unit weight of water every
// stored pressure is 0 and so is every head.
UpliftPoints usualHeads(const TParametres& model, int j)
{
    UpliftPoints points = storedUpliftDiagram(model, j, 1);
    const double gammaW = model.waterUnitWeight;
    for (UpliftPoint& p : points)
        p.h = gammaW == 0 ? 0 : p.h / gammaW;
    return points;
}

} // namespace

UpliftDiagram seismicUpliftDiagram(const TParametres& model, int j, int c,
                                   const UpliftQuantities& q, int upliftOption)
{
    if (q.J == 0 && q.K == 0)
        return emptyDiagram();
    const UpliftPoints usual = usualHeads(model, j);
    const double a = upliftOption == cuModified ? 1 : 0;
    const TClosedCrack state = model.joints.closedCracks[static_cast<std::size_t>(c - 1)][j];
    const bool upstreamOpen = q.upstreamCrack() && state != TClosedCrack::ccUp;
    const bool downstreamOpen = q.downstreamCrack() && state != TClosedCrack::ccDown;

    UpliftDiagram d;
    int count = 0;
    auto add = [&](UpliftPoint p) { d.points[static_cast<std::size_t>(count++)] = p; };

    const double from = upstreamOpen ? q.upstreamTip() : 0;
    const double to = downstreamOpen ? q.downstreamTip() : q.T;
    if (upstreamOpen) {
        add({0, a * q.J});
        add({from, a * q.upstreamTipHead()});
        add({from, diagramHeadAt(usual, from)});
        d.upstreamMark = a == 1 ? 2 : 3;
    } else {
        add(usual.front());
        d.upstreamMark = 1;
    }
    // The usual points inside the ligament. Seismic cracks are never shorter than the usual
    // ones, so these are at most the drain points and the diagram keeps to 8 points; room is
    // kept for the downstream end whatever the stored data.
    const int downstreamCount = downstreamOpen ? 3 : 1;
    for (const UpliftPoint& p : usual)
        if (p.s > from && p.s < to && count < upliftPointCount - downstreamCount)
            add(p);
    if (downstreamOpen) {
        add({to, diagramHeadAt(usual, to)});
        add({to, a * q.K});
        add({q.T, a * q.K});
        d.downstreamMark = a == 1 ? count - 1 : count - 2;
    } else {
        add(usual.back());
        d.downstreamMark = count;
    }
    std::fill(d.points.begin() + count, d.points.end(),
              d.points[static_cast<std::size_t>(count - 1)]);
    return d;
}

} // namespace kelvo
