/*
 * Builds the input widgets for an earthquake acceleration page: a whole-year return-period box,
 * acceleration boxes with up to six decimals, and rows of them under two titled group boxes, all
 * measured in "g". It also builds a vertical set of radio buttons for face-correction choices.
 * Each button's id is its code, so the button group reports the chosen code directly. The edits
 * are made first and then handed to `accelerationsPage`, which places them in rows.
 */
#include "ui/seismic_dlg_fields.h"

#include "ui/input_dialog_support.h"
#include "ui/numeric_edit.h"
#include "ui/pseudo_static_dlg_rules.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvo::ui {

TNumericEdit* returnPeriodEdit()
{
    // Zero decimals means the validator refuses a decimal point. Values outside the range are
    // refused when the box is left, not clamped.
    TNumericEdit* edit = numericEdit("ReturnPeriodEdit", ",0");
    edit->setDecimals(0);
    edit->setRange(minimumReturnPeriod, maximumReturnPeriod);
    return edit;
}

TNumericEdit* accelerationEdit(const QString& objectName)
{
    // The format drops trailing zeros beyond none, so 0.25 shows as "0.25". Six typed decimals
    // match the six the format can show.
    TNumericEdit* edit = numericEdit(objectName, ",0.######");
    edit->setDecimals(6);
    return edit;
}

namespace {

// Each row goes below the previous one, with "g" as its unit.
QGroupBox* accelerationGroup(const QString& title, std::initializer_list<TAccelerationRow> rows)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (const TAccelerationRow& row : rows)
        addFieldRow(grid, row.caption, row.edit, "g");
    return group;
}

} // namespace

QWidget* accelerationsPage(TNumericEdit* returnPeriod, std::initializer_list<TAccelerationRow> peak,
                           std::initializer_list<TAccelerationRow> sustained)
{
    // The page's own layout supplies the margins, so this wrapper has none of its own.
    auto* period = new QWidget;
    auto* periodGrid = new QGridLayout(period);
    periodGrid->setContentsMargins(0, 0, 0, 0);
    addFieldRow(periodGrid, "Earthquake return period =", returnPeriod, "yrs");
    // The page shows the period row, then the peak group, then the sustained group, pushed to the
    // top by `pageOf`'s stretch.
    return pageOf({period, accelerationGroup("Peak accelerations (stress analysis):", peak),
                   accelerationGroup("Sustained accelerations (stability analysis):", sustained)});
}

QButtonGroup* faceCorrectionButtons(QGroupBox* box, std::initializer_list<std::uint8_t> codes)
{
    // These names are indexed directly by the code, so each code passed in must be below 4.
    static const char* const names[] = {"CosineSquaredRadio", "CornsRadio",
                                        "GeneralizedWestergaardRadio", "NoCorrectionRadio"};
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (std::uint8_t code : codes) {
        // The caption comes from `faceCorrectionChoices` by code. The buttons follow the order of
        // `codes`, not the order of that table.
        const auto choice =
            std::find_if(faceCorrectionChoices.begin(), faceCorrectionChoices.end(),
                         [code](const TFaceCorrectionChoice& c) { return c.code == code; });
        auto* radio = new QRadioButton(QString::fromUtf8(choice->caption));
        radio->setObjectName(names[code]);
        // With the code as button id, `checkedId()` on the group returns the chosen code.
        group->addButton(radio, code);
        layout->addWidget(radio);
    }
    return group;
}

} // namespace kelvo::ui
