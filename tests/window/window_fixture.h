// Runner window tests: one offscreen QApplication for the whole program,
// a settings store in a temporary folder, and windows that play small
// adventures built in memory.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "runner/adventure_builder.h"
#include "runner/window/runner_window.h"

namespace vortan::testing {

// The settings store of the tests lives in a temporary folder, never the user's.
inline QApplication& test_app() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        static int argc = 1;
        static char name[] = "window_tests";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        return created;
    }();
    return *app;
}

// A cellar whose description is styled: "<b>dark</b>" and a yellow word.
inline Adventure styled_cellar() {
    AdventureBuilder b;
    b.title("Styled").intro("You wake up.").show_first_room();
    b.room("Cellar", "It is <b>dark</b> and <font color=\"#ffff00\">golden</font> here.");
    Adventure adv = b.build();
    adv.not_understood = "Eh?";
    return adv;
}

// Serves `adv` to the engine whatever file is asked for.
inline runner::AdventureLoader serve(Adventure adv) {
    return [adv](const std::string&, Adventure& into, const std::function<double()>&) {
        into = adv;
        PlayLoad load;
        load.status = PlayLoadStatus::kLoaded;
        load.pane_text = "done.\n";
        return load;
    };
}

// Runs `answer` on the next modal dialog that opens (a message box, an
// input box, a file dialog), from inside its event loop.
inline void when_dialog_opens(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// Runs `action` once, as soon as the window waits (for a key or a time).
class WhenWaiting {
public:
    WhenWaiting(const std::unique_ptr<runner::RunnerWindow>& window, std::function<void()> action) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &window, action] {
            if (!window || !window->waiting()) return;
            timer_.stop();
            action();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Counts the modal dialogs that open while it lives, and closes each one.
class ModalCounter {
public:
    ModalCounter() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++opened;
                modal->close();
            }
        });
        timer_.start();
    }
    int opened = 0;

private:
    QTimer timer_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { test_app(); }

    // A shown window playing `adv` (not scripted: real dialogs and waits).
    runner::RunnerWindow& open(Adventure adv, runner::WindowSettings settings = {},
                               bool scripted = false) {
        runner::WindowOptions options;
        options.seed = 1;
        options.scripted = scripted;
        window_ = std::make_unique<runner::RunnerWindow>(settings, options);
        window_->engine().loader = serve(std::move(adv));
        window_->resize(640, 420);
        window_->show();
        QApplication::processEvents();
        EXPECT_TRUE(window_->start("game.taf"));
        return *window_;
    }

    std::unique_ptr<runner::RunnerWindow> window_;
};

}  // namespace vortan::testing
