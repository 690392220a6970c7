/*
 * Works out which way the seismic forces of a load combination act and puts it in words. forceSign
 * turns the signs of a combination factor and a ground acceleration into the sign of the force.
 * The horizontal and vertical functions map that sign to a direction. combinationSeismicDirections
 * reads the downstream hydrodynamic factors of the combination under its peak or sustained
 * accelerations, and seismicDirectionsCaption joins the resulting words into a caption suffix.
 */
#include "output/summary/seismic_direction.h"

#include <stdexcept>

namespace kelvo {

namespace {

// -1, 0 or 1: the sign of the force a factor gives against the ground acceleration.
int forceSign(double factor, double acceleration)
{
    if (factor == 0)
        return 0;
    // An acceleration of exactly 0 counts as positive.
    const int sense = acceleration < 0 ? -1 : 1;
    // The force opposes the acceleration. With a factor of 0.5 and an acceleration of 0.2 the
    // result is -1; a factor of -0.5 or an acceleration of -0.2 gives +1; both negative gives -1
    // again.
    return factor > 0 ? -sense : sense;
}

// Factor `c` (1..7) of the peak and the sustained array of a load: a combination has only one
// of the two.
double appliedFactor(const CombinationFactorArray& peak, const CombinationFactorArray& sustained,
                     int combination)
{
    // Combination 1..7 reads entry 0..6; callers must range-check first, as
    // combinationSeismicDirections does.
    const auto entry = static_cast<std::size_t>(combination - 1);
    return peak[entry] + sustained[entry];
}

// Combinations 4 and 6 are the stability analyses, which use the sustained accelerations; every
// other combination uses the peak ones.
bool isStabilityCombination(int combination)
{
    return combination == 4 || combination == 6;
}

} // namespace

SeismicDirection horizontalSeismicDirection(double factor, double acceleration)
{
    // A sign of 0, from a zero factor, matches no case and falls through to none.
    switch (forceSign(factor, acceleration)) {
    case -1:
        return SeismicDirection::upstream;
    case 1:
        return SeismicDirection::downstream;
    }
    return SeismicDirection::none;
}

SeismicDirection verticalSeismicDirection(double factor, double acceleration)
{
    switch (forceSign(factor, acceleration)) {
    case -1:
        return SeismicDirection::downward;
    case 1:
        return SeismicDirection::upward;
    }
    return SeismicDirection::none;
}

std::string seismicDirectionWord(SeismicDirection direction)
{
    switch (direction) {
    case SeismicDirection::upstream:
        return "upstream";
    case SeismicDirection::downstream:
        return "downstream";
    case SeismicDirection::downward:
        return "downward";
    case SeismicDirection::upward:
        return "upward";
    case SeismicDirection::none:
        break;
    }
    return {};
}

SeismicDirections combinationSeismicDirections(const TParametres& model, int combination)
{
    // Checked here, before appliedFactor indexes the factor arrays with combination − 1.
    if (combination < 1 || combination > combinationCount)
        throw std::out_of_range("load combination out of range");
    const TCombinationFactors& f = model.combinationFactors;
    const bool stability = isStabilityCombination(combination);
    const double horizontal =
        stability ? model.sustainedHorizontalAcceleration : model.peakHorizontalAcceleration;
    const double vertical =
        stability ? model.sustainedVerticalAcceleration : model.peakVerticalAcceleration;
    // Only the downstream reservoir's hydrodynamic factors decide the directions, for the
    // horizontal and the vertical forces alike.
    return {horizontalSeismicDirection(appliedFactor(f.downstreamHydrodynamicHFactors(),
                                                     f.downstreamHydrodynamicHSustainedFactors(),
                                                     combination),
                                       horizontal),
            verticalSeismicDirection(appliedFactor(f.downstreamHydrodynamicVFactors(),
                                                   f.downstreamHydrodynamicVSustainedFactors(),
                                                   combination),
                                     vertical)};
}

std::string seismicDirectionsCaption(const TParametres& model, int combination)
{
    const SeismicDirections d = combinationSeismicDirections(model, combination);
    std::string parts;
    // With only a vertical direction the text becomes "vertical seismic forces upward". With both
    // it becomes "horizontal seismic forces toward downstream, vertical downward".
    if (d.horizontal != SeismicDirection::none)
        parts = "horizontal seismic forces toward " + seismicDirectionWord(d.horizontal);
    if (d.vertical != SeismicDirection::none)
        parts += (parts.empty() ? "vertical seismic forces " : ", vertical ") +
                 seismicDirectionWord(d.vertical);
    // An empty result stays empty, so a combination without seismic loads adds nothing to its
    // caption; otherwise ": " joins the words to the caption.
    return parts.empty() ? parts : ": " + parts;
}

} // namespace kelvo
