// The section geometry dialog driven through its boxes: the elevations kept in order as the
// boxes are left, the foundation warnings, what OK stores, the question before a defined section
// is changed, and the document left as it was by Cancel.

#include "ui/dialogs/dialog_test_support.h"

#include "model/model_file.h"
#include "model/parametres.h"
#include "ui/dialogs/dimension/dimension_dlg.h"
#include "ui/dialogs/dimension/section_sketch.h"

#include <QPushButton>

using namespace kelvo;
using namespace kelvo::ui;

// Each test prepares `model` and then calls open; `dialogs` records the warnings and questions and
// holds the scripted answers.
class DimensionDlgTest : public QObject {
    Q_OBJECT

  private:
    TScriptedDialogs dialogs;
    TParametres model;
    std::unique_ptr<TDimensionDlg> dlg;

    // The boxes are indexed by the numeric value of TDimensionField.
    TNumericEdit* edit(TDimensionField field) const { return dlg->edits[static_cast<int>(field)]; }

    // Opens a new dialog over `model` as it stands and waits until it is the active window, so
    // that focus moves as it does for a user.
    void open()
    {
        dlg = std::make_unique<TDimensionDlg>(model, dialogs);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

  private slots:
    // Replacing `dialogs` clears the warnings, questions and answers left by the previous test,
    // and the model starts new.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        dialogs = TScriptedDialogs();
        initNewModel(model);
    }

    // Destroys the dialog after each test.
    void cleanup() { dlg.reset(); }

    // On a new model OK asks nothing. The foundation elevations 3 and 2.5 also become the upstream
    // normal and flood levels and the silt elevation, and the downstream levels. The base length
    // becomes the length of the base joint.
    void aNewModelTakesTheTypedSectionWithoutQuestion()
    {
        open();
        for (const auto& [name, text] : {std::pair{"EditL1", "60"},
                                         {"EditL2", "5"},
                                         {"EditL3", "45"},
                                         {"EditL4", "8"},
                                         {"EditElevG", "100"},
                                         {"EditElevC", "10"},
                                         {"EditElevD", "12"},
                                         {"EditElevE", "70"},
                                         {"EditElevF", "85"},
                                         {"EditElevRockUp", "3"},
                                         {"EditElevRockDown", "2.5"},
                                         {"EditWeight", "2450"}})
            typeInto(child<TNumericEdit>(dlg.get(), name), text);
        QVERIFY(dlg->changed());
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);

        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(model.baseLength, 60.0);
        QCOMPARE(model.crestElevation, 100.0);
        QCOMPARE(model.downstreamSlopeTopElevation, 85.0);
        QCOMPARE(model.concreteDensity, 2450.0);
        QCOMPARE(model.upstreamFoundationElevation, 3.0);
        for (double level :
             {model.upstreamNormalLevel, model.upstreamFloodLevel, model.siltElevation})
            QCOMPARE(level, 3.0);
        QCOMPARE(model.downstreamNormalLevel, 2.5);
        QCOMPARE(model.downstreamFloodLevel, 2.5);
        QCOMPARE(model.joints.length[0], 60.0);
        QVERIFY(model.hasFlag(sfGeometry));
    }

    // Leaving a box raises or lowers the other elevations to keep them in order. Heel 40 above
    // batter top 30 lifts the batter bottom, batter top and upstream foundation to 40, while the
    // crest stays at 50; crest 20 later pulls all four down to 20.
    void leavingABoxMovesTheOtherElevationsAndTheSketch()
    {
        open();
        using F = TDimensionField;
        typeInto(edit(F::crestElevation), "50");
        typeInto(edit(F::upstreamBatterTopElevation), "30");
        typeInto(edit(F::heelElevation), "40");
        QCOMPARE(edit(F::upstreamBatterBottomElevation)->value(), 40.0);
        QCOMPARE(edit(F::upstreamBatterTopElevation)->value(), 40.0);
        QCOMPARE(edit(F::upstreamFoundationElevation)->value(), 40.0);
        QCOMPARE(edit(F::crestElevation)->value(), 50.0);
        // Without a base length the sketch keeps its own proportions, the heel above the toe.
        const TSketchSection& sketch = dlg->ImageDimension->section();
        QVERIFY(!sketch.asTyped);
        QVERIFY(sketch.a > sketch.b);

        typeInto(edit(F::crestElevation), "20");
        for (F lowered : {F::heelElevation, F::upstreamBatterBottomElevation,
                          F::upstreamBatterTopElevation, F::upstreamFoundationElevation})
            QCOMPARE(edit(lowered)->value(), 20.0);
        // With the toe brought to the heel's elevation, the sketch's a and b become equal.
        typeInto(edit(F::toeElevation), "20");
        QCOMPARE(sketch.a, sketch.b);

        // Once the section can be drawn the sketch follows every box left.
        typeInto(edit(F::baseLength), "60");
        typeInto(edit(F::crestElevation), "50");
        QVERIFY(sketch.asTyped);
        QCOMPARE(sketch.l1, 60.0);
        QCOMPARE(sketch.g, 50.0);
        typeInto(edit(F::crestWidth), "8");
        QCOMPARE(sketch.l4, 8.0);

        // A negative base length is taken as 0.
        typeInto(edit(F::baseLength), "-5");
        QCOMPARE(edit(F::baseLength)->value(), 0.0);
    }

    // Each row gives the box, the typed text, the expected warning and the value the box keeps.
    // With the crest at 10 and the toe and downstream foundation at 2, -1 falls below A, 11 lies
    // above the crest, and 1 falls below B.
    void aFoundationOutsideTheDamIsRefusedAndTheFocusComesBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<double>("kept");
        QTest::newRow("H below A")
            << "EditElevRockUp"
            << "-1"
            << "Upstream foundation elevation lower then elevation A!" << 0.0;
        QTest::newRow("H above G")
            << "EditElevRockUp"
            << "11"
            << "Upstream foundation elevation higher then crest elevation!" << 0.0;
        QTest::newRow("I below B")
            << "EditElevRockDown"
            << "1"
            << "Downstream foundation elevation lower then elevation B!" << 2.0;
    }

    void aFoundationOutsideTheDamIsRefusedAndTheFocusComesBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(double, kept);
        // The refused text is not kept: the box shows `kept`, and QTRY_VERIFY retries until the
        // focus has come back to it.
        model.crestElevation = 10;
        model.toeElevation = model.downstreamFoundationElevation = 2;
        open();
        auto* box = child<TNumericEdit>(dlg.get(), qPrintable(name));
        typeInto(box, typed);
        QCOMPARE(dialogs.warnings, QStringList{warning});
        QCOMPARE(box->value(), kept);
        QTRY_VERIFY(focusedInItsWindow(box));
    }

    // OK checks the whole section: with only the crest typed there is no base, so the warning
    // shows and the dialog stays open. Once L1, the downstream offset, the crest width and the
    // slope top are given, OK accepts with no further warning.
    void anImpossibleSectionIsRefusedAndTheDialogStaysOpen()
    {
        open();
        using F = TDimensionField;
        typeInto(edit(F::crestElevation), "30");
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dialogs.warnings,
                 QStringList{"The section has no base: L1 must be greater than 0."});
        QVERIFY(dlg->isVisible());
        QCOMPARE(model.crestElevation, 30.0); // the box was left, OK wrote nothing more
        QVERIFY(!model.hasFlag(sfGeometry));

        typeInto(edit(F::baseLength), "20");
        typeInto(edit(F::downstreamSlopeOffset), "10");
        typeInto(edit(F::crestWidth), "5");
        typeInto(edit(F::downstreamSlopeTopElevation), "25");
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dialogs.warnings.size(), 1);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(model.hasFlag(sfGeometry));
    }

    // On a model with lift joints, changing the crest asks first. Cancel keeps the dialog open
    // with the typed value and leaves the model as it was; yes stores the crest but empties the
    // lift joints and materials and clears sfLiftJoints.
    void changingADefinedSectionAsksFirst()
    {
        model = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        QVERIFY(model.liftJointCount > 0);
        const double crest = model.crestElevation;
        open();
        typeInto(child<TNumericEdit>(dlg.get(), "EditElevG"), QString::number(crest + 1));

        dialogs.answers = {TAnswer::cancel}; // Abort
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dialogs.questions, QStringList{"This will erase all the previous data"});
        QVERIFY(dlg->isVisible());
        QCOMPARE(child<TNumericEdit>(dlg.get(), "EditElevG")->value(), crest + 1);
        QVERIFY(model.liftJointCount > 0);

        dialogs.answers = {TAnswer::yes};
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(model.crestElevation, crest + 1);
        QCOMPARE(model.liftJointCount, 0);
        QCOMPARE(model.materialCount, 0);
        QVERIFY(model.hasFlag(sfGeometry));
        QVERIFY(!model.hasFlag(sfLiftJoints));
    }

    // Changing only gravity asks nothing, and byte for byte the model differs from the file's only
    // in gravity and the cleared analysed flag.
    void changingOnlyTheBasicDataKeepsEverything()
    {
        model = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        TParametres expected = model;
        open();
        typeInto(child<TNumericEdit>(dlg.get(), "EditGravity"), "9.8");
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        expected.gravity = 9.8;
        expected.setFlag(sfAnalysed, false);
        QCOMPARE(recordOf(model), recordOf(expected));
    }

    // `seen` shows that the dialog did appear. Values typed both in the geometry and in the basic
    // data are dropped by Cancel.
    void cancelLeavesTheDocumentAsItWas()
    {
        DocumentWithModel example(
            [](TParametres& m) { m = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam"); });
        const QByteArray before = recordOf(example.document->model());
        bool seen = false;
        WhenModal<TDimensionDlg> answer([&](TDimensionDlg* shown) {
            seen = true;
            typeInto(child<TNumericEdit>(shown, "EditElevA"), "1000");
            typeInto(child<TNumericEdit>(shown, "EditGravity"), "1");
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
        example.document->SectionGeometryItem->trigger();
        QVERIFY(seen);
        QCOMPARE(recordOf(example.document->model()), before);
    }
};

QTEST_MAIN(DimensionDlgTest)
#include "dimension_dlg.moc"
