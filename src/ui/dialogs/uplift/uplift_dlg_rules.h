#pragma once

// The rules of the uplift pressures and drainage dialog and of its small drain effectiveness
// dialog: the guideline list and its codes, the comment and picture of each guideline, which
// boxes are enabled and shown, the limits of the boxes, what OK writes into the model and the
// warning when the guideline and the drain option under cracking disagree.

#include "model/parametres.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::ui {

// The items of the guideline list, in order, and the code `upliftGuideline` stores for each.
constexpr std::array<const char*, 5> upliftGuidelineItems{"CDSA 1995", "USACE 1995", "FERC 1999",
                                                          "FERC 1991", "USBR 1987"};
enum TUpliftGuidelineCode : std::uint8_t {
    ugCdsa1995 = 0,
    ugUsace1995 = 1,
    ugFerc1991 = 2,
    ugUsbr1987 = 4,
    ugFerc1999 = 5,
};
std::uint8_t guidelineCodeOfItem(int item);
// The item of a stored code; the first item for a code that is none of the list's.
int guidelineItemOfCode(std::uint8_t code);

// The picture beside the guideline: the undrained diagram when there are no drains, else the
// drained diagrams of the guideline.
enum class TUpliftPicture { noDrain, alternativesCdsa, alternativesUsace, alternativesUsbr };
TUpliftPicture upliftPicture(int item, bool drainsPresent);

// The two comment lines under "Note:".
std::array<std::string, 2> upliftComment(int item);

// What the dialog shows, as the user chose it.
struct TUpliftValues {
    int guidelineItem = 0;
    bool drainsPresent = false;
    double drainX = 0;
    double galleryElevation = 0;
    bool drainAboveGallery = false;
    double highestDrainedElevation = 0;
    bool computeEffectiveness = false; // "Computation of drain effectiveness" is chosen
    double drainEffectivenessValue = 0;
    std::int32_t cdsaAlternative = 1;
    double cdsaK1 = 0;
    double cdsaK2 = 0;
    TDrainEfficiency drainEfficiency; // as the small dialog left it
};
TUpliftValues upliftValues(const TParametres& model);

// Which groups and boxes are enabled and shown.
struct TUpliftEnabling {
    bool drainGroups = false;            // drain position, gallery, effectiveness, alternatives
    bool cdsaAlternativeVisible = false; // CDSA only
    bool effectivenessVisible = false;   // every guideline but CDSA
    bool effectivenessBox = false;       // the effectiveness is given directly
    bool clickHere = false;              // the effectiveness is computed
    bool k1Box = false;
    bool k2Box = false;
    bool highestDrainedBox = false; // the drains extend above the gallery
};
TUpliftEnabling upliftEnabling(const TUpliftValues& values);

struct TUpliftLimits {
    double minimum;
    double maximum;
};
// The drain line lies on the base.
TUpliftLimits drainPositionLimits(const TParametres& model);
// The drains reach from the gallery up to at most the crest.
TUpliftLimits highestDrainedLimits(const TParametres& model, double galleryElevation);
// The drain effectiveness and the CDSA factors K1 and K2 are fractions.
constexpr TUpliftLimits fractionLimits{0, 1};

// Leaving the gallery elevation box: the highest drained elevation is raised to the gallery.
double highestDrainedAfterGallery(double galleryElevation, double highestDrainedElevation);

// The warning shown when the drain option under cracking is not the one the guideline expects;
// empty when they agree.
std::string drainConsistencyWarning(std::uint8_t guidelineCode, std::uint8_t crackedDrainOption);

// What OK writes: the guideline code, whether the uplift is an internal load (FERC 1991), the
// drains flag and, when there are drains, every drain value; the model is no longer analysed.
// Returns the consistency warning to show, empty for none.
std::string applyUpliftOk(TParametres& model, const TUpliftValues& values);

// The smallest drain diameter and spacing of the drain effectiveness dialog.
constexpr double smallestDrainDimension = 0.001;

// The drain effectiveness dialog's OK: the diameter and spacing, at least
// smallestDrainDimension each, go into `drainEfficiency`.
void applyDrainEffectivenessOk(TDrainEfficiency& drainEfficiency, double diameter, double spacing);

// A line of the computed drain effectiveness: the joint ("Base" for the base joint), its
// elevation and the effectiveness the last analysis found there.
struct TComputedEffectiveness {
    std::string joint;
    double elevation = 0;
    double effectiveness = 0;
};

// What the last analysis computed, joint by joint as the model parameters report lists it;
// nothing when the model is not analysed or its effectiveness is given rather than computed.
std::vector<TComputedEffectiveness> computedDrainEffectiveness(const TParametres& model);

} // namespace kelvo::ui
