#pragma once

// The dialog "Load Combinations": which combinations are analysed, their load factors, the
// seismic method of each seismic combination, the combination the post-seismic one follows,
// the sliding safety method and the required safety and allowable stress factors.

#include "ui/dialogs/load_combinations/load_combinations_dlg_rules.h"
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace kelvo::ui {

class TNumericEdit;

class TLoadCombinationsDlg : public QDialog {
    Q_OBJECT

  public:
    // Edits `model` when OK is pressed.
    TLoadCombinationsDlg(TParametres& model, QWidget* parent = nullptr);

    // The loads of the tabs, in the order the tabs list them.
    enum TLoad {
        ldDead,
        ldUpstream,
        ldDownstream,
        ldUplift,
        ldSilt,
        ldPostTension,
        ldForces,
        ldIce,
        ldDebris,
        ldHorizontalSeismic,
        ldVerticalSeismic,
        loadCount
    };

  private:
    QWidget* createFamilyTab(TCombinationFamily family);
    QWidget* createEarthquakeGroup(TCombinationFamily family);
    QWidget* createPostSeismicSourceGroup();
    void showChoice(const TLoadCombinationsChoice& choice);
    TLoadCombinationsChoice choiceShown() const;
    std::array<bool, combinationFamilyCount> ticks() const;
    void CheckBoxClick(TCombinationFamily clicked);
    // The words beside the seismic factors of a seismic tab follow its boxes.
    void showSeismicDirections(TCombinationFamily family);
    void showBoxes(const TCombinationBoxes& boxes);
    void OKBtnClick();

    TParametres& model_;
    std::array<QCheckBox*, combinationFamilyCount> combinationBoxes_{};
    QRadioButton* RadioLimitEquilibrium;
    QRadioButton* RadioShearFriction;
    QTabWidget* PageControl;
    std::array<std::array<TNumericEdit*, loadCount>, combinationFamilyCount> factorEdits_{};
    std::array<std::array<TNumericEdit*, 6>, combinationFamilyCount> safetyEdits_{};
    // Per seismic tab, the words beside its horizontal and vertical seismic factors.
    std::array<std::array<QLabel*, 2>, 2> directionLabels_{};
    std::array<QRadioButton*, 2> pseudoStaticRadios_{};
    std::array<QRadioButton*, 2> pseudoDynamicRadios_{};
    QRadioButton* RadioSeismic1;
    QRadioButton* RadioSeismic2;
};

} // namespace kelvo::ui
