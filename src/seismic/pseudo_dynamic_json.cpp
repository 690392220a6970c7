/*
 * Copies the values that the pseudo-dynamic analysis stores in the model into a JSON object, with
 * one key per stored field.
 */
#include "seismic/pseudo_dynamic_json.h"

namespace kelvo {

nlohmann::ordered_json pseudoDynamicToJson(const TParametres& model)
{
    nlohmann::ordered_json json;
// The #name operator turns the argument into a string, so each key is exactly the field name.
// ordered_json keeps insertion order, so the keys come out in the order of the lines below.
#define KELVO_STORED_VALUE(name) json[#name] = model.name;
    KELVO_STORED_VALUE(fundamentalPeriod)
    KELVO_STORED_VALUE(reservoirPeriod)
    KELVO_STORED_VALUE(periodWithReservoir)
    KELVO_STORED_VALUE(periodWithInteraction)
    KELVO_STORED_VALUE(reservoirPeriodRatio)
    KELVO_STORED_VALUE(foundationPeriodRatio)
    KELVO_STORED_VALUE(reservoirFrequencyRatio)
    KELVO_STORED_VALUE(hydrodynamicForceCoefficient)
    KELVO_STORED_VALUE(foundationAddedDamping)
    KELVO_STORED_VALUE(reservoirAddedDamping)
    KELVO_STORED_VALUE(dampingWithInteraction)
    KELVO_STORED_VALUE(generalizedMass)
    KELVO_STORED_VALUE(generalizedMassWithReservoir)
    KELVO_STORED_VALUE(excitationFactor)
    KELVO_STORED_VALUE(excitationFactorWithReservoir)
    KELVO_STORED_VALUE(hydrodynamicHigherModeFactor)
    KELVO_STORED_VALUE(hydrostaticForce)
    KELVO_STORED_VALUE(damHeight)
    KELVO_STORED_VALUE(reservoirDepth)
#undef KELVO_STORED_VALUE
    return json;
}

} // namespace kelvo
