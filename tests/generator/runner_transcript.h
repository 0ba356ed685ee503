// Plays a saved adventure file in the Runner's engine. Kept apart from the
// Generator's headers, whose question types share names with the engine's.
#pragma once

#include <string>
#include <vector>

namespace vortan::test {

struct RunnerTranscript {
    bool loaded = false;
    std::string start;                 // what the load and the start of play showed
    std::vector<std::string> replies;  // what each command showed, without its echo
};

// Loads `path` as taleplay would and types each command in turn. Line ends
// are "\n".
RunnerTranscript play_in_runner(const std::string& path, const std::vector<std::string>& commands);

}  // namespace vortan::test
