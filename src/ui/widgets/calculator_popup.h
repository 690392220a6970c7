#pragma once

// The small calculator a numeric edit box opens with F2: a line for an arithmetic expression
// and keys for digits and operators. Enter or "OK" hands the result to the box.

#include "ui/widgets/numeric_edit_rules.h"

#include <QFrame>

#include <functional>

class QLineEdit;

namespace kelvo::ui {

class TCalculatorPopup : public QFrame {
    Q_OBJECT

  public:
    // `accept` receives the result when the expression is confirmed.
    TCalculatorPopup(QWidget* anchor, const QString& start, TNumberSeparators separators,
                     std::function<void(double)> accept);

    QLineEdit* expression() const { return expression_; }

  private:
    void press(const QString& key);
    bool evaluate();
    void confirm();

    QLineEdit* expression_;
    TNumberSeparators separators_;
    std::function<void(double)> accept_;
};

} // namespace kelvo::ui
