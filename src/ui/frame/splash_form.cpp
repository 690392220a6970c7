/*
 * Draws and places the startup splash window and keeps it open for its first five seconds. The
 * constructor sizes the frameless window, centres it and starts a single-shot timer. closeEvent
 * refuses every close request while that timer is active. paintEvent draws the gradient, icon,
 * program name, subtitle and version line at fixed pixel positions inside the fixed 480 × 260
 * area.
 */
#include "ui/frame/splash_form.h"

#include "ui/frame/about_box.h"
#include "ui/frame/program_icon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace kelvo::ui {

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The size is fixed before centring because rect() supplies the half-size offset that move()
    // subtracts from the screen centre.
    setFixedSize(480, 260);
    // A splash window has no frame for the window manager to place: it centres itself on the
    // screen's free area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Nothing here is connected to timeout(); only whether the timer is still active matters.
    // After 5000 ms it stops for good.
    timer_.setSingleShot(true);
    timer_.start(5000);
}

void TSplashForm::closeEvent(QCloseEvent* event)
{
    // While the timer runs, a close from close() or from the window manager is ignored, so a
    // caller has to close again after the 5 s; timerRunning() tells it when.
    if (timer_.isActive())
        event->ignore();
    else
        event->accept();
}

void TSplashForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over the full height runs from dark blue at the top to light blue at the
    // bottom.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(40, 90, 150));
    sky.setColorAt(1, QColor(170, 205, 235));
    painter.fillRect(rect(), sky);
    // The icon fills a 160-pixel square on the left, and the texts start at x = 200 to its right.
    programIcon().paint(&painter, QRect(24, 40, 160, 160));

    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(200, 50, 260, 60), Qt::AlignLeft | Qt::AlignVCenter, "KELVO");
    font.setPixelSize(15);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(200, 110, 270, 50), Qt::AlignLeft | Qt::TextWordWrap,
                     "Stability analysis of concrete gravity dams");
    painter.drawText(QRect(200, 170, 270, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     programVersionLine());
}

} // namespace kelvo::ui
