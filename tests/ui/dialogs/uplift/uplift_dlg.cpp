// The uplift pressures and drainage dialog and its drain effectiveness dialog, filled through
// their widgets, and the command of the document window that opens them.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/uplift/drain_effectiveness_dlg.h"
#include "ui/dialogs/uplift/uplift_dlg.h"
#include "ui/dialogs/uplift/uplift_sketch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// A 40 m base at elevation 100 under a crest at 160, with an operating reservoir, drained
// under USACE 5 m from the heel from a gallery at 104, with the cracking drain option 2 that
// USACE expects; analysed.
TParametres drainedSection()
{
    TParametres m;
    initNewModel(m);
    m.baseLength = 40;
    m.crestWidth = 8;
    m.heelElevation = m.toeElevation = 100;
    m.crestElevation = 160;
    m.upstreamNormalLevel = 150;
    // Guideline code 1, which the combo shows as "USACE 1995", is stored in both guideline fields.
    m.upliftGuideline = m.upliftGuidelineCopy = 1;
    m.drainsPresent = true;
    m.drainX = 5;
    // The gallery and the highest drained elevation start equal at 104. Raising the gallery
    // therefore has to lift the other one too.
    m.galleryElevation = m.highestDrainedElevation = 104;
    m.drainEffectivenessValue = 0.5;
    m.crackedDrainOption = 0;
    // sfDrains and sfAnalysed start set, so tests can see OK keep the first and clear the second.
    for (int bit : {sfGeometry, sfNormalLevel, sfDrains, sfAnalysed})
        m.setFlag(bit);
    return m;
}

} // namespace

class UpliftDlgTest : public QObject {
    Q_OBJECT

  private:
    // Collects the warnings and questions the dialogs raise, and supplies the scripted answers.
    TScriptedDialogs dialogs;

  private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        // A fresh TScriptedDialogs for each test, so warnings recorded earlier never carry over.
        dialogs = TScriptedDialogs();
    }

    void noDrainsKeepsTheDrainDataAndShowsTheUndrainedDiagram()
    {
        TUpliftDlg dialog(drainedSection(), dialogs);
        // showAndWait is needed because the visibility checks below hold only for a shown dialog.
        showAndWait(dialog);
        QCOMPARE(dialog.ComboBoxGuideline->currentText(), QString("USACE 1995"));
        QVERIFY(dialog.RadioYes->isChecked());
        QVERIFY(dialog.GroupDrainPosition->isEnabled());

        // No disables all four drain groups and switches the sketch to the undrained picture.
        QTest::mouseClick(dialog.RadioNo, Qt::LeftButton);
        for (QGroupBox* group : {dialog.GroupDrainPosition, dialog.GroupGallery,
                                 dialog.GroupEffectiveness, dialog.GroupAlternative})
            QVERIFY(!group->isEnabled());
        QCOMPARE(dialog.Image->picture(), TUpliftPicture::noDrain);
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.model().drainsPresent);
        QVERIFY(!dialog.model().hasFlag(sfDrains));
        // With drains off, OK keeps the drain position at 5 and raises no warning, though it
        // clears drainsPresent and sfDrains.
        QCOMPARE(dialog.model().drainX, 5.0);
        QVERIFY(dialogs.warnings.isEmpty());
    }

    // Each row gives a combo item, the second comment line, the sketch and whether the CDSA
    // alternatives group shows. Item 1, the USACE guideline the section opens with, has no row.
    void guidelineShowsItsCommentPictureAndGroups_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("alternatives");
        QTest::newRow("CDSA") << 0 << "KELVO will do calculations using effective stresses."
                              << int(TUpliftPicture::alternativesCdsa) << true;
        QTest::newRow("FERC 1999") << 2 << "KELVO will do calculations using effective stresses."
                                   << int(TUpliftPicture::alternativesUsace) << false;
        QTest::newRow("FERC 1991") << 3 << "KELVO will do calculations using total stresses."
                                   << int(TUpliftPicture::alternativesUsace) << false;
        QTest::newRow("USBR") << 4 << "KELVO will do calculations using effective stresses."
                              << int(TUpliftPicture::alternativesUsbr) << false;
    }

    void guidelineShowsItsCommentPictureAndGroups()
    {
        QFETCH(int, item);
        QFETCH(QString, comment);
        QFETCH(int, picture);
        QFETCH(bool, alternatives);
        TUpliftDlg dialog(drainedSection(), dialogs);
        showAndWait(dialog);
        dialog.ComboBoxGuideline->setCurrentIndex(item);
        QCOMPARE(dialog.comment2->text(), comment);
        QCOMPARE(int(dialog.Image->picture()), picture);
        QCOMPARE(dialog.GroupAlternative->isVisible(), alternatives);
        // The alternatives group and the effectiveness group are never visible together.
        QCOMPARE(dialog.GroupEffectiveness->isVisible(), !alternatives);
    }

    void galleryRaisedAboveTheHighestDrainedElevationTakesItUp()
    {
        TUpliftDlg dialog(drainedSection(), dialogs);
        showAndWait(dialog);
        // The highest drained elevation box stays disabled until CheckBoxDrain is checked.
        QVERIFY(!dialog.EditDrainOver->isEnabled());
        QTest::mouseClick(dialog.CheckBoxDrain, Qt::LeftButton);
        QVERIFY(dialog.EditDrainOver->isEnabled());
        // A gallery at 120 lies above the highest drained elevation of 104, so that box is lifted
        // to 120.
        typeInto(dialog.EditGalleryElev, "120");
        QCOMPARE(dialog.EditDrainOver->value(), 120.0);
        // Below the gallery or above the crest: refused, never moved to a limit.
        const QString refusal = "The value must lie between 120 and 160.";
        // Both values stay in the box as typed and give the same refusal naming the range from 120
        // to 160.
        for (const char* beyond : {"110", "175"}) {
            typeInto(dialog.EditDrainOver, beyond);
            QCOMPARE(dialog.EditDrainOver->value(), QString(beyond).toDouble());
            QCOMPARE(dialog.EditDrainOver->refusal(), refusal);
        }
        typeInto(dialog.EditDrainOver, "150");
        // 150 lies inside the range, so its refusal text is empty.
        QVERIFY(dialog.EditDrainOver->refusal().isEmpty());
    }

    // Option code 0 matches USACE and gives no warning. Code 3 gives the USACE warning text.
    void okWarnsWhenTheCrackingDrainOptionDisagrees_data()
    {
        QTest::addColumn<int>("crackedDrainOption");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("option 2") << 0 << QStringList();
        QTest::newRow("option 1")
            << 3
            << QStringList{"Please check the drainage section in the cracking options\rthe "
                           "USACE guideline for drain under cracking condition is not the "
                           "selected one"};
    }

    void okWarnsWhenTheCrackingDrainOptionDisagrees()
    {
        QFETCH(int, crackedDrainOption);
        QFETCH(QStringList, warnings);
        TParametres m = drainedSection();
        m.crackedDrainOption = std::uint8_t(crackedDrainOption);
        TUpliftDlg dialog(m, dialogs);
        showAndWait(dialog);
        typeInto(dialog.EditDrainPosition, "6.5");
        typeInto(dialog.EditEffectiveness, "0.6");
        // A warning does not stop OK. The dialog is accepted and the typed drain values are stored
        // either way.
        dialog.OKBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialogs.warnings, warnings);
        QCOMPARE(dialog.model().drainX, 6.5);
        QCOMPARE(dialog.model().drainEffectivenessValue, 0.6);
        QVERIFY(dialog.model().hasFlag(sfDrains));
    }

    void cdsaAlternativeTwoStoresK2()
    {
        TUpliftDlg dialog(drainedSection(), dialogs);
        showAndWait(dialog);
        // Item 0 is CDSA. It shows the alternatives, with K1 enabled under the alternative the
        // section opens with.
        dialog.ComboBoxGuideline->setCurrentIndex(0);
        QVERIFY(dialog.EditK1->isEnabled());
        QTest::mouseClick(dialog.RadioButtonAlt2, Qt::LeftButton);
        QVERIFY(!dialog.EditK1->isEnabled());
        typeInto(dialog.EditK2, "1.5"); // a fraction: at most 1, refused
        QCOMPARE(dialog.EditK2->refusal(), QString("The value must lie between 0 and 1."));
        // 1, the upper limit, is accepted. At OK the model stores guideline code 0, alternative 2
        // and K2.
        typeInto(dialog.EditK2, "1");
        dialog.OKBtn->click();
        QCOMPARE(dialog.model().upliftGuideline, std::uint8_t(0));
        QCOMPARE(dialog.model().cdsaAlternative, 2);
        QCOMPARE(dialog.model().cdsaK2, 1.0);
    }

    void clickHereEditsTheDrainDiameterAndSpacing()
    {
        TUpliftDlg dialog(drainedSection(), dialogs);
        showAndWait(dialog);
        // The click-here button is enabled only while RadioButton2 is chosen. Choosing it also
        // disables the typed effectiveness box.
        QVERIFY(!dialog.Button2->isEnabled());
        QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
        QVERIFY(dialog.Button2->isEnabled());
        QVERIFY(!dialog.EditEffectiveness->isEnabled());

        {
            WhenModal<TDrainEffectivenessDlg> confirm([](TDrainEffectivenessDlg* effectiveness) {
                // The first script keeps a diameter of 0.2 and a spacing of 0.001. A spacing of 0
                // is refused before it.
                QCOMPARE(effectiveness->EditDiameter->value(), 0.1);
                typeInto(effectiveness->EditDiameter, "0.2");
                typeInto(effectiveness->EditSpacing, "0"); // refused: at least 0.001
                QVERIFY(!effectiveness->EditSpacing->refusal().isEmpty());
                typeInto(effectiveness->EditSpacing, "0.001");
                effectiveness->OKBtn->click();
            });
            dialog.Button2->click();
        }
        {
            WhenModal<TDrainEffectivenessDlg> cancel([](TDrainEffectivenessDlg* effectiveness) {
                // Cancel in the second dialog throws away the diameter of 9. The model keeps 0.2.
                typeInto(effectiveness->EditDiameter, "9");
                effectiveness->CancelBtn->click();
            });
            dialog.Button2->click();
        }
        dialog.OKBtn->click();
        const TDrainEfficiency& drains = dialog.model().drainEfficiency;
        // computeEffectiveness is stored as true because RadioButton2 was chosen.
        QVERIFY(drains.computeEffectiveness);
        QCOMPARE(drains.drainDiameter, 0.2);
        QCOMPARE(drains.drainSpacing, 0.001);
    }

    void effectivenessDialogShowsWhatTheLastAnalysisComputed()
    {
        TParametres analysed = drainedSection();
        // Only the base joint, at elevation 100, with a computed effectiveness of 0.625. The model
        // is opened once analysed and once not.
        analysed.joints.upstreamY = {100};
        analysed.drainEfficiency.computeEffectiveness = true;
        analysed.drainEfficiency.effectiveness = {0.625};
        for (const bool isAnalysed : {true, false}) {
            analysed.setFlag(sfAnalysed, isAnalysed);
            TUpliftDlg dialog(analysed, dialogs);
            showAndWait(dialog);
            WhenModal<TDrainEffectivenessDlg> look([isAnalysed](TDrainEffectivenessDlg* shown) {
                // The table exists only for an analysed model. Its row reads Base, then the
                // elevation and the effectiveness, each with three decimals.
                QCOMPARE(shown->TableEffectiveness != nullptr, isAnalysed);
                if (isAnalysed) {
                    QCOMPARE(shown->TableEffectiveness->rowCount(), 1);
                    QCOMPARE(shown->TableEffectiveness->item(0, 0)->text(), QString("Base"));
                    QCOMPARE(shown->TableEffectiveness->item(0, 1)->text(), QString("100.000"));
                    QCOMPARE(shown->TableEffectiveness->item(0, 2)->text(), QString("0.625"));
                }
                shown->CancelBtn->click();
            });
            dialog.Button2->click();
        }
    }

    void documentTakesTheModelBackOnlyOnOk()
    {
        DocumentWithModel window([](TParametres& m) { m = drainedSection(); });
        TMDIChild* document = window.document;
        const TParametres before = document->model();
        // Drainage is enabled here because the section carries sfNormalLevel.
        QVERIFY(document->DrainageItem->isEnabled());
        {
            WhenModal<TUpliftDlg> cancel([](TUpliftDlg* dialog) {
                QTest::mouseClick(dialog->RadioNo, Qt::LeftButton);
                dialog->CancelBtn->click();
            });
            document->DrainageItem->trigger();
        }
        // Cancel after clicking No leaves every field of the document's model as it was.
        QCOMPARE(recordOf(document->model()), recordOf(before));

        WhenModal<TUpliftDlg> confirm([](TUpliftDlg* dialog) {
            QTest::mouseClick(dialog->RadioNo, Qt::LeftButton);
            dialog->OKBtn->click();
        });
        document->DrainageItem->trigger();
        QVERIFY(!document->model().drainsPresent);
        // OK writes back the undrained choice and clears sfAnalysed on the document's model.
        QVERIFY(!document->model().hasFlag(sfAnalysed));
    }
};

QTEST_MAIN(UpliftDlgTest)
#include "uplift_dlg.moc"
