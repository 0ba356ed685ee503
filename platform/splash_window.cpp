/*
 * Builds the splash window from a picture painted at startup and closes it through a single-shot
 * timer that keeps re-checking the main window. show_splash creates and shows the splash and arms
 * the timer; the program then hands over its main window with set_main_window, and each timeout
 * asks close_if_main_window_shows, re-arming for another second while it returns false.
 */
#include "platform/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace vortan::platform {

namespace {

constexpr int kFirstLookMs = 3000;
constexpr int kNextLookMs = 1000;

QPixmap splash_picture(const QString& program_title, const QString& version_line) {
    // 320 by 256 pixels; the move in the constructor subtracts half of each size to centre it on
    // the primary screen.
    QPixmap picture(320, 256);
    picture.fill(QColor(0x20, 0x30, 0x50));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, program_title);
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter, version_line);
    return picture;
}

}  // namespace

SplashWindow::SplashWindow(const QString& program_title, const QString& version_line)
    : QSplashScreen(splash_picture(program_title, version_line), Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setAccessibleName(program_title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing deletes the window, so the QPointer that show_splash returns becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - 160, area.height() / 2 - 128);
    }
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!close_if_main_window_shows()) timer_->start(kNextLookMs);
    });
}

QPointer<SplashWindow> SplashWindow::show_splash(const QString& program_title, const QString& version_line) {
    auto* splash = new SplashWindow(program_title, version_line);
    splash->show();
    splash->timer_->start(kFirstLookMs);
    return splash;
}

void SplashWindow::set_main_window(QWidget* main_window) {
    main_window_ = main_window;
    main_window_known_ = true;
}

void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

bool SplashWindow::close_if_main_window_shows() {
    // A main window that is gone will never show: nothing to wait for.
    const bool main_shows = main_window_ ? main_window_->isVisible() : main_window_known_;
    if (!main_shows) return false;
    close();
    return true;
}

}  // namespace vortan::platform
