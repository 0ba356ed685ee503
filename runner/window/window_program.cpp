#include "runner/window/window_program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/desktop/program_icons.h"
#include "runner/output/output.h"
#include "runner/state/paths.h"
#include "runner/window/association_offer.h"
#include "runner/window/output_pane.h"
#include "runner/window/runner_window.h"
#include "runner/window/start_up.h"

namespace vortan::runner {

namespace {

// Adventures open with taleplay, which starts this program when it shows a window.
std::string runner_program_path(const std::string& program_folder) {
    if (program_folder.empty()) return QCoreApplication::applicationFilePath().toStdString();
    return QDir(QString::fromStdString(program_folder)).filePath(QStringLiteral("taleplay")).toStdString();
}

}  // namespace

bool save_screenshot(RunnerWindow& window, const std::string& adventure,
                     const std::vector<std::string>& commands, const std::string& png_path,
                     std::string& error) {
    window.show();
    QApplication::processEvents();
    if (!window.start(adventure)) {
        error = "could not play " + adventure;
        return false;
    }
    window.play_script(commands);
    QApplication::processEvents();
    QImage image = window.grab().toImage();
    // The picture is written whole or not at all.
    QSaveFile file(QString::fromStdString(png_path));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        error = "could not write " + png_path;
        return false;
    }
    return true;
}

QPointer<platform::SplashWindow> show_runner_splash(const RunnerPaths& paths) {
    if (paths.safe_mode()) return nullptr;
    return platform::SplashWindow::show_splash(QStringLiteral("VORTAN Runner"),
                                               QStringLiteral("Version ") + QLatin1String(kProgramVersion));
}

int run_window_program(int argc, char** argv, const WindowProgramOptions& options) {
    // A screenshot needs no screen.
    if (!options.screenshot.empty() && !display_available()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTAN Runner"));
    QApplication::setWindowIcon(platform::desktop_icon(QLatin1String(platform::kRunnerIconName)));

    WindowOptions window_options;
    window_options.seed = options.seed;
    window_options.program_folder = options.program_folder;
    window_options.scripted = !options.screenshot.empty();
    const RunnerPaths paths = locate_runner_paths(options.program_folder, [](const char* name) {
        return static_cast<const char*>(std::getenv(name));
    });

    if (window_options.scripted) {
        RunnerWindow window(WindowSettings{}, window_options);
        window.engine().paths = paths;
        if (!options.transcript.empty() && !start_transcript(window.engine(), options.transcript)) return 1;
        std::string error;
        if (!save_screenshot(window, options.adventure, options.commands, options.screenshot, error)) {
            std::cerr << "taleplay: " << error << "\n";
            return 1;
        }
        return 0;
    }

    // In safe mode there is no splash and no check of the file types.
    QPointer<platform::SplashWindow> splash = show_runner_splash(paths);
    WindowSettings settings;
    std::unique_ptr<RunnerWindow> window;
    bool transcript_started = true;
    if (!run_start_up_stage(1, [&] { settings = read_window_settings(); }, splash)) return 1;
    if (!run_start_up_stage(2, [&] {
            window = std::make_unique<RunnerWindow>(settings, window_options);
            window->engine().paths = paths;
            if (splash) splash->set_main_window(window.get());
            if (!options.transcript.empty()) transcript_started = start_transcript(window->engine(), options.transcript);
        }, splash))
        return 1;
    if (!transcript_started) return 1;
    if (!run_start_up_stage(3, [&] { window->show(); }, splash)) return 1;
    if (!run_start_up_stage(4, [&] {
            // The splash goes by itself once the window shows, question or not.
            if (settings.check_associations && !paths.safe_mode())
                offer_file_associations(window.get(), settings, runner_program_path(options.program_folder));
        }, splash))
        return 1;
    // The adventure's own questions (name, gender) come after the window is up;
    // when it cannot be played the reasons were shown and the window stays for
    // the player to open another.
    if (!run_start_up_stage(5, [&] { window->start(options.adventure); }, splash)) return 1;
    if (window->engine().finished()) return 0;
    return app.exec();
}

}  // namespace vortan::runner
