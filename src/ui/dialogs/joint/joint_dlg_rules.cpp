/*
 * Edits lift joints by copying them out of the model into a vector of TJointRow, where joint j
 * becomes rows[j - 1], changing the vector and writing it back through rebuildJoints.
 * rebuildJoints sorts the rows from the highest elevation down, reallocates the 1-based joint and
 * pre-crack arrays and re-sets the probabilistic and incremental joint markers on whichever rows
 * carried them. Two joints count as duplicates when their elevations print the same to three
 * decimals. Because the rebuild clears the pre-cracks, applyJointOk writes the base joint's entry
 * 0 back from a copy taken before the edits.
 */
#include "ui/dialogs/joint/joint_dlg_rules.h"

#include "geometry/joint_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvo::ui {

namespace {

std::string printed(const char* format, double value)
{
    char buffer[64];
    // The formats used here print at most a few dozen characters, so the 64-byte buffer holds
    // them.
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

TJointRow newRow(double elevation, double angle, std::int32_t materialNumber)
{
    // A new joint has no pre-cracks and carries neither marker.
    return {.elevation = elevation, .materialIndex = materialNumber, .angle = angle};
}

} // namespace

std::vector<TJointRow> jointRows(const TParametres& m)
{
    std::vector<TJointRow> rows;
    for (int j = 1; j <= m.liftJointCount; ++j)
        rows.push_back({.elevation = m.joints.elevation[j],
                        .materialIndex = m.joints.materialIndex[j],
                        .angle = m.joints.angle[j],
                        .preCrackUp = m.preCracks.up[j],
                        .preCrackDown = m.preCracks.down[j],
                        .probabilistic = m.probabilisticJoint == j,
                        .incremental = m.incrementalJoint == j});
    return rows;
}

void rebuildJoints(TParametres& m, std::vector<TJointRow> rows)
{
    // Sorted from the top down; a stable sort keeps joints of equal elevation in their previous
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const TJointRow& a, const TJointRow& b) {
        return a.elevation > b.elevation;
    });
    m.liftJointCount = static_cast<std::int32_t>(rows.size());
    // The arrays are rebuilt at the new size; clearing preCracks also drops the base joint's entry
    // 0.
    freeJointArrays(m);
    allocateJointArrays(m, m.liftJointCount);
    m.preCracks = {};
    resizePreCracks(m, m.liftJointCount);
    // Reset first, so a marker whose joint was removed ends at 0 instead of pointing at another
    // joint.
    m.probabilisticJoint = 0;
    m.incrementalJoint = 0;
    for (int j = 1; j <= m.liftJointCount; ++j) {
        const TJointRow& row = rows[j - 1];
        m.joints.elevation[j] = row.elevation;
        m.joints.materialIndex[j] = row.materialIndex;
        m.joints.angle[j] = row.angle;
        m.preCracks.up[j] = row.preCrackUp;
        m.preCracks.down[j] = row.preCrackDown;
        if (row.probabilistic)
            m.probabilisticJoint = j;
        if (row.incremental)
            m.incrementalJoint = j;
    }
}

bool duplicatesJoint(double elevation, const std::vector<TJointRow>& rows)
{
    // Compared as printed text: 100.0004 and 100.0000 both print as 100.000, so the second is a
    // duplicate.
    const std::string text = printed("%10.3f", elevation);
    return std::any_of(rows.begin(), rows.end(), [&](const TJointRow& row) {
        return printed("%10.3f", row.elevation) == text;
    });
}

std::string generateJoints(TParametres& m, const TJointRange& range, double angle,
                           std::int32_t materialNumber)
{
    const auto [first, last, increment] = range;
    // A bad range gives no message and leaves the model as it was; for example, increment 0, a
    // first value not below the last, or an increment larger than the range.
    if (!(increment > 0 && first < last && increment <= last - first))
        return {};
    // Only the steps between the base and the crest can make joints: count them before making
    // any, so that a tiny increment is refused at once instead of stepping through the range.
    const double bottom = std::min(m.heelElevation, m.toeElevation);
    const double top = std::min(m.crestElevation, last + increment / 2);
    // Example: base 0, crest 50, first -10, last 100 and increment 5 give top 50, firstStep
    // floor(10 / 5) + 1 = 3 (elevation 5) and lastStep floor(60 / 5) = 12 (elevation 50). That
    // makes 10 steps to check against the limit.
    const double firstStep = first > bottom ? 0 : std::floor((bottom - first) / increment) + 1;
    const double lastStep = std::floor((top - first) / increment);
    if (lastStep - firstStep + 1 > maxLiftJointCount)
        return tooManyJointsFromIncrementMessage;

    std::vector<TJointRow> rows = jointRows(m);
    // Counting the steps keeps the elevations free of accumulated rounding.
    for (double step = firstStep;; ++step) {
        // With first 0, increment 0.1 and last 0.3, step 3 gives 0.30000000000000004. This still
        // passes the half-increment tolerance below, so the last value is kept.
        const double e = first + step * increment;
        if (e > last + increment / 2 || e >= m.crestElevation)
            break;
        // Duplicates and elevations outside the dam are skipped silently.
        if (!duplicatesJoint(e, rows) && liftJointWithinDam(m, e))
            rows.push_back(newRow(e, angle, materialNumber));
    }
    // Counts the existing joints as well as the new ones, which the step count above did not.
    if (static_cast<int>(rows.size()) > maxLiftJointCount)
        return tooManyJointsFromIncrementMessage;
    rebuildJoints(m, std::move(rows));
    return {};
}

std::string createJoint(TParametres& m, double elevation, double angle, std::int32_t materialNumber)
{
    std::vector<TJointRow> rows = jointRows(m);
    std::string message;
    if (!liftJointWithinDam(m, elevation)) {
        message = jointOutsideDamMessage;
    } else if (!duplicatesJoint(elevation, rows)) {
        if (static_cast<int>(rows.size()) >= maxLiftJointCount)
            message = tooManyJointsMessage;
        else
            rows.push_back(newRow(elevation, angle, materialNumber));
    }
    // The model is rebuilt even when nothing was added, so its joints come back sorted either way.
    rebuildJoints(m, std::move(rows));
    return message;
}

void removeJoints(TParametres& m, const std::vector<int>& selectedRows)
{
    // selectedRows holds positions in this vector, that is, joint numbers minus one.
    const std::vector<TJointRow> rows = jointRows(m);
    std::vector<TJointRow> kept;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (std::find(selectedRows.begin(), selectedRows.end(), r) == selectedRows.end())
            kept.push_back(rows[r]);
    rebuildJoints(m, std::move(kept));
}

std::vector<std::int32_t> offeredMaterials(const TParametres& m)
{
    std::vector<std::int32_t> numbers;
    // Offers entries 1 to materialCount, bounded by the vector's size; entry 0 is never offered.
    for (int k = 1; k <= m.materialCount && k < static_cast<int>(m.jointMaterials.size()); ++k)
        numbers.push_back(m.jointMaterials[k].number);
    return numbers;
}

std::string materialName(const TParametres& m, std::int32_t materialNumber)
{
    // Looked up by material number, not by position; a number that no material has gives an empty
    // name.
    for (const TJointMaterial& material : m.jointMaterials)
        if (material.number == materialNumber)
            return material.name;
    return {};
}

std::string jointListRow(const TParametres& m, int joint)
{
    return printed("%9.3f   ", m.joints.elevation[joint]) +
           materialName(m, m.joints.materialIndex[joint]);
}

TBaseJointCracks baseJointCracks(const TParametres& m)
{
    // Entry 0 holds the base joint's pre-cracks; an empty array reads as 0.
    return {m.preCracks.up.empty() ? 0 : m.preCracks.up[0],
            m.preCracks.down.empty() ? 0 : m.preCracks.down[0]};
}

void applyJointOk(TParametres& m, const TBaseJointCracks& baseCracks)
{
    // The lift joint flag follows whether any joint remains, and any edit marks the model as not
    // analysed.
    m.setFlag(sfLiftJoints, m.liftJointCount > 0);
    m.setFlag(sfAnalysed, false);
    m.preCracks.up[0] = baseCracks.up;
    m.preCracks.down[0] = baseCracks.down;
    // One zero for the base plus one for each joint, so every earlier drain effectiveness is
    // discarded.
    m.drainEfficiency.effectiveness.assign(m.liftJointCount + 1, 0.0);
    rebuildBaseJoint(m);
}

} // namespace kelvo::ui
