#include "seismic/westergaard_face.h"

#include "seismic/pseudo_static.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace kelvo {

void storeResultant(std::vector<double>& force, std::vector<double>& position, int j,
                    const Resultant& r)
{
    force[j] = r.force;
    position[j] = r.position();
}

void storeFaceLoads(const FaceLoads& loads, int j, std::vector<double>& h,
                    std::vector<double>& hElevation, std::vector<double>& v,
                    std::vector<double>& vX, std::vector<double>& hSustained,
                    std::vector<double>& hSustainedElevation, std::vector<double>& vSustained,
                    std::vector<double>& vSustainedX)
{
    storeResultant(h, hElevation, j, loads.h);
    storeResultant(v, vX, j, loads.v);
    storeResultant(hSustained, hSustainedElevation, j, loads.hSustained);
    storeResultant(vSustained, vSustainedX, j, loads.vSustained);
}

void addVerticalAccelerationTerms(const TParametres& model, FaceLoads& loads,
                                  const StaticFaceForces& forces, double thrustSign)
{
    const double peak = model.peakVerticalAcceleration;
    const double sustained = model.sustainedVerticalAcceleration;
    loads.v.add(forces.weight * peak, forces.weightX);
    loads.vSustained.add(forces.weight * sustained, forces.weightX);
    if (!model.verticalAccelerationOnHydrostatic)
        return;
    loads.h.add(thrustSign * forces.thrust * peak, forces.thrustElevation);
    loads.hSustained.add(thrustSign * forces.thrust * sustained, forces.thrustElevation);
}

WestergaardSegments westergaardSegments(const WetFace& face, double effectiveDepth,
                                        double compressibility)
{
    const double h = face.depth();
    const double dj = std::max(face.surface - face.jointEnd, 0.0);
    const double b1 = std::max(face.surface - face.upperBreak, 0.0);
    const double b2 = std::max(face.surface - face.lowerBreak, 0.0);
    const double wetted = std::min(h, dj); // down to the joint or the bottom
    std::array<double, 5> depths{0, std::min(wetted, effectiveDepth), wetted, std::min(wetted, b1),
                                 std::min(wetted, b2)};
    std::sort(depths.begin(), depths.end());

    const double scale = compressibility * westergaardCoefficient * face.unitWeight;
    WestergaardSegments segments;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        WestergaardSegment& s = segments[k];
        s.top = depths[k];
        s.bottom = depths[k + 1];
        if (s.bottom > effectiveDepth) {
            // Below Dw the pressure no longer grows: a uniform load.
            s.force = scale * effectiveDepth * (s.bottom - s.top);
            s.centreDepth = (s.top + s.bottom) / 2;
            continue;
        }
        // The parabola: integral of 1.5 sqrt(Dw y) is sqrt(Dw) y^1.5, its moment about the
        // surface 0.6 sqrt(Dw) y^2.5. The force vanishes with the denominator of the centre,
        // so an empty segment (or one too thin to resolve) carries nothing.
        const double integral = std::pow(s.bottom, 1.5) - std::pow(s.top, 1.5);
        if (integral == 0)
            continue;
        s.force = scale * std::sqrt(effectiveDepth) * integral;
        s.centreDepth = 0.6 * (std::pow(s.bottom, 2.5) - std::pow(s.top, 2.5)) / integral;
    }
    return segments;
}

double westergaardEffectiveDepth(const TParametres& model, double depth)
{
    if (!model.westergaardDepthLimited)
        return depth;
    return std::min(std::max(model.westergaardDepthLimit, 0.0), depth);
}

double compressibilityFactor(const TParametres& model, double depth, const char* faceName)
{
    if (!model.waterCompressibility || depth == 0)
        return 1;
    const double c = model.imperialUnits ? 0.72 : 7.75;
    const double period = model.accelerogramPeriod;
    const double ratio = depth / period / 1000;
    const double root = 1 - c * ratio * ratio;
    if (root > 0)
        return 1 / std::sqrt(root);

    // The period must be longer than depth × sqrt(c) / 1000, the reservoir's own period.
    const char* length = model.imperialUnits ? "ft" : "m";
    char text[400];
    std::snprintf(text, sizeof text,
                  "Water compressibility correction impossible: the %s reservoir depth of %.3f "
                  "%s needs an earthquake accelerogram period longer than %.3f sec, and the "
                  "period is %.3f sec. Lengthen the period or clear \"Consideration of water "
                  "compressibility (Cc)\".",
                  faceName, depth, length, depth * std::sqrt(c) / 1000, period);
    throw ECompressibilityError(text);
}

FaceLoads sumFaceLoads(const TParametres& model, const WetFace& face,
                       const WestergaardSegments& segments, const SegmentTreatmentRule& treat)
{
    FaceLoads loads;
    for (const WestergaardSegment& s : segments) {
        if (s.force == 0)
            continue;
        const double elevation = face.surface - s.centreDepth;
        const SegmentTreatment t = treat(s, elevation);
        const double c = std::cos(t.angle);
        const double n = std::sin(t.angle);
        // Accelerations normal to the segment.
        const double a = c * model.peakHorizontalAcceleration - n * model.peakVerticalAcceleration;
        const double aSustained =
            c * model.sustainedHorizontalAcceleration - n * model.sustainedVerticalAcceleration;
        const double fh = t.horizontalFactor * s.force;
        const double fv = t.verticalFactor * s.force;
        loads.h.add(-a * fh, elevation);
        loads.v.add(-a * fv, t.x);
        loads.hSustained.add(-aSustained * fh, elevation);
        loads.vSustained.add(-aSustained * fv, t.x);
    }
    return loads;
}

InclinedFaceFactors inclinedFaceFactors(int correctionType, double angleDegrees)
{
    const double r = angleDegrees;
    const double radians = r * std::numbers::pi / 180;
    double horizontal = 1; // no correction
    if (correctionType == 0)
        horizontal = std::cos(radians) * std::cos(radians);
    else if (correctionType == 1) // Corns et al. (1988)
        horizontal = 1 - 0.0090111 * r - 2.7777777e-6 * r * r - 2.2839506e-7 * r * r * r;
    // Each correction scales the pressure, never its direction: it stays normal to the face,
    // so the vertical force is the horizontal one times tan R (cos R sin R for cos² R, the
    // Corns factor times tan R, tan R uncorrected), and nothing on a vertical face.
    return {horizontal, horizontal * std::tan(radians)};
}

bool isGeneralizedWestergaard(int correctionType)
{
    return correctionType != 0 && correctionType != 1 && correctionType != 3;
}

double faceAngle(double run, double rise)
{
    if (rise != 0)
        return std::atan(run / rise);
    if (run == 0)
        return 0;
    return std::copysign(std::numbers::pi / 4, run);
}

} // namespace kelvo
