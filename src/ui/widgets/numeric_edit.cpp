#include "ui/widgets/numeric_edit.h"

#include "ui/widgets/calculator_popup.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QValidator>

#include <cmath>

namespace kelvo::ui {

namespace {

// Lets through what may stand in the box while a number is typed.
class TNumberValidator : public QValidator {
  public:
    TNumberValidator(int decimals, bool allowNegative, TNumberSeparators separators,
                     QObject* parent)
        : QValidator(parent), decimals_(decimals), allowNegative_(allowNegative),
          separators_(std::move(separators))
    {
    }

    State validate(QString& input, int&) const override
    {
        return isTypableNumber(input.toStdString(), decimals_, allowNegative_, separators_)
                   ? Acceptable
                   : Invalid;
    }

  private:
    int decimals_;
    bool allowNegative_;
    TNumberSeparators separators_;
};

} // namespace

TNumericEdit::TNumericEdit(QWidget* parent)
    : QLineEdit(parent), format_(parseDisplayFormat(",0.###")), separators_(localeSeparators())
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    showValue();
    connect(this, &QLineEdit::textEdited, this, [this] {
        typing_ = true;
        emit valueEdited(value());
    });
}

TNumberSeparators TNumericEdit::localeSeparators()
{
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
    updateValidator();
}

void TNumericEdit::setMinimum(double minimum)
{
    limits_.minimum = minimum;
    updateValidator();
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
    updateValidator();
}

double TNumericEdit::value() const
{
    if (typing_)
        return committedValue(text().toStdString(), decimals_, limits_, separators_);
    return value_;
}

void TNumericEdit::setValue(double value)
{
    value_ = std::isfinite(value) ? value : 0;
    typing_ = false;
    showValue();
}

void TNumericEdit::focusInEvent(QFocusEvent* event)
{
    if (!typing_)
        setText(QString::fromStdString(formatForEditing(value_, decimals_, separators_)));
    QLineEdit::focusInEvent(event);
}

void TNumericEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        commit();
}

void TNumericEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
    value_ = value();
    typing_ = false;
    showValue();
    emit exited();
}

void TNumericEdit::showValue()
{
    const std::string shown = hasFocus() ? formatForEditing(value_, decimals_, separators_)
                                         : formatForDisplay(value_, format_, separators_);
    setText(QString::fromStdString(shown));
}

void TNumericEdit::openCalculator()
{
    auto* popup = new TCalculatorPopup(this, text(), separators_, [this](double result) {
        value_ = boundedValue(result, decimals_, limits_);
        typing_ = false;
        showValue();
        emit valueEdited(value_);
    });
    popup->show();
}

void TNumericEdit::updateValidator()
{
    const bool allowNegative = !limits_.minimum || *limits_.minimum < 0;
    setValidator(new TNumberValidator(decimals_, allowNegative, separators_, this));
}

} // namespace kelvo::ui
