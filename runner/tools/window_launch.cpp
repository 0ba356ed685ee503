#include "runner/tools/window_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vortan::runner {

bool display_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

std::string window_program_path(const std::string& program_folder) {
    // Never a bare name, which would be looked for in the working folder.
    if (program_folder.empty()) return {};
    if (program_folder.back() == '/') return program_folder + kWindowProgramName;
    return program_folder + "/" + kWindowProgramName;
}

std::string exec_with_same_arguments(const std::string& path, int argc, char** argv) {
    if (path.empty()) return "the folder of this program is unknown";
    std::vector<char*> arguments;
    arguments.reserve(static_cast<std::size_t>(argc) + 1);
    arguments.push_back(const_cast<char*>(path.c_str()));
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    // execv, not execvp: the window program is the one beside this program,
    // never one found on the search path.
    ::execv(path.c_str(), arguments.data());
    return std::strerror(errno);
}

}  // namespace vortan::runner
