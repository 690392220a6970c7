/*
 * Implements the numeric line edit. It keeps a committed value in `value_` and a `typing_` flag
 * set by user edits, and while typing reads its value from the text. A validator limits keystrokes
 * to typable numbers. Gaining the focus shows the plain editing form. Losing it commits: the value
 * is rounded to `decimals_`, shown in the display format, and checked against the limits and then
 * the dialog's check, with a refusal shown after the focus settles. `numericBoxesAccept` repeats
 * the check for every box when "OK" is pressed.
 */
#include "ui/widgets/numeric_edit.h"

#include "ui/widgets/calculator_popup.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include <cmath>

namespace kelvo::ui {

namespace {

// Lets through what may stand in the box while a number is typed.
class TNumberValidator : public QValidator {
  public:
    TNumberValidator(int decimals, TNumberSeparators separators, QObject* parent)
        : QValidator(parent), decimals_(decimals), separators_(std::move(separators))
    {
    }

    // Only Acceptable or Invalid is returned, never Intermediate. Every edit step must itself
    // pass, so a lone "-" or an empty box passes.
    State validate(QString& input, int&) const override
    {
        return isTypableNumber(input.toStdString(), decimals_, separators_) ? Acceptable : Invalid;
    }

  private:
    int decimals_;
    TNumberSeparators separators_;
};

// How long the balloon of a refused value stays, unless the user types or clicks first.
constexpr int refusalShownMilliseconds = 10000;

// Makes the tab page holding `widget` the current one in every tab widget around it.
void bringPageToFront(QWidget* widget)
{
    // A tab widget holds its pages in an inner stacked widget, so a page is a child of a stack
    // whose parent is a tab widget. Each enclosing tab widget, nested ones included, switches to
    // the page on the path.
    for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
}

} // namespace

TNumericEdit::TNumericEdit(QWidget* parent)
    : QLineEdit(parent), format_(parseDisplayFormat(",0.###")), separators_(localeSeparators())
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    showValue();
    // `textEdited` fires only for user edits, not for `setText`, so `typing_` marks text the user
    // has changed. The signal carries the text's parsed value.
    connect(this, &QLineEdit::textEdited, this, [this] {
        typing_ = true;
        emit valueEdited(value());
    });
}

TNumberSeparators TNumericEdit::localeSeparators()
{
    // A default-constructed `QLocale` is the application's default locale.
    const QLocale locale;
    return {.decimalPoint = locale.decimalPoint().toStdString(),
            .groupSeparator = locale.groupSeparator().toStdString()};
}

void TNumericEdit::setDisplayFormat(const QString& format)
{
    format_ = parseDisplayFormat(format.toStdString());
    showValue();
}

void TNumericEdit::setDecimals(int decimals)
{
    decimals_ = decimals;
    // A new validator replaces the old one. The text already shown is not reformatted.
    updateValidator();
}

void TNumericEdit::setMinimum(double minimum)
{
    // Limits are checked only on commit and by `numericBoxesAccept`; setting one leaves the value
    // alone.
    limits_.minimum = minimum;
}

void TNumericEdit::setMaximum(double maximum)
{
    limits_.maximum = maximum;
}

void TNumericEdit::setRange(double minimum, double maximum)
{
    setMinimum(minimum);
    setMaximum(maximum);
}

void TNumericEdit::setLimits(const TNumberLimits& limits)
{
    limits_ = limits;
}

void TNumericEdit::setCheck(std::function<std::string(double value)> check)
{
    check_ = std::move(check);
}

QString TNumericEdit::refusal() const
{
    const double shown = value();
    std::string message = limitsRefusal(shown, limits_, separators_);
    // The dialog's check runs only for a value within the limits.
    if (message.empty() && check_)
        message = check_(shown);
    return QString::fromStdString(message);
}

void TNumericEdit::refuse(const QString& message)
{
    bringPageToFront(this);
    setFocus(Qt::OtherFocusReason);
    // Selecting the text lets the user type over the refused value at once.
    selectAll();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), message, this, QRect(),
                       refusalShownMilliseconds);
}

double TNumericEdit::value() const
{
    // Text that does not parse, such as "-" or an empty box, counts as 0. Parsed text is rounded
    // to `decimals_`.
    if (typing_)
        return committedValue(text().toStdString(), decimals_, separators_);
    return value_;
}

void TNumericEdit::setValue(double value)
{
    // A NaN or infinite value is stored as 0. Clearing `typing_` makes `value()` report the stored
    // value.
    value_ = std::isfinite(value) ? value : 0;
    typing_ = false;
    showValue();
}

void TNumericEdit::focusInEvent(QFocusEvent* event)
{
    // Text the user is still typing is kept. Otherwise the editing form is shown: no grouping and
    // up to `decimals_` decimals, so 1234.5 shown as "1,234.5" becomes "1234.5".
    if (!typing_)
        setText(QString::fromStdString(formatForEditing(value_, decimals_, separators_)));
    QLineEdit::focusInEvent(event);
}

void TNumericEdit::focusOutEvent(QFocusEvent* event)
{
    // The base handler runs first, so `hasFocus()` is already false and `commit` shows the display
    // form.
    QLineEdit::focusOutEvent(event);
    // A pop-up (the calculator) or another window taking the focus does not leave the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        commit();
}

void TNumericEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves the focus instead of reaching the dialog's default button; the commit then
        // happens in `focusOutEvent`.
        focusNextChild();
        return;
    case Qt::Key_F2:
        openCalculator();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TNumericEdit::commit()
{
    // A refused value is still stored as typed, after rounding; it is never replaced by a limit.
    value_ = value();
    typing_ = false;
    showValue();
    const QString message = refusal();
    if (message.isEmpty()) {
        emit exited();
        return;
    }
    // The focus is still on its way to the next control: it is taken back once it got there,
    // unless the dialog closed meanwhile (Cancel).
    QTimer::singleShot(0, this, [this, message] {
        if (isVisible())
            refuse(message);
    });
}

void TNumericEdit::showValue()
{
    const std::string shown = hasFocus() ? formatForEditing(value_, decimals_, separators_)
                                         : formatForDisplay(value_, format_, separators_);
    setText(QString::fromStdString(shown));
}

void TNumericEdit::openCalculator()
{
    // The calculator starts from the current text. Its result is rounded and stored as committed
    // without a limits check; the check comes when the box is left or "OK" is pressed.
    auto* popup = new TCalculatorPopup(this, text(), separators_, [this](double result) {
        value_ = roundedValue(result, decimals_);
        typing_ = false;
        showValue();
        emit valueEdited(value_);
    });
    popup->show();
}

void TNumericEdit::updateValidator()
{
    setValidator(new TNumberValidator(decimals_, separators_, this));
}

bool numericBoxesAccept(QWidget& dialog)
{
    // `findChildren` searches recursively in creation order. `isHidden` is true only for a box
    // hidden explicitly, so a box on an inactive tab page is still checked, and `refuse` brings
    // its page forward.
    for (TNumericEdit* edit : dialog.findChildren<TNumericEdit*>()) {
        if (!edit->isEnabled() || edit->isHidden())
            continue;
        if (const QString message = edit->refusal(); !message.isEmpty()) {
            edit->refuse(message);
            return false;
        }
    }
    return true;
}

} // namespace kelvo::ui
