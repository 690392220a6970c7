/*
 * Holds the dialog's rules apart from its widgets: which family check boxes are enabled and
 * ticked, how the method radios start, and how a model becomes a TLoadCombinationsChoice and back.
 * A family is one of five tabs and a combination one of seven entries in the model's factor
 * arrays; familyOfCombination ties each entry to the family whose factors it takes, so seismic 1
 * and seismic 2 each feed a stress entry and a stability entry. applyLoadCombinationsOk copies the
 * choice's records and writes those arrays, splitting each seismic factor over the method's arrays
 * and over the peak or sustained ones.
 */
#include "ui/dialogs/load_combinations/load_combinations_dlg_rules.h"

#include "output/summary/seismic_direction.h"

#include <algorithm>
#include <vector>

namespace kelvo::ui {

namespace {

// A seismic family can be ticked only when at least one of the two methods is defined.
bool seismicMethodDefined(const TParametres& model)
{
    return model.pseudoStaticDefined || model.pseudoDynamicDefined;
}

// The factors of one family in the record that holds every load; a load the family does not
// have gets 0.
template <class Record> TCombinationSeismic familyFactors(const Record& record)
{
    TCombinationSeismic f;
    f.deadLoad = record.deadLoad;
    f.upstreamWater = record.upstreamWater;
    f.downstreamWater = record.downstreamWater;
    f.uplift = record.uplift;
    f.silt = record.silt;
    f.postTension = record.postTension;
    f.appliedForces = record.appliedForces;
    // requires compiles these copies only for record types that have the members; the seismic
    // check tests horizontalSeismic and copies verticalSeismic with it.
    if constexpr (requires { record.ice; })
        f.ice = record.ice;
    if constexpr (requires { record.horizontalSeismic; }) {
        f.horizontalSeismic = record.horizontalSeismic;
        f.verticalSeismic = record.verticalSeismic;
    }
    return f;
}

// The factors of a family record but its horizontal seismic one.
template <class Record> std::vector<double*> loadFactors(Record& r)
{
    // Horizontal seismic is left out so fillEmptyFamily can give it -1 instead of 1.
    std::vector<double*> factors{&r.deadLoad, &r.upstreamWater, &r.downstreamWater, &r.uplift,
                                 &r.silt,     &r.postTension,   &r.appliedForces};
    if constexpr (requires { r.ice; })
        factors.push_back(&r.ice);
    if constexpr (requires { r.verticalSeismic; })
        factors.push_back(&r.verticalSeismic);
    return factors;
}

// Every factor box of a family's tab, the horizontal seismic one (or nothing) apart.
struct TFamilyFactors {
    std::vector<double*> loads;
    double* horizontalSeismic = nullptr;
};

// The pointers point into `choice`, so writing through them changes it; flood adds the floating
// debris factor, the seismic families the horizontal factor, and the post-seismic family falls
// through to the plain list.
TFamilyFactors familyFactorFields(TLoadCombinationsChoice& choice, TCombinationFamily family)
{
    switch (family) {
    case cfUsual:
        return {loadFactors(choice.usualCombination)};
    case cfFlood: {
        TFamilyFactors f{loadFactors(choice.floodCombination)};
        f.loads.push_back(&choice.floatingDebrisFactor);
        return f;
    }
    case cfSeismic1:
        return {loadFactors(choice.seismic1Combination),
                &choice.seismic1Combination.horizontalSeismic};
    case cfSeismic2:
        return {loadFactors(choice.seismic2Combination),
                &choice.seismic2Combination.horizontalSeismic};
    case cfPostSeismic:
        break;
    }
    return {loadFactors(choice.postSeismicCombination)};
}

// The enabled flags of the five family records, of the model or of the dialog's choice.
template <class Records> std::array<bool, combinationFamilyCount> enabledFamilies(const Records& r)
{
    return {r.usualCombination.enabled, r.floodCombination.enabled, r.seismic1Combination.enabled,
            r.seismic2Combination.enabled, r.postSeismicCombination.enabled};
}

// The family whose tab gives combination c its factors, at entry c - 1.
constexpr std::array<TCombinationFamily, combinationCount> familyOfCombination{
    cfUsual, cfFlood, cfSeismic1, cfSeismic1, cfSeismic2, cfSeismic2, cfPostSeismic};

// Combinations 3 and 5 use the peak accelerations, 4 and 6 the sustained ones.
bool isSeismicStressEntry(int entry)
{
    // Entries 3 and 5 are the stability combinations and return false.
    return entry == 2 || entry == 4;
}

// The seismic factor arrays of one seismic combination, entry `entry`: a stress combination
// takes its factors in the peak arrays and zero in the sustained ones, a stability combination
// the other way round. The dam inertia and upstream hydrodynamic loads belong to the
// pseudo-static method, the pseudo-dynamic loads to the other one; the downstream
// hydrodynamic and dynamic silt loads are applied with either.
void writeSeismicFactors(TCombinationFactors& a, int entry, bool pseudoStatic,
                         const TCombinationSeismic& f)
{
    // ps is 1 or 0, so each pair gets either the method's own loads or zero. Example,
    // pseudo-static with qh = -1 at entry 2: damInertiaH peak[2] = -1 and sustained[2] = 0,
    // pseudoDynamicH peak[2] = 0; at entry 3 the -1 moves to sustained[3].
    const double ps = pseudoStatic ? 1.0 : 0.0;
    const double qh = f.horizontalSeismic;
    const double qv = f.verticalSeismic;
    struct TPair {
        CombinationFactorArray& peak;
        CombinationFactorArray& sustained;
        double factor;
    };
    const TPair pairs[] = {
        {a.damInertiaHFactors(), a.damInertiaHSustainedFactors(), ps * qh},
        {a.damInertiaVFactors(), a.damInertiaVSustainedFactors(), ps * qv},
        {a.upstreamHydrodynamicHFactors(), a.upstreamHydrodynamicHSustainedFactors(), ps * qh},
        {a.upstreamHydrodynamicVFactors(), a.upstreamHydrodynamicVSustainedFactors(), ps * qv},
        {a.downstreamHydrodynamicHFactors(), a.downstreamHydrodynamicHSustainedFactors(), qh},
        {a.downstreamHydrodynamicVFactors(), a.downstreamHydrodynamicVSustainedFactors(), qv},
        {a.siltDynamicHFactors(), a.siltDynamicHSustainedFactors(), qh},
        {a.siltDynamicVFactors(), a.siltDynamicVSustainedFactors(), qv},
        {a.pseudoDynamicHFactors(), a.pseudoDynamicHSustainedFactors(), (1 - ps) * qh},
        {a.pseudoDynamicVFactors(), a.pseudoDynamicVSustainedFactors(), (1 - ps) * qv},
    };
    const bool stress = isSeismicStressEntry(entry);
    // Both arrays are written at this entry, so the one not used gets 0 rather than keeping an
    // earlier value.
    for (const TPair& p : pairs) {
        p.peak[entry] = stress ? p.factor : 0;
        p.sustained[entry] = stress ? 0 : p.factor;
    }
}

// The factor arrays of the seven combinations. Entries a family does not load (the normal
// water levels and the ice of the flood combination, the flood levels of the others) keep
// their values.
void writeFactorArrays(TParametres& model, const TLoadCombinationsChoice& choice)
{
    // Factors per family, read once; the seven entries then index it through familyOfCombination.
    const std::array<TCombinationSeismic, combinationFamilyCount> families{
        familyFactors(choice.usualCombination), familyFactors(choice.floodCombination),
        familyFactors(choice.seismic1Combination), familyFactors(choice.seismic2Combination),
        familyFactors(choice.postSeismicCombination)};
    TCombinationFactors& a = model.combinationFactors;
    for (int entry = 0; entry < combinationCount; ++entry) {
        const TCombinationFamily family = familyOfCombination[entry];
        const TCombinationSeismic& f = families[family];
        a.deadLoadFactors()[entry] = f.deadLoad;
        a.upliftFactors()[entry] = f.uplift;
        a.siltFactors()[entry] = f.silt;
        a.postTensionFactors()[entry] = f.postTension;
        a.appliedForceFactors()[entry] = f.appliedForces;
        // The flood entry (1) writes the flood water arrays and the debris factor but leaves its
        // ice and normal water entries as they were; every other entry writes the normal arrays
        // and ice and zeroes debris.
        if (family == cfFlood) {
            a.upstreamWaterFloodFactors()[entry] = f.upstreamWater;
            a.downstreamWaterFloodFactors()[entry] = f.downstreamWater;
            model.floatingDebrisFactors[entry] = choice.floatingDebrisFactor;
        } else {
            a.upstreamWaterNormalFactors()[entry] = f.upstreamWater;
            a.downstreamWaterNormalFactors()[entry] = f.downstreamWater;
            a.iceFactors()[entry] = f.ice;
            model.floatingDebrisFactors[entry] = 0;
        }
        // Only entries 2 to 5 write the seismic arrays, so the usual, flood and post-seismic
        // entries keep theirs; pseudoStatic slot 0 belongs to seismic 1, slot 1 to seismic 2.
        if (family == cfSeismic1 || family == cfSeismic2)
            writeSeismicFactors(a, entry, choice.pseudoStatic[family == cfSeismic1 ? 0 : 1], f);
    }
}

} // namespace

TCombinationBoxes combinationBoxes(const TParametres& model,
                                   const std::array<bool, combinationFamilyCount>& ticked,
                                   std::int32_t postSeismicSource)
{
    TCombinationBoxes boxes;
    boxes.ticked = ticked;
    const bool usual = ticked[cfUsual];
    // Usual is always enabled; flood needs usual ticked and the model's sfFloodLevel flag, the
    // seismic and post-seismic families usual ticked and a defined seismic method.
    const bool seismic = usual && seismicMethodDefined(model);
    boxes.enabled = {true, usual && model.hasFlag(sfFloodLevel), seismic, seismic, seismic};
    // A disabled family loses its tick, and post-seismic loses it also when neither seismic family
    // is ticked. Example: ticks {usual off, seismic 1 on, post-seismic on} all end off.
    for (int f = 0; f < combinationFamilyCount; ++f)
        boxes.ticked[f] = boxes.ticked[f] && boxes.enabled[f];
    if (!boxes.ticked[cfSeismic1] && !boxes.ticked[cfSeismic2])
        boxes.ticked[cfPostSeismic] = false;

    // Each source radio is enabled only when its seismic family is ticked; with exactly one
    // enabled the source is forced to it, so a source of 2 with only seismic 1 ticked becomes 1.
    // Values other than 1 are read as 2.
    boxes.postSeismicSourceEnabled = {boxes.ticked[cfSeismic1], boxes.ticked[cfSeismic2]};
    boxes.postSeismicSource = postSeismicSource == 1 ? 1 : 2;
    if (boxes.postSeismicSourceEnabled[0] && !boxes.postSeismicSourceEnabled[1])
        boxes.postSeismicSource = 1;
    if (!boxes.postSeismicSourceEnabled[0] && boxes.postSeismicSourceEnabled[1])
        boxes.postSeismicSource = 2;
    return boxes;
}

TCombinationBoxes openingCombinationBoxes(const TParametres& model)
{
    // Opening ticks are the model records' enabled flags, filtered by the same rules.
    return combinationBoxes(model, enabledFamilies(model), model.postSeismicSource);
}

TSeismicMethodRadios seismicMethodRadios(const TParametres& model)
{
    TSeismicMethodRadios radios;
    radios.pseudoStaticEnabled = model.pseudoStaticDefined;
    radios.pseudoDynamicEnabled = model.pseudoDynamicDefined;
    radios.pseudoStaticSelected = {!model.seismic1PseudoDynamic, !model.seismic2PseudoDynamic};
    // The later assignment wins: with pseudo-dynamic undefined both tabs select pseudo-static,
    // even when pseudo-static is undefined too; with only pseudo-dynamic defined both select
    // pseudo-dynamic.
    if (!model.pseudoStaticDefined)
        radios.pseudoStaticSelected = {false, false};
    if (!model.pseudoDynamicDefined)
        radios.pseudoStaticSelected = {true, true};
    return radios;
}

std::array<bool, combinationFamilyCount> tickedFamilies(const TLoadCombinationsChoice& choice)
{
    return enabledFamilies(choice);
}

void setTickedFamilies(TLoadCombinationsChoice& choice,
                       const std::array<bool, combinationFamilyCount>& ticked)
{
    choice.usualCombination.enabled = ticked[cfUsual];
    choice.floodCombination.enabled = ticked[cfFlood];
    choice.seismic1Combination.enabled = ticked[cfSeismic1];
    choice.seismic2Combination.enabled = ticked[cfSeismic2];
    choice.postSeismicCombination.enabled = ticked[cfPostSeismic];
}

TLoadCombinationsChoice loadCombinationsShown(const TParametres& model)
{
    TLoadCombinationsChoice choice;
    choice.shearStrengthMethod = model.shearStrengthMethod;
    choice.usualCombination = model.usualCombination;
    choice.floodCombination = model.floodCombination;
    choice.seismic1Combination = model.seismic1Combination;
    choice.seismic2Combination = model.seismic2Combination;
    choice.postSeismicCombination = model.postSeismicCombination;
    // The debris factor is read from entry 1, the flood combination's entry in
    // familyOfCombination.
    choice.floatingDebrisFactor = model.floatingDebrisFactors[1];
    choice.pseudoStatic = seismicMethodRadios(model).pseudoStaticSelected;
    const TCombinationBoxes boxes = openingCombinationBoxes(model);
    // The opening ticks pass through the enable rules, so the dialog never starts with a disabled
    // family ticked.
    setTickedFamilies(choice, boxes.ticked);
    choice.postSeismicSource = boxes.postSeismicSource;
    choice.requiredSafetyFactors = model.requiredSafetyFactors;
    return choice;
}

bool fillEmptyFamily(TLoadCombinationsChoice& choice, TCombinationFamily family)
{
    TFamilyFactors f = familyFactorFields(choice, family);
    // Empty means every load factor is 0 and the horizontal seismic factor, when the family has
    // one, is 0 too. Example: an empty seismic 1 family gets 1 for each load including vertical
    // seismic and -1 for horizontal; a family with any nonzero factor is left unchanged and false
    // is returned.
    const bool empty =
        std::all_of(f.loads.begin(), f.loads.end(), [](double* x) { return *x == 0; }) &&
        (!f.horizontalSeismic || *f.horizontalSeismic == 0);
    if (!empty)
        return false;
    for (double* factor : f.loads)
        *factor = 1;
    if (f.horizontalSeismic)
        *f.horizontalSeismic = -1;
    return true;
}

std::string seismicFactorWords(const TParametres& model, double factor, bool horizontal)
{
    const double peak =
        horizontal ? model.peakHorizontalAcceleration : model.peakVerticalAcceleration;
    const double sustained =
        horizontal ? model.sustainedHorizontalAcceleration : model.sustainedVerticalAcceleration;
    // Peak acceleration is used unless it is zero, then sustained; the direction functions take
    // the signed factor together with that acceleration.
    const double acceleration = peak != 0 ? peak : sustained;
    const SeismicDirection direction = horizontal ? horizontalSeismicDirection(factor, acceleration)
                                                  : verticalSeismicDirection(factor, acceleration);
    if (direction == SeismicDirection::none)
        return "no seismic force";
    return std::string(horizontal ? "forces act toward " : "forces act ") +
           seismicDirectionWord(direction);
}

void applyLoadCombinationsOk(TParametres& model, const TLoadCombinationsChoice& choice)
{
    model.shearStrengthMethod = choice.shearStrengthMethod;
    model.usualCombination = choice.usualCombination;
    model.floodCombination = choice.floodCombination;
    model.seismic1Combination = choice.seismic1Combination;
    model.seismic2Combination = choice.seismic2Combination;
    model.postSeismicCombination = choice.postSeismicCombination;
    // The choice stores pseudo-static per seismic family and the model pseudo-dynamic, hence the
    // negation.
    model.seismic1PseudoDynamic = !choice.pseudoStatic[0];
    model.seismic2PseudoDynamic = !choice.pseudoStatic[1];
    writeFactorArrays(model, choice);
    model.requiredSafetyFactors = choice.requiredSafetyFactors;

    const auto ticked = tickedFamilies(choice);
    // Each of the seven entries is enabled by its family's tick, so seismic 1 turns entries 2 and
    // 3 on or off together.
    for (int entry = 0; entry < combinationCount; ++entry)
        model.combinationEnabled[entry] = ticked[familyOfCombination[entry]];
    model.postSeismicSource = choice.postSeismicSource == 1 ? 1 : 2;

    // These flags are set on every OK, whether or not any value actually differs.
    model.setFlag(sfModified);
    model.setFlag(sfCombinations);
    model.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
