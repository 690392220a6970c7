#pragma once

// A caption shown beside a radio button, for texts a radio's own caption cannot hold (formulas
// with subscripts or exponents): a click on it selects the radio, as a click on the radio's own
// text does.

#include <QLabel>

class QAbstractButton;

namespace kelvo::ui {

class TRadioCaption : public QLabel {
    Q_OBJECT

  public:
    // `text` may be rich text.
    TRadioCaption(const QString& text, QAbstractButton* radio, QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QAbstractButton* radio_;
};

} // namespace kelvo::ui
