// The player's typed line: its echo, the history and the hand-over to the
// turn routine.
#pragma once

#include <string>

namespace vortan::runner {

struct Engine;

// Enter in the input line with `typed` in it.
void on_enter(Engine& engine, const std::string& typed);
// Handles the line in the engine's command and forgets it afterwards.
void evaluate(Engine& engine);
// Leading blanks go and every run of blanks becomes one.
std::string convcomm(const std::string& text);

}  // namespace vortan::runner
