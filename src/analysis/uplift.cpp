/*
 * Builds the uplift diagram of one joint under one combination and stores its results.
 * computeUplift gets the joint quantities, chooses an empty, seismic or static diagram and
 * integrates it. storeUplift writes the resultants and positions into model.jointLoads and the
 * points and ligament pressures into model.joints.upliftDiagrams. The seismic diagram reads the
 * stored diagram of combination 1, so that combination must be computed for a joint before its
 * seismic ones.
 */
#include "analysis/uplift.h"

#include "analysis/uplift_diagram.h"
#include "analysis/uplift_quantities.h"
#include "analysis/uplift_seismic_diagram.h"
#include "analysis/uplift_static_diagram.h"

#include <vector>

namespace kelvo {

namespace {

bool isSeismic(int c)
{
    // Combinations 3 to 6 are the seismic ones.
    return c >= 3 && c <= 6;
}

// Load of a seismic diagram: the polygon closed by the joint itself, from (0, 0) through the
// points to (T, 0).
DiagramLoad closedDiagramLoad(const UpliftDiagram& d, double T)
{
    std::vector<UpliftPoint> polygon{{0, 0}};
    polygon.insert(polygon.end(), d.points.begin(), d.points.end());
    polygon.push_back({T, 0});
    return diagramLoad(polygon);
}

// Heel pressure of the linear diagram with the same resultant, as a fraction of the heel
// head: the USBR uplift ratio.
double usbrRatio(const DiagramLoad& load, double T, double J)
{
    if (T <= 0)
        return 0;
    const double R = load.area;
    // The linear diagram with resultant R at distance e from the heel has heel value R/T + 6R(T/2
    // − e)/T², written here as R(T/2 − e)(T/2)·12/T³. For T = 10, R = 50, e = 4 the heel value is
    // 5 + 3 = 8, and the result is 8/J.
    return (R / T + R * (T / 2 - load.position()) * (T / 2) * 12 / (T * T * T)) / J;
}

void storeUplift(TParametres& model, int j, int c, const UpliftQuantities& q,
                 const UpliftDiagram& d, const DiagramLoad& load)
{
    const double gammaW = model.waterUnitWeight;
    Tjointload& loads = model.jointLoads;
    // The normal and flood uplift and the USBR ratio are written only for an uncracked joint,
    // while the final uplift is written for every case.
    const bool uncracked = q.cu == 0 && q.cd == 0;
    if (uncracked && c == 1) {
        loads.upliftNormal()[j] = gammaW * load.area;
        loads.upliftNormalPosition()[j] = load.position();
    }
    if (uncracked && c == 2) {
        loads.upliftFlood()[j] = gammaW * load.area;
        loads.upliftFloodPosition()[j] = load.position();
    }
    if (uncracked && model.upliftGuideline == ugUsbr1987 && q.J != 0)
        loads.usbrUpliftRatio(c)[j] = usbrRatio(load, q.T, q.J);
    loads.finalUplift(c)[j] = gammaW * load.area;
    loads.finalUpliftPosition(c)[j] = load.position();

    DiagramLoad crack;
    // The crack uplift is the area over [0, upstream tip] plus [downstream tip, T]. It stays zero
    // when uplift is not an internal load.
    if (model.internalUplift)
        crack = diagramLoad(d.points, 0, q.upstreamTip()) +
                diagramLoad(d.points, q.downstreamTip(), q.T);
    loads.crackUplift(c)[j] = gammaW * crack.area;
    loads.crackUpliftPosition(c)[j] = crack.position();

    TPressure& stored = model.joints.upliftDiagrams;
    // Points are stored as pressures, heads times γw.
    for (int p = 0; p < upliftPointCount; ++p) {
        const auto k = static_cast<std::size_t>(upliftPointIndex(p, c));
        stored.upliftPointDistances[k][j] = d.points[static_cast<std::size_t>(p)].s;
        stored.upliftPointPressures[k][j] = gammaW * d.points[static_cast<std::size_t>(p)].h;
    }
    const auto cc = static_cast<std::size_t>(c - 1);
    // Marks are 1-based, hence the minus 1.
    stored.upstreamLigamentPressure[cc][j] =
        gammaW * d.points[static_cast<std::size_t>(d.upstreamMark - 1)].h;
    stored.downstreamLigamentPressure[cc][j] =
        gammaW * d.points[static_cast<std::size_t>(d.downstreamMark - 1)].h;
}

} // namespace

void computeUplift(TParametres& model, int j, int c, int upliftOption, double cd, double cu)
{
    const UpliftQuantities q = upliftQuantities(model, j, c, cd, cu);
    UpliftDiagram d;
    DiagramLoad load;
    // The load stays zero here, so the stored resultant and position are 0.
    if (q.T <= 0) {
        // A joint of zero length carries no uplift.
        d = emptyDiagram();
    } else if (isSeismic(c)) {
        d = seismicUpliftDiagram(model, j, c, q, upliftOption);
        load = closedDiagramLoad(d, q.T);
    } else {
        d = staticUpliftDiagram(model, j, q, upliftOption);
        load = diagramLoad(d.points);
    }
    storeUplift(model, j, c, q, d, load);
}

} // namespace kelvo
