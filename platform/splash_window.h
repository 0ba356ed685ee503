// The programs' splash window: the program's name and version on a plain
// picture, above the other windows without taking the focus, its top-left
// corner at (half the screen's width − 160, half its height − 128). A click
// closes it at once; otherwise it closes three seconds after it appeared
// once the main window is showing, looking again every second until then.
#pragma once

#include <QPointer>
#include <QSplashScreen>

class QTimer;

namespace vortan::platform {

class SplashWindow : public QSplashScreen {
    Q_OBJECT
public:
    SplashWindow(const QString& program_title, const QString& version_line);

    // Shows a splash, deleted when it closes; its time starts now.
    static QPointer<SplashWindow> show_splash(const QString& program_title, const QString& version_line);
    // The main window it waits for (made after the splash appeared).
    void set_main_window(QWidget* main_window);

    // The timer's check: closes the splash when the main window is showing
    // (or is gone for good) and tells whether it did.
    bool close_if_main_window_shows();

protected:
    // A click closes the splash for good (the toolkit's own only hides it).
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> main_window_;
    bool main_window_known_ = false;
    QTimer* timer_ = nullptr;
};

}  // namespace vortan::platform
