// taleplay: plays an adventure file in a window when a display is there,
// otherwise (or with --text) in the terminal, reading one command per line
// from standard input until it ends. This program never loads the window
// libraries: a window is shown by taleplay-window, which replaces it.
#include <iostream>

#include "runner/app/runner_program.h"

int main(int argc, char** argv) {
    using namespace vortan::runner;
    // Standard input is read through the stream's own buffer, so commands
    // waiting in it are seen without asking the system (nothing here uses C stdio).
    std::ios::sync_with_stdio(false);
#ifdef VORTAN_WITH_WINDOW
    return run_runner_program(argc, argv, [argc, argv](const WindowProgramOptions& options) -> std::optional<int> {
        const std::string window = window_program_path(options.program_folder);
        const std::string reason = exec_with_same_arguments(window, argc, argv);
        std::cerr << "taleplay: the window program " << (window.empty() ? kWindowProgramName : window)
                  << " could not be started: " << reason << "\n";
        return std::nullopt;
    });
#else
    return run_runner_program(argc, argv, nullptr);
#endif
}
