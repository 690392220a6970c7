/*
 * Builds the stress or the stability drawing of one load combination as a vector picture.
 * stabilityDrawing makes a one-shot DrawingBuilder. Its build draws the title, the dam scene in a
 * SceneFrame, each joint (lift joints, then base), and the drains and cables, then the tables of
 * the drawing's kind. stabilityDrawingScales sizes the diagrams and arrows from the height the
 * joints span and from the combination's largest stress or uplift pressure; the builder reads
 * these scales for every diagram and table row. The stress drawing keeps the dam in the middle
 * with a table on each side, and the stability drawing moves it left and puts one table on the
 * right.
 */
#include "output/report/stability_drawing.h"

#include "output/drawing/section_scene.h"
#include "output/format/report_format.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_results.h"
#include "output/summary/load_factor_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

constexpr int halfWidth = stabilityDrawingWidth / 2; // h
// Fraction of halfWidth used for the frame margin, its symbol size and the largest diagram depth:
// 0.075 × 480 = 36 picture units.
constexpr double margin = 0.075;
constexpr double tableTextSize = 7;
constexpr double titleTextSize = 14;
constexpr double textHeight = 12; // a table line, in picture units

// The stress frame spans x 240 to 720 (halfWidth 480), leaving a quarter of the picture on each
// side for its tables; the stability frame is shifted by 240 to span 0 to 480, leaving the right
// half to its single table.
SceneFrame drawingFrame(StabilityDrawingKind kind)
{
    const int shift = kind == StabilityDrawingKind::stress ? 0 : halfWidth / 2;
    SceneFrame frame;
    frame.margin = margin;
    frame.fitWidth = halfWidth;
    frame.height = stabilityDrawingHeight;
    frame.shift = shift;
    frame.left = halfWidth / 2 - shift;
    frame.right = halfWidth / 2 + halfWidth - shift;
    frame.symbol = nint(margin * halfWidth);
    frame.labels = false;
    return frame;
}

struct JointEnds {
    PicturePoint upstream;
    PicturePoint downstream;
    // The point at `fraction` of the joint from its upstream end (negative from the other end
    // when measured from downstream).
    PicturePoint at(double fraction) const
    {
        // Linear interpolation between the two ends: fraction 0.5 between (100, 200) and (300,
        // 200) gives (200, 200), and fractions outside 0..1 land beyond the ends.
        return {upstream.x + (downstream.x - upstream.x) * fraction,
                upstream.y + (downstream.y - upstream.y) * fraction};
    }
};

// Both ends go through scenePoint with the given frame, so the same joint lands at different x in
// the two drawing kinds.
JointEnds jointEnds(const TParametres& m, const SceneFrame& frame, int joint)
{
    const TJoint& j = m.joints;
    return {scenePoint(m, frame, atJoint(j.upstreamX, joint), atJoint(j.upstreamY, joint)),
            scenePoint(m, frame, atJoint(j.downstreamX, joint), atJoint(j.downstreamY, joint))};
}

PictureText tableText(PicturePoint at, std::string text, bool bold = false,
                      HorizontalAnchor horizontal = HorizontalAnchor::right)
{
    // Right-aligned and vertically centred by default, so a column's x is the right edge of its
    // values; the bold flag fills both of the last two fields.
    return {at, std::move(text), tableTextSize, horizontal, VerticalAnchor::middle, bold, bold};
}

std::string factorText(double value)
{
    // Factors of 100 or more print as "> 100", others with three decimals, e.g. 1.5 as "  1.500".
    return value >= 100 ? std::string("> 100") : formatValue("%7.3f", value);
}

// Draws one picture. build moves picture_ out, so a builder yields one drawing; m_ is held by
// reference and c_ is the 1-based combination used to pick every result row.
class DrawingBuilder {
  public:
    DrawingBuilder(const TParametres& m, int combination, StabilityDrawingKind kind)
        : m_(m), c_(combination), kind_(kind), frame_(drawingFrame(kind)),
          scales_(stabilityDrawingScales(m, combination))
    {
        picture_.width = stabilityDrawingWidth;
        picture_.height = stabilityDrawingHeight;
    }

    VectorPicture build()
    {
        // The title is added first, at the top-left corner; every later item is appended after it
        // in the order build calls the drawing steps.
        picture_.text({{4, 4},
                       stabilityDrawingTitle(m_, c_, kind_),
                       titleTextSize,
                       HorizontalAnchor::left,
                       VerticalAnchor::top,
                       true,
                       true});
        // Combination 2 draws the scene with flood levels, every other combination with the normal
        // ones.
        drawSceneBackground(picture_, m_, frame_,
                            c_ == 2 ? SceneLevels::flood : SceneLevels::normal);
        for (int j : liftJointsThenBase(m_))
            drawJoint(j);
        drawDrainsAndCables(picture_, m_, frame_);
        if (kind_ == StabilityDrawingKind::stress)
            drawStressTables();
        else
            drawStabilityTable();
        return std::move(picture_);
    }

  private:
    const PerJointArray& result(const TFullArrayDynamic& arrays) const
    {
        // c_ is 1-based, so combination 1 reads row 0 of each per-combination result array.
        return arrays[static_cast<std::size_t>(c_ - 1)];
    }

    // A point moved `amount` pixels off a joint of angle `angle`: normal stresses one way,
    // uplift the other.
    static PicturePoint offset(PicturePoint p, double amount, double angle, bool uplift)
    {
        // Degrees to radians. For angle 0 the point moves only in y, by +amount for uplift and
        // −amount for normal stress, so the two kinds of diagram lie on opposite sides of the
        // joint.
        const double t = angle * std::numbers::pi / 180;
        const double sign = uplift ? 1 : -1;
        return {p.x + sign * amount * std::sin(t), p.y + sign * amount * std::cos(t)};
    }

    double depthOf(double stress) const
    {
        // Scales a stress so that the largest one (stressScale) lies diagramDepth away: with depth
        // 36 and scale 500, a stress of 250 is drawn 18 units off. A zero scale makes every
        // diagram flat instead of dividing by zero, and a negative stress gives a negative depth,
        // which puts it on the other side.
        return scales_.stressScale == 0 ? 0 : scales_.diagramDepth * stress / scales_.stressScale;
    }

    void drawJoint(int j)
    {
        const TJoint& joints = m_.joints;
        const JointEnds ends = jointEnds(m_, frame_, j);
        const double angle = atJoint(joints.angle, j);
        // The stability drawing draws each joint except the base as a dotted line, with squares at
        // its thirds and its resultant arrow; the stress drawing draws the normal stress and
        // uplift diagrams.
        if (kind_ == StabilityDrawingKind::stability) {
            if (j != 0)
                picture_.line(ends.upstream, ends.downstream, colors::black, 1, LineStyle::dotted);
            for (double third : {1.0 / 3, 2.0 / 3}) {
                const PicturePoint p = ends.at(third);
                // A filled 5 × 5 square centred on the point at one third, then at two thirds, of
                // the joint, marking the ends of its middle third.
                picture_.items.emplace_back(PictureShape{{{p.x - 2.5, p.y - 2.5},
                                                          {p.x + 2.5, p.y - 2.5},
                                                          {p.x + 2.5, p.y + 2.5},
                                                          {p.x - 2.5, p.y + 2.5}},
                                                         true});
            }
            drawResultant(j, ends);
        } else {
            drawNormalStresses(j, ends, angle);
            drawUplift(j, ends, angle);
        }
        // Cracks are added after the diagrams, in thick red. The upstream crack runs from the
        // upstream end to fraction up. The downstream crack runs from the downstream end back to 1
        // + down, so down = −0.2 ends at 80% of the joint.
        const double up = atJoint(result(joints.upstreamCrackLengths), j);
        const double down = atJoint(result(joints.downstreamCrackLengths), j);
        if (up != 0)
            picture_.line(ends.upstream, ends.at(up), colors::red, 3);
        if (down != 0)
            picture_.line(ends.downstream, ends.at(1 + down), colors::red, 3);
    }

    void drawNormalStresses(int j, const JointEnds& ends, double angle)
    {
        const TJoint& joints = m_.joints;
        // A joint with no normal force gets no stress diagram.
        if (atJoint(result(joints.resultants.normalForce), j) == 0)
            return;
        // The ligament runs from the upstream crack tip to 1 plus the downstream crack fraction,
        // measured from the upstream end as in drawJoint.
        const PicturePoint pu = ends.at(atJoint(result(joints.ligamentUpstreamCrack), j));
        const PicturePoint pd = ends.at(1 + atJoint(result(joints.ligamentDownstreamCrack), j));
        PictureShape diagram;
        diagram.closed = true;
        diagram.fill = FillStyle::solid;
        diagram.fillColor = colors::silver;
        // A quadrilateral made of the ligament and its two end stresses, offset to the
        // normal-stress side, so its far edge varies linearly from one end stress to the other.
        diagram.points = {
            pu, pd,
            offset(pd, depthOf(atJoint(result(joints.stresses.downstreamNormalStress), j)), angle,
                   false),
            offset(pu, depthOf(atJoint(result(joints.stresses.upstreamNormalStress), j)), angle,
                   false)};
        picture_.items.emplace_back(std::move(diagram));
    }

    void drawUplift(int j, const JointEnds& ends, double angle)
    {
        // The combination's uplift factor is indexed by c_ − 1 like the results; nothing is drawn
        // when it or the joint's final uplift is 0.
        const double factor =
            m_.combinationFactors.upliftFactors()[static_cast<std::size_t>(c_ - 1)];
        if (atJoint(m_.jointLoads.finalUplift(c_), j) == 0 || factor == 0)
            return;
        const double length = atJoint(m_.joints.length, j);
        const TPressure& diagrams = m_.joints.upliftDiagrams;
        PictureShape line;
        line.color = colors::blue;
        line.lineWidth = 2;
        line.points.push_back(ends.upstream);
        // upliftPointIndex maps each of the combination's upliftPointCount points to its slot in
        // the diagram arrays. Each point's distance becomes a fraction of the joint length (0 for
        // a zero-length joint) and is then moved off the joint by its scaled pressure.
        for (int p = 0; p < upliftPointCount; ++p) {
            const auto k = static_cast<std::size_t>(upliftPointIndex(p, c_));
            const double distance = atJoint(diagrams.upliftPointDistances[k], j);
            const PicturePoint onJoint = ends.at(length == 0 ? 0 : distance / length);
            line.points.push_back(offset(
                onJoint, depthOf(atJoint(diagrams.upliftPointPressures[k], j)), angle, true));
        }
        // Starting and ending the line on the joint's ends closes the pressure profile back onto
        // the joint.
        line.points.push_back(ends.downstream);
        picture_.items.emplace_back(std::move(line));
    }

    void drawResultant(int j, const JointEnds& ends)
    {
        const TResultants& r = m_.joints.resultants;
        const double normal = atJoint(result(r.normalForce), j);
        const double shear = atJoint(result(r.shearForce), j);
        // The arrow follows the resultant of the normal and shear forces; when both are 0 there is
        // no direction and no arrow.
        const double resultant = std::hypot(normal, shear);
        if (resultant == 0)
            return;
        const int length = scales_.arrowLength;
        // resultantPosition is a percentage of the joint, so 50 puts the arrow head q at the
        // joint's middle.
        const PicturePoint q = ends.at(atJoint(result(r.resultantPosition), j) / 100);
        // The tail lies arrowLength back from q along the force, with each offset rounded to whole
        // units: normal 300, shear 400 and length 36 give resultant 500 and a tail at (q.x − 29,
        // q.y + 22).
        const PicturePoint tail{q.x - nint(length * shear / resultant),
                                q.y + nint(length * normal / resultant)};
        picture_.line(tail, q);
        const double dx = q.x - tail.x;
        const double dy = q.y - tail.y;
        const double span = std::hypot(dx, dy);
        // If rounding leaves the tail on q, no head is drawn and span is never divided by zero.
        if (span == 0)
            return;
        // Two barbs, each a quarter of the arrow long, turned about 30° (cos 0.87, sin 0.5) to
        // either side of the shaft and pointing back from q.
        const double head = length / 4.0;
        const double ux = dx / span;
        const double uy = dy / span;
        for (double side : {-1.0, 1.0})
            picture_.line(q, {q.x - head * (ux * 0.87 - side * uy * 0.5),
                              q.y - head * (uy * 0.87 + side * ux * 0.5)});
    }

    // The rows of the side tables lie on a band of height T centred on the picture.
    double rowY(int n) const
    {
        // Rows are spaced bandHeight / (liftJointCount + 1) apart from bandTop and indexed by the
        // report joint number: with 4 lift joints, bandHeight 300 and bandTop 140, row 2 is at 140
        // + 120 = 260.
        const int joints = m_.liftJointCount + 1;
        return bandTop() + nint(static_cast<double>(n) * bandHeight() / joints);
    }
    int bandHeight() const
    {
        const int rows = m_.liftJointCount;
        // The band is the joints' span or one 12-unit line per lift joint, whichever is taller,
        // but never more than 85% of the picture (493 units); a span of 300 with 4 lift joints
        // gives 300.
        return std::min(std::max(scales_.span, nint(rows * textHeight)),
                        nint(0.85 * stabilityDrawingHeight));
    }
    // Centres the band vertically: a band of 300 in 580 leaves 140 above and below it.
    double bandTop() const { return (stabilityDrawingHeight - bandHeight()) / 2.0; }

    void columnTitles(const std::vector<double>& columns,
                      const std::vector<std::array<std::string, 2>>& titles)
    {
        // Each column's two title lines sit one and a half lines and half a line above the band,
        // right-aligned on the column's x; titles needs at least as many entries as columns.
        for (std::size_t k = 0; k < columns.size(); ++k) {
            picture_.text(
                tableText({columns[k], bandTop() - 1.5 * textHeight}, titles[k][0], true));
            picture_.text(
                tableText({columns[k], bandTop() - 0.5 * textHeight}, titles[k][1], true));
        }
    }

    void drawStressTables()
    {
        const TJoint& joints = m_.joints;
        const std::string stress = unitCaption(UnitKind::pressure, m_.imperialUnits);
        std::vector<double> upstream;
        // Integer arithmetic: the upstream table's right edges are k × 479 / 10 truncated (47, 95,
        // 143, 191, 239), all left of the stress frame's edge at 240.
        for (int k = 1; k <= 5; ++k)
            upstream.push_back(k * (halfWidth - 1) / 10);
        std::vector<double> downstream;
        // The downstream table's edges are 720 + k × 479 / 8 truncated (779, 839, 899, 959), right
        // of the frame's edge at 720.
        for (int k = 1; k <= 4; ++k)
            downstream.push_back(3 * halfWidth / 2 + k * (halfWidth - 1) / 8);
        columnTitles(upstream, {{"Joint #", ""},
                                {"Crack", "(% joint)"},
                                {"Normal", stress},
                                {"Principal", stress},
                                {"Uplift", stress}});
        columnTitles(downstream, {{"Crack", "(% joint)"},
                                  {"Normal", stress},
                                  {"Principal", stress},
                                  {"Uplift", stress}});
        for (int j : liftJointsThenBase(m_)) {
            const int n = reportJointNumber(m_, j);
            const double y = rowY(n);
            const JointEnds ends = jointEnds(m_, frame_, j);
            const double up = atJoint(result(joints.upstreamCrackLengths), j);
            const double down = atJoint(result(joints.downstreamCrackLengths), j);
            // Upstream columns: joint number, crack percentage only when positive, normal stress,
            // face stress unless the joint has an upstream crack (then N/A), and ligament uplift
            // pressure.
            const std::array<std::string, 5> left{
                std::to_string(n), up > 0 ? formatValue("%7.3f", up * 100) : std::string(),
                formatValue("%8.3f", atJoint(result(joints.stresses.upstreamNormalStress), j)),
                up != 0
                    ? std::string("N/A")
                    : formatValue("%8.3f", atJoint(result(joints.stresses.upstreamFaceStress), j)),
                formatValue("%8.3f",
                            atJoint(result(joints.upliftDiagrams.upstreamLigamentPressure), j))};
            for (std::size_t k = 0; k < left.size(); ++k)
                picture_.text(tableText({upstream[k], y}, left[k]));
            // A leader from just left of the joint's upstream end to x 243, just past the table's
            // last right edge at 239, at the row's height.
            picture_.line({ends.upstream.x - 3, ends.upstream.y}, {halfWidth / 2 + 3.0, y});
            const std::array<std::string, 4> right{
                down != 0 ? formatValue("%7.3f", down * 100) : std::string(),
                formatValue("%8.3f", atJoint(result(joints.stresses.downstreamNormalStress), j)),
                down != 0 ? std::string("N/A")
                          : formatValue("%8.3f",
                                        atJoint(result(joints.stresses.downstreamFaceStress), j)),
                formatValue("%8.3f",
                            atJoint(result(joints.upliftDiagrams.downstreamLigamentPressure), j))};
            for (std::size_t k = 0; k < right.size(); ++k)
                picture_.text(tableText({downstream[k], y}, right[k]));
            // The matching leader from the downstream end to x 723, between the frame edge at 720
            // and the first downstream column.
            picture_.line({ends.downstream.x + 3, ends.downstream.y}, {3 * halfWidth / 2 + 3.0, y});
        }
    }

    void drawStabilityTable()
    {
        const TJoint& joints = m_.joints;
        const TSafetyFactor& sf = joints.safetyFactors;
        const TResultants& r = joints.resultants;
        const bool imperial = m_.imperialUnits;
        std::vector<double> columns;
        // Ten right edges at 480 + 48k, from 528 to 960, filling the right half beside the shifted
        // dam.
        for (int k = 1; k <= 10; ++k)
            columns.push_back(halfWidth + k * (halfWidth / 10));
        const std::string force = unitCaption(UnitKind::force, imperial);
        columnTitles(columns, {{"Joint #", ""},
                               {"SSF", "(peak)"},
                               {"SSF", "(residual)"},
                               {"OSF", "(U/S <-)"},
                               {"OSF", "(-> D/S)"},
                               {"USF", ""},
                               {"Normal", force},
                               {"Shear", force},
                               {"Moment", unitCaption(UnitKind::moment, imperial)},
                               {"Res. Pos.", "(% joint)"}});
        // The required factors of the combination's family: under the safety factor columns,
        // and the sign and bold type on every factor below them.
        const auto& required =
            m_.requiredSafetyFactors[static_cast<std::size_t>(safetyFactorFamily(c_))];
        // Overturning toward upstream and toward downstream share the third required factor, so
        // five computed factors are compared against four required ones.
        const std::array<double, 5> factors{required[0], required[1], required[2], required[2],
                                            required[3]};
        for (int j : liftJointsThenBase(m_)) {
            const int n = reportJointNumber(m_, j);
            const double y = rowY(n);
            const std::array<double, 5> computed{atJoint(result(sf.slidingSafetyPeak), j),
                                                 atJoint(result(sf.slidingSafetyResidual), j),
                                                 atJoint(result(sf.overturningSafetyUpstream), j),
                                                 atJoint(result(sf.overturningSafetyDownstream), j),
                                                 atJoint(result(sf.upliftingSafety), j)};
            picture_.text(tableText({columns[0], y}, std::to_string(n)));
            for (std::size_t k = 0; k < computed.size(); ++k) {
                // A factor under its requirement, e.g. 1.2 against 1.5, is marked and set in bold.
                const bool below = computed[k] < factors[k];
                const std::string shown = factorText(computed[k]);
                picture_.text(tableText({columns[k + 1], y},
                                        below ? markedBelowRequired(shown) : shown, below));
            }
            // The four resultant values fill columns 6 to 9, after the joint number and the five
            // factors.
            const std::array<std::string, 4> resultants{
                formatValue("%8.1f", atJoint(result(r.normalForce), j)),
                formatValue("%8.1f", atJoint(result(r.shearForce), j)),
                formatValue("%8.1f", atJoint(result(r.ligamentCentreMoment), j)),
                formatValue("%8.3f", atJoint(result(r.resultantPosition), j))};
            for (std::size_t k = 0; k < resultants.size(); ++k)
                picture_.text(tableText({columns[k + 6], y}, resultants[k]));
            // A grey leader from each joint's downstream end to x 477, just short of the table
            // area that starts at 480.
            picture_.line(jointEnds(m_, frame_, j).downstream, {halfWidth - 3.0, y}, colors::grey);
        }
        // The required factors are printed a line and a half below the band, under their factor
        // columns, each with a 30-unit rule just above it.
        const double y = bandTop() + bandHeight() + 1.5 * textHeight;
        for (std::size_t k = 0; k < factors.size(); ++k) {
            const double x = columns[k + 1];
            picture_.line({x - 30, y - 0.7 * textHeight}, {x, y - 0.7 * textHeight});
            picture_.text(tableText({x, y}, formatValue("%7.3f", factors[k]), true));
        }
    }

    // A reference to the model, which must outlive the builder; in stabilityDrawing the builder is
    // a temporary, so it does.
    const TParametres& m_;
    int c_;
    StabilityDrawingKind kind_;
    SceneFrame frame_;
    // Computed once in the constructor and read by every diagram, arrow and table row.
    StabilityDrawingScales scales_;
    VectorPicture picture_;
};

} // namespace

StabilityDrawingScales stabilityDrawingScales(const TParametres& m, int combination)
{
    // Always the stress frame, so both drawing kinds of a combination get the same scales.
    const SceneFrame frame = drawingFrame(StabilityDrawingKind::stress);
    const int n = m.liftJointCount;
    const JointEnds base = jointEnds(m, frame, 0);
    // Picture y grows downward: the lower base end has the larger y, and the span runs up to the
    // higher end of joint 1 (the smaller y).
    const double lowest = std::max(base.upstream.y, base.downstream.y);
    // Without lift joints the span reaches the crest.
    const double highest =
        n > 0 ? std::min(jointEnds(m, frame, 1).upstream.y, jointEnds(m, frame, 1).downstream.y)
              : scenePoint(m, frame, 0, m.crestElevation).y;
    StabilityDrawingScales scales;
    scales.span = nint(lowest - highest);
    const int depth = nint(margin * halfWidth);
    // Diagrams and arrows are at most 36 units and shrink to the joint spacing: a span of 100 with
    // 4 lift joints gives depth 100 / 5 = 20 and arrows 100 / 4 = 25; without lift joints both are
    // 36.
    scales.diagramDepth =
        n == 0 ? depth : std::min(depth, nint(static_cast<double>(scales.span) / (n + 1)));
    scales.arrowLength =
        n == 0 ? depth : std::min(depth, nint(static_cast<double>(scales.span) / n));
    const auto c = static_cast<std::size_t>(combination - 1);
    const TJoint& joints = m.joints;
    // The scale is the largest uplift point pressure of the combination or absolute end normal
    // stress over all joints, the base included; it stays 0 when all are 0, and depthOf then draws
    // flat diagrams.
    for (int j = 0; j <= n; ++j) {
        for (int p = 0; p < upliftPointCount; ++p)
            scales.stressScale = std::max(
                scales.stressScale,
                atJoint(joints.upliftDiagrams.upliftPointPressures[static_cast<std::size_t>(
                            upliftPointIndex(p, combination))],
                        j));
        scales.stressScale = std::max(
            {scales.stressScale, std::abs(atJoint(joints.stresses.upstreamNormalStress[c], j)),
             std::abs(atJoint(joints.stresses.downstreamNormalStress[c], j))});
    }
    return scales;
}

std::string stabilityDrawingTitle(const TParametres& m, int combination, StabilityDrawingKind kind)
{
    static constexpr std::array<const char*, 6> titles{
        "Usual combination",
        "Flood combination",
        "Seismic #1 combination - Peak accelerations (stress analysis)",
        "Seismic #1 combination - Sustained accelerations (stability analysis)",
        "Seismic #2 combination - Peak accelerations (stress analysis)",
        "Seismic #2 combination - Sustained accelerations (stability analysis)"};
    // Combinations 1 to 6 take their name from the table, and 7 uses the post-seismic source
    // number; any other value makes titles.at throw std::out_of_range.
    std::string title = combination == 7
                            ? "Post-seismic #" + std::to_string(m.postSeismicSource)
                            : std::string(titles.at(static_cast<std::size_t>(combination - 1)));
    if (kind == StabilityDrawingKind::stability)
        return title + " (stability analysis)";
    // Stress drawings say total or effective stress according to the model's internal uplift
    // setting.
    return title + (m.internalUplift ? " (total stress analysis)" : " (effective stress analysis)");
}

VectorPicture stabilityDrawing(const TParametres& model, int combination, StabilityDrawingKind kind)
{
    return DrawingBuilder(model, combination, kind).build();
}

} // namespace kelvo
