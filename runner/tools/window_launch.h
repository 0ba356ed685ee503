// How the terminal program hands a window over to the window program. The
// window libraries are large and slow to load, so `taleplay` itself never
// links them: when a window is to be shown it replaces itself with
// `taleplay-window`, installed beside it, on the same command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vortan::runner {

// The program that shows the Runner's window, in the folder of `taleplay`.
inline constexpr char kWindowProgramName[] = "taleplay-window";

// What the window is asked to play.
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

// The window program beside the running one in `program_folder`; empty when
// that folder is unknown.
std::string window_program_path(const std::string& program_folder);

// Replaces this process with the program at `path`, given the same arguments
// as this one (argv[1] to argv[argc - 1]), passed as they are and never
// through a shell. Returns only when it could not be started, with the reason.
std::string exec_with_same_arguments(const std::string& path, int argc, char** argv);

}  // namespace vortan::runner
