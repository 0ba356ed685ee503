// A smoke run of the Runner's window on a real X server (under xvfb-run):
// the window, the map, the control panel and the debugger are shown, a few
// commands are typed, and the window is drawn. Ends 0 when all went well.
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "map/view/map_window.h"
#include "runner/adventure_builder.h"
#include "runner/window/companions.h"
#include "runner/window/control_panel.h"
#include "runner/window/debugger_window.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "runner/window/runner_window.h"

using namespace vortan;

namespace {

// Counts failed checks; each check still runs after a failure, and main turns any nonzero count
// into exit status 1.
int failures = 0;

// Reports a failed check on stderr with its description and counts it, without stopping the run.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "window smoke: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    // Set before QApplication exists, so settings written during the run go to the temporary
    // folder, which is deleted when main returns.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    // Points QSettings' user-scope native files at the same temporary folder, so they stay out of
    // the real configuration too.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    // The offscreen platform would let the window checks pass without any display; the run must
    // use a real X server.
    check(QGuiApplication::platformName() != QLatin1String("offscreen"), "not on a real display");

    testing::AdventureBuilder b;
    b.title("Smoke").intro("You arrive.").show_first_room();
    const int hall = b.room("Hall", "A <b>bare</b> hall.");
    const int yard = b.room("Yard", "A yard.");
    b.exit(hall, Direction::kNorth, yard);
    b.exit(yard, Direction::kSouth, hall);
    Adventure adv = b.build();

    runner::WindowOptions options;
    options.seed = 1;
    runner::RunnerWindow window({}, options);
    // Replaces the engine's loader so that start() reads no file: for any path it copies the
    // adventure built above and reports it loaded.
    window.engine().loader = [adv](const std::string&, Adventure& into, const std::function<double()>&) {
        into = adv;
        PlayLoad load;
        load.status = PlayLoadStatus::kLoaded;
        return load;
    };
    window.resize(640, 420);
    window.show();
    check(QTest::qWaitForWindowExposed(&window), "the window was never shown");
    // "smoke.taf" need not exist, since the loader above ignores the path.
    check(window.start("smoke.taf"), "the adventure did not start");

    runner::Companions& companions = window.companions();
    companions.show_map_action()->trigger();
    companions.control_panel_action()->trigger();
    companions.debugger_action()->trigger();
    QTest::keyClicks(window.input_line(), QStringLiteral("look"));
    QTest::keyClick(window.input_line(), Qt::Key_Return);
    // Lets the events queued by the triggered actions and the Return key be handled before
    // anything is checked.
    QApplication::processEvents();

    check(companions.map() && companions.map()->isVisible(), "no map");
    check(companions.control_panel() && companions.control_panel()->isVisible(), "no control panel");
    check(companions.debugger() && companions.debugger()->isVisible(), "no debugger");
    // The Hall's text is given with <b> markup; only its plain form, "A bare hall.", is looked for
    // in the pane.
    check(window.pane()->toPlainText().contains(QStringLiteral("A bare hall.")), "the reply is not in the pane");
    const QImage picture = window.grab().toImage();
    // The window was resized to 640 wide, so a picture 100 pixels wide or less means the grab did
    // not really draw it.
    check(!picture.isNull() && picture.width() > 100, "the window could not be drawn");
    const QImage map_picture = companions.map()->map_image();
    check(!map_picture.isNull(), "the map could not be drawn");

    // (Closing would ask whether to save the game.)
    return failures == 0 ? 0 : 1;
}
