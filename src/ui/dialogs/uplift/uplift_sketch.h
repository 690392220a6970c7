#pragma once

// The uplift diagram beside the guideline of the uplift pressures dialog: the undrained
// diagram, or the drained diagrams of the CDSA alternatives, of USACE and FERC, or of USBR,
// under a dam with its headwater H1, its tailwater H2 and its drain line at x from the heel.

#include "ui/dialogs/uplift/uplift_dlg_rules.h"

#include <QWidget>

namespace kelvo::ui {

class TUpliftSketch : public QWidget {
    Q_OBJECT

  public:
    explicit TUpliftSketch(QWidget* parent = nullptr);

    void setPicture(TUpliftPicture picture);
    TUpliftPicture picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TUpliftPicture picture_ = TUpliftPicture::noDrain;
};

} // namespace kelvo::ui
