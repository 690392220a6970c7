#pragma once

#include <QTimer>
#include <QWidget>

namespace kelvo::ui {

// The splash window shown while the program starts. It refuses to close until its 5 s timer
// has fired.
class TSplashForm : public QWidget {
    Q_OBJECT

  public:
    explicit TSplashForm(QWidget* parent = nullptr);
    bool timerRunning() const { return timer_.isActive(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QTimer timer_;
};

} // namespace kelvo::ui
