// A results summary in its table widget: a safety factor below its required value stands out
// by colour and keeps its sign, the other cells stay plain.

#include "ui/frame/summary_table.h"

#include <QTableWidget>
#include <QTest>

using kelvo::SummaryGrid;

class SummaryTableTest : public QObject {
    Q_OBJECT

  private slots:
    void aFactorBelowItsRequiredValueIsColouredAndKeepsItsSign()
    {
        SummaryGrid grid;
        grid.rows = {{"   Joint", " Sliding SF"},
                     {" Elevation", "    peak"},
                     {"    (m)", ""},
                     {"     20.000", "    3.2000"},
                     {"    Base", "  * 1.8700"}};
        grid.belowRequired = {{4, 1}};
        QTableWidget table;
        kelvo::ui::configureSummaryTable(table);
        kelvo::ui::fillSummaryTable(table, grid);

        const QTableWidgetItem* failing = table.item(1, 1);
        QCOMPARE(failing->text(), QString("* 1.8700"));
        QVERIFY(failing->font().bold());
        QCOMPARE(failing->foreground().color(), QColor(0xB0, 0x00, 0x00));
        QCOMPARE(failing->background().color(), QColor(0xFF, 0xD8, 0xD8));
        QVERIFY(!failing->toolTip().isEmpty());

        const QTableWidgetItem* passing = table.item(0, 1);
        QCOMPARE(passing->text(), QString("3.2000"));
        QVERIFY(!passing->font().bold());
        QCOMPARE(passing->background().style(), Qt::NoBrush);
    }
};

QTEST_MAIN(SummaryTableTest)
#include "summary_table.moc"
