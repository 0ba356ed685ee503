// What follows the end of a game: the next key or line after the closing
// text enters the result in the high-score table, then offers the same
// adventure again, the end of the program, or another adventure.
#pragma once

namespace vortan::runner {

struct EngineState;

// A key or line after the game has ended.
void conclude_game(EngineState& engine);

}  // namespace vortan::runner
