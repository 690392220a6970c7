/*
 * Converts between the cracks stored in the model, which are fractions of each joint's length, and
 * what the pre-cracked joints dialog shows and accepts, as lengths or percentages. The list rows,
 * the boxes and setCracks all use the same scale: the joint length in scalar mode and 100 in
 * percentage mode.
 */
#include "ui/dialogs/cracks/cracks_dlg_rules.h"

#include "model/units.h"
#include "output/format/summary_format.h"
#include "ui/dialogs/joint/joint_dlg_rules.h"

#include <cstdio>

namespace kelvo::ui {

namespace {

struct TFractions {
    double up;
    double down;
};

// The cracks of a joint in the unit of `mode`.
TFractions shownCracks(const TParametres& m, int joint, TCrackMode mode)
{
    // Example: a joint 20 long with an upstream fraction of 0.15 shows 3.000 as a length and
    // 15.000 as a percentage.
    const double scale = mode == TCrackMode::scalar ? m.joints.length[joint] : 100.0;
    return {m.preCracks.up[joint] * scale, m.preCracks.down[joint] * scale};
}

// "Joint at elevation " and the elevation "%9.3f " with its unit.
std::string jointAtElevation(const TParametres& m, int joint)
{
    return "Joint at elevation " + formatValue("%9.3f ", m.joints.elevation[joint]) +
           std::string(unitLabel(UnitKind::length, m.imperialUnits));
}

constexpr const char* ignoredCracks = "\rCrack lengths are ignored for this joint.";

} // namespace

std::vector<int> crackListJoints(const TParametres& m)
{
    std::vector<int> joints;
    // With no lift joints, the list holds only the base joint 0.
    for (int j = 1; j <= m.liftJointCount; ++j)
        joints.push_back(j);
    joints.push_back(0);
    return joints;
}

std::array<std::string, 4> crackColumnHeadings(bool imperial, TCrackMode mode)
{
    const std::string length(unitLabel(UnitKind::length, imperial));
    const std::string crackUnit = mode == TCrackMode::scalar ? length : "%";
    return {"U/S elev. (" + length + ")", "Material name", "U/S crack (" + crackUnit + ")",
            "D/S crack (" + crackUnit + ")"};
}

std::string crackListRow(const TParametres& m, int joint, TCrackMode mode)
{
    const TFractions cracks = shownCracks(m, joint, mode);
    char name[64];
    // %10s pads short names to ten characters but does not cut longer ones, which push the crack
    // columns to the right; the 64-byte buffer cuts a name at 63 characters.
    std::snprintf(name, sizeof name, "%10s", materialName(m, m.joints.materialIndex[joint]).c_str());
    return formatValue("%9.3f", m.joints.elevation[joint]) + "   " + name + "  " +
           formatValue("%9.3f", cracks.up) + "   " + formatValue("%9.3f", cracks.down);
}

TCrackBoxes crackBoxes(const TParametres& m, int joint)
{
    const TFractions lengths = shownCracks(m, joint, TCrackMode::scalar);
    const TFractions percentages = shownCracks(m, joint, TCrackMode::percentage);
    return {lengths.up, percentages.up, lengths.down, percentages.down};
}

TCrackCheck checkCracks(double upstream, double downstream)
{
    if (upstream < 0)
        return {"The upstream crack cannot be negative.", TCrackField::upstream};
    if (downstream < 0)
        return {"The downstream crack cannot be negative.", TCrackField::downstream};
    return {};
}

std::vector<std::string> setCracks(TParametres& m, const std::vector<int>& joints,
                                   TCrackMode mode, double upstream, double downstream)
{
    std::vector<std::string> messages;
    for (const int j : joints) {
        const double length = m.joints.length[j];
        // A zero length cannot turn a typed length into a fraction, so the joint is skipped;
        // percentages still work on it.
        if (mode == TCrackMode::scalar && length == 0) {
            messages.push_back(jointAtElevation(m, j) +
                               " has no length: give its cracks as percentages." +
                               ignoredCracks);
            continue;
        }
        const double scale = mode == TCrackMode::scalar ? length : 100.0;
        const double up = upstream / scale;
        const double down = downstream / scale;
        // Cracks may meet exactly. On a joint 20 long in scalar mode, 5 and 15 give 0.25 + 0.75 =
        // 1 and are kept, while 60 % and 50 % give 1.1 and are refused.
        if (up + down > 1) {
            messages.push_back("Illegal values for " + jointAtElevation(m, j) + "." +
                               ignoredCracks);
            continue;
        }
        m.preCracks.up[j] = up;
        m.preCracks.down[j] = down;
    }
    return messages;
}

void applyCracksOk(TParametres& edited, const TParametres& original)
{
    // The flag is only cleared here, never set.
    if (edited.preCracks.up != original.preCracks.up ||
        edited.preCracks.down != original.preCracks.down)
        edited.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
