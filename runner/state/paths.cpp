/*
 * Works out the Runner's folders and files from an environment lookup that is passed in, so
 * callers can supply their own variables. The data and config folders follow the XDG variables
 * with a HOME fallback. locate_runner_paths puts the high-score file in the data folder, or beside
 * the program when no data folder is known. It looks for the safe-mode marker in the config folder
 * first, then beside the program.
 */
#include "runner/state/paths.h"

#include <filesystem>
#include <system_error>

namespace vortan::runner {

namespace fs = std::filesystem;

std::string join_path(const std::string& folder, const std::string& name) {
    // An empty folder leaves the name as it is: ("", "a") gives "a".
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

namespace {

std::string xdg_folder(const EnvLookup& env, const char* variable, const char* fallback) {
    const char* xdg = env(variable);
    // A variable that is set but empty counts as unset, so XDG_DATA_HOME="" falls back to HOME.
    if (xdg && *xdg) return join_path(xdg, "vortan");
    const char* home = env("HOME");
    if (home && *home) return join_path(join_path(home, fallback), "vortan");
    return {};
}

bool regular_file_exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

std::string user_data_folder(const EnvLookup& env) {
    return xdg_folder(env, "XDG_DATA_HOME", ".local/share");
}

std::string user_config_folder(const EnvLookup& env) {
    return xdg_folder(env, "XDG_CONFIG_HOME", ".config");
}

RunnerPaths locate_runner_paths(const std::string& program_folder, const EnvLookup& env) {
    RunnerPaths paths;
    paths.program_folder = program_folder;
    std::string data = user_data_folder(env);
    paths.hiscore_path = data.empty() ? join_path(program_folder, "hiscore.dat")
                                      : join_path(data, "hiscore.dat");
    std::string config = user_config_folder(env);
    // The config folder is tried first, so a marker there wins over one beside the program; the
    // first marker found ends the search.
    for (const std::string& folder : {config, program_folder}) {
        if (folder.empty()) continue;
        std::string marker = join_path(folder, "safe.txt");
        if (regular_file_exists(marker)) {
            paths.safe_marker = marker;
            break;
        }
    }
    return paths;
}

std::string running_program_folder(const char* argv0) {
    std::error_code ec;
    // On Linux, /proc/self/exe names the running program. When it cannot be read, argv0 is made
    // absolute against the current folder instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 && *argv0) exe = fs::absolute(argv0, ec);
    // An error from both attempts, or an empty result, gives an empty folder.
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

}  // namespace vortan::runner
