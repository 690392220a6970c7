#include "ui/dialogs/forces/add_force_dlg_rules.h"

#include "geometry/numeric.h"

#include <algorithm>

namespace kelvo::ui {

namespace {

double within(double value, const TForceBox& box)
{
    return std::min(std::max(value, box.limits.minimum.value_or(value)),
                    box.limits.maximum.value_or(value));
}

} // namespace

TForceLocationBoxes forceLocationBoxes(const TParametres& m, TForceLocation location)
{
    TForceLocationBoxes boxes;
    switch (location) {
    case flUpstreamFace:
        boxes.elevation.limits.minimum = m.heelElevation;
        boxes.elevation.limits.maximum = m.crestElevation;
        boxes.position.enabled = false;
        break;
    case flCrest:
        boxes.elevation.enabled = false;
        boxes.elevationValue = m.crestElevation;
        boxes.position.limits.minimum = m.upstreamOffset;
        boxes.position.limits.maximum = m.upstreamOffset + m.crestWidth;
        boxes.focusOnPosition = true;
        break;
    case flDownstreamFace:
        boxes.elevation.limits.minimum = m.toeElevation;
        boxes.elevation.limits.maximum = m.crestElevation;
        boxes.position.enabled = false;
        break;
    case flUserDefined:
        break;
    }
    return boxes;
}

TForcePoint forcePoint(const TParametres& m, TForceLocation location, TForcePoint entered)
{
    const TForceLocationBoxes boxes = forceLocationBoxes(m, location);
    const double ye = within(entered.elevation, boxes.elevation);
    const double l1 = m.baseLength, l2 = m.upstreamOffset;
    const double l3 = m.downstreamSlopeOffset, l4 = m.crestWidth;
    const double c = m.upstreamBatterBottomElevation, e = m.upstreamBatterTopElevation;
    const double d = m.downstreamToeTopElevation, f = m.downstreamSlopeTopElevation;
    const double g = m.crestElevation;
    switch (location) {
    case flUpstreamFace:
        if (ye >= e)
            return {l2, ye};
        if (ye > c)
            return {linearAt(ye, e, l2, c, 0), ye};
        return {0, ye};
    case flCrest:
        return {within(entered.x, boxes.position), g};
    case flDownstreamFace:
        if (ye >= f)
            return {linearAt(ye, g, l2 + l4, f, l2 + l3), ye};
        if (ye > d)
            return {linearAt(ye, f, l2 + l3, d, l1), ye};
        return {l1, ye};
    case flUserDefined:
        break;
    }
    return entered;
}

std::optional<std::string> checkForce(const TAppliedForce& force)
{
    if (force.horizontalForce == 0 && force.verticalForce == 0)
        return "Force is zero!";
    return std::nullopt;
}

} // namespace kelvo::ui
