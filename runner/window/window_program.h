// The Runner as a window program: what taleplay's main calls when a display
// is there (or a screenshot is asked for).
#pragma once

#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/splash_window.h"
#include "runner/state/paths.h"

namespace vortan::runner {

struct WindowProgramOptions {
    std::string adventure;
    std::string transcript;
    std::optional<std::uint64_t> seed;
    std::string program_folder;
    // With a screenshot file: plays `commands`, saves a PNG of the window and ends.
    std::string screenshot;
    std::vector<std::string> commands;
};

// True when the windowing system can be reached (an X or Wayland display,
// or a Qt platform chosen explicitly).
bool display_available();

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
