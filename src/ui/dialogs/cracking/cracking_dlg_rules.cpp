/*
 * Translates between the model's per-combination cracking settings and the per-tab TCrackingChoice
 * that the dialog shows. crackingShown reads the model and clamps each code into the range the
 * dialog's radios cover. applyCrackingOk writes a choice back, spreading each tab's value over its
 * combinations, and then sets the model's flags. One table maps tabs to the seven combinations in
 * both directions.
 */
#include "ui/dialogs/cracking/cracking_dlg_rules.h"

#include <algorithm>

namespace kelvo::ui {

namespace {

// The combinations (entries c - 1) each tab's values go to.
constexpr std::array<std::pair<int, int>, crackingTabCount> tabEntries{
    {{0, 1}, {1, 2}, {2, 6}, {6, 7}}};

// Stored drain code of options 1 to 4: option 1 is code 3, option 2 code 0, option 3 code 1,
// option 4 code 2.
constexpr std::array<std::uint8_t, 4> drainOptionCodes{3, 0, 1, 2};

// Each tab's value fills the half-open range [first, second) of the seven entries: the seismic tab
// covers entries 2 to 5, each other tab a single entry.
template <class T, std::size_t N>
void writeByTab(std::array<T, 7>& entries, const std::array<T, N>& byTab)
{
    for (int tab = 0; tab < crackingTabCount; ++tab)
        std::fill(entries.begin() + tabEntries[tab].first, entries.begin() + tabEntries[tab].second,
                  byTab[tab]);
}

// A tab shows the first entry of its range, so differing seismic entries show entry 2's value, and
// OK then writes that value to all four.
template <class T> std::array<T, crackingTabCount> shownByTab(const std::array<T, 7>& entries)
{
    std::array<T, crackingTabCount> shown{};
    for (int tab = 0; tab < crackingTabCount; ++tab)
        shown[tab] = entries[tabEntries[tab].first];
    return shown;
}

} // namespace

std::uint8_t drainOptionCode(int option)
{
    // at throws std::out_of_range for an option outside 1..4.
    return drainOptionCodes.at(option - 1);
}

int drainOption(std::uint8_t code)
{
    const auto found = std::find(drainOptionCodes.begin(), drainOptionCodes.end(), code);
    // An unknown code counts as option 1, e.g. code 9 gives option 1, which drainOptionCode turns
    // into code 3.
    return found == drainOptionCodes.end() ? 1 : int(found - drainOptionCodes.begin()) + 1;
}

TCrackingChoice crackingShown(const TParametres& model)
{
    TCrackingChoice choice;
    choice.crackingEnabled = model.crackingEnabled;
    choice.initiationFactors = shownByTab(model.initiationFactors);
    choice.propagationFactors = shownByTab(model.propagationFactors);
    choice.zeroTensileInitiation = shownByTab(model.zeroTensileInitiation);
    choice.zeroTensilePropagation = shownByTab(model.zeroTensilePropagation);
    choice.tensileDynamicFactor = model.tensileDynamicFactor;
    const auto& uplift = model.crackUpliftOptions;
    // Only entries 0, 2 and 6 are read, matching tabEntries. A static or post-seismic code other
    // than 1 reads as 2, and a seismic code above 2 reads as 1.
    choice.staticUplift = uplift[0] == 1 ? 1 : 2;
    choice.seismicUplift = uplift[2] <= 2 ? uplift[2] : 1;
    choice.postSeismicUplift = uplift[6] == 1 ? 1 : 2;
    choice.closedCrackRestoresUplift = model.closedCrackRestoresUplift;
    choice.crackedDrainOption = drainOptionCode(drainOption(model.crackedDrainOption));
    choice.crackAccuracy = std::min<std::uint8_t>(model.crackAccuracy, 2);
    choice.crackSolver = model.crackSolver;
    return choice;
}

void applyCrackingOk(TParametres& model, const TCrackingChoice& choice)
{
    writeByTab(model.initiationFactors, choice.initiationFactors);
    writeByTab(model.propagationFactors, choice.propagationFactors);
    writeByTab(model.zeroTensileInitiation, choice.zeroTensileInitiation);
    writeByTab(model.zeroTensilePropagation, choice.zeroTensilePropagation);
    model.tensileDynamicFactor = choice.tensileDynamicFactor;
    model.crackUpliftOptions = {choice.staticUplift,     choice.staticUplift,  choice.seismicUplift,
                                choice.seismicUplift,    choice.seismicUplift, choice.seismicUplift,
                                choice.postSeismicUplift};
    model.closedCrackRestoresUplift = choice.closedCrackRestoresUplift;
    // Records that the cracking options were set, and clears sfAnalysed.
    model.setFlag(sfCrackingOptions);
    model.setFlag(sfAnalysed, false);
    model.crackedDrainOption = choice.crackedDrainOption;
    model.crackSolver = choice.crackSolver;
    model.crackAccuracy = choice.crackAccuracy;
    model.crackingEnabled = choice.crackingEnabled;
}

} // namespace kelvo::ui
