#pragma once

// The sketches of the four drain effectiveness options of the cracking options dialog: a
// joint cracked from the heel, the drain line and the uplift diagram each option gives, each
// on a panel that selects its option when clicked and is drawn raised while selected.

#include <QFrame>

namespace kelvo::ui {

class TDrainOptionPanel : public QFrame {
    Q_OBJECT

  public:
    // `option` 1 to 4; `guideline` the label under the sketch, such as "( USACE )".
    TDrainOptionPanel(int option, const QString& guideline, QWidget* parent = nullptr);

    void setSelected(bool selected);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo::ui
