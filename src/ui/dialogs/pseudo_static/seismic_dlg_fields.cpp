/*
 * Builds the widgets that the pseudo-static and pseudo-dynamic dialogs share. The return period
 * and acceleration edits get fixed decimals and limits. accelerationsPage measures the captions of
 * both acceleration groups and gives each group the same first-column width. faceCorrectionButtons
 * creates one radio button per code, using its caption from faceCorrectionChoices and the code as
 * its button id.
 */
#include "ui/dialogs/pseudo_static/seismic_dlg_fields.h"

#include "ui/dialogs/pseudo_static/pseudo_static_dlg_rules.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvo::ui {

TNumericEdit* returnPeriodEdit()
{
    TNumericEdit* edit = numericEdit("ReturnPeriodEdit", ",0");
    edit->setDecimals(0);
    // The limits are the ones storeGroundAccelerations clamps to, so a value accepted here is
    // stored unchanged apart from rounding.
    edit->setRange(minimumReturnPeriod, maximumReturnPeriod);
    return edit;
}

TNumericEdit* accelerationEdit(const QString& objectName)
{
    TNumericEdit* edit = numericEdit(objectName, ",0.######");
    edit->setDecimals(6);
    return edit;
}

namespace {

// The width of each caption is measured with a label that is never shown; the function returns the
// widest sizeHint, or 0 when there are no rows.
int widestCaption(std::initializer_list<TAccelerationRow> rows)
{
    QLabel probe;
    int widest = 0;
    for (const TAccelerationRow& row : rows) {
        probe.setText(row.caption);
        widest = std::max(widest, probe.sizeHint().width());
    }
    return widest;
}

// A group of rows whose captions take `captionWidth`, so that the boxes of the peak and the
// sustained accelerations stand one under the other.
QGroupBox* accelerationGroup(const QString& title, std::initializer_list<TAccelerationRow> rows,
                             int captionWidth)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (const TAccelerationRow& row : rows)
        addFieldRow(grid, row.caption, row.edit, "g");
    // A minimum width, not a fixed one: a wider caption can still stretch its own group, and then
    // the two groups no longer line up.
    grid->setColumnMinimumWidth(0, captionWidth);
    return group;
}

} // namespace

QWidget* accelerationsPage(TNumericEdit* returnPeriod, std::initializer_list<TAccelerationRow> peak,
                           std::initializer_list<TAccelerationRow> sustained)
{
    auto* period = new QWidget;
    auto* periodGrid = new QGridLayout(period);
    periodGrid->setContentsMargins(0, 0, 0, 0);
    addFieldRow(periodGrid, "Earthquake return period =", returnPeriod, "yrs");
    // Both groups are measured first, so a long caption in either group widens the caption column
    // of both.
    const int captionWidth = std::max(widestCaption(peak), widestCaption(sustained));
    return pageOf({period,
                   accelerationGroup("Peak accelerations (stress analysis):", peak, captionWidth),
                   accelerationGroup("Sustained accelerations (stability analysis):", sustained,
                                     captionWidth)});
}

QButtonGroup* faceCorrectionButtons(QGroupBox* box, std::initializer_list<std::uint8_t> codes)
{
    // Indexed by the stored code: 0 is the cosine-squared correction, 1 Corns, 2 generalized
    // Westergaard and 3 no correction, the same codes as faceCorrectionChoices. Each code passed
    // in must therefore be between 0 and 3.
    static const char* const names[] = {"CosineSquaredRadio", "CornsRadio",
                                        "GeneralizedWestergaardRadio", "NoCorrectionRadio"};
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (std::uint8_t code : codes) {
        // Expects every code to be found in faceCorrectionChoices; the caption is read from the
        // result without a check.
        const auto choice =
            std::find_if(faceCorrectionChoices.begin(), faceCorrectionChoices.end(),
                         [code](const TFaceCorrectionChoice& c) { return c.code == code; });
        auto* radio = new QRadioButton(QString::fromUtf8(choice->caption));
        radio->setObjectName(names[code]);
        // The button id is the code, so checkedId() and button(code) convert directly between the
        // group and the stored value.
        group->addButton(radio, code);
        layout->addWidget(radio);
    }
    return group;
}

} // namespace kelvo::ui
