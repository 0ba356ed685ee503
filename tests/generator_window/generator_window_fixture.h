// Generator window tests: one offscreen QApplication, the settings store and
// the data folders in a temporary folder, and a main window per test whose
// dialogs are answered either by the test's script or, through the real
// message boxes and file dialogs, by a timer acting inside their loops.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "generator/file_session_fixture.h"
#include "generator/window/generator_window.h"
#include "generator/window/list_window.h"

namespace vortan::test {

// The window tests run offscreen; the run on a real X server builds them
// with "xcb".
#ifndef VORTAN_GENERATOR_TEST_PLATFORM
#define VORTAN_GENERATOR_TEST_PLATFORM "offscreen"
#endif

inline QApplication& generator_app() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", VORTAN_GENERATOR_TEST_PLATFORM);
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", (config.path() + QStringLiteral("/data")).toUtf8());
        static int argc = 1;
        static char name[] = "generator_window_tests";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        return created;
    }();
    return *app;
}

// Runs `answer` on the next modal dialog that opens, from inside its loop.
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

// Presses the message box's button `which` and records its text.
inline void press_when_asked(QMessageBox::StandardButton which, QString* text = nullptr) {
    when_dialog_opens([which, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a message box was expected";
        if (text) *text = box->text();
        box->button(which)->click();
    });
}

// Processes events until `done` or the time is up.
inline bool wait_until(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

class GeneratorWindowTest : public FileSessionTest {
protected:
    void SetUp() override {
        generator_app();
        FileSessionTest::SetUp();
        QSettings(QStringLiteral("VORTAN"), QStringLiteral("VORTAN")).clear();
        fs::create_directories(dir_ / "programs");
        window_ = std::make_unique<generator::GeneratorWindow>(path("programs"));
        window_->set_ui(&ui_);
        window_->show();
    }
    void TearDown() override {
        if (window_) {
            window_->session().start_empty();  // nothing to ask about when it goes
            window_->set_ui(&quiet_);
            window_->close();
            window_.reset();
        }
        FileSessionTest::TearDown();
    }

    QAction* action(const QString& text) const {
        for (QAction* a : window_->findChildren<QAction*>())
            if (a->text() == text) return a;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    generator::ListWindow* list(RecordKind kind) const { return window_->list_window(kind); }

    // The rich adventure saved as `name` and opened in the window.
    void open_rich(const std::string& name) {
        FileSession writer;
        writer.adventure() = rich_adventure();
        ScriptedUi ui;
        ui.save_choices.push_back(chosen(path(name)));
        ASSERT_TRUE(writer.save_as(ui));
        window_->set_ui(&ui_);
        ui_.open_choices.push_back(chosen(path(name)));
        window_->open_adventure();
        ASSERT_EQ(window_->session().current_file(), path(name));
        ui_ = ScriptedUi{};
    }

    ScriptedUi quiet_;
    std::unique_ptr<generator::GeneratorWindow> window_;
};

}  // namespace vortan::test
