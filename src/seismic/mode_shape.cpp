#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <algorithm>

namespace kelvo {

double modeShape(double relativeHeight)
{
    // The fitted polynomial overshoots slightly at the crest (about 1.0002) and turns negative
    // below the base; the shape itself stays within [0, 1].
    return std::clamp(polynomialAscending(modeShapePolynomial, relativeHeight), 0.0, 1.0);
}

} // namespace kelvo
