/*
 * Locates the downstream face and sums the Westergaard loads on its wetted part. downstreamFaceX
 * follows the face in straight pieces from the toe to the slope top and on to the crest.
 * downstreamFaceLoads gets the water segments from westergaardSegments and gives sumFaceLoads, for
 * each segment, the face angle, the horizontal and vertical factors and the x where the load acts.
 */
#include "geometry/numeric.h"
#include "seismic/westergaard_face.h"

#include <cmath>
#include <numbers>

namespace kelvo {

double downstreamFaceX(const TParametres& model, double y)
{
    const double d = model.downstreamToeTopElevation;
    const double f = model.downstreamSlopeTopElevation;
    const double slopeTopX = model.upstreamOffset + model.downstreamSlopeOffset;
    // Below the toe top the face is vertical at the base length; above the crest x stays at the
    // slope top.
    if (y <= d)
        return model.baseLength;
    if (y <= f)
        return linearAt(y, d, model.baseLength, f, slopeTopX);
    if (y <= model.crestElevation)
        return linearAt(y, f, slopeTopX, model.crestElevation,
                        model.upstreamOffset + model.crestWidth);
    return slopeTopX;
}

FaceLoads downstreamFaceLoads(const TParametres& model, const WetFace& face, double effectiveDepth,
                              double compressibility, int correctionType)
{
    const WestergaardSegments segments = westergaardSegments(face, effectiveDepth, compressibility);
    const double z = face.surface;
    const double f = face.upperBreak;
    const double d = face.lowerBreak;

    if (isGeneralizedWestergaard(correctionType)) {
        // Segments on the main slope D-F or on the upper face F-G are turned to that face.
        const double slope =
            faceAngle(model.baseLength - model.upstreamOffset - model.downstreamSlopeOffset, f - d);
        const double upper =
            faceAngle(model.downstreamSlopeOffset - model.crestWidth, model.crestElevation - f);
        return sumFaceLoads(model, face, segments,
                            [&](const WestergaardSegment& s, double centreElevation) {
                                SegmentTreatment t;
                                // Segment depths count down from the water surface z. A segment
                                // lying between depths z - f and z - d is on the main slope, one
                                // ending above depth z - f is on the upper face, and the rest keep
                                // the angle SegmentTreatment starts with.
                                if (z - f <= s.top && s.bottom <= z - d)
                                    t.angle = slope;
                                else if (s.bottom <= z - f)
                                    t.angle = upper;
                                t.horizontalFactor = std::cos(t.angle);
                                t.verticalFactor = std::sin(t.angle);
                                t.x = downstreamFaceX(model, centreElevation);
                                return t;
                            });
    }

    // One angle for the whole wetted face, from its foot at the bottom to the water line.
    const double h = face.depth();
    // r is in degrees: a foot at x 30 and a water line at x 20 over a depth of 20 give atan(0.5),
    // about 26.6 degrees. A dry face (h = 0) gives 0 without dividing by zero.
    const double r =
        h == 0
            ? 0
            : std::atan((downstreamFaceX(model, face.foundation) - downstreamFaceX(model, z)) / h) *
                  180 / std::numbers::pi;
    const InclinedFaceFactors factors = inclinedFaceFactors(correctionType, r);
    return sumFaceLoads(model, face, segments, [&](const WestergaardSegment&, double centre) {
        return SegmentTreatment{0, factors.horizontal, factors.vertical,
                                downstreamFaceX(model, centre)};
    });
}

} // namespace kelvo
