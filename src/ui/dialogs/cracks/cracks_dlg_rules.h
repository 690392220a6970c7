#pragma once

// The rules of the pre-cracked joints dialog: the joints list with the cracks of each joint as
// lengths or as percentages of the joint, the setting of the cracks of the selected joints with
// its checks, and what OK does to the model.

#include "model/parametres.h"

#include <array>
#include <string>
#include <vector>

namespace kelvo::ui {

// How the cracks are shown and typed: as lengths, or as percentages of the joint length.
enum class TCrackMode { scalar, percentage };

// The joint of each row of the joints list: the lift joints 1..liftJointCount, then the base
// joint 0.
std::vector<int> crackListJoints(const TParametres& model);

// The headings of the list's columns: elevation, material, upstream and downstream crack.
std::array<std::string, 4> crackColumnHeadings(bool imperial, TCrackMode mode);

// The row of `joint`: "%9.3f   %10s  %9.3f   %9.3f" from its elevation, its material's name
// and its two cracks, as lengths or as percentages.
std::string crackListRow(const TParametres& model, int joint, TCrackMode mode);

// The cracks of a joint as the four boxes show them.
struct TCrackBoxes {
    double upstreamLength = 0;
    double upstreamPercentage = 0;
    double downstreamLength = 0;
    double downstreamPercentage = 0;
};
TCrackBoxes crackBoxes(const TParametres& model, int joint);

// The box a refused crack sends the focus to.
enum class TCrackField { none, upstream, downstream };

struct TCrackCheck {
    std::string message; // empty when the cracks are accepted
    TCrackField field = TCrackField::none;
};

// A crack is measured inward from its end of the joint: a negative one is refused.
TCrackCheck checkCracks(double upstream, double downstream);

// Gives every joint of `joints` the cracks `upstream` and `downstream`, typed as lengths
// (converted with each joint's own length) or as percentages. A joint whose two cracks would
// overlap, or whose cracks are typed as lengths while it has no length, keeps its cracks; the
// messages saying so are returned in the order of `joints`.
std::vector<std::string> setCracks(TParametres& model, const std::vector<int>& joints,
                                   TCrackMode mode, double upstream, double downstream);

// What OK does: the model edited from `original` is no longer analysed when a crack changed,
// since the analysis starts from the pre-existing cracks. Nothing else changes.
void applyCracksOk(TParametres& edited, const TParametres& original);

} // namespace kelvo::ui
