/*
 * Edits the section geometry and basic data directly in the model it is given, with one numeric
 * box per TDimensionField beside a sketch of the section. Leaving a box runs that field's rules on
 * the model, redisplays every box and redraws the sketch, so a rule may move other values.
 * changed_ records whether the typed section has differed from shownModel_, the copy taken at
 * opening. OK uses it to decide whether to ask before erasing and how to apply the values.
 */
#include "ui/dialogs/dimension/dimension_dlg.h"

#include "ui/dialogs/dimension/section_sketch.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPageDimensions = 18;

struct TFieldRow {
    const char* editName;
    const char* label; // rich text
    UnitKind unit;
};

// The rows of the dialog in the order of TDimensionField.
constexpr std::array<TFieldRow, dimensionFieldCount> fieldRows{{
    {"EditGravity", "Gravitational acceleration =", UnitKind::acceleration},
    {"EditWeight", "Volumetric mass of concrete =", UnitKind::density},
    {"EditL1", "L<sub>1</sub> =", UnitKind::length},
    {"EditL2", "L<sub>2</sub> =", UnitKind::length},
    {"EditL3", "L<sub>3</sub> =", UnitKind::length},
    {"EditL4", "L<sub>4</sub> =", UnitKind::length},
    {"EditElevA", "elev. A =", UnitKind::length},
    {"EditElevB", "elev. B =", UnitKind::length},
    {"EditElevC", "elev. C =", UnitKind::length},
    {"EditElevD", "elev. D =", UnitKind::length},
    {"EditElevE", "elev. E =", UnitKind::length},
    {"EditElevF", "elev. F =", UnitKind::length},
    {"EditElevG", "elev. G =", UnitKind::length},
    {"EditElevRockUp", "Upstream foundation elev. (point H) =", UnitKind::length},
    {"EditElevRockDown", "Downstream foundation elev. (point I) =", UnitKind::length},
}};

} // namespace

TDimensionDlg::TDimensionDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), shownModel_(model), dialogs_(dialogs)
{
    setObjectName("DimensionDlg");
    setWindowTitle("Section geometry & Basic data:");

    auto* basicGroup = new QGroupBox("Basic data:");
    auto* dimensionsGroup = new QGroupBox("Dimensions:");
    auto* basicGrid = new QGridLayout(basicGroup);
    auto* dimensionsGrid = new QGridLayout(dimensionsGroup);
    // Row f is cast to TDimensionField, so fieldRows must list the rows in the enum's order;
    // fields before firstSectionField go to the Basic data group.
    for (int f = 0; f < dimensionFieldCount; ++f) {
        const TFieldRow& row = fieldRows[f];
        QGridLayout* grid = f < firstSectionField ? basicGrid : dimensionsGrid;
        TNumericEdit* edit =
            addNumericRow(*grid, row.label, unitText(row.unit, model_.imperialUnits), row.editName);
        edits[f] = edit;
        const auto field = static_cast<TDimensionField>(f);
        connect(edit, &TNumericEdit::exited, this, [this, field] { EditExit(field); });
        // Only the section boxes call EditL1Change while they are typed in; the two basic data
        // boxes reach it only when left, through EditExit.
        if (f >= firstSectionField)
            connect(edit, &TNumericEdit::valueEdited, this, &TDimensionDlg::EditL1Change);
    }

    ImageDimension = new TSectionSketchView;
    auto* fields = new QVBoxLayout;
    fields->addWidget(basicGroup);
    fields->addWidget(dimensionsGroup);
    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addWidget(ImageDimension, 1);

    const TDialogButtons buttons =
        dialogButtons(this, helpContextSectionGeometry, manualPageDimensions);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TDimensionDlg::OKBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons.layout);
    // Enter in a box moves down the boxes like Tab, then to OK.
    QList<QWidget*> chain(edits.begin(), edits.end());
    chain << OKBtn << CancelBtn << buttons.help << buttons.manual;
    setTabChain(chain);
    FormShow();
}

void TDimensionDlg::FormShow()
{
    ChangerImage();
    showValues();
    changed_ = false;
}

void TDimensionDlg::ChangerImage()
{
    // The sketch is drawn from model_, which changes only when a box is left, so it does not
    // follow each keystroke.
    ImageDimension->setSection(sketchSection(model_));
}

void TDimensionDlg::showValues()
{
    const TDimensionValues values = dimensionValues(model_);
    for (int f = 0; f < dimensionFieldCount; ++f)
        edits[f]->setValue(values[f]);
}

TDimensionValues TDimensionDlg::shownValues() const
{
    // Reads the boxes rather than model_, so it includes a value that has been typed but whose box
    // has not yet been left.
    TDimensionValues values{};
    for (int f = 0; f < dimensionFieldCount; ++f)
        values[f] = edits[f]->value();
    return values;
}

void TDimensionDlg::EditL1Change()
{
    // changed_ only ever becomes true here, so typing the original values back does not clear it.
    if (sectionDiffers(shownValues(), shownModel_))
        changed_ = true;
}

void TDimensionDlg::EditExit(TDimensionField field)
{
    TNumericEdit* edit = edits[static_cast<int>(field)];
    // The rules may change model_, which is why every box is redisplayed right after.
    const TDimensionExit exit = leaveDimensionField(model_, field, edit->value());
    showValues();
    // Values the rules moved count as changes too.
    EditL1Change();
    if (!exit.warning.empty()) {
        dialogs_.warn(this, QString::fromStdString(exit.warning));
        // Back to the box once the focus has finished moving to the next one.
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
    }
    ChangerImage();
}

void TDimensionDlg::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    // The refusal is checked before the erase question, so the user is never asked to erase for
    // values that would then be refused.
    if (const auto refusal = dimensionOkRefusal(model_, shownValues())) {
        dialogs_.warn(this, QString::fromStdString(*refusal));
        return;
    }
    const bool startAfresh = okNeedsEraseQuestion(model_, changed_);
    // Declining the erase question leaves the dialog open and the model as the box exits left it.
    if (startAfresh && !dialogs_.confirmWarning(this, eraseQuestion))
        return;
    applyDimensionOk(model_, shownValues(), changed_, startAfresh);
    accept();
}

} // namespace kelvo::ui
