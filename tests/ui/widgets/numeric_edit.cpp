// The numeric edit box driven through the keyboard: typing, leaving, limits, Enter and the
// calculator.

#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/calculator_popup.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using kelvo::ui::TNumericEdit;

// Clears the box from the keyboard and types `text`.
static void retype(TNumericEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

class NumericEditTest : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        edit = new TNumericEdit(form);
        next = new QLineEdit(form);
        layout->addWidget(edit);
        layout->addWidget(next);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        edit->setFocus();
    }

    void cleanup() { delete form; }

    void enterMovesOnAndShowsTheDisplayFormat()
    {
        QSignalSpy exited(edit, &TNumericEdit::exited);
        retype(edit, "1234.5678");
        QCOMPARE(edit->value(), 1234.5678);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(next->hasFocus());
        QCOMPARE(exited.count(), 1);
        QCOMPARE(edit->text(), QString("1,234.568"));
        QCOMPARE(edit->value(), 1234.5678);
    }

    void refusesWhatIsNotANumber()
    {
        retype(edit, "1a2e.3.4x");
        QCOMPARE(edit->text(), QString("12.34"));
        QTest::keyClicks(edit, "567890");
        QCOMPARE(edit->text(), QString("12.3456789"));
    }

    void leavingBringsTheValueWithinTheLimits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above") << "95" << 89.999 << "89.999";
        QTest::newRow("below") << "0" << 0.001 << "0.001";
        QTest::newRow("empty") << "" << 0.001 << "0.001";
        QTest::newRow("within") << "45.5" << 45.5 << "45.5";
    }

    void leavingBringsTheValueWithinTheLimits()
    {
        QFETCH(QString, typed);
        QFETCH(double, kept);
        QFETCH(QString, shown);
        edit->setRange(0.001, 89.999);
        retype(edit, typed);
        next->setFocus();
        QCOMPARE(edit->value(), kept);
        QCOMPARE(edit->text(), shown);
    }

    void aMinimumOfZeroRefusesTheMinusSign()
    {
        edit->setMinimum(0);
        retype(edit, "-5");
        QCOMPARE(edit->text(), QString("5"));
    }

    void setValueKeepsEveryDigitUntilTheTextIsTyped()
    {
        next->setFocus();
        edit->setValue(12.3456789123);
        QCOMPARE(edit->text(), QString("12.346"));
        edit->setFocus();
        QCOMPARE(edit->text(), QString("12.3456789"));
        next->setFocus();
        QCOMPARE(edit->value(), 12.3456789123);
    }

    void f2OpensACalculatorWhoseResultTheBoxTakes()
    {
        edit->setRange(0, 100);
        QSignalSpy edited(edit, &TNumericEdit::valueEdited);
        QTest::keyClick(edit, Qt::Key_F2);
        auto* popup = qobject_cast<kelvo::ui::TCalculatorPopup*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        popup->expression()->clear();
        QTest::keyClicks(popup->expression(), "2*(3+4)");
        QTest::keyClick(popup->expression(), Qt::Key_Return);
        QCOMPARE(edit->value(), 14.0);
        QCOMPARE(edited.count(), 1);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QTest::keyClick(edit, Qt::Key_F2);
        popup = qobject_cast<kelvo::ui::TCalculatorPopup*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        popup->expression()->setText("500*3");
        QTest::keyClick(popup->expression(), Qt::Key_Return);
        QCOMPARE(edit->value(), 100.0);
    }

    void anUnfinishedExpressionKeepsTheCalculatorOpen()
    {
        edit->setValue(7);
        QTest::keyClick(edit, Qt::Key_F2);
        auto* popup = qobject_cast<kelvo::ui::TCalculatorPopup*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        popup->expression()->setText("3/");
        QTest::keyClick(popup->expression(), Qt::Key_Return);
        QCOMPARE(QApplication::activePopupWidget(), popup);
        QCOMPARE(edit->value(), 7.0);
        QTest::keyClick(popup->expression(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->value(), 7.0);
    }

    void followsTheDecimalPointOfTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TNumericEdit french(form);
        french.show();
        french.setFocus();
        retype(&french, "1234,5");
        next->setFocus();
        QCOMPARE(french.value(), 1234.5);
        QCOMPARE(french.text(), QString("1\u202f234,5"));
    }

  private:
    QWidget* form = nullptr;
    TNumericEdit* edit = nullptr;
    QLineEdit* next = nullptr;
};

QTEST_MAIN(NumericEditTest)
#include "numeric_edit.moc"
