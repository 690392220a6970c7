/*
 * Builds a dialog that edits a copy of a TDrainEfficiency. Its two boxes, drain diameter and
 * spacing, share the lower bound smallestDrainDimension. When computedDrainEffectiveness returns
 * results for the model, a read-only table lists them under a caption giving the diameter and
 * spacing the model holds. OKBtnClick keeps the dialog open while any numeric box refuses its
 * value; otherwise it passes both values to applyDrainEffectivenessOk and accepts. The caller then
 * reads the edited copy through drainEfficiency().
 */
#include "ui/dialogs/uplift/drain_effectiveness_dlg.h"

#include "ui/dialogs/uplift/uplift_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/numeric_edit.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// The effectiveness the last analysis computed, one row per joint.
QTableWidget* effectivenessTable(const std::vector<TComputedEffectiveness>& lines,
                                 const QString& lengthUnit)
{
    // One row for each computed line, with three columns: joint, elevation and effectiveness.
    auto* table = new QTableWidget(static_cast<int>(lines.size()), 3);
    table->setObjectName("TableEffectiveness");
    table->setHorizontalHeaderLabels({"Joint", "Elevation (" + lengthUnit + ")", "E"});
    table->verticalHeader()->hide();
    // Editing and selection are both turned off, so the table only displays values.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < table->rowCount(); ++row) {
        const TComputedEffectiveness& line = lines[static_cast<std::size_t>(row)];
        // Elevation and effectiveness are printed with three fixed decimals; for example, 0.5
        // becomes 0.500.
        const QStringList cells{QString::fromStdString(line.joint),
                                QString::number(line.elevation, 'f', 3),
                                QString::number(line.effectiveness, 'f', 3)};
        for (int column = 0; column < 3; ++column) {
            // Each item is created with new, and setItem hands it over to the table.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    // The columns are first fitted to their text, and then the last one stretches to fill the
    // remaining width.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

TDrainEffectivenessDlg::TDrainEffectivenessDlg(const TDrainEfficiency& drainEfficiency,
                                               const TParametres& model, QWidget* parent)
    : TInputDialog(parent, "Computation of Drain Effectiveness (E)", helpContextUplift, 0),
      TableEffectiveness(nullptr), drainEfficiency_(drainEfficiency)
{
    // The same unit text labels both boxes, the caption and the elevation column header.
    const QString unit = unitText(UnitKind::length, model.imperialUnits);
    auto* grid = new QGridLayout;
    EditDiameter = addNumericRow(*grid, "Drain diameter (d) =", unit, "EditDiameter");
    EditSpacing = addNumericRow(*grid, "Drain spacing (s) =", unit, "EditSpacing");
    for (TNumericEdit* dimension : {EditDiameter, EditSpacing})
        dimension->setMinimum(smallestDrainDimension);
    // The boxes start from the copy being edited, not from the model's drain efficiency, which
    // only appears in the caption.
    EditDiameter->setValue(drainEfficiency_.drainDiameter);
    EditSpacing->setValue(drainEfficiency_.drainSpacing);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel("Drain distance from u/s side (z) and\n"
                                 "joint length (T) are implicitly defined\n"
                                 "by the geometry and joint definitions."));
    // With no results there is nothing to tabulate, so a note pointing to the report takes the
    // table's place.
    const std::vector<TComputedEffectiveness> computed = computedDrainEffectiveness(model);
    if (computed.empty()) {
        layout->addWidget(new QLabel("Computed drain effectiveness (E) are \n"
                                     "tabulated in parameters data report.\n"
                                     "Proceed with analysis to view reports."));
    } else {
        // The caption shows the model's diameter and spacing, which can differ from the values
        // being edited above; %3 inserts the unit after both.
        const TDrainEfficiency& analysed = model.drainEfficiency;
        layout->addWidget(
            new QLabel(QString("Drain effectiveness (E) computed by the last analysis\n"
                               "(d = %1 %3, s = %2 %3):")
                           .arg(QString::number(analysed.drainDiameter, 'f', 3),
                                QString::number(analysed.drainSpacing, 'f', 3), unit)));
        TableEffectiveness = effectivenessTable(computed, unit);
        layout->addWidget(TableEffectiveness);
    }
    layout->addLayout(buttonRow());
}

void TDrainEffectivenessDlg::OKBtnClick()
{
    // Returning without accept leaves the dialog open with the values as typed.
    if (!numericBoxesAccept(*this))
        return;
    applyDrainEffectivenessOk(drainEfficiency_, EditDiameter->value(), EditSpacing->value());
    accept();
}

} // namespace kelvo::ui
