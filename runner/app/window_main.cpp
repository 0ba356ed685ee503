// taleplay-window: the Runner's window, started by taleplay (which it
// replaces) when a window is to be shown, on taleplay's own command line.
// Started by itself it behaves as taleplay does.
#include "runner/app/runner_program.h"
#include "runner/window/window_program.h"

int main(int argc, char** argv) {
    using namespace vortan::runner;
    return run_runner_program(argc, argv, [argc, argv](const WindowProgramOptions& options) -> std::optional<int> {
        return run_window_program(argc, argv, options);
    });
}
