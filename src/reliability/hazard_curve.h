#pragma once

// The hazard curve of a load quantity: the annual probability that each value is exceeded.

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvo {

struct HazardCurve {
    std::vector<double> values;     // increasing
    std::vector<double> exceedance; // annual probability of exceeding each value, decreasing
    std::vector<int> lines;         // the line of the file that gave each point
};

// A hazard file that cannot be used; what() names the file and the line.
class EHazardCurveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a hazard curve from CSV text of two columns, the value and its annual probability of
// exceedance, separated by a comma, a semicolon, a tab or spaces. Blank lines, lines starting
// with '#' and a first line that is not numbers (a header) are skipped. The values must
// increase, the probabilities lie within 0 to 1 and decrease, and there must be at least two
// points. `name` is the file's name for the messages. Throws EHazardCurveError.
HazardCurve readHazardCurve(std::istream& in, const std::string& name);

// The same, from the file at `path`. Throws EHazardCurveError, also when it cannot be read.
HazardCurve readHazardFile(const std::string& path);

// Refuses a curve whose values do not overlap the range [from, to] of a fragility curve, naming
// the line of the file (the first or the last point) that lies outside. Throws
// EHazardCurveError.
void checkHazardOverlap(const HazardCurve& hazard, double from, double to, const std::string& name);

} // namespace kelvo
