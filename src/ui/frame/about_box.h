#pragma once

#include <QDialog>
#include <QString>

namespace kelvo::ui {

// "Version 1.4.14 - July 23, 2004": the version line of the splash window and the about box.
QString programVersionLine();

// The about box: version, icon and disclaimer. Shown as the disclaimer at start-up, it has a
// second button to refuse it; Escape refuses too.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    enum class Mode { about, disclaimer };
    TAboutBox(Mode mode, QWidget* parent = nullptr);
};

} // namespace kelvo::ui
