#include "geometry/numeric.h"
#include "seismic/westergaard_face.h"

#include <cmath>
#include <numbers>

namespace kelvo {

FaceLoads upstreamFaceLoads(const TParametres& model, const WetFace& face, double effectiveDepth,
                            double compressibility, int correctionType)
{
    const WestergaardSegments segments = westergaardSegments(face, effectiveDepth, compressibility);
    const double l2 = model.upstreamOffset;
    const double e = face.upperBreak;
    const double c = face.lowerBreak;

    if (isGeneralizedWestergaard(correctionType)) {
        // Segments on the batter C-E are turned to it and loaded by the acceleration normal
        // to it; their vertical force acts on the batter at the segment's centre. The batter
        // rises towards downstream, so a pressure on it pushes the dam downstream and down:
        // the vertical force has the sign opposite to the horizontal one.
        const double batter = faceAngle(l2, e - c);
        return sumFaceLoads(
            model, face, segments, [&](const WestergaardSegment& s, double centreElevation) {
                const bool onBatter = face.surface - e <= s.top && s.bottom <= face.surface - c;
                SegmentTreatment t;
                t.angle = onBatter ? batter : 0;
                t.horizontalFactor = std::cos(t.angle);
                t.verticalFactor = -std::sin(t.angle);
                t.x = t.angle != 0 ? linearAt(centreElevation, e, l2, c, 0) : 0;
                return t;
            });
    }

    // One pair of factors for the whole face, and the vertical force at the heel line x = 0,
    // opposite in sign to the horizontal one as on the batter above. A batter that covers
    // less than half the depth leaves the face uncorrected and counted as vertical.
    InclinedFaceFactors factors;
    const double halfDepth = face.depth() / 2;
    if (l2 != 0 && !(halfDepth > std::min(e - face.foundation, e - c))) {
        const double r = e == c ? 0 : std::atan(l2 / (e - c)) * 180 / std::numbers::pi;
        factors = inclinedFaceFactors(correctionType, r);
    }
    return sumFaceLoads(model, face, segments, [factors](const WestergaardSegment&, double) {
        return SegmentTreatment{0, factors.horizontal, -factors.vertical, 0};
    });
}

} // namespace kelvo
