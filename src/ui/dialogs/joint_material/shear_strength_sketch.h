#pragma once

// The two shear strength models of a joint material drawn as shear stress against normal
// stress: option 1, the cohesion c added at every normal stress; option 2, the cohesion
// mobilized gradually up to the normal stress σn, the straight line beyond it.

#include <QWidget>

namespace kelvo::ui {

class TShearStrengthSketch : public QWidget {
    Q_OBJECT

  public:
    // `option` is 1 or 2, as the radio buttons name the models.
    explicit TShearStrengthSketch(int option, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {170, 120}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int option_;
};

} // namespace kelvo::ui
