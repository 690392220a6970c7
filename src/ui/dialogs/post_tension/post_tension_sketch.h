#pragma once

// The sketch of the post-tensioning dialog: the vertical cable from the crest at x from its
// upstream side with its tension Pc, and the inclined cable anchored on the downstream face
// at an angle φ with its tension Pd.

#include <QWidget>

namespace kelvo::ui {

class TPostTensionSketch : public QWidget {
    Q_OBJECT

  public:
    explicit TPostTensionSketch(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo::ui
