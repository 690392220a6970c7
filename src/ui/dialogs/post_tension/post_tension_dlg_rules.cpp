/*
 * Turns the post-tensioning boxes into refusal messages, an anchor x on the downstream face and
 * the model fields that OK writes. Both checks take the cable's tension, so a cable with zero
 * tension is never refused. applyPostTensionOk derives postTensionX from the entered elevation
 * through postTensionAnchorX, using the model's current geometry.
 */
#include "ui/dialogs/post_tension/post_tension_dlg_rules.h"

#include "geometry/numeric.h"

#include <algorithm>
#include <cstdio>

namespace kelvo::ui {

namespace {

// snprintf truncates any longer output and null-terminates it, so the returned string holds at
// most 127 characters.
template <typename... Values> std::string printed(const char* format, Values... values)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

} // namespace

TPostTensionUnits postTensionUnits(bool imperial)
{
    return imperial ? TPostTensionUnits{"kips", "ft"} : TPostTensionUnits{"kN", "m"};
}

std::string postTensionPositionRefusal(const TParametres& m, double tension, double position)
{
    // Both ends of the crest are accepted: with crestWidth 6, positions 0 and 6 pass, while -0.001
    // and 6.001 are refused.
    if (tension == 0 || (position >= 0 && position <= m.crestWidth))
        return {};
    return "Cable out of the crest; maximum value = " + printed("%8.3f", m.crestWidth);
}

std::string postTensionElevationRefusal(const TParametres& m, double tension, double elevation)
{
    // The bounds are strict, so an elevation equal to the toe or the crest elevation is refused.
    if (tension == 0 || (elevation > m.toeElevation && elevation < m.crestElevation))
        return {};
    return "Cable not on downstream side; must be between " +
           printed("%8.3f and %8.3f", m.toeElevation, m.crestElevation);
}

double postTensionAnchorX(const TParametres& m, double ye)
{
    // The order of the tests picks the piece of face: at or below the toe top the face is vertical
    // at baseLength, above the slope top the upper face is used, and anything in between,
    // including exactly the slope top, lies on the slope. Each linearAt call is given the two
    // (elevation, x) end points of its piece.
    if (ye <= m.downstreamToeTopElevation)
        return m.baseLength;
    if (ye > m.downstreamSlopeTopElevation)
        return linearAt(ye, m.crestElevation, m.upstreamOffset + m.crestWidth,
                        m.downstreamSlopeTopElevation, m.upstreamOffset + m.downstreamSlopeOffset);
    return linearAt(ye, m.downstreamSlopeTopElevation, m.upstreamOffset + m.downstreamSlopeOffset,
                    m.downstreamToeTopElevation, m.baseLength);
}

TPostTensionValues postTensionValues(const TParametres& m)
{
    return {m.postTensionForce,     m.postTensionPosition, m.postTensionForce2,
            m.postTensionElevation, m.postTensionAngle,    m.postTensionPassive};
}

void applyPostTensionOk(TParametres& m, const TPostTensionValues& v)
{
    m.postTensionForce = std::max(v.postTensionForce, 0.0);
    m.postTensionPosition = v.postTensionPosition;
    m.postTensionForce2 = std::max(v.postTensionForce2, 0.0);
    // For example, an angle of 90 is stored as 89.999 and an angle of 0 as 0.001.
    m.postTensionAngle = std::clamp(v.postTensionAngle, smallestCableAngle, steepestCableAngle);
    m.postTensionElevation = v.postTensionElevation;
    m.postTensionX = postTensionAnchorX(m, v.postTensionElevation);
    m.postTensionPassive = v.postTensionPassive;
    // The flag is tested on the clamped tensions, so negative entries clear it just as zeros do.
    m.setFlag(sfPostTension, m.postTensionForce > 0 || m.postTensionForce2 > 0);
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
