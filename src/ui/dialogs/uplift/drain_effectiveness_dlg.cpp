#include "ui/dialogs/uplift/drain_effectiveness_dlg.h"

#include "ui/dialogs/uplift/uplift_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/numeric_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvo::ui {

TDrainEffectivenessDlg::TDrainEffectivenessDlg(const TDrainEfficiency& drainEfficiency,
                                               bool imperialUnits, QWidget* parent)
    : TInputDialog(parent, "Computation of Drain Effectiveness (E)", helpContextUplift, 0),
      drainEfficiency_(drainEfficiency)
{
    const QString unit = unitText(UnitKind::length, imperialUnits);
    auto* grid = new QGridLayout;
    EditDiameter = addNumericRow(*grid, "Drain diameter (d) =", unit, "EditDiameter");
    EditSpacing = addNumericRow(*grid, "Drain spacing (s) =", unit, "EditSpacing");
    for (TNumericEdit* dimension : {EditDiameter, EditSpacing})
        dimension->setMinimum(smallestDrainDimension);
    EditDiameter->setValue(drainEfficiency_.drainDiameter);
    EditSpacing->setValue(drainEfficiency_.drainSpacing);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel("Drain distance from u/s side (z) and\n"
                                 "joint length (T) are implicitly defined\n"
                                 "by the geometry and joint definitions."));
    layout->addWidget(new QLabel("Computed drain effectiveness (E) are \n"
                                 "tabulated in parameters data report.\n"
                                 "Proceed with analysis to view reports."));
    layout->addLayout(buttonRow());
}

void TDrainEffectivenessDlg::OKBtnClick()
{
    applyDrainEffectivenessOk(drainEfficiency_, EditDiameter->value(), EditSpacing->value());
    accept();
}

} // namespace kelvo::ui
