// The general information dialog filled through its widgets: what OK stores, what Cancel
// leaves, the Enter key and the width of the comments; and its command in the document window.

#include "ui/dialogs/dialog_test_support.h"

#include "model/model_file.h"
#include "ui/dialogs/informations/informations_dlg.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>


using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Every information field is filled and two state flags are set, so the tests can show the dialog
// leaves the flags alone.
TParametres identifiedModel()
{
    TParametres m;
    initNewModel(m);
    m.projectTitle = "Spillway upgrade";
    m.damName = "North dam";
    m.ownerName = "Hydro";
    m.location = "Valley";
    m.projectDate = 45000.5; // 15 March 2023, noon
    m.engineerName = "A. Engineer";
    m.analystName = "B. Analyst";
    m.comments = "Before the upgrade";
    m.setFlag(sfGeometry);
    m.setFlag(sfAnalysed);
    return m;
}

// The whole text is replaced through key events, so the edit's own length limit applies as it does
// to typing.
void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class InformationsDlgTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheModelAndStoresWhatIsTyped()
    {
        TParametres model = identifiedModel();
        TInformationsDlg dialog(model);
        dialog.show();
        // Typing waits until the window is exposed, because key events only reach a shown widget.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("General Informations"));
        QCOMPARE(dialog.EditDam->text(), QString("North dam"));
        // The picker shows the calendar day of the stored count, without its noon part.
        QCOMPARE(dialog.DateProject->date(), QDate(2023, 3, 15));
        QCOMPARE(dialog.MemoComments->toPlainText(), QString("Before the upgrade"));

        retype(dialog.EditTitle, "Dam safety review");
        retype(dialog.EditDam, "South dam");
        retype(dialog.EditOwner, "Owner");
        retype(dialog.EditLocation, "Upstream");
        dialog.DateProject->setDate(QDate(2024, 2, 29));
        retype(dialog.EditEngineer, "C. Engineer");
        retype(dialog.EditAnalyst, "D. Analyst");
        // Typing over the selection replaces the whole comment.
        dialog.MemoComments->selectAll();
        QTest::keyClicks(dialog.MemoComments, "Reviewed");
        // The flags are kept so the check after OK can prove that only the text and date fields
        // changed.
        const std::uint32_t flags = model.stateFlags;
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(model.projectTitle, std::string("Dam safety review"));
        QCOMPARE(model.damName, std::string("South dam"));
        QCOMPARE(model.ownerName, std::string("Owner"));
        QCOMPARE(model.location, std::string("Upstream"));
        QCOMPARE(model.projectDate, 45351.0); // 29 February 2024, no time of day
        QCOMPARE(model.engineerName, std::string("C. Engineer"));
        QCOMPARE(model.analystName, std::string("D. Analyst"));
        QCOMPARE(model.comments, std::string("Reviewed"));
        QCOMPARE(model.stateFlags, flags);
    }

    void cancelLeavesTheModelAsItWas()
    {
        TParametres model = identifiedModel();
        // Writing out the whole model gives a byte-for-byte check that Cancel wrote nothing.
        const std::vector<std::uint8_t> before = writeModelBytes(model);
        TInformationsDlg dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        retype(dialog.EditDam, "Changed");
        dialog.DateProject->setDate(QDate(2000, 1, 1));
        QTest::keyClicks(dialog.MemoComments, " and after");
        dialog.CancelBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(writeModelBytes(model) == before);
        // The date keeps its time of day, which a write back through the picker would drop.
        QCOMPARE(model.projectDate, 45000.5);
    }

    void enterMovesDownTheTextsToOk()
    {
        TParametres model = identifiedModel();
        TInformationsDlg dialog(model);
        showAndWait(dialog);
        // The order Return moves the focus in; the date picker is not part of it.
        const QList<QWidget*> chain = {dialog.EditTitle,    dialog.EditDam,
                                       dialog.EditOwner,    dialog.EditLocation,
                                       dialog.EditEngineer, dialog.EditAnalyst,
                                       dialog.MemoComments, dialog.OKBtn};
        QVERIFY(focusedInItsWindow(dialog.EditTitle));
        for (qsizetype i = 1; i < chain.size(); ++i) {
            // Return goes to whatever holds the focus, so each step checks where the previous one
            // landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(focusedInItsWindow(chain[i]), qPrintable(chain[i]->objectName()));
        }
        // Reaching OK does not press it: the dialog is still open and the comments gained no new
        // line.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.MemoComments->toPlainText(), QString("Before the upgrade"));
        // The date is reached with Tab.
        dialog.EditLocation->setFocus();
        QTest::keyClick(dialog.EditLocation, Qt::Key_Tab);
        QVERIFY(focusedInItsWindow(dialog.DateProject));
    }

    void textsTakeNoCharacterBeyondTheirWidth()
    {
        TParametres model = identifiedModel();
        model.comments.clear();
        TInformationsDlg dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Typing 256 characters keeps 255, because the last key is refused.
        QTest::keyClicks(dialog.MemoComments, QString(254, 'c') + "de");
        QCOMPARE(dialog.MemoComments->toPlainText(), QString(254, 'c') + "d");
        // A paste in the middle keeps what fits and the text after it.
        dialog.MemoComments->setPlainText(QString(250, 'c'));
        QTextCursor cursor = dialog.MemoComments->textCursor();
        cursor.setPosition(10);
        dialog.MemoComments->setTextCursor(cursor);
        // Ten characters inserted at position 10 of 250 leave room for only five, and the 240
        // after the cursor are kept.
        dialog.MemoComments->insertPlainText("0123456789");
        QCOMPARE(dialog.MemoComments->toPlainText(),
                 QString(10, 'c') + "01234" + QString(240, 'c'));
        // 81 characters in the title are stored as 80.
        retype(dialog.EditTitle, QString(81, 't'));
        dialog.OKBtn->click();
        QCOMPARE(model.projectTitle, std::string(80, 't'));
        QCOMPARE(model.comments, std::string(10, 'c') + "01234" + std::string(240, 'c'));
    }

    void documentCommandTakesTheConfirmedDialog()
    {
        // The model is marked analysed and the document saved, so the test can show the change
        // marks it modified without clearing that flag.
        DocumentWithModel fixture([](TParametres& m) { m.setFlag(sfAnalysed); });
        TMDIChild* document = fixture.document;
        document->markSaved();
        {
            // The handler's scope ends once the command returns, before the model is checked.
            WhenModal<TInformationsDlg> typeADam([](TInformationsDlg* dialog) {
                dialog->EditDam->setText("West dam");
                dialog->OKBtn->click();
            });
            document->GeneralInformationItem->trigger();
        }

        QCOMPARE(document->model().damName, std::string("West dam"));
        QVERIFY(document->isModified());
        QVERIFY(document->model().hasFlag(sfAnalysed));
    }
};

QTEST_MAIN(InformationsDlgTest)
#include "informations_dlg.moc"
