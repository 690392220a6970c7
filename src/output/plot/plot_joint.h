#pragma once

// What the joint result chart shows for one joint under one load combination: the normal
// stresses over the ligament, the uplift pressures, the shear-stress parabola, the resultant,
// the cracked parts of the joint, the read-outs beside the chart and the text of the values
// window.

#include "model/parametres.h"
#include "output/plot/plot_scale.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Joint list: joints 1..N by their upstream elevation ("  47.250 m"), then "base".
std::vector<std::string> jointListEntries(const TParametres& model);

// The joint of entry `entry` of that list, or -1 outside the list.
int jointOfListEntry(const TParametres& model, int entry);

// The combination list: one entry per enabled combination, in order.
struct CombinationEntry {
    int combination = 0;
    std::string_view text; // "Usual", "Seismic #1 - stress", ...
};
std::vector<CombinationEntry> combinationListEntries(const TParametres& model);

// The combination (1..7) whose list text is `text`, or -1.
int combinationOfListEntry(std::string_view text);

// What a chart saved without its window is titled, e.g.
// "Stresses, uplift pressures and resultant - Usual - joint 1 at 47.250 m" or "... - base joint".
std::string jointPlotTitle(const TParametres& model, int joint, int combination);

struct JointAxisTitles {
    std::string ordinate; // "Effective stresses (kPa)" or "Total stresses (kPa)"
    std::string abscissa; // "Position from the upstream side (m)"
};
JointAxisTitles jointAxisTitles(const TParametres& model);

struct JointPlot {
    int joint = 0;
    int combination = 1;
    double length = 0;
    bool imperialUnits = false;

    // The uncracked ligament and the stresses at its ends, drawn as a closed diagram.
    double ligamentStart = 0;
    double ligamentEnd = 0;
    double upstreamNormalStress = 0;
    double downstreamNormalStress = 0;
    std::vector<PlotPoint> normalStressDiagram;

    // The uplift diagram as stored (position, pressure before the load factor), its distinct
    // points and the closing point at the downstream end; and as drawn: the pressures times
    // the load factor, downward. Both empty for a joint without uplift.
    double upliftFactor = 0;
    std::vector<PlotPoint> upliftPoints;
    std::vector<PlotPoint> upliftDiagram;

    // The parabolic shear-stress distribution, 11 points from the downstream end to the
    // upstream end of a joint without open cracks, and as drawn, closed down to the axis.
    bool shearDrawn = false;
    std::vector<PlotPoint> shearPoints;
    std::vector<PlotPoint> shearDiagram;

    // Ordinate range -stressRange..stressRange.
    double stressRange = 1;

    // Resultants: uplift force is the final uplift times the load factor.
    double normalForce = 0;
    double shearForce = 0;
    double upliftForce = 0;
    double moment = 0;
    double resultantPosition = 0; // percent of the joint from upstream
    double resultantX = 0;        // where the resultant arrow meets the joint

    // Crack lengths as fractions of the joint (downstream negative) and the cracked parts of
    // the joint axis.
    double upstreamCrack = 0;
    double downstreamCrack = 0;
    std::optional<PlotRange> upstreamCrackSegment;
    std::optional<PlotRange> downstreamCrackSegment;

    // Peak and residual sliding, overturning toward upstream and downstream, uplifting.
    std::array<double, 5> safetyFactors{};
};

// The chart of joint j (0..N) under combination c (1..7) of an analysed model. The ligament-end
// shear stresses of the model are recomputed on the way (as the analysis left them).
JointPlot jointPlot(TParametres& model, int joint, int combination);

// Texts beside the chart.
struct JointReadouts {
    std::string normal;    // "  1234.56kN"
    std::string uplift;    // same format
    std::string shear;     // same format
    std::string moment;    // "   123457kN·m"
    std::string crackUp;   // "  12.500 %"
    std::string crackDown; // same format
};
JointReadouts jointReadouts(const JointPlot& plot);

// Mouse read-out: the stress ("%8.1f") and the position ("%8.3f") under the cursor.
std::string stressReadout(double stress);
std::string positionReadout(double position);

// The resultant arrow in chart coordinates for a plot area of the given pixel size showing
// the ranges x and y: the shaft, one fifth of the plot height long, ends with its head on the
// joint axis at resultantX and points as the resultant does (shear force along the joint,
// normal force across it); the two head strokes are one fortieth of the plot height long and
// make 60° with the shaft. Empty when the resultant is zero or the area has no size.
struct ResultantArrow {
    std::array<PlotPoint, 2> shaft{};
    std::array<PlotPoint, 2> leftStroke{};
    std::array<PlotPoint, 2> rightStroke{};
};
std::optional<ResultantArrow> resultantArrow(const JointPlot& plot, PlotRange x, PlotRange y,
                                             double widthPixels, double heightPixels);

// Uplift scale beside the ordinate: every ordinate tick at or below zero labelled with its
// magnitude in the ordinate's decimal places.
struct ScaleLabel {
    double value = 0;
    std::string text;
};
std::vector<ScaleLabel> upliftScaleLabels(std::span<const double> ordinateTicks, int decimals);

// The text of the values window.
std::string graphicValuesText(const JointPlot& plot);

} // namespace kelvo
