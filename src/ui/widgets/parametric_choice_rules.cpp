/*
 * Builds the texts of the joint list and maps between list entries and joints. The list holds lift
 * joints 1 to n, labelled by their elevations, then one entry for the base joint; n is capped by
 * the number of elevations the model holds.
 */
#include "ui/widgets/parametric_choice_rules.h"

#include <algorithm>
#include <cstdio>

namespace kelvo::ui {

namespace {

int liftJoints(const TParametres& model)
{
    // Elevation index 0 is never listed as a lift joint, so at most size - 1 lift joints exist. An
    // empty elevation list gives -1, which the max below turns into 0. For example, liftJointCount
    // 4 with 3 elevations gives 2.
    const int withElevation = static_cast<int>(model.joints.elevation.size()) - 1;
    return std::max(0, std::min(model.liftJointCount, withElevation));
}

} // namespace

std::vector<std::string> jointChoiceTexts(const TParametres& model)
{
    const int n = liftJoints(model);
    std::vector<std::string> texts;
    char text[64];
    for (int j = 1; j <= n; ++j) {
        std::snprintf(text, sizeof text, "#%d  Elev. %10.3f", j,
                      model.joints.elevation[static_cast<std::size_t>(j)]);
        texts.emplace_back(text);
    }
    std::snprintf(text, sizeof text, "#%d  Base joint", n + 1);
    texts.emplace_back(text);
    return texts;
}

int jointChoiceIndex(const TParametres& model, int joint)
{
    const int n = liftJoints(model);
    // Joint 0 and any joint above n both land on entry n, the base-joint entry.
    return joint >= 1 && joint <= n ? joint - 1 : n;
}

int jointOfChoice(const TParametres& model, int index)
{
    // Entry n and any out-of-range index give 0, the base joint.
    return index >= 0 && index < liftJoints(model) ? index + 1 : 0;
}

} // namespace kelvo::ui
