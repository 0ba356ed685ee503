// Where the Runner keeps its own files. The high-score table must be
// writable, so it lives in the user's data folder; the safe-mode marker is
// honoured in the user's config folder and beside the program.
#pragma once

#include <functional>
#include <string>

namespace vortan::runner {

struct RunnerPaths {
    std::string program_folder;
    std::string hiscore_path;   // <data folder>/hiscore.dat
    std::string safe_marker;    // the marker found, empty when none
    bool safe_mode() const { return !safe_marker.empty(); }
};

using EnvLookup = std::function<const char*(const char*)>;

// `folder` + "/" + `name`, without doubling a trailing separator.
std::string join_path(const std::string& folder, const std::string& name);

// $XDG_DATA_HOME/vortan, else $HOME/.local/share/vortan; empty when neither is set.
std::string user_data_folder(const EnvLookup& env);
// $XDG_CONFIG_HOME/vortan, else $HOME/.config/vortan; empty when neither is set.
std::string user_config_folder(const EnvLookup& env);

RunnerPaths locate_runner_paths(const std::string& program_folder, const EnvLookup& env);

// The folder of the running program (empty when it cannot be told).
std::string running_program_folder(const char* argv0);

}  // namespace vortan::runner
