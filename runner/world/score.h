// The score at the end of a game: the closing text, and the high-score
// table with the two High Scores menu commands. The table lives in
// "hiscore.dat" in the user's data folder, one block per adventure title; a
// damaged file is never thrown away.
#pragma once

#include <string>

#include "model/adventure.h"
#include "model/hiscore.h"

namespace vortan::runner {

struct EngineState;

// The closing line every ended game shows before it waits for the last key.
inline constexpr char kPressAnyKeyToEnd[] = "[Press any key to end]";

// The text appended to the reply when a game has just ended in `end_state`
// (a GameEnd): the author's winning text or the death, and the score.
std::string closing_text(const Adventure& adv, int end_state);

// "Hiscore Table - " + the adventure's title.
std::string hiscore_caption(const EngineState& engine);

// Enters the result of the game just ended into this adventure's table,
// asks the player's name when it made the table, and stores the table.
void enter_hiscore(EngineState& engine);
// "&View High Score table": this adventure's table.
void show_hiscore_table(EngineState& engine);
// "Clear &High Scores": asks, then empties this adventure's table only.
void clear_hiscore_table(EngineState& engine);

}  // namespace vortan::runner
