#pragma once

// What the tests of the input dialogs share: showing a dialog, answering a modal dialog as soon
// as it shows, a
// main window with one new document whose commands open the dialogs, typing into a numeric box
// and clicking a button as a user does, showing a dialog as the active window, finding a
// dialog's widgets by name, and comparing two records field by field.

#include "ui/frame/frame_test_support.h"

#include "model/model_file.h"
#include "ui/frame/main_form.h"
#include "ui/widgets/numeric_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Types `text` over the value of a numeric box and leaves it with `leaveWith`.
inline void retype(kelvo::ui::TNumericEdit* edit, const QString& text,
                   Qt::Key leaveWith = Qt::Key_Tab)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, leaveWith);
}

// Shows `dialog` and waits until it has the focus.
inline void showAndWait(QDialog& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Runs `act` once on the dialog of type Dialog as soon as it is the active modal window, while
// this object lives; `caption` keeps the caption the dialog showed. The dialog is made the
// active window first, so that focus moves as it does for a user; a dialog that `act` left
// open (a failed check returns early) is rejected, so that the test fails instead of waiting
// for ever on a modal dialog.
template <typename Dialog> class WhenModal {
  public:
    explicit WhenModal(std::function<void(Dialog*)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                timer_.stop();
                caption = dialog->windowTitle();
                dialog->activateWindow();
                if (!QTest::qWaitForWindowActive(dialog))
                    qWarning("The dialog \"%s\" did not become the active window",
                             qPrintable(caption));
                act_(dialog);
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        timer_.start(20);
    }
    QString caption;

  private:
    std::function<void(Dialog*)> act_;
    QTimer timer_;
};

// Whether `widget` has the focus of its window: where Enter or Tab moved it, whether or not the
// window is the active one at that moment (under load, a dialog may lose activation briefly).
inline bool focusedInItsWindow(const QWidget* widget)
{
    return widget->window()->focusWidget() == widget;
}

// A main window, its settings in a folder of its own and its boxes answered by `dialogs`, with
// one new document whose model `prepare` changed as a confirmed dialog does.
class DocumentWithModel {
  public:
    explicit DocumentWithModel(const std::function<void(kelvo::TParametres&)>& prepare)
    {
        keepSettingsIn(folder_.path());
        form_ = std::make_unique<kelvo::ui::TMainForm>(dialogs, folder_.path());
        form_->show();
        document = form_->FileNewItemClick();
        document->editModel([&prepare](kelvo::TParametres& model) {
            prepare(model);
            return true;
        });
    }

    TScriptedDialogs dialogs;
    kelvo::ui::TMDIChild* document = nullptr;

  private:
    QTemporaryDir folder_;
    std::unique_ptr<kelvo::ui::TMainForm> form_;
};

// Shows `dialog` as the active window, so that its controls take the focus as they do for the
// user.
inline bool showActive(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

// Gives `edit` the focus, replaces its text by `text` from the keyboard and leaves it with Tab.
inline void typeInto(kelvo::ui::TNumericEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The child of `parent` named `name`; null, with a warning naming it, when there is none.
template <typename Widget> Widget* child(QWidget* parent, const char* name)
{
    auto* widget = parent->findChild<Widget*>(name);
    if (!widget)
        qWarning("no widget named %s", name);
    return widget;
}

// Every field of the record that its model file holds, the state flags included.
inline QByteArray recordOf(const kelvo::TParametres& model)
{
    const std::vector<std::uint8_t> bytes = kelvo::writeModelBytes(model);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Clicks the button `name` of `dialog` near its left end, where a check box or a radio button
// has its indicator.
inline void click(QWidget* dialog, const char* name)
{
    auto* button = child<QAbstractButton>(dialog, name);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}
