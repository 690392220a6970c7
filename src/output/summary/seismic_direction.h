#pragma once

// Which way the seismic forces of a load combination act, in words. The inertia and
// hydrodynamic forces are computed opposite to the ground acceleration (horizontal forces count
// positive downstream, vertical ones upward), so with a positive acceleration a positive
// horizontal factor makes them act upstream and a positive vertical factor downward; a
// negative factor, or a negative acceleration, turns them round. The results summaries, the
// results report and workbook, and the load combinations dialog all say it with these words.

#include "model/parametres.h"

#include <string>

namespace kelvo {

enum class SeismicDirection { none, upstream, downstream, downward, upward };

// The direction of the horizontal, or vertical, seismic forces of a factor under a ground
// acceleration of the given sign (0 counts as positive); none for a factor of 0.
SeismicDirection horizontalSeismicDirection(double factor, double acceleration);
SeismicDirection verticalSeismicDirection(double factor, double acceleration);

// "upstream", "downstream", "downward", "upward", or an empty text for none.
std::string seismicDirectionWord(SeismicDirection direction);

struct SeismicDirections {
    SeismicDirection horizontal = SeismicDirection::none;
    SeismicDirection vertical = SeismicDirection::none;
};

// The directions in combination c (1..7): the factors it applies to the seismic loads (those of
// the downstream reservoir, which every seismic method applies) under the peak accelerations in
// a stress combination and the sustained ones in a stability combination. None for a
// combination without seismic loads.
SeismicDirections combinationSeismicDirections(const TParametres& model, int combination);

// The words a summary caption adds for combination c: ": horizontal seismic forces toward
// downstream, vertical downward"; empty for a combination without seismic loads.
std::string seismicDirectionsCaption(const TParametres& model, int combination);

} // namespace kelvo
