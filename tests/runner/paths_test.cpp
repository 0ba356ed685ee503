/*
 * Checks how locate_runner_paths chooses where the high-score file and the safe-mode marker live,
 * and how join_path handles separators. Each lookup goes through an injected environment function
 * rather than the process environment. The high scores go under XDG_DATA_HOME, else under HOME's
 * .local/share, else in the program folder. The marker is looked for in the config folder first,
 * then beside the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "runner/state/paths.h"

namespace vortan::runner {
namespace {

namespace fs = std::filesystem;

// Builds a lookup over its own copy of the map. Names not in the map read as unset (nullptr), and
// the returned pointers stay valid for as long as the lookup lives.
EnvLookup environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(RunnerPaths, HighScoresLiveInTheUsersDataFolder) {
    EXPECT_EQ(locate_runner_paths("/opt/vortan", environment({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}))
                  .hiscore_path,
              "/data/vortan/hiscore.dat");
    EXPECT_EQ(locate_runner_paths("/opt/vortan", environment({{"HOME", "/home/ann/"}})).hiscore_path,
              "/home/ann/.local/share/vortan/hiscore.dat");
    // An empty XDG_DATA_HOME with no HOME falls back to the program folder, and its trailing slash
    // is not doubled.
    EXPECT_EQ(locate_runner_paths("/opt/vortan/", environment({{"XDG_DATA_HOME", ""}})).hiscore_path,
              "/opt/vortan/hiscore.dat");
}

TEST(RunnerPaths, TheSafeMarkerIsFoundInTheConfigFolderOrBesideTheProgram) {
    // The process id keeps runs that overlap from sharing one folder.
    fs::path root = fs::temp_directory_path() / ("vortan_paths_" + std::to_string(::getpid()));
    fs::create_directories(root / "config" / "vortan");
    fs::create_directories(root / "Program Files");
    auto env = environment({{"XDG_CONFIG_HOME", (root / "config").string()}, {"HOME", root.string()}});
    const std::string program = (root / "Program Files").string();

    EXPECT_FALSE(locate_runner_paths(program, env).safe_mode());
    std::ofstream(root / "Program Files" / "safe.txt") << "";
    EXPECT_EQ(locate_runner_paths(program, env).safe_marker, (root / "Program Files" / "safe.txt").string());
    std::ofstream(root / "config" / "vortan" / "safe.txt") << "";
    // When there are markers in both places, the one in the config folder is reported.
    EXPECT_EQ(locate_runner_paths(program, env).safe_marker, (root / "config" / "vortan" / "safe.txt").string());
    // The name is case-sensitive: "SAFE.TXT" is not the marker.
    fs::remove(root / "config" / "vortan" / "safe.txt");
    fs::remove(root / "Program Files" / "safe.txt");
    std::ofstream(root / "Program Files" / "SAFE.TXT") << "";
    EXPECT_FALSE(locate_runner_paths(program, env).safe_mode());
    // Removes the whole tree so that the next run starts without markers.
    fs::remove_all(root);
}

TEST(RunnerPaths, JoiningDoesNotDoubleTheSeparator) {
    EXPECT_EQ(join_path("/a/", "b"), "/a/b");
    EXPECT_EQ(join_path("/a", "b"), "/a/b");
    EXPECT_EQ(join_path("", "b"), "b");
}

}  // namespace
}  // namespace vortan::runner
