/*
 * Turns the model's uplift settings into what the uplift dialog shows, and turns them back again.
 * upliftValues reads the model into a TUpliftValues, which the dialog edits. upliftEnabling,
 * upliftPicture and upliftComment derive the boxes' states, the sketch and the note from those
 * values. applyUpliftOk writes the values back, clamped by the limit functions, and returns the
 * consistency warning. The dialog works with list items and the model stores guideline codes;
 * itemCodes alone translates between them.
 */
#include "ui/dialogs/uplift/uplift_dlg_rules.h"

#include "analysis/drain_effectiveness.h"

#include <algorithm>

namespace kelvo::ui {

namespace {

// Position i holds the code of upliftGuidelineItems[i], and the array's size is taken from that
// list, so the two must keep the same order. Codes are not positions: item 2 stores 5 and item 3
// stores 2.
constexpr std::array<std::uint8_t, upliftGuidelineItems.size()> itemCodes{
    ugCdsa1995, ugUsace1995, ugFerc1999, ugFerc1991, ugUsbr1987};

constexpr const char* cdsaWarning =
    "Please check consistency between the drainage system and the cracking options.\r"
    "CDSA guideline for drain under cracking condition is not the selected one.";

std::string drainageSectionWarning(const char* guideline)
{
    return std::string("Please check the drainage section in the cracking options\r") + guideline +
           " guideline for drain under cracking condition is not the selected one";
}

} // namespace

// std::array::at throws std::out_of_range for an item outside 0 to 4. A negative item is included,
// because the cast turns it into a huge index. No item falls back to a default.
std::uint8_t guidelineCodeOfItem(int item)
{
    return itemCodes.at(static_cast<std::size_t>(item));
}

int guidelineItemOfCode(std::uint8_t code)
{
    const auto found = std::find(itemCodes.begin(), itemCodes.end(), code);
    // A linear search over the five codes: code 5 is found at position 2, so the item is 2; code 3
    // matches nothing and gives item 0.
    return found == itemCodes.end() ? 0 : static_cast<int>(found - itemCodes.begin());
}

TUpliftPicture upliftPicture(int item, bool drainsPresent)
{
    // Without drains the guideline does not matter. With drains, ugCdsa1995 and ugUsbr1987 have
    // their own pictures, and ugUsace1995, ugFerc1999 and ugFerc1991 share the alternativesUsace
    // one.
    if (!drainsPresent)
        return TUpliftPicture::noDrain;
    switch (guidelineCodeOfItem(item)) {
    case ugCdsa1995:
        return TUpliftPicture::alternativesCdsa;
    case ugUsbr1987:
        return TUpliftPicture::alternativesUsbr;
    default:
        return TUpliftPicture::alternativesUsace;
    }
}

std::array<std::string, 2> upliftComment(int item)
{
    if (guidelineCodeOfItem(item) == ugFerc1991)
        return {"Uplift pressures are considered as an internal load.",
                "KELVO will do calculations using total stresses."};
    return {"Uplift pressures are considered as an external load.",
            "KELVO will do calculations using effective stresses."};
}

TUpliftValues upliftValues(const TParametres& m)
{
    return {guidelineItemOfCode(m.upliftGuideline),
            m.drainsPresent,
            m.drainX,
            m.galleryElevation,
            m.drainAboveGallery,
            m.highestDrainedElevation,
            m.drainEfficiency.computeEffectiveness,
            m.drainEffectivenessValue,
            m.cdsaAlternative,
            m.cdsaK1,
            m.cdsaK2,
            m.drainEfficiency};
}

TUpliftEnabling upliftEnabling(const TUpliftValues& v)
{
    const bool cdsa = guidelineCodeOfItem(v.guidelineItem) == ugCdsa1995;
    const bool drains = v.drainsPresent;
    // The initialiser follows the field order of TUpliftEnabling. The two visibility fields depend
    // on the guideline alone, so the alternatives or the effectiveness group stay visible without
    // drains, while every enabling field also needs drains. K1 goes with any alternative but 2,
    // and K2 with alternative 2.
    return {drains,
            cdsa,
            !cdsa,
            drains && !v.computeEffectiveness,
            drains && v.computeEffectiveness,
            drains && v.cdsaAlternative != 2,
            drains && v.cdsaAlternative == 2,
            drains && v.drainAboveGallery};
}

TUpliftLimits drainPositionLimits(const TParametres& model)
{
    return {0, model.baseLength};
}

TUpliftLimits highestDrainedLimits(const TParametres& model, double galleryElevation)
{
    // std::clamp needs a minimum no greater than its maximum. Taking the larger of gallery and
    // crest keeps that true when the gallery is entered above the crest: gallery 120 with crest
    // 100 gives {120, 120}, which pins the highest drained elevation to the gallery.
    return {galleryElevation, std::max(galleryElevation, model.crestElevation)};
}

double highestDrainedAfterGallery(double galleryElevation, double highestDrainedElevation)
{
    // Gallery 50 with a highest drained elevation of 40 gives 50; a highest drained elevation of
    // 60 is kept as it is.
    return std::max(galleryElevation, highestDrainedElevation);
}

std::string drainConsistencyWarning(std::uint8_t guidelineCode, std::uint8_t crackedDrainOption)
{
    // Each guideline expects one crackedDrainOption: 3 for ugCdsa1995 and ugUsbr1987, 0 for
    // ugUsace1995, and 1 for both FERC codes. Only ugCdsa1995 has its own text; the others put the
    // guideline's name into the shared text.
    switch (guidelineCode) {
    case ugCdsa1995:
        return crackedDrainOption == 3 ? "" : cdsaWarning;
    case ugUsace1995:
        return crackedDrainOption == 0 ? "" : drainageSectionWarning("the USACE");
    case ugFerc1991:
    case ugFerc1999:
        return crackedDrainOption == 1 ? "" : drainageSectionWarning("the FERC");
    case ugUsbr1987:
        return crackedDrainOption == 3 ? "" : drainageSectionWarning("the USBR");
    }
    // Reached only for a code outside the five, which gets no warning.
    return "";
}

std::string applyUpliftOk(TParametres& m, const TUpliftValues& v)
{
    const std::uint8_t code = guidelineCodeOfItem(v.guidelineItem);
    m.upliftGuideline = m.upliftGuidelineCopy = code;
    // The analysis takes the uplift as an internal load exactly under FERC 1991, drains or not.
    m.internalUplift = code == ugFerc1991;
    m.drainsPresent = v.drainsPresent;
    m.setFlag(sfDrains, v.drainsPresent);
    // The analysed flag is cleared even when drains are off, so results computed before this
    // change are no longer treated as current.
    m.setFlag(sfAnalysed, false);
    // Without drains, the drain values already in the model are left untouched and no consistency
    // warning is given.
    if (!v.drainsPresent)
        return "";

    const TUpliftLimits position = drainPositionLimits(m);
    // The limits come from the model's base length, so a drain typed beyond it lands on it: 40 on
    // a base of 30 becomes 30.
    m.drainX = std::clamp(v.drainX, position.minimum, position.maximum);
    m.galleryElevation = v.galleryElevation;
    m.drainAboveGallery = v.drainAboveGallery;
    const TUpliftLimits highest = highestDrainedLimits(m, v.galleryElevation);
    // The limits use the gallery elevation just entered, not the model's previous one, so the two
    // values stay consistent within one OK.
    m.highestDrainedElevation =
        std::clamp(v.highestDrainedElevation, highest.minimum, highest.maximum);
    m.cdsaK1 = std::clamp(v.cdsaK1, fractionLimits.minimum, fractionLimits.maximum);
    m.cdsaK2 = std::clamp(v.cdsaK2, fractionLimits.minimum, fractionLimits.maximum);
    // Any alternative other than 2 is stored as 1.
    m.cdsaAlternative = v.cdsaAlternative == 2 ? 2 : 1;
    m.drainEffectivenessValue =
        std::clamp(v.drainEffectivenessValue, fractionLimits.minimum, fractionLimits.maximum);
    m.drainEfficiency = v.drainEfficiency;
    // The whole record is copied first. Its flag is then overwritten with the choice made on the
    // main dialog, which wins over whatever the small dialog left in the record.
    m.drainEfficiency.computeEffectiveness = v.computeEffectiveness;
    // The check uses the cracking options' current drain option, which this function does not
    // change.
    return drainConsistencyWarning(code, m.crackedDrainOption);
}

void applyDrainEffectivenessOk(TDrainEfficiency& drainEfficiency, double diameter, double spacing)
{
    // Only a lower bound applies: a diameter of 0 or a negative spacing becomes 0.001, and any
    // larger value is kept.
    drainEfficiency.drainDiameter = std::max(diameter, smallestDrainDimension);
    drainEfficiency.drainSpacing = std::max(spacing, smallestDrainDimension);
}

std::vector<TComputedEffectiveness> computedDrainEffectiveness(const TParametres& model)
{
    const TDrainEfficiency& drains = model.drainEfficiency;
    // There is one entry per lift joint plus the base at index 0. With 3 lift joints, both the
    // effectiveness list and the upstream elevation list need at least 4 entries.
    const auto count = static_cast<std::size_t>(model.liftJointCount) + 1;
    if (!model.hasFlag(sfAnalysed) || !model.drainsPresent || !drains.computeEffectiveness ||
        drains.effectiveness.size() < count || model.joints.upstreamY.size() < count)
        return {};
    std::vector<TComputedEffectiveness> lines;
    // Rows follow the order drainedJointsThenBase gives; index 0 is labelled Base and any other
    // index by its number.
    for (int j : drainedJointsThenBase(model)) {
        const auto at = static_cast<std::size_t>(j);
        lines.push_back({j == 0 ? std::string("Base") : std::to_string(j),
                         model.joints.upstreamY[at], drains.effectiveness[at]});
    }
    return lines;
}

} // namespace kelvo::ui
