#pragma once

// The numeric edit box of the input dialogs: a line edit that accepts only numbers with up to
// a given count of decimals, shows its value in a display format such as ",0.###" when it does
// not have the focus, opens a small calculator with F2 and moves the focus on like Tab when
// Enter is pressed. A value beyond its limits, or one its dialog's own check refuses, is never
// changed into another: leaving the box shows the message in a balloon under it and gives the
// focus back, and the dialog's OK does the same through `numericBoxesAccept`.

#include "ui/widgets/numeric_edit_rules.h"

#include <QLineEdit>

#include <functional>
#include <string>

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
    // A check of the dialog's own, made after the limits: the message refusing a value, empty
    // for a value it accepts.
    void setCheck(std::function<std::string(double value)> check);

    // The message refusing the box's value, empty when the value is accepted.
    QString refusal() const;
    // Shows `message` in a balloon under the box and gives it the focus, on the page of its
    // dialog that holds it.
    void refuse(const QString& message);

    // The value shown; while the text is being typed, the value the box keeps when it is left.
    double value() const;
    // Shows `value` as it is, without bringing it within the limits.
    void setValue(double value);

    // The separators of the running locale.
    static TNumberSeparators localeSeparators();

  signals:
    // The value changed by typing or by the calculator.
    void valueEdited(double value);
    // The box was left with a value it accepts, rounded and shown in the display format.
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
    std::function<std::string(double)> check_;
    TNumberSeparators separators_;
    double value_ = 0;
    bool typing_ = false;
};

// Checks every enabled numeric box of `dialog` not hidden on purpose, in the order they were made:
// the first one that refuses its value shows why and takes the focus, and the answer is false. A
// dialog's OK calls it before it reads any box.
bool numericBoxesAccept(QWidget& dialog);

} // namespace kelvo::ui
