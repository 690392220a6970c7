// The lift joints dialog driven through its widgets: generation and creation with their
// refusals, the joints list, removal, Enter pressing the button of the group being filled, and
// the document taking the joints with their geometry on OK.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/joint/joint_dlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// A dam from A = B = 0 up to G = 60 with the materials 1 "Lift" and 2 "Weak".
TParametres damWithMaterials()
{
    // Starts from initNewModel and overwrites only the geometry and the two materials, so slot 0
    // of jointMaterials stays as initNewModel made it.
    TParametres m;
    initNewModel(m);
    m.baseLength = 40;
    m.crestWidth = 5;
    m.downstreamSlopeOffset = 30;
    m.upstreamBatterTopElevation = m.downstreamSlopeTopElevation = 50;
    m.crestElevation = 60;
    m.setFlag(sfGeometry);
    // The resize comes first so that slots 1 and 2 exist before they are assigned; materialCount
    // is then set to match.
    resizeJointMaterials(m, 2);
    m.materialCount = 2;
    m.jointMaterials[1] = {.number = 1, .name = "Lift"};
    m.jointMaterials[2] = {.number = 2, .name = "Weak"};
    m.setFlag(sfMaterials);
    return m;
}

} // namespace

// Each test slot gets a fresh model and fresh scripted dialogs from init, opens its own dialog on
// them, and cleanup destroys that dialog before the next slot runs.
class JointDlgTest : public QObject {
    Q_OBJECT

  private:
    // Holds the warnings the dialog raises, which the tests read back from dialogs.warnings.
    TScriptedDialogs dialogs;
    TParametres model;
    // The dialog edits this fixture's model in place, which is why the tests check model straight
    // after a click.
    std::unique_ptr<TJointDlg> dlg;

    void open()
    {
        dlg = std::make_unique<TJointDlg>(model, dialogs);
        dlg->show();
        // Waiting until the window is active makes the key clicks and focus checks that follow
        // reach the dialog.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < dlg->ListBox->count(); ++row)
            texts << dlg->ListBox->item(row)->text();
        return texts;
    }

  private slots:
    // The C locale makes "25.5" parse with a dot and gives rows such as "   40.000".
    void init()
    {
        QLocale::setDefault(QLocale::c());
        dialogs = TScriptedDialogs();
        model = damWithMaterials();
    }

    void cleanup() { dlg.reset(); }

    // Start 10, end 35 and increment 10 give 10, 20, 30 and 40: 40 is half an increment past the
    // end and is still kept. The list shows them from the top down.
    void generateAndCreateListTheJointsFromTheTopDown()
    {
        open();
        QCOMPARE(dlg->ComboMaterialMultiple->currentText(), QString("Lift"));
        typeInto(dlg->EditStart, "10");
        typeInto(dlg->EditEnd, "35");
        typeInto(dlg->EditIncrement, "10");
        typeInto(dlg->EditAngleMultiple, "5");
        // Index 1 is the second offered material, "Weak".
        dlg->ComboMaterialMultiple->setCurrentIndex(1);
        QTest::mouseClick(dlg->ButtonMultiple, Qt::LeftButton);
        QCOMPARE(rows(), (QStringList{"   40.000   Weak", "   30.000   Weak", "   20.000   Weak",
                                      "   10.000   Weak"}));
        // QTRY is used because the focus may move back to EditStart after the click returns.
        QTRY_VERIFY(focusedInItsWindow(dlg->EditStart));

        typeInto(dlg->EditElevation, "25.5");
        // The field refuses the value itself with a message and adds no joint. The valid angle
        // typed next then replaces it.
        typeInto(dlg->EditAngleSingle, "-120"); // beyond -89.999: refused
        QCOMPARE(dlg->EditAngleSingle->refusal(),
                 QString("The value must lie between -89.999 and 89.999."));
        typeInto(dlg->EditAngleSingle, "-89.999");
        QTest::mouseClick(dlg->ButtonSingle, Qt::LeftButton);
        // 25.5 falls between 30 and 20, so it becomes row 2 and joint 3, since joints count from 1
        // in the order 40, 30, 25.5.
        QCOMPARE(rows().at(2), QString("   25.500   Lift"));
        QCOMPARE(model.joints.angle[3], -89.999);
        // Material index 1 comes from the single-joint combo, which still shows "Lift", its
        // default.
        QCOMPARE(model.joints.materialIndex[3], 1);
        // Joint 1 is the generated joint at 40 and carries the angle 5 typed for the group.
        QCOMPARE(model.joints.angle[1], 5.0);
        QVERIFY(dialogs.warnings.isEmpty());
    }

    // An empty "single" selects the generation group, and otherwise the single-joint group is
    // used.
    void refusalsSayWhyAndAddNothing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("increment");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("warning");
        // 60 is the crest elevation, which lies outside the dam just as the base does.
        QTest::newRow("joint at the crest") << ""
                                            << ""
                                            << "60"
                                            << "Lift joint is not within dam!";
        // A range of 40 divided by 1e-7 would need far more than 998 joints.
        QTest::newRow("increment far too small")
            << "10"
            << "0.0000001"
            << ""
            << "Increment too small: the lift joints would be more than 998, the most a model "
               "takes.";
    }

    void refusalsSayWhyAndAddNothing()
    {
        QFETCH(QString, start);
        QFETCH(QString, increment);
        QFETCH(QString, single);
        QFETCH(QString, warning);
        open();
        if (single.isEmpty()) {
            typeInto(dlg->EditStart, start);
            typeInto(dlg->EditEnd, "50");
            typeInto(dlg->EditIncrement, increment);
            QTest::mouseClick(dlg->ButtonMultiple, Qt::LeftButton);
        } else {
            typeInto(dlg->EditElevation, single);
            QTest::mouseClick(dlg->ButtonSingle, Qt::LeftButton);
        }
        // Each refusal shows exactly one warning and leaves both the model and the list empty.
        QCOMPARE(dialogs.warnings, QStringList{warning});
        QCOMPARE(model.liftJointCount, 0);
        QCOMPARE(dlg->ListBox->count(), 0);
    }

    // Enter in each field of the generation group moves the focus to the next one. Enter in the
    // single group's material combo presses that group's button, which creates the joint at 12
    // with "Lift".
    void enterInAMaterialListPressesItsGroupsButton()
    {
        open();
        dlg->EditStart->setFocus();
        for (QWidget* next : QList<QWidget*>{dlg->EditEnd, dlg->EditIncrement,
                                             dlg->EditAngleMultiple, dlg->ComboMaterialMultiple}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        typeInto(dlg->EditElevation, "12");
        dlg->ComboMaterialSingle->setFocus();
        QTRY_VERIFY(focusedInItsWindow(dlg->ComboMaterialSingle));
        QTest::keyClick(dlg->ComboMaterialSingle, Qt::Key_Return);
        QCOMPARE(rows(), QStringList{"   12.000   Lift"});
    }

    // Generating 10..30 gives rows 0, 1 and 2, which are joints 1, 2 and 3 at 30, 20 and 10.
    // Removing rows 0 and 2 leaves the joint at 20 as joint 1. incrementalJoint follows it from 2
    // to 1, and probabilisticJoint falls back to 0, the base, because its joint at 10 is gone.
    void removingTakesTheMonteCarloChoiceAlong()
    {
        model.probabilisticJoint = 0;
        open();
        typeInto(dlg->EditStart, "10");
        typeInto(dlg->EditEnd, "30");
        typeInto(dlg->EditIncrement, "10");
        QTest::mouseClick(dlg->ButtonMultiple, Qt::LeftButton);
        model.probabilisticJoint = 3; // the joint at 10
        model.incrementalJoint = 2;   // the joint at 20
        // Remove is enabled only while rows are selected, and the removal leaves no selection.
        QVERIFY(!dlg->ButtonRemove->isEnabled());
        dlg->ListBox->item(0)->setSelected(true);
        dlg->ListBox->item(2)->setSelected(true);
        QVERIFY(dlg->ButtonRemove->isEnabled());
        QTest::mouseClick(dlg->ButtonRemove, Qt::LeftButton);
        QCOMPARE(rows(), QStringList{"   20.000   Lift"});
        QCOMPARE(model.probabilisticJoint, 0);
        QCOMPARE(model.incrementalJoint, 1);
        QVERIFY(!dlg->ButtonRemove->isEnabled());
    }

    void okGivesTheDocumentItsJointsWithTheirGeometry()
    {
        // The lambda sets the document's model before the menu item opens the dialog on it.
        DocumentWithModel example([](TParametres& m) {
            m = damWithMaterials();
            m.preCracks.up[0] = 0.25;
        });
        TMDIChild* document = example.document;
        // The answer must be armed before trigger, because trigger does not return until the modal
        // dialog closes.
        WhenModal<TJointDlg> answer([](TJointDlg* shown) {
            typeInto(shown->EditElevation, "20");
            QTest::mouseClick(shown->ButtonSingle, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        document->LiftJointsItem->trigger();
        const TParametres& m = document->model();
        QCOMPARE(m.liftJointCount, 1);
        QCOMPARE(m.joints.elevation[1], 20.0);
        // A positive length shows that OK computed the new joint's geometry. Joint 0 takes the
        // base length of 40.
        QVERIFY(m.joints.length[1] > 0);
        QCOMPARE(m.joints.length[0], 40.0);
        // The base joint's crack survives the joint edits that took place between opening the
        // dialog and pressing OK.
        QCOMPARE(m.preCracks.up[0], 0.25);
        // Two entries correspond to the one lift joint plus the base joint.
        QCOMPARE(m.drainEfficiency.effectiveness.size(), std::size_t(2));
        QVERIFY(m.hasFlag(sfLiftJoints));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(JointDlgTest)
#include "joint_dlg.moc"
