// The Runner's start, shared by its two programs: the command line, the
// walkthrough check and the terminal, all without the window libraries.
// `taleplay` passes an opener that replaces it with the window program;
// `taleplay-window` passes one that shows the window in its own process.
#pragma once

#include <functional>
#include <optional>

#include "runner/tools/window_launch.h"

namespace vortan::runner {

// Shows the window and gives the exit status, or nothing when the window
// could not be started (having said why), so that the terminal is played.
using WindowOpener = std::function<std::optional<int>(const WindowProgramOptions&)>;

// Runs taleplay on its command line; without an opener (a build without the
// window) it always plays in the terminal.
int run_runner_program(int argc, char** argv, const WindowOpener& open_window);

}  // namespace vortan::runner
