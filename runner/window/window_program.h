// The Runner as a window program: what taleplay-window runs when a display
// is there (or a screenshot is asked for).
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "platform/splash_window.h"
#include "runner/state/paths.h"
#include "runner/tools/window_launch.h"

namespace vortan::runner {

// The splash shown at start-up; none in safe mode (the marker file found).
QPointer<platform::SplashWindow> show_runner_splash(const RunnerPaths& paths);

int run_window_program(int argc, char** argv, const WindowProgramOptions& options);

// Plays `commands` in a scripted window and saves what it shows as a PNG;
// false (with the reason in `error`) when the adventure could not be played
// or the picture not written.
class RunnerWindow;
bool save_screenshot(RunnerWindow& window, const std::string& adventure,
                     const std::vector<std::string>& commands, const std::string& png_path,
                     std::string& error);

}  // namespace vortan::runner
