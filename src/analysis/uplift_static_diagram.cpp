#include "analysis/uplift_static_diagram.h"

#include "analysis/uplift_shapes.h"

namespace kelvo {

namespace {

// Whether the drains reach joint j: a joint above the gallery is drained only when the
// drains extend above it up to at least the joint's elevation.
bool jointIsDrained(const TParametres& model, int j)
{
    const double yj = model.joints.elevation[j];
    if (!model.drainsPresent)
        return false;
    return yj <= model.galleryElevation ||
           (model.drainAboveGallery && yj <= model.highestDrainedElevation);
}

// Diagrams whose only drain effect is a reduced head at the upstream end (undrained joints,
// CDSA alternative 1, drains close to the upstream face). A fully cracked joint has cu = 1
// and cd = 0, so the upstream crack rule covers it.
UpliftDiagram heelHeadDiagram(const UpliftQuantities& q, double heelHead, int option)
{
    const bool up = q.upstreamCrack();
    const bool down = q.downstreamCrack();
    const bool modified = option == cuModified;
    const bool noPressure = option == cuNoPressure;
    UpliftDiagram d = upliftU1(q, heelHead);
    if (up && !down && modified)
        d = upliftU3(q);
    if (!up && down && modified)
        d = upliftU5(q, heelHead);
    if (up && !down && noPressure)
        d = upliftU9(q, heelHead);
    if (!up && down && noPressure)
        d = upliftU12(q, heelHead);
    if (up && down && modified)
        d = upliftU15(q);
    return d;
}

// Drain head of an upstream crack that ends before the drain, for USACE, FERC and USBR: the
// reservoir head J is taken to act at the crack tip. The crack must not reach the
// downstream end of the joint.
double crackTipDrainHead(const TParametres& model, const UpliftQuantities& q, int drainOption)
{
    const double ratio = (q.T - q.sd) / (q.T - q.upstreamTip());
    const bool ferc1991 = model.upliftGuideline == ugFerc1991;
    if (drainOption == cdNoEffectivenessOnCracking)
        return q.K + ratio * (q.J - q.K);
    if (drainOption == cdDecrementingBeforeDrain ||
        (drainOption == cdFullUpliftBeforeDrain && ferc1991)) {
        const double b0 = (q.T - q.sd) * q.I / q.T;
        return q.Kg() + (q.J - q.K) * (b0 + q.upstreamTip() / q.sd * (1 - b0));
    }
    if (q.Lg > q.K)
        return q.Lg + q.I * (q.K + ratio * (q.J - q.K) - q.Lg);
    return q.K + ratio * (q.J - q.K) * q.I;
}

// Head at the drain line of a drained joint for the guideline of the model.
double guidelineDrainHead(const TParametres& model, const UpliftQuantities& q)
{
    const double remaining = (q.T - q.sd) / q.T; // share of the joint beyond the drain
    double X = 0;
    switch (model.upliftGuideline) {
    case ugCdsa1995:
        return std::max(0.0, model.cdsaK2 * q.J + (1 - model.cdsaK2) * q.K);
    case ugUsace1995:
    case ugFerc1999:
        X = q.Lg > q.K ? q.Lg + q.I * (q.K + (q.J - q.K) * remaining - q.Lg)
                       : q.K + (q.J - q.K) * q.I * remaining;
        break;
    case ugFerc1991:
        X = q.Kg() + (q.J - q.Kg()) * q.I * remaining;
        break;
    default:
        X = q.Kg() + (q.J - q.Kg()) * q.I;
        break;
    }
    // Without an upstream crack the drains cannot raise the head above the undrained line.
    if (q.upstreamTip() == 0)
        X = std::min(X, q.K + remaining * (q.J - q.K));
    return X;
}

// Diagrams of CDSA alternative 2 and of the general USACE, FERC and USBR case.
// A fully cracked joint (cu = 1, cd = 0) falls under the upstream crack rules.
UpliftDiagram drainLineDiagram(const TParametres& model, const UpliftQuantities& q, int option)
{
    const bool cdsa = model.upliftGuideline == ugCdsa1995;
    const int drainOption = model.crackedDrainOption;
    const bool up = q.upstreamCrack();
    const bool down = q.downstreamCrack();
    const bool modified = option == cuModified;
    const bool noPressure = option == cuNoPressure;
    const double X = guidelineDrainHead(model, q);

    UpliftDiagram d = upliftU2(q, X);
    if (up && !down && modified) {
        const bool pastDrain = cdsa ? q.upstreamTipX >= q.drainX : q.upstreamTip() > q.sd;
        if (pastDrain) {
            const double pastX = cdsa ? X : q.Kg() + q.I * (q.J - q.Kg());
            if (drainOption == cdFullUpliftBeforeDrain)
                d = upliftU7(q, pastX);
            else if (drainOption == cdDecrementingBeforeDrain)
                d = upliftU8(q, pastX);
            else
                d = upliftU3(q);
        } else if (q.fullyCracked || (cdsa && drainOption == cdNoEffectivenessOnCracking)) {
            // A crack through the whole joint with the drain line beyond the joint's
            // downstream end: the drains no longer act on the joint.
            d = upliftU3(q);
        } else {
            d = upliftU4(q, cdsa ? X : crackTipDrainHead(model, q, drainOption));
        }
    }
    if (up && !down && noPressure) {
        const bool pastDrain = cdsa ? q.upstreamTipX > q.drainX : q.upstreamTip() > q.sd;
        d = pastDrain ? upliftU11(q, X) : upliftU10(q, X);
    }
    if (!up && down) {
        const bool beyondDrain = cdsa ? q.downstreamTipX > q.drainX : q.downstreamTipX >= q.drainX;
        if (modified)
            d = beyondDrain ? upliftU6(q, X) : upliftU5(q, q.J);
        if (noPressure)
            d = beyondDrain ? upliftU13(q, X) : upliftU14(q, X);
    }
    if (up && down && modified) {
        const bool drainBeforeDownstreamTip = q.drainX < q.downstreamTipX;
        if (q.upstreamTipX <= q.drainX && drainBeforeDownstreamTip) {
            d = upliftU16(q, X);
        } else if (q.upstreamTipX > q.drainX && drainBeforeDownstreamTip) {
            if (drainOption == cdFullUpliftBeforeDrain)
                d = upliftU18(q, X);
            else if (drainOption == cdDecrementingBeforeDrain)
                d = upliftU17(q, X);
            else if (drainOption == cdNoneBeyondDrain || cdsa)
                d = upliftU15(q);
        } else if (q.upstreamTipX < q.drainX && q.downstreamTipX <= q.drainX) {
            d = upliftU19(q);
        }
    }
    return d;
}

} // namespace

UpliftDiagram staticUpliftDiagram(const TParametres& model, int j, const UpliftQuantities& q,
                                  int upliftOption)
{
    if (!jointIsDrained(model, j))
        return heelHeadDiagram(q, q.J, upliftOption);
    switch (model.upliftGuideline) {
    case ugCdsa1995:
        if (model.cdsaAlternative == 2)
            return drainLineDiagram(model, q, upliftOption);
        return heelHeadDiagram(q, model.cdsaK1 * q.J, upliftOption);
    case ugUsace1995:
    case ugFerc1991:
    case ugFerc1999: {
        // Drains close to the upstream face reduce the head at the heel itself.
        const double closeness = q.J == 0 ? 0 : q.sd / q.J;
        if (closeness <= 0.05)
            return heelHeadDiagram(q, q.Kg() + (q.J - q.Kg()) * q.I, upliftOption);
        return drainLineDiagram(model, q, upliftOption);
    }
    case ugUsbr1987:
        return drainLineDiagram(model, q, upliftOption);
    default:
        // Guideline codes outside the list get no drain credit.
        return heelHeadDiagram(q, q.J, upliftOption);
    }
}

} // namespace kelvo
