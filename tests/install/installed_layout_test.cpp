// The installed Generator and Runner together: run by install_test.sh on an
// installation in a temporary prefix ($VORTAN_INSTALL_PREFIX), not by the
// ordinary test run.
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>

#include "generator_window/generator_window_fixture.h"

namespace vortan::test {
namespace {

std::string install_prefix() {
    const char* prefix = std::getenv("VORTAN_INSTALL_PREFIX");
    return prefix ? prefix : "";
}

class InstalledLayout : public GeneratorWindowTest {
protected:
    void SetUp() override {
        GeneratorWindowTest::SetUp();
        ASSERT_FALSE(install_prefix().empty()) << "VORTAN_INSTALL_PREFIX names no installation";
        bin_ = fs::canonical(fs::path(install_prefix()) / "bin").string();
    }

    // The Generator as the installed taleforge starts it: its own folder is
    // the installation's bin folder.
    void open_installed_generator(const std::string& location) {
        window_->session().start_empty();
        window_->set_ui(&quiet_);
        window_->close();
        window_ = std::make_unique<generator::GeneratorWindow>(bin_);
        window_->set_ui(&ui_);
        window_->settings().location = location;
        window_->show();
    }

    std::string bin_;
};

TEST_F(InstalledLayout, RunAdventureStartsTheInstalledRunner) {
    fs::create_directories(dir_ / "old build");
    // "Location" as the Runner left it: never written, a folder without a
    // Runner any more, and the installed Runner's own folder.
    const std::string locations[] = {"", path("old build"), bin_};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("Location: " + locations[n]);
        open_installed_generator(locations[n]);
        const std::string adventure = "tale " + std::to_string(n) + ".taf";
        open_rich(adventure);
        action("&Run Adventure")->trigger();
        ASSERT_EQ(ui_.started.size(), 1u) << (ui_.told.empty() ? "" : ui_.told.front().text);
        EXPECT_EQ(ui_.started[0].first, bin_ + "/taleplay");
        EXPECT_EQ(ui_.started[0].second, std::vector<std::string>{path(adventure)});
    }
}

TEST_F(InstalledLayout, TheRunnerItStartsPlaysTheAdventure) {
    open_installed_generator("");
    open_rich("tale.taf");
    action("&Run Adventure")->trigger();
    ASSERT_EQ(ui_.started.size(), 1u);
    // The same start, in a terminal rather than a window: no display.
    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    runner.setProcessEnvironment(environment);
    QStringList arguments;
    for (const std::string& argument : ui_.started[0].second) arguments << QString::fromStdString(argument);
    runner.start(QString::fromStdString(ui_.started[0].first), arguments);
    ASSERT_TRUE(runner.waitForStarted());
    runner.closeWriteChannel();
    ASSERT_TRUE(runner.waitForFinished(60000));
    const QString shown = QString::fromLocal8Bit(runner.readAllStandardOutput());
    EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
    // The adventure's introduction: the Runner played the file it was given.
    EXPECT_TRUE(shown.contains(QStringLiteral("Boxes everywhere."))) << shown.toStdString();
}

}  // namespace
}  // namespace vortan::test
