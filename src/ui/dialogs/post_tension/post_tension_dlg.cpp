/*
 * Builds the post-tensioning dialog with boxes for a cable from the crest and one from the
 * downstream face, a pair of radios for how the horizontal post-tension counts, and a sketch
 * beside them. It works on model_, a copy of the model passed in. As the user leaves the tension,
 * angle, position and elevation boxes, their values are written into that copy, which the position
 * and elevation checks read. OK lets the boxes accept their contents, then passes the six values
 * to applyPostTensionOk before closing.
 */
#include "ui/dialogs/post_tension/post_tension_dlg.h"

#include "ui/dialogs/post_tension/post_tension_dlg_rules.h"
#include "ui/dialogs/post_tension/post_tension_sketch.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/numeric_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPagePostTension = 30;

} // namespace

TPostTensionDlg::TPostTensionDlg(const TParametres& model, QWidget* parent)
    : TInputDialog(parent, "Post-tensioning cables", helpContextPostTension, manualPagePostTension),
      model_(model)
{
    // The force and length units follow the model's unit system; the angle is always in degrees.
    const TPostTensionUnits units = postTensionUnits(model_.imperialUnits);
    const QString force = QString::fromStdString(units.force);
    const QString length = QString::fromStdString(units.length);

    auto* crestGroup = new QGroupBox("Post-tensioning from the crest:");
    auto* crestGrid = new QGridLayout(crestGroup);
    EditTension = addNumericRow(*crestGrid, "Cable tension (Pc) =", force, "EditTension");
    EditPosition =
        addNumericRow(*crestGrid, "Distance from U/S side of crest (x) =", length, "EditPosition");

    auto* faceGroup = new QGroupBox("Post-tensioning from the downstream side:");
    auto* faceGrid = new QGridLayout(faceGroup);
    EditTensionP2 = addNumericRow(*faceGrid, "Cable tension (Pd) =", force, "EditTensionP2");
    EditElevation =
        addNumericRow(*faceGrid, "Elevation on the downstream face =", length, "EditElevation");
    EditAngle =
        addNumericRow(*faceGrid, QString::fromUtf8("Inclination angle (φ) ="), "deg", "EditAngle");

    auto* loadGroup = new QGroupBox("Horizontal post-tensioning considered as:");
    auto* loadLayout = new QHBoxLayout(loadGroup);
    auto* loadChoice = new QButtonGroup(loadGroup);
    RadioActive = new QRadioButton("Active load");
    RadioActive->setObjectName("RadioActive");
    RadioPassive = new QRadioButton("Passive load");
    RadioPassive->setObjectName("RadioPassive");
    for (QRadioButton* radio : {RadioActive, RadioPassive}) {
        loadChoice->addButton(radio);
        loadLayout->addWidget(radio);
    }

    Image = new TPostTensionSketch;
    Image->setObjectName("Image");

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(crestGroup);
    boxes->addWidget(faceGroup);
    boxes->addWidget(loadGroup);
    boxes->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(boxes);
    columns->addWidget(Image, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttonRow());

    // Neither tension box accepts a value below zero.
    for (TNumericEdit* tension : {EditTension, EditTensionP2})
        tension->setMinimum(0);
    EditAngle->setDecimals(3);
    // The angle box is bounded by the cable angle limits and starts at the smallest one, until the
    // stored angle is set below.
    EditAngle->setRange(smallestCableAngle, steepestCableAngle);
    EditAngle->setValue(smallestCableAngle);

    // The values shown come from postTensionValues rather than straight from the model's fields.
    const TPostTensionValues values = postTensionValues(model_);
    EditTension->setValue(values.postTensionForce);
    EditPosition->setValue(values.postTensionPosition);
    EditTensionP2->setValue(values.postTensionForce2);
    EditElevation->setValue(values.postTensionElevation);
    EditAngle->setValue(values.postTensionAngle);
    (values.postTensionPassive ? RadioPassive : RadioActive)->setChecked(true);

    // Tab runs through the five boxes in form order and then to OK; the radios are not in this
    // chain.
    setTabOrder(EditTension, EditPosition);
    setTabOrder(EditPosition, EditTensionP2);
    setTabOrder(EditTensionP2, EditElevation);
    setTabOrder(EditElevation, EditAngle);
    setTabOrder(EditAngle, OKBtn);

    connect(EditTension, &TNumericEdit::exited, this,
            [this] { model_.postTensionForce = EditTension->value(); });
    connect(EditTensionP2, &TNumericEdit::exited, this,
            [this] { model_.postTensionForce2 = EditTensionP2->value(); });
    connect(EditAngle, &TNumericEdit::exited, this,
            [this] { model_.postTensionAngle = EditAngle->value(); });
    // Each check is given the tension as it stands in its box, together with model_ holding
    // whatever the other boxes stored as they were left.
    EditPosition->setCheck([this](double position) {
        return postTensionPositionRefusal(model_, EditTension->value(), position);
    });
    EditElevation->setCheck([this](double elevation) {
        return postTensionElevationRefusal(model_, EditTensionP2->value(), elevation);
    });
    // Position and elevation are stored in model_ as their boxes are left, as the tensions and the
    // angle are above.
    connect(EditPosition, &TNumericEdit::exited, this,
            [this] { model_.postTensionPosition = EditPosition->value(); });
    connect(EditElevation, &TNumericEdit::exited, this,
            [this] { model_.postTensionElevation = EditElevation->value(); });
}

void TPostTensionDlg::OKBtnClick()
{
    // If any box refuses its contents, nothing is applied and the dialog stays open.
    if (!numericBoxesAccept(*this))
        return;
    // The values are read from the boxes again rather than from model_, so a box that has not been
    // left still counts.
    applyPostTensionOk(model_,
                       {EditTension->value(), EditPosition->value(), EditTensionP2->value(),
                        EditElevation->value(), EditAngle->value(), RadioPassive->isChecked()});
    accept();
}

} // namespace kelvo::ui
