/*
 * Builds the joint result chart for one joint and load combination from an analysed model, with
 * the lists that select them, the titles, the side read-outs and the values-window text. jointPlot
 * is the step that reads the model: it gathers the ligament, uplift, shear, resultant, crack and
 * safety-factor values into a JointPlot. jointReadouts, resultantArrow and graphicValuesText then
 * work from that plot alone. jointPlot takes a modifiable model because the shear parabola goes
 * through computeLigamentShear. List positions differ from joint and combination numbers, so
 * selections go through the list mapping functions.
 */
#include "output/plot/plot_joint.h"

#include "analysis/joint_frame.h"
#include "analysis/ligament_shear.h"
#include "model/units.h"
#include "output/format/summary_format.h"
#include "output/summary/summary_entries.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

// Indexed by combination - 1; combinationOfListEntry searches it by text to recover the number.
constexpr std::array<std::string_view, combinationCount> combinationListTexts{
    "Usual",
    "Flood",
    "Seismic #1 - stress",
    "Seismic #1 - stability",
    "Seismic #2 - stress",
    "Seismic #2 - stability",
    "Post-seismic",
};

// Eleven samples split the joint into 10 equal intervals.
constexpr int shearPointCount = 11;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The uplift diagram of the joint as stored: its distinct points, then the downstream end.
std::vector<PlotPoint> storedUpliftPoints(const TParametres& model, int j, int c, double length)
{
    const TPressure& d = model.joints.upliftDiagrams;
    std::vector<PlotPoint> points;
    for (int p = 0; p < upliftPointCount; ++p) {
        const PlotPoint point{d.upliftPointDistances[at(upliftPointIndex(p, c))][at(j)],
                              d.upliftPointPressures[at(upliftPointIndex(p, c))][at(j)]};
        // The diagram pads its shape by repeating the last point; unused points are (0, 0).
        if (p > 0 && (point == points.back() || point == PlotPoint{}))
            continue;
        // Only consecutive repeats are dropped, compared with the last point kept.
        points.push_back(point);
    }
    // The diagram closes at zero pressure at the downstream end unless it already ends there;
    // points.back() exists because the first stored point is always kept. Example: (0, 50), (3,
    // 20), (3, 20), (0, 0) on a 10 m joint give (0, 50), (3, 20), (10, 0).
    const PlotPoint end{length, 0};
    if (points.back() != end)
        points.push_back(end);
    return points;
}

// The shear parabola is drawn over a ligament that is the whole joint: an open crack at
// either end (a closed one does not count) leaves it out.
bool hasOpenCrack(const TParametres& model, int j, int c)
{
    return entry(model.joints.ligamentUpstreamCrack, c, j) != 0 ||
           entry(model.joints.ligamentDownstreamCrack, c, j) != 0;
}

void addShearParabola(JointPlot& plot, TParametres& model)
{
    // The shear is the downstream value plus r·s plus q·s², with s the distance from the
    // downstream end.
    const LigamentShear shear = computeLigamentShear(model, plot.combination, plot.joint);
    const double ligament = plot.length;
    // The diagram starts and ends on the axis at the two joint ends, so it holds 13 points around
    // the 11 samples.
    plot.shearDiagram.push_back({ligament, 0});
    for (int k = 0; k < shearPointCount; ++k) {
        // On a 20 m joint k = 0..10 gives s = 0, 2, ..., 20 and x = 20, 18, ..., 0, so the samples
        // run from downstream to upstream.
        const double s = ligament * k / (shearPointCount - 1);
        const double tau = shear.downstreamShear + shear.r * s + shear.q * s * s;
        plot.shearPoints.push_back({ligament - s, tau});
        plot.shearDiagram.push_back(plot.shearPoints.back());
    }
    plot.shearDiagram.push_back({0, 0});
    plot.shearDrawn = true;
}

std::string forceText(double value, bool imperial)
{
    return formatValue("%9.2f", value) + std::string(unitLabel(UnitKind::force, imperial));
}

std::string percentText(double value)
{
    return formatValue("%8.3f ", value) + "%";
}

} // namespace

std::vector<std::string> jointListEntries(const TParametres& model)
{
    const std::string_view unit = unitLabel(UnitKind::length, model.imperialUnits);
    std::vector<std::string> entries;
    // List position k holds joint k + 1, and the last position holds the base.
    for (int j = 1; j <= model.liftJointCount; ++j)
        entries.push_back(formatValue("%8.3f ", model.joints.upstreamY[at(j)]) + std::string(unit));
    entries.emplace_back("base");
    return entries;
}

int jointOfListEntry(const TParametres& model, int entry)
{
    if (entry < 0 || entry > model.liftJointCount)
        return -1;
    // With 3 joints, entries 0, 1 and 2 give joints 1, 2 and 3, and entry 3 gives (3 + 1) % 4 = 0,
    // the base.
    return (entry + 1) % (model.liftJointCount + 1);
}

std::vector<CombinationEntry> combinationListEntries(const TParametres& model)
{
    std::vector<CombinationEntry> entries;
    // Disabled combinations are left out, so a list position is not a combination number; each
    // entry carries its number.
    for (int c = 1; c <= combinationCount; ++c)
        if (model.combinationEnabled[at(c - 1)])
            entries.push_back({c, combinationListTexts[at(c - 1)]});
    return entries;
}

int combinationOfListEntry(std::string_view text)
{
    const auto found = std::find(combinationListTexts.begin(), combinationListTexts.end(), text);
    return found == combinationListTexts.end()
               ? -1
               : static_cast<int>(found - combinationListTexts.begin()) + 1;
}

std::string jointPlotTitle(const TParametres& model, int joint, int combination)
{
    std::string title = "Stresses, uplift pressures and resultant - " +
                        std::string(combinationListTexts[at(combination - 1)]) + " - ";
    // Joint 0 is the base, titled without an elevation.
    if (joint == 0)
        return title + "base joint";
    return title + "joint " + std::to_string(joint) + " at " +
           formatValue("%.3f ", model.joints.upstreamY[at(joint)]) +
           std::string(unitLabel(UnitKind::length, model.imperialUnits));
}

JointAxisTitles jointAxisTitles(const TParametres& model)
{
    const bool imp = model.imperialUnits;
    return {std::string(model.internalUplift ? "Total stresses " : "Effective stresses ") +
                unitCaption(UnitKind::pressure, imp),
            "Position from the upstream side " + unitCaption(UnitKind::length, imp)};
}

JointPlot jointPlot(TParametres& model, int joint, int combination)
{
    const int j = joint;
    const int c = combination;
    const TJoint& joints = model.joints;
    JointPlot plot;
    plot.joint = j;
    plot.combination = c;
    plot.imperialUnits = model.imperialUnits;
    plot.length = joints.length[at(j)];
    const double length = plot.length;

    // The ligament ends come from the ligament crack fractions, the downstream one negative: on a
    // 20 m joint, 0.25 and -0.1 give a ligament from 5 to 18.
    plot.ligamentStart = entry(joints.ligamentUpstreamCrack, c, j) * length;
    plot.ligamentEnd = (1 + entry(joints.ligamentDownstreamCrack, c, j)) * length;
    plot.upstreamNormalStress = entry(joints.stresses.upstreamNormalStress, c, j);
    plot.downstreamNormalStress = entry(joints.stresses.downstreamNormalStress, c, j);
    // The diagram rises from the axis to each end stress and returns to it, enclosing the stress
    // trapezoid.
    plot.normalStressDiagram = {{plot.ligamentStart, 0},
                                {plot.ligamentStart, plot.upstreamNormalStress},
                                {plot.ligamentEnd, plot.downstreamNormalStress},
                                {plot.ligamentEnd, 0}};
    // Collects every ordinate that is drawn, so the symmetric range fits the end stresses, the
    // drawn uplift and the shear samples.
    std::vector<double> scaled{plot.upstreamNormalStress, plot.downstreamNormalStress};

    plot.upliftFactor = model.combinationFactors.upliftFactors()[at(c - 1)];
    const double finalUplift = model.jointLoads.finalUplift(c)[at(j)];
    plot.upliftForce = finalUplift * plot.upliftFactor;
    // With no uplift or a zero factor both uplift vectors stay empty, while upliftForce is still
    // the product, 0.
    if (finalUplift != 0 && plot.upliftFactor != 0) {
        plot.upliftPoints = storedUpliftPoints(model, j, c, length);
        for (const PlotPoint& p : plot.upliftPoints) {
            // Pressures are scaled and drawn downward: 50 with a factor of 1.1 is drawn at -55.
            plot.upliftDiagram.push_back({p.x, -p.y * plot.upliftFactor});
            scaled.push_back(plot.upliftDiagram.back().y);
        }
    }

    plot.shearForce = entry(joints.resultants.shearForce, c, j);
    // Without a shear force or with an open crack, shearDrawn stays false and the shear vectors
    // stay empty.
    if (plot.shearForce != 0 && !hasOpenCrack(model, j, c)) {
        addShearParabola(plot, model);
        for (const PlotPoint& p : plot.shearPoints)
            scaled.push_back(p.y);
    }
    plot.stressRange = symmetricStressRange(scaled);

    plot.normalForce = entry(joints.resultants.normalForce, c, j);
    plot.moment = entry(joints.resultants.ligamentCentreMoment, c, j);
    plot.resultantPosition = entry(joints.resultants.resultantPosition, c, j);
    // 40 % on a 20 m joint puts the arrow at x = 8.
    plot.resultantX = plot.resultantPosition / 100 * length;

    plot.upstreamCrack = entry(joints.upstreamCrackLengths, c, j);
    plot.downstreamCrack = entry(joints.downstreamCrackLengths, c, j);
    // A segment exists only for a positive upstream or a negative downstream fraction; -0.1 on a
    // 20 m joint marks 18..20.
    if (plot.upstreamCrack > 0)
        plot.upstreamCrackSegment = PlotRange{0, plot.upstreamCrack * length};
    if (plot.downstreamCrack < 0)
        plot.downstreamCrackSegment = PlotRange{(1 + plot.downstreamCrack) * length, length};

    const TSafetyFactor& sf = joints.safetyFactors;
    // Same order as factorLines in graphicValuesText.
    plot.safetyFactors = {entry(sf.slidingSafetyPeak, c, j), entry(sf.slidingSafetyResidual, c, j),
                          entry(sf.overturningSafetyUpstream, c, j),
                          entry(sf.overturningSafetyDownstream, c, j),
                          entry(sf.upliftingSafety, c, j)};
    return plot;
}

JointReadouts jointReadouts(const JointPlot& plot)
{
    const bool imp = plot.imperialUnits;
    // The downstream fraction is negated so it reads positive: -0.125 shows as 12.500 %.
    return {forceText(plot.normalForce, imp),
            forceText(plot.upliftForce, imp),
            forceText(plot.shearForce, imp),
            formatValue("%9.0f", plot.moment) + std::string(unitLabel(UnitKind::moment, imp)),
            percentText(plot.upstreamCrack * 100),
            percentText(plot.downstreamCrack * -100)};
}

std::string stressReadout(double stress)
{
    return formatValue("%8.1f", stress);
}

std::string positionReadout(double position)
{
    return formatValue("%8.3f", position);
}

std::optional<ResultantArrow> resultantArrow(const JointPlot& plot, PlotRange x, PlotRange y,
                                             double widthPixels, double heightPixels)
{
    const double forceLength = std::hypot(plot.shearForce, plot.normalForce);
    // The negated comparisons also reject NaN sizes and spans, not only zero or negative ones.
    if (forceLength == 0 || !(widthPixels > 0) || !(heightPixels > 0) || !(x.span() > 0) ||
        !(y.span() > 0))
        return std::nullopt;
    // Chart units per pixel along each axis.
    const double unitX = x.span() / widthPixels;
    const double unitY = y.span() / heightPixels;
    // Direction of the resultant, in pixels, up positive.
    const double dx = plot.shearForce / forceLength;
    const double dy = plot.normalForce / forceLength;
    const PlotPoint head{plot.resultantX, 0};
    const auto back = [&](double along, double angle) {
        // A point `along` pixels behind the head, turned by `angle` from the shaft.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The direction is turned by angle and reversed, then converted from pixels to chart units
        // separately on each axis, so the arrow keeps its screen length and angle whatever the
        // ranges. Example: a pure normal force, a 400-pixel height and a y span of 200 give an
        // 80-pixel shaft whose tail lies 40 units below the head, so the arrow points up.
        const double px = -(dx * c - dy * s) * along;
        const double py = -(dx * s + dy * c) * along;
        return PlotPoint{head.x + px * unitX, head.y + py * unitY};
    };
    const double shaft = heightPixels / 5;
    const double stroke = heightPixels / 40;
    constexpr double strokeAngle = std::numbers::pi / 3;
    // Each segment runs from a point behind the head to the head; the strokes are turned +60° and
    // -60° from the shaft.
    return ResultantArrow{{back(shaft, 0), head},
                          {back(stroke, strokeAngle), head},
                          {back(stroke, -strokeAngle), head}};
}

std::vector<ScaleLabel> upliftScaleLabels(std::span<const double> ordinateTicks, int decimals)
{
    static constexpr std::array<const char*, 6> formats{"%5.0f", "%7.1f", "%7.2f",
                                                        "%7.3f", "%7.4f", "%7.5f"};
    // Decimals outside 0..5 are clamped, and 0 uses a narrower field.
    const char* format = formats[at(std::clamp(decimals, 0, 5))];
    std::vector<ScaleLabel> labels;
    // Uplift is drawn downward, so only ticks at or below zero get labels and each shows its
    // magnitude: -50 with 1 decimal reads 50.0 right-aligned in 7 characters.
    for (double tick : ordinateTicks)
        if (tick <= 0)
            labels.push_back({tick, formatValue(format, std::abs(tick))});
    return labels;
}

std::string graphicValuesText(const JointPlot& plot)
{
    std::string name(combinationName(plot.combination));
    // The unsigned char argument keeps std::tolower defined for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    std::string text = "Load combination = " + name + "\n";
    text += plot.joint == 0 ? std::string("Joint number = Base\n")
                            : "Joint number = " + std::to_string(plot.joint) + "\n";
    const auto line = [&text](const char* format, double value) {
        text += formatValue(format, value) + "\n";
    };
    const auto pointLine = [&text](const PlotPoint& p) {
        text += formatValue("%12.6f", p.x) + "   " + formatValue("%12.6f", p.y) + "\n";
    };

    text += "\n******    C R A C K   L E N G T H S    ******\n";
    // The doubled % prints a literal percent sign; the downstream fraction is negated as in
    // jointReadouts.
    line("Upstream crack   = %12.6f%%", plot.upstreamCrack * 100);
    line("Downstream crack = %12.6f%%", plot.downstreamCrack * -100);

    text += "\n******  N O R M A L   S T R E S S E S  ******\n";
    text += "    Position         Stress\n";
    // Stresses are listed at the ligament ends, not at the joint ends.
    pointLine({plot.ligamentStart, plot.upstreamNormalStress});
    pointLine({plot.ligamentEnd, plot.downstreamNormalStress});

    text += "\n****** U P L I F T   P R E S S U R E S ******\n";
    text += "    Position       Pressure\n";
    // The heading is written even when the joint has no uplift points.
    for (const PlotPoint& p : plot.upliftPoints)
        pointLine(p);

    if (plot.shearDrawn) {
        text += "\n******   S H E A R   S T R E S S E S   ******\n";
        text += "    Position         Stress\n";
        for (const PlotPoint& p : plot.shearPoints)
            pointLine(p);
    }

    text += "\n****** G L O B A L   F O R C E S   &   M O M E N T S ******\n";
    line("Normal force =        %14.5f", plot.normalForce);
    line("Shear force =         %14.5f", plot.shearForce);
    line("Uplift force =        %14.5f", plot.upliftForce);
    line("Moments =             %14.5f", plot.moment);
    line("Resultant position. = %14.5f%% from U/S", plot.resultantPosition);

    text += "\n******    S A F E T Y   F A C T O R S    ******\n";
    static constexpr std::array<const char*, 5> factorLines{
        "Peak sliding safety factor =                  ",
        "Residual sliding safety factor =              ",
        "Overturning safety factor toward upstream =   ",
        "Overturning safety factor toward downstream = ",
        "Uplifting safety factor =                     ",
    };
    for (std::size_t k = 0; k < factorLines.size(); ++k) {
        const double factor = plot.safetyFactors[k];
        // A factor of 100 or more is written as >100 instead of its value.
        text += factorLines[k] +
                (factor >= 100 ? std::string(">100") : formatValue("%10.6f", factor)) + "\n";
    }
    return text;
}

} // namespace kelvo
