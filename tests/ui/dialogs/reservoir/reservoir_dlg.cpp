// The reservoir, ice, silt and floating debris dialog filled through its boxes, and its
// command in the document window.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/reservoir/reservoir_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// A section with its heel at 100, its toe at 95 and its crest at 160.
TParametres section(bool imperial = false)
{
    // initNewModel runs first, so every field not set below keeps its new-model value. The heel
    // and toe set the lower limits that the test meets later: upstream levels are refused below
    // 100 and downstream levels below 95.
    TParametres m;
    initNewModel(m);
    m.imperialUnits = imperial;
    m.baseLength = 40;
    m.crestWidth = 8;
    m.heelElevation = m.upstreamFoundationElevation = 100;
    m.toeElevation = m.downstreamFoundationElevation = 95;
    m.crestElevation = 160;
    // All levels sit exactly on the heel or toe and the silt on the heel. Each reservoir flag
    // checked after OK is then set only by what the test types.
    m.upstreamNormalLevel = m.upstreamFloodLevel = m.siltElevation = 100;
    m.downstreamNormalLevel = m.downstreamFloodLevel = 95;
    // sfAnalysed starts set so the test can see OK clear it once the input has changed.
    m.setFlag(sfGeometry);
    m.setFlag(sfMaterials);
    m.setFlag(sfAnalysed);
    return m;
}

// findChildren searches recursively, so captions inside nested layouts or group boxes of the tab
// are collected too.
QStringList labelsOf(QWidget* page)
{
    QStringList texts;
    for (auto* label : page->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class ReservoirDlgTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test. It makes typed decimals parse with a point and formatted text such
    // as "25.0" compare the same on every machine.
    void init() { QLocale::setDefault(QLocale::c()); }

    void okStoresWhatWasTypedWithItsFlags()
    {
        // The dialog edits the section passed in. It opens on the first tab with the at-rest silt
        // pressure choice selected.
        TReservoirDlg dialog(section());
        showAndWait(dialog);
        QCOMPARE(dialog.PageControl->currentIndex(), 0);
        QVERIFY(dialog.RadioAtRest->isChecked());

        // A level below the dam's bottom on its side is refused, not turned into another.
        typeInto(dialog.EditUOres, "-20");
        // The refused -20 stays in the box as typed and focus stays on it. QTRY waits because the
        // focus change arrives through the event loop.
        QCOMPARE(dialog.EditUOres->value(), -20.0);
        QTRY_VERIFY(focusedInItsWindow(dialog.EditUOres));
        QCOMPARE(dialog.EditUOres->refusal(), QString("The value must be at least 100."));
        typeInto(dialog.EditUOres, "150");
        typeInto(dialog.EditUFres, "158.5");
        typeInto(dialog.EditDFres, "90");
        // The downstream flood level of 90 is below the toe at 95. OK leaves the dialog open and
        // moves focus to that box, so one refused box blocks acceptance.
        dialog.OKBtn->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(focusedInItsWindow(dialog.EditDFres));
        typeInto(dialog.EditDFres, "95");
        // Each box is typed on the tab that holds it before OK is pressed.
        dialog.PageControl->setCurrentIndex(1);
        typeInto(dialog.EditIce, "145");
        typeInto(dialog.EditIceThickness, "0.6");
        dialog.PageControl->setCurrentIndex(3);
        typeInto(dialog.EditSilt, "112");
        QTest::mouseClick(dialog.RadioPassive, Qt::LeftButton);
        dialog.PageControl->setCurrentIndex(4);
        typeInto(dialog.EditUpPercentage, "25");
        // The percentage box shows one decimal. At OK the 25 is stored as the fraction 0.25, as
        // checked below.
        QCOMPARE(dialog.EditUpPercentage->text(), QString("25.0"));
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const TParametres& m = dialog.model();
        QCOMPARE(m.upstreamNormalLevel, 150.0);
        QCOMPARE(m.upstreamFloodLevel, 158.5);
        QCOMPARE(m.downstreamFloodLevel, 95.0);
        QCOMPARE(m.iceLoad, 145.0);
        QCOMPARE(m.iceThickness, 0.6);
        QCOMPARE(m.siltElevation, 112.0);
        // Choosing the passive button stores silt pressure code 2.
        QCOMPARE(m.siltPressureType, std::uint8_t(2));
        QCOMPARE(m.upstreamOvertoppingFraction, 0.25);
        // OK sets the flag of each value typed. The floating debris flag stays clear because no
        // debris force was entered, and sfAnalysed is cleared because the input changed.
        for (int bit : {sfNormalLevel, sfFloodLevel, sfIce, sfSilt})
            QVERIFY2(m.hasFlag(bit), qPrintable(QString::number(bit)));
        QVERIFY(!m.hasFlag(sfFloatingDebris));
        QVERIFY(!m.hasFlag(sfAnalysed));
    }

    // One row for each unit system: the unit captions expected on the first three tabs and the
    // text of the water weight box.
    void unitsFollowTheModel_data()
    {
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("iceLoad");
        QTest::addColumn<QString>("debris");
        QTest::addColumn<QString>("waterWeight");
        QTest::newRow("metric") << false << "m"
                                << "kN/m"
                                << "kN/m"
                                << "9.81";
        QTest::newRow("imperial") << true << "ft"
                                  << "kip/ft"
                                  << "kip/ft"
                                  << "0.0624";
    }

    void unitsFollowTheModel()
    {
        QFETCH(bool, imperial);
        QFETCH(QString, length);
        QFETCH(QString, iceLoad);
        QFETCH(QString, debris);
        QFETCH(QString, waterWeight);
        TParametres m = section(imperial);
        // The water unit weight is set here so the box text can be compared exactly with the row's
        // string.
        m.waterUnitWeight = imperial ? 0.0624 : 9.81;
        TReservoirDlg dialog(m);
        QVERIFY(labelsOf(dialog.PageControl->widget(0)).contains(length));
        QVERIFY(labelsOf(dialog.PageControl->widget(1)).contains(iceLoad));
        QVERIFY(labelsOf(dialog.PageControl->widget(2)).contains(debris));
        QCOMPARE(dialog.EditWaterWeight->text(), waterWeight);
    }

    void cancelLeavesTheDocumentAsItWas()
    {
        // The lambda builds the document's model, so the Reservoir command starts from this
        // section.
        DocumentWithModel window([](TParametres& m) { m = section(); });
        TMDIChild* document = window.document;
        // A full copy, compared through recordOf so that every field counts, not just the one that
        // was typed.
        const TParametres before = document->model();
        {
            // The inner braces limit this cancelling script to the first trigger.
            WhenModal<TReservoirDlg> cancel([](TReservoirDlg* dialog) {
                typeInto(dialog->EditUOres, "150");
                dialog->CancelBtn->click();
            });
            document->ReservoirItem->trigger();
            QCOMPARE(cancel.caption, QString("Reservoir, Ice, Silt & Floating Debris"));
        }
        // Cancel leaves the document's model unchanged, even though 150 was typed into the dialog.
        QCOMPARE(recordOf(document->model()), recordOf(before));

        WhenModal<TReservoirDlg> confirm([](TReservoirDlg* dialog) {
            typeInto(dialog->EditUOres, "150");
            dialog->OKBtn->click();
        });
        document->ReservoirItem->trigger();
        // OK writes the dialog's model back. With the upstream normal level now above the heel,
        // the drainage command becomes enabled.
        QCOMPARE(document->model().upstreamNormalLevel, 150.0);
        QVERIFY(document->DrainageItem->isEnabled());
    }
};

QTEST_MAIN(ReservoirDlgTest)
#include "reservoir_dlg.moc"
