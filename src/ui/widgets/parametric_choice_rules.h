#pragma once

// What the Monte-Carlo and incremental dialogs both choose from: the joints (the lift joints
// from the top down, then the base joint), the load combinations and the outputs. Shared by two
// dialog folders (probabilistic/ and incremental/), they sit with the widgets.

#include "model/parametres.h"
#include "parametric/parametric_outputs.h"

#include <string>
#include <vector>

namespace kelvo::ui {

// A load combination of a list, by its code (1, 2, 3, 5 or 7).
struct TCombinationChoice {
    int combination;
    std::string caption;
};

// "#1  Elev.    123.450" for joints 1 to n, then "#n+1  Base joint".
std::vector<std::string> jointChoiceTexts(const TParametres& model);

// The list entry of a stored joint: joint j (1..n) at entry j - 1, the base joint (0, or any
// joint the model no longer has) last.
int jointChoiceIndex(const TParametres& model, int joint);

// The joint of list entry `index`: entry i is joint i + 1, the last entry the base joint 0.
int jointOfChoice(const TParametres& model, int index);

} // namespace kelvo::ui
