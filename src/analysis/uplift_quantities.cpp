#include "analysis/uplift_quantities.h"

namespace kelvo {

UpliftQuantities upliftQuantities(const TParametres& model, int j, int c, double cd, double cu)
{
    const TJoint& joint = model.joints;
    const double xu = joint.upstreamX[j];
    const double yu = joint.upstreamY[j];
    const double xd = joint.downstreamX[j];
    const double yd = joint.downstreamY[j];

    UpliftQuantities q;
    q.T = joint.length[j];
    q.delta = yu - yd;
    const bool flood = c == 2;
    const double upstreamLevel = flood ? model.upstreamFloodLevel : model.upstreamNormalLevel;
    const double downstreamLevel = flood ? model.downstreamFloodLevel : model.downstreamNormalLevel;
    q.J = std::max(0.0, upstreamLevel - yu);
    q.K = std::max(0.0, downstreamLevel - yd);

    q.drainX = model.drainX;
    // A joint of zero length has its two ends at the same x: it has no drain point.
    if (q.T > 0) {
        const double f = (model.drainX - xu) / (xd - xu);
        q.sd = f * q.T;
        q.Lg = std::max(0.0, model.galleryElevation - (yu + f * (yd - yu)));
    }
    const double effectiveness = model.drainEfficiency.computeEffectiveness
                                     ? model.drainEfficiency.effectiveness[j]
                                     : model.drainEffectivenessValue;
    q.I = 1 - effectiveness;

    const auto cc = static_cast<std::size_t>(c - 1);
    // A downstream crack that has closed counts only with its open part; a crack shorter than
    // that part, as the uncracked joint of the load stage, is left as it is.
    if (model.closedCrackRestoresUplift &&
        joint.ligamentDownstreamCrack[cc][j] > joint.downstreamCrackLengths[cc][j])
        cd = std::max(cd, joint.ligamentDownstreamCrack[cc][j]);
    if (cu - cd >= 1) {
        q.fullyCracked = true;
        cu = 1;
        cd = 0;
    }
    q.cu = cu;
    q.cd = cd;
    q.upstreamTipX = q.fullyCracked ? xd : xu + cu * (xd - xu);
    q.downstreamTipX = q.fullyCracked ? xd : xd + cd * (xd - xu);
    return q;
}

} // namespace kelvo
