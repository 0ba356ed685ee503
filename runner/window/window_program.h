// The Runner as a window program: what taleplay-window runs when a display
// is there (or a screenshot is asked for).
#pragma once

#include <string>
#include <vector>

#include "runner/tools/window_launch.h"

namespace vortan::runner {

int run_window_program(int argc, char** argv, const WindowProgramOptions& options);

// Plays `commands` in a scripted window and saves what it shows as a PNG;
// false (with the reason in `error`) when the adventure could not be played
// or the picture not written.
class RunnerWindow;
bool save_screenshot(RunnerWindow& window, const std::string& adventure,
                     const std::vector<std::string>& commands, const std::string& png_path,
                     std::string& error);

}  // namespace vortan::runner
