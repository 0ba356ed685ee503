// "Release for the web": a folder that plays an adventure in any web
// browser from any static web server. It holds the page and the engine
// (copied from the built web Runner), the adventure file, the pictures and
// sounds it names (found as the Runner finds them) and game.json, which tells
// the page the adventure's file and where each picture and sound is.
#pragma once

#include <string>
#include <vector>

namespace vortan::runner {

// The files of the web Runner that a release copies.
inline constexpr const char* kWebRunnerFiles[] = {"index.html", "runner.js", "runner.css", "vortan-runner.js",
                                                  "vortan-runner.wasm"};

struct WebRelease {
    bool ok = false;
    std::string error;                      // why nothing (or not everything) was written
    std::vector<std::string> missing_media; // names the adventure uses that no file answers
    int media_copied = 0;
};

// The folder holding the built web Runner: beside the running program
// (<program>/web, <program>/../share/vortan/web), else the one built with it;
// empty when none has every file.
std::string find_web_runner();

// Writes the release of `adventure_path` into `out_folder` (made when
// missing). Files of an earlier release there are replaced; other files are
// left alone. Each file is written whole or not at all.
WebRelease release_for_web(const std::string& adventure_path, const std::string& runner_folder,
                           const std::string& out_folder);

}  // namespace vortan::runner
