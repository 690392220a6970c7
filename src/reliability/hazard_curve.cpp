/*
 * Reads a hazard curve from text into three parallel vectors, of values, exceedance probabilities
 * and the line each point came from. A broken rule throws EHazardCurveError with the source name
 * and the line. parseNumbers splits a line into numbers. readHazardCurve skips blank lines, '#'
 * lines and one leading non-numeric line, then checks each point against the last one kept.
 * readHazardFile opens a path and hands the stream on. checkHazardOverlap uses the stored lines to
 * name the end of the curve that misses a fragility range.
 */
#include "reliability/hazard_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvo {

namespace {

// Builds the message as "name, line N: why" and never returns.
[[noreturn]] void refuse(const std::string& name, int line, const std::string& why)
{
    throw EHazardCurveError(name + ", line " + std::to_string(line) + ": " + why);
}

// Uses default stream formatting of six significant digits, so 0.1234567 appears in messages as
// 0.123457.
std::string number(double v)
{
    std::ostringstream text;
    text << v;
    return text.str();
}

// The numbers of one line, or nothing when a cell is not a number.
bool parseNumbers(std::string line, std::vector<double>& numbers)
{
    // Turning every separator into a space lets "10,0.01", "10;0.01" and mixed forms split alike;
    // repeated separators collapse, so an empty cell is never seen.
    for (char& c : line)
        if (c == ',' || c == ';' || c == '\t')
            c = ' ';
    std::istringstream cells(line);
    std::string cell;
    numbers.clear();
    while (cells >> cell) {
        char* end = nullptr;
        const double v = std::strtod(cell.c_str(), &end);
        // Refuses a cell with no number and one with trailing text such as "0.5x". strtod accepts
        // "nan" and "inf", which the caller refuses later.
        if (end == cell.c_str() || *end != '\0')
            return false;
        numbers.push_back(v);
    }
    return true;
}

} // namespace

HazardCurve readHazardCurve(std::istream& in, const std::string& name)
{
    HazardCurve curve;
    std::string line;
    std::vector<double> numbers;
    int lineNumber = 0;
    // Only the first line with content may be a header; any later non-numeric line is an error.
    bool headerAllowed = true;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Drops the carriage return of CRLF files, which would otherwise make the last cell
        // non-numeric.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const bool numeric = parseNumbers(line, numbers);
        if (!numeric && headerAllowed) {
            headerAllowed = false;
            continue;
        }
        headerAllowed = false;
        if (!numeric || numbers.size() != 2)
            refuse(name, lineNumber,
                   "expected two numbers, the value and its annual probability of exceedance");
        const double x = numbers[0];
        const double h = numbers[1];
        // Refuses NaN or infinite cells; probabilities of exactly 0 and 1 are accepted.
        if (!std::isfinite(x) || !std::isfinite(h) || h < 0 || h > 1)
            refuse(name, lineNumber,
                   "the annual probability of exceedance " + number(h) + " is not within 0 to 1");
        // Values must increase strictly: 0.5 after 0.5 is refused.
        if (!curve.values.empty() && !(x > curve.values.back()))
            refuse(name, lineNumber,
                   "the values must increase: " + number(x) + " follows " +
                       number(curve.values.back()));
        // Probabilities must decrease strictly, so a probability of 0 can only be on the last
        // point.
        if (!curve.exceedance.empty() && !(h < curve.exceedance.back()))
            refuse(name, lineNumber,
                   "the annual probability of exceedance must decrease: " + number(h) +
                       " follows " + number(curve.exceedance.back()));
        curve.values.push_back(x);
        curve.exceedance.push_back(h);
        // Kept so that checkHazardOverlap can name the line of an end point.
        curve.lines.push_back(lineNumber);
    }
    if (curve.values.size() < 2)
        refuse(name, std::max(1, lineNumber),
               "a hazard curve needs at least two points, the file has " +
                   std::to_string(curve.values.size()));
    return curve;
}

HazardCurve readHazardFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw EHazardCurveError(path + ": the hazard file cannot be read");
    return readHazardCurve(in, path);
}

void checkHazardOverlap(const HazardCurve& hazard, double from, double to, const std::string& name)
{
    // front() and back() need points; readHazardCurve guarantees at least two. Touching is enough:
    // a curve ending at 5 passes for from = 5.
    if (hazard.values.back() < from)
        refuse(name, hazard.lines.back(),
               "the hazard curve ends at " + number(hazard.values.back()) +
                   ", below the first value of the fragility curve, " + number(from));
    if (hazard.values.front() > to)
        refuse(name, hazard.lines.front(),
               "the hazard curve starts at " + number(hazard.values.front()) +
                   ", above the last value of the fragility curve, " + number(to));
}

} // namespace kelvo
