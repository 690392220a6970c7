#pragma once

// The nineteen uplift diagram shapes. Each takes the joint's quantities and, where the shape
// has one, the head at the upstream end (heelHead) or at the drain (drainHead).

#include "analysis/uplift_diagram.h"
#include "analysis/uplift_quantities.h"

namespace kelvo {

// Linear from the upstream end to the tailwater.
UpliftDiagram upliftU1(const UpliftQuantities& q, double heelHead);
// Linear to the drain head, then to the tailwater.
UpliftDiagram upliftU2(const UpliftQuantities& q, double drainHead);
// Upstream crack under the full reservoir head.
UpliftDiagram upliftU3(const UpliftQuantities& q);
// Upstream crack ending before the drain, full head in the crack.
UpliftDiagram upliftU4(const UpliftQuantities& q, double drainHead);
// Downstream crack under the full tailwater.
UpliftDiagram upliftU5(const UpliftQuantities& q, double heelHead);
// Drained joint, downstream crack beyond the drain under the full tailwater.
UpliftDiagram upliftU6(const UpliftQuantities& q, double drainHead);
// Upstream crack past the drain, full uplift up to the drain.
UpliftDiagram upliftU7(const UpliftQuantities& q, double drainHead);
// Upstream crack past the drain, uplift decreasing up to the drain.
UpliftDiagram upliftU8(const UpliftQuantities& q, double drainHead);
// Upstream crack without pressure.
UpliftDiagram upliftU9(const UpliftQuantities& q, double heelHead);
// Drained joint, upstream crack ending before the drain, without pressure.
UpliftDiagram upliftU10(const UpliftQuantities& q, double drainHead);
// Drained joint, upstream crack past the drain, without pressure.
UpliftDiagram upliftU11(const UpliftQuantities& q, double drainHead);
// Downstream crack without pressure.
UpliftDiagram upliftU12(const UpliftQuantities& q, double heelHead);
// Drained joint, downstream crack beyond the drain, without pressure.
UpliftDiagram upliftU13(const UpliftQuantities& q, double drainHead);
// Drained joint, downstream crack reaching upstream of the drain, without pressure.
UpliftDiagram upliftU14(const UpliftQuantities& q, double drainHead);
// Both cracks under full pressure.
UpliftDiagram upliftU15(const UpliftQuantities& q);
// Both cracks, the drain between their tips.
UpliftDiagram upliftU16(const UpliftQuantities& q, double drainHead);
// Both cracks, upstream crack past the drain, uplift decreasing up to the drain.
UpliftDiagram upliftU17(const UpliftQuantities& q, double drainHead);
// Both cracks, upstream crack past the drain, full uplift up to the drain.
UpliftDiagram upliftU18(const UpliftQuantities& q, double drainHead);
// Both cracks, both tips upstream of the drain.
UpliftDiagram upliftU19(const UpliftQuantities& q);

} // namespace kelvo
