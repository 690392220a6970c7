// The numeric edit box driven through the keyboard: typing, leaving, limits, Enter and the
// calculator.

#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/calculator_popup.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

using kelvo::ui::TNumericEdit;

// Clears the box from the keyboard and types `text`.
static void retype(TNumericEdit* edit, const QString& text)
{
    // Selecting everything and pressing Backspace empties the box through its key handling, so
    // every character typed afterwards passes the box's keystroke filter one at a time.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Before each test, init builds a fresh form holding the box under test followed by a plain line
// edit; cleanup deletes it. A test can see that focus left the box by checking that the line edit
// holds it.
class NumericEditTest : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        // The C locale fixes '.' as decimal point and ',' for grouping, which expected texts such
        // as "1,234.568" rely on. It also undoes the French default set by
        // followsTheDecimalPointOfTheLocale.
        QLocale::setDefault(QLocale::c());
        form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        edit = new TNumericEdit(form);
        next = new QLineEdit(form);
        layout->addWidget(edit);
        layout->addWidget(next);
        form->show();
        // Focus and key clicks only reach the box once the window is active, so an inactive window
        // fails here instead of in a later focus check.
        QVERIFY(QTest::qWaitForWindowActive(form));
        edit->setFocus();
    }

    // The form parents edit and next, so deleting it frees both.
    void cleanup() { delete form; }

    // Enter commits and moves focus on: exited fires once and the text becomes grouped and rounded
    // to three decimals. value() still holds all four typed decimals, so display rounding never
    // changes the stored value.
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
        // Keystrokes that would break the number are dropped: the letters, the 'e' and the second
        // point vanish, leaving "12.34". Appending 567890 then gives "12.3456789", because the
        // final 0 would be an eighth decimal.
        retype(edit, "1a2e.3.4x");
        QCOMPARE(edit->text(), QString("12.34"));
        QTest::keyClicks(edit, "567890");
        QCOMPARE(edit->text(), QString("12.3456789"));
    }

    void leavingRefusesAValueBeyondTheLimitsAndKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("refusal");
        const QString between = "The value must lie between 0.001 and 89.999.";
        QTest::newRow("above") << "95" << 95.0 << between;
        QTest::newRow("below") << "0" << 0.0 << between;
        QTest::newRow("negative") << "-20" << -20.0 << between;
        QTest::newRow("empty") << "" << 0.0 << between;
        QTest::newRow("within") << "45.5" << 45.5 << QString();
        QTest::newRow("at the limit") << "89.999" << 89.999 << QString();
    }

    void leavingRefusesAValueBeyondTheLimitsAndKeepsTheFocus()
    {
        QFETCH(QString, typed);
        QFETCH(double, kept);
        QFETCH(QString, refusal);
        edit->setRange(0.001, 89.999);
        QSignalSpy exited(edit, &TNumericEdit::exited);
        retype(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->value(), kept);
        QCOMPARE(edit->refusal(), refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(exited.count(), 1);
            QVERIFY(next->hasFocus());
            return;
        }
        QCOMPARE(exited.count(), 0);
        // QTRY_ checks poll the event loop until they pass or time out, so focus and the tooltip
        // may arrive after the Tab has been handled.
        QTRY_VERIFY(edit->hasFocus());
        QTRY_COMPARE(QToolTip::text(), refusal);
    }

    void aDialogCheckRefusesAfterTheLimits()
    {
        // The limits are checked before the dialog's check. -5 passes the lambda but breaks the
        // minimum, so the minimum's message wins; 12 passes the minimum and gets "Too far."; 7
        // passes both. The refusal follows typing without leaving the box, and "-5" stays in the
        // text.
        edit->setMinimum(0);
        edit->setCheck([](double value) { return value > 10 ? "Too far." : ""; });
        retype(edit, "-5");
        QCOMPARE(edit->text(), QString("-5"));
        QCOMPARE(edit->refusal(), QString("The value must be at least 0."));
        retype(edit, "12");
        QCOMPARE(edit->refusal(), QString("Too far."));
        retype(edit, "7");
        QVERIFY(edit->refusal().isEmpty());
    }

    void okOfADialogRefusesTheFirstBoxBeyondItsLimitsOnItsPage()
    {
        QTabWidget tabs;
        auto* first = new TNumericEdit;
        auto* second = new TNumericEdit;
        auto* hidden = new TNumericEdit;
        std::vector<QWidget*> pages;
        for (TNumericEdit* box : {first, second, hidden}) {
            pages.push_back(new QWidget);
            (new QVBoxLayout(pages.back()))->addWidget(box);
            tabs.addTab(pages.back(), box == first ? "first" : "other");
        }
        for (TNumericEdit* box : {first, second, hidden})
            box->setMinimum(0);
        second->setValue(-3);
        hidden->setValue(-1);
        // The hidden box keeps -1, below its minimum, yet the final accept succeeds, so a disabled
        // box is not checked.
        hidden->setEnabled(false);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        // The second box's -3 makes accept fail; the tab widget switches to that box's page and
        // the box takes focus.
        QVERIFY(!kelvo::ui::numericBoxesAccept(tabs));
        QCOMPARE(tabs.currentWidget(), pages[1]);
        QVERIFY(second->hasFocus());
        second->setValue(3);
        QVERIFY(kelvo::ui::numericBoxesAccept(tabs));
    }

    void setValueKeepsEveryDigitUntilTheTextIsTyped()
    {
        // A value set while the box lacks focus shows three decimals, and focusing the box
        // switches to the seven-decimal editing text. Leaving without typing keeps the full
        // 12.3456789123, so only typed text is rounded into the value.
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
        // F2 opens the calculator as the active popup, and the field is cleared so the typed keys
        // form the whole expression. Enter writes 2*(3+4) = 14 into the box and emits valueEdited
        // once. The popup may close only after the event loop runs, hence QTRY.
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
        QCOMPARE(edit->value(), 1500.0);
    }

    void anUnfinishedExpressionKeepsTheCalculatorOpen()
    {
        // "3/" cannot be evaluated, so Enter keeps the popup open and the box keeps 7; Escape then
        // closes it and still changes nothing.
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
        // The new box is built after the default locale changes, so it reads the comma as decimal
        // point. After leaving, it groups digits with U+202F, whereas edit was created under the C
        // locale.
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

// QTEST_MAIN supplies main and the QApplication that widgets, popups and tooltips need.
QTEST_MAIN(NumericEditTest)
#include "numeric_edit.moc"
