/*
 * Implements a pop-up calculator shown under an anchor widget: an expression line above a keypad
 * of 20 keys, five per row. Digit and operator keys insert their text at the cursor. "C" clears
 * the line, "=" replaces the expression with its value, and "OK" or Enter passes the value to the
 * `accept` callback and closes. An expression that does not evaluate leaves the line and the
 * pop-up as they are. The pop-up deletes itself when closed, so its creator only calls `show()`.
 */
#include "ui/widgets/calculator_popup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

TCalculatorPopup::TCalculatorPopup(QWidget* anchor, const QString& start,
                                   TNumberSeparators separators, std::function<void(double)> accept)
    : QFrame(anchor, Qt::Popup), expression_(new QLineEdit(start, this)),
      separators_(std::move(separators)), accept_(std::move(accept))
{
    setObjectName("Calculator");
    // The creator never deletes the pop-up; `close()` in `confirm` frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    expression_->setObjectName("CalculatorExpression");
    expression_->setAlignment(Qt::AlignRight);
    connect(expression_, &QLineEdit::returnPressed, this, &TCalculatorPopup::confirm);

    // The decimal key uses the same separator the evaluator is given, so what it inserts parses
    // back.
    const QString point = QString::fromStdString(separators_.decimalPoint);
    const QStringList keys = {"7", "8", "9", "/", "C", "4", "5",   "6", "*", "(",
                              "1", "2", "3", "-", ")", "0", point, "=", "+", "OK"};
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int i = 0; i < keys.size(); ++i) {
        auto* button = new QPushButton(keys[i], this);
        // Keys never take the focus, so insertions land at the line's cursor and Enter still
        // reaches `returnPressed`.
        button->setFocusPolicy(Qt::NoFocus);
        // Every key gets the width of the widest caption, "OK", plus padding.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance("OK") + 20);
        connect(button, &QPushButton::clicked, this, [this, key = keys[i]] { press(key); });
        // The row is `i / 5` and the column is `i % 5`; "OK" at index 19 lands in row 3, column 4.
        grid->addWidget(button, i / 5, i % 5);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(expression_);
    layout->addLayout(grid);

    adjustSize();
    // This places the pop-up's top-left corner at the anchor's bottom-left corner, in screen
    // coordinates.
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    expression_->setFocus();
    // Selecting the start text lets the first key typed replace it.
    expression_->selectAll();
}

void TCalculatorPopup::press(const QString& key)
{
    if (key == "C")
        expression_->clear();
    else if (key == "=")
        evaluate();
    else if (key == "OK")
        confirm();
    else
        expression_->insert(key);
}

bool TCalculatorPopup::evaluate()
{
    // A malformed or non-finite expression returns false and leaves the text untouched for
    // correction.
    const auto result = evaluateExpression(expression_->text().toStdString(), separators_);
    if (!result)
        return false;
    // The result is shown with up to 10 decimals and no grouping, so "1/4" becomes "0.25".
    expression_->setText(QString::fromStdString(formatForEditing(*result, 10, separators_)));
    return true;
}

void TCalculatorPopup::confirm()
{
    // This evaluates the line itself, so "OK" works without pressing "=" first.
    const auto result = evaluateExpression(expression_->text().toStdString(), separators_);
    if (!result)
        return;
    // The callback runs before `close()`, while the pop-up still exists.
    accept_(*result);
    close();
}

} // namespace kelvo::ui
