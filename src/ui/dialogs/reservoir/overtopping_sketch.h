#pragma once

// The sketch of the crest overtopping page: the flood water running over the crest and the
// pressures it puts on the crest at its upstream and downstream corners, as fractions of the
// head above the crest.

#include <QWidget>

namespace kelvo::ui {

class TOvertoppingSketch : public QWidget {
    Q_OBJECT

  public:
    explicit TOvertoppingSketch(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo::ui
