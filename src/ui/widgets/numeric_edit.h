#pragma once

// The numeric edit box of the input dialogs: a line edit that accepts only numbers with up to
// a given count of decimals, shows its value in a display format such as ",0.###" when it does
// not have the focus, brings a value beyond its limits back within them when it is left, opens
// a small calculator with F2 and moves the focus on like Tab when Enter is pressed.

#include "ui/widgets/numeric_edit_rules.h"

#include <QLineEdit>

namespace kelvo::ui {

class TNumericEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TNumericEdit(QWidget* parent = nullptr);

    // ",0.###" unless told otherwise.
    void setDisplayFormat(const QString& format);
    // How many decimals may be typed and are kept: 7 unless told otherwise.
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setRange(double minimum, double maximum);
    // Both limits at once; an empty one no longer limits the box.
    void setLimits(const TNumberLimits& limits);

    // The value shown; while the text is being typed, the value the box keeps when it is left.
    double value() const;
    // Shows `value` as it is, without bringing it within the limits.
    void setValue(double value);

    // The separators of the running locale.
    static TNumberSeparators localeSeparators();

  signals:
    // The value changed by typing or by the calculator.
    void valueEdited(double value);
    // The box was left, its value rounded, bounded and shown in the display format.
    void exited();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void commit();
    void showValue();
    void openCalculator();
    void updateValidator();

    TDisplayFormat format_;
    int decimals_ = 7;
    TNumberLimits limits_;
    TNumberSeparators separators_;
    double value_ = 0;
    bool typing_ = false;
};

} // namespace kelvo::ui
