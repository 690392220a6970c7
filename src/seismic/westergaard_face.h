#pragma once

// Westergaard's added pressures on one wetted face of the section (a reservoir or the silt
// deposit), shared by the reservoir and the silt computations.
//
// Depths are measured down from the surface Z. Above the effective depth Dw the pressure is
// 1.5 × 0.543 × Cc × γ × sqrt(Dw × y) per unit acceleration; below it the pressure stays at
// 0.543 × Cc × γ × Dw. The face is cut at up to five depths (the surface, Dw, the joint or
// the bottom, and the two break points of the face) into four segments, each integrated in
// closed form and then turned into forces by the inclined-face treatment of its face.

#include "model/parametres.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace kelvo {

// A force summed from parts with its line of action: the position (elevation of a horizontal
// force, x of a vertical one) is the moment over the force, and 0 when the force is 0.
struct Resultant {
    double force = 0;
    double moment = 0;

    void add(double part, double position)
    {
        force += part;
        moment += part * position;
    }
    double position() const { return force == 0 ? 0 : moment / force; }
};

// Writes a resultant into entry j of a force array and of its position array.
void storeResultant(std::vector<double>& force, std::vector<double>& position, int j,
                    const Resultant& r);

// The seismic forces on one face: horizontal and vertical, with the peak and the sustained
// accelerations.
struct FaceLoads {
    Resultant h;
    Resultant v;
    Resultant hSustained;
    Resultant vSustained;
};

// Writes the four forces of a face and their positions into entry j of their arrays.
void storeFaceLoads(const FaceLoads& loads, int j, std::vector<double>& h,
                    std::vector<double>& hElevation, std::vector<double>& v,
                    std::vector<double>& vX, std::vector<double>& hSustained,
                    std::vector<double>& hSustainedElevation, std::vector<double>& vSustained,
                    std::vector<double>& vSustainedX);

// The static forces of a face that the vertical acceleration scales: the weight of the water
// or silt lying on the face (negative) with its x, and the horizontal thrust with its
// elevation.
struct StaticFaceForces {
    double weight = 0;
    double weightX = 0;
    double thrust = 0;
    double thrustElevation = 0;
};

// Adds the vertical acceleration's share of the static forces: the weight times VPGA (VSA)
// always, and, when the model's verticalAccelerationOnHydrostatic is set, the thrust times
// `thrustSign` × VPGA (VSA). The positions become the force-weighted means.
void addVerticalAccelerationTerms(const TParametres& model, FaceLoads& loads,
                                  const StaticFaceForces& forces, double thrustSign);

// One wetted face, described by elevations.
struct WetFace {
    double surface = 0;    // Z: the water level, or the top of the silt
    double foundation = 0; // bottom of the reservoir (or of the silt)
    double jointEnd = 0;   // elevation of the joint's end on this face
    double upperBreak = 0; // E upstream, F downstream
    double lowerBreak = 0; // C upstream, D downstream
    double unitWeight = 0;

    double depth() const { return std::max(surface - foundation, 0.0); }
};

// The Westergaard coefficient of the added pressure.
constexpr double westergaardCoefficient = 0.543;

struct WestergaardSegment {
    double top = 0;    // depth of the upper end below the surface
    double bottom = 0; // depth of the lower end
    double force = 0;  // Cc × 0.543 × γ × ..., per unit acceleration, before the face factors
    double centreDepth = 0; // depth of the segment's resultant; 0 for an empty segment
};

using WestergaardSegments = std::array<WestergaardSegment, 4>;

// The four segments of the face from the surface down to the joint or to the bottom,
// whichever is higher. Segments may be empty.
WestergaardSegments westergaardSegments(const WetFace& face, double effectiveDepth,
                                        double compressibility);

// Dw: the reservoir depth, or the model's depth limit when it is set and shallower. A
// negative limit counts as 0 (no pressure at all): a depth is never negative.
double westergaardEffectiveDepth(const TParametres& model, double depth);

// Cc of a reservoir of the given depth: 1 / sqrt(1 - c (h / te / 1000)^2), c = 7.75 in metric
// units and 0.72 in imperial units, when the model asks for it; 1 otherwise or for a dry
// face. Throws ECompressibilityError naming `faceName`, the depth and the period when the
// root is not real.
double compressibilityFactor(const TParametres& model, double depth, const char* faceName);

// How one segment of a face is loaded: its angle from the vertical (radians), the factors of
// the horizontal and the vertical force, and the x of its vertical force. The pressure acts
// normal to the face, so the vertical factor carries the face's direction: of the sign of the
// horizontal factor where a pressure pushes the dam upstream and down (the downstream face),
// of the opposite sign where it pushes it downstream and down (the upstream batter), 0 on a
// vertical segment.
struct SegmentTreatment {
    double angle = 0;
    double horizontalFactor = 1;
    double verticalFactor = 0;
    double x = 0;
};

using SegmentTreatmentRule =
    std::function<SegmentTreatment(const WestergaardSegment& segment, double centreElevation)>;

// Sums the segments into forces: each segment's force times its factors, times minus the
// acceleration normal to it (cos θ × horizontal − sin θ × vertical), peak and sustained.
FaceLoads sumFaceLoads(const TParametres& model, const WetFace& face,
                       const WestergaardSegments& segments, const SegmentTreatmentRule& treat);

// The horizontal and vertical factors P and Q of correction types 0, 1 and 3 for a face
// inclined at `angleDegrees` from the vertical: P by the correction, Q = P tan R. The
// defaults are those of a face that counts as vertical.
struct InclinedFaceFactors {
    double horizontal = 1;
    double vertical = 0;
};
InclinedFaceFactors inclinedFaceFactors(int correctionType, double angleDegrees);

// True for the correction codes that turn each segment to the face (every code other than
// 0, 1 and 3, as the dialog shows them).
bool isGeneralizedWestergaard(int correctionType);

// Angle in radians of a face whose horizontal run is `run` over the height `rise`; a face of
// no height counts as inclined at 45° towards its run (0 when it has no run either).
double faceAngle(double run, double rise);

// Forces on the upstream face above the joint (reservoir or silt): generalized Westergaard
// turns the batter segments to the batter, the other types scale the whole face by P and Q
// unless the batter covers less than half the depth.
FaceLoads upstreamFaceLoads(const TParametres& model, const WetFace& face, double effectiveDepth,
                            double compressibility, int correctionType);

// Forces on the downstream face above the joint.
FaceLoads downstreamFaceLoads(const TParametres& model, const WetFace& face, double effectiveDepth,
                              double compressibility, int correctionType);

// x of the downstream face at elevation y (L2 + L3 above the crest).
double downstreamFaceX(const TParametres& model, double y);

} // namespace kelvo
