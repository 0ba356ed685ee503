// Plays an adventure file in the Runner's engine. Kept apart from the
// Generator's headers, whose question and answer names are not the engine's.
#pragma once

#include <string>
#include <vector>

namespace vortan::test {

struct FilePlay {
    bool loaded = false;
    std::string load_problem;
    std::vector<std::string> replies;  // one per command, without the echo
    std::string score_panel;           // the status panel after the last command
};

// Loads `path` as the Runner does, starts play and types each command.
FilePlay play_file(const std::string& path, const std::vector<std::string>& commands);

}  // namespace vortan::test
